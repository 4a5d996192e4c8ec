#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window.h"

// The program's windows. The main window is the first and only entry of `windows`.
struct Window {
  Platform::WindowHandle hwnd = nullptr;
  Platform::GLContextHandle hglrc = nullptr;  // set by Graphics::Initialize
  std::string className;
  std::string title;
  bool fullscreen = true;  // true while the borderless full-screen style is set

  // The input module keeps this address to find the main window.
  Platform::WindowHandle* GetHWNDPtr() { return &hwnd; }

  // Registers the classes "Window" (arrow cursor) and "Child Window" (cross cursor).
  static bool Load();
  // Creates, shows maximised and records a borderless window of class "Window"; null on failure.
  static Window* Create(int x, int y, int width, int height, const std::string& title);
  // Frees the record; the platform window itself goes at shut-down.
  static void Destroy(Window* window);
};

extern std::vector<Window*> windows;
extern Window* mainWindow;
// Height / width of the main window as requested at creation; 0.5625 before creation.
extern float windowAspectRatio;
// Wheel distance of the last WM_MOUSEWHEEL (120 per notch); the input module clears it.
extern int16_t mouseWheelDelta;

// Switches the main window between the borderless popup over the usable desktop and a decorated
// window of the chosen size (options.txt's window size) fitted to it.
void ToggleFullscreen();
// The hot keys' switch (Ctrl+Shift+F, Alt+Enter): the mode chosen is kept in options.txt.
void ToggleFullscreenAndKeep();
// The decorated window at the given size, fitted to the desktop and centred on it.
void ShowWindowed(int width, int height);

// A window rectangle that fits the usable desktop: shrunk to it keeping its shape, then moved
// inside it. An empty or reversed desktop leaves the rectangle as it is.
Platform::Rect FitToDesktop(Platform::Rect wanted, Platform::Rect desktop);

// The procedure Window::Load gives both window classes, and what hears of the created window's
// size: the program shell installs them at start (system/shell/windowproc.h), the editor's
// windows follow the size. None: the platform's default procedure, nobody told.
extern Platform::WindowProcedure windowProcedure;
extern void (*windowSized)(int width, int height);

// WM_SIZING's rule: the rectangle refit to `ratio` (height / width) for the dragged edge or
// corner. A ratio that is not a positive finite number leaves the rectangle unchanged.
Platform::Rect KeepAspectRatio(Platform::Rect rect, uintptr_t edge, float ratio);
