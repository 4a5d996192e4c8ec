#pragma once
#include <cstdint>
#include <string>

// Windows and the OpenGL context over SDL2. Above this layer a window is an opaque handle with a
// window procedure, as the system expects of Win32. A closed window stays allocated (hidden, with
// its GL context still valid) until ShutDownVideo, so a handle never dangles and GL resources can
// still be released after the user has closed the window.
namespace Platform {

struct NativeWindow;
using WindowHandle = NativeWindow*;
struct NativeGLContext;
using GLContextHandle = NativeGLContext*;

// The procedure a window class hands every message to (Win32 shape: hwnd, message, wParam, lParam).
using WindowProcedure = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam,
                                     intptr_t lParam);

enum class CursorShape { Arrow, Cross };

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Starts SDL's video and event subsystems on the X11 driver (GLEW is GLX-based). Safe to call
// again. False (with SDL's reason on standard error) when no display can be opened.
bool StartVideo();
// Destroys every window and GL context and stops SDL video. Handles are invalid afterwards.
void ShutDownVideo();

bool RegisterWindowClass(const std::string& className, WindowProcedure procedure,
                         CursorShape cursor);

struct WindowOptions {
  bool borderless = true;  // popup style: no caption, no border
  bool hidden = false;     // test windows are created hidden
};
// A GL-capable window of a registered class; null on failure (SDL's reason on standard error).
WindowHandle CreateWindow(const std::string& className, const std::string& title, int x, int y,
                          int width, int height, WindowOptions options);
// Sends WM_DESTROY to the window's procedure, hides it and marks it gone: IsWindow turns false.
void DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);
// The first created window that is still alive; the main window while it exists.
WindowHandle FirstWindow();

// Borderless popup (true) or the decorated, resizable overlapped style (false).
void SetPopupStyle(WindowHandle window, bool popup);
void SetWindowBounds(WindowHandle window, int x, int y, int width, int height);
void ShowMaximized(WindowHandle window);
// Out of the maximized state, shown at its own size.
void ShowRestored(WindowHandle window);
void BringToTop(WindowHandle window);
// Sets the window icon from a PNG file; false when it cannot be read.
bool SetWindowIconFromPng(WindowHandle window, const std::string& windowsPath);
bool GetScreenSize(int& width, int& height);
// The part of the desktop a window may use (no panels or docks) on the display the window is on
// (the first display without a window); false when SDL cannot tell.
bool GetUsableBounds(WindowHandle window, Rect& bounds);
// Outer position and size of the window.
Rect GetWindowRect(WindowHandle window);
bool GetClientSize(WindowHandle window, int& width, int& height);

// Keyboard focus as the message pump last saw it (focus events pushed into SDL's queue count,
// which is how whole-program tests give focus under Xvfb where no window manager does).
WindowHandle GetFocusWindow();
void ShowSystemCursor(bool show);

// Creates an OpenGL 3.3 compatibility context on the window, makes it current and loads the
// entry points with GLEW (glewExperimental). Null on failure, with the reason on standard error.
GLContextHandle CreateGLContext(WindowHandle window);
void SwapBuffers(WindowHandle window);

}  // namespace Platform
