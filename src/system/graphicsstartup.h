#pragma once

struct Window;

// The main window's OpenGL set-up, start-up steps 5 and 6, and the frame's clear.
namespace Graphics {
// Confirms the window was created with a GL-capable double-buffered pixel format (on SDL the
// format is chosen when the window is created).
bool Load(Window* window);
// Creates the OpenGL 3.3 compatibility context, loads GLEW, enables alpha blending and prints the
// GL version. False when the context or GLEW fails.
bool Initialize(Window* window);
// Clears the colour buffer; a failed clear is reported for sourceFile as a GL check reports it.
void ClearColourBuffer(const char* sourceFile);
}  // namespace Graphics
