#pragma once
#include <cstdint>

// What the renderer last bound: the program, the 2D texture of each unit and the vertex array.
// A bind that changes nothing makes no GL call. Every bind of the renderer goes through here;
// code outside it (the editor's UI backend, tests) may bind on its own, so the frame starts by
// forgetting what is known.
namespace GLState {

void UseProgram(uint32_t program);
void ActiveTexture(uint32_t unit);
// Binds on the active unit.
void BindTexture2D(uint32_t texture);
void BindVertexArray(uint32_t vertexArray);

uint32_t BoundProgram();
uint32_t BoundVertexArray();

// The next bind of each kind goes to GL whatever it names (new frame).
void Forget();
// A new context was made current: nothing bound, and names made before mean nothing in it.
void OnNewContext();
// Counts OnNewContext calls, so that holders of GL names can tell theirs went stale.
uint32_t ContextGeneration();
// After the name was deleted: GL itself falls back to 0 for textures and vertex arrays.
void ForgetProgram(uint32_t program);
void ForgetTexture(uint32_t texture);
void ForgetVertexArray(uint32_t vertexArray);

}  // namespace GLState
