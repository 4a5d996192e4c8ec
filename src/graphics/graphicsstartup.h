#pragma once
#include <string>

struct Window;

// The main window's OpenGL set-up, start-up steps 5 and 6, and the frame's clear.
namespace Graphics {
// Confirms the window was created with a GL-capable double-buffered pixel format (on SDL the
// format is chosen when the window is created).
bool Load(Window* window);
// Creates the OpenGL 3.3 compatibility context, loads GLEW, enables alpha blending and prints the
// GL version, turns vsync on where the driver allows. False when the context or GLEW fails, or
// the context is older than 3.3; `problem` (when given) then holds the player's explanation.
bool Initialize(Window* window, std::string* problem = nullptr);
// Why a GL_VERSION text is not enough ("needs OpenGL 3.3, the driver offers ..."), or empty when
// it is 3.3 or newer. An empty text means no context could be made at all.
std::string GLVersionProblem(const std::string& version);
// Clears the colour buffer; a failed clear is reported for sourceFile as a GL check reports it.
void ClearColourBuffer(const char* sourceFile);
}  // namespace Graphics
