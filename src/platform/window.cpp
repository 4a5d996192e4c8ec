/*
 * Keeps the records behind window handles and maps Win32-style window calls onto SDL and OpenGL. A
 * class must be registered before CreateWindow can use it; CreateWindow starts video if needed,
 * and CreateGLContext then adds a context to the window. Nearly every call taking a handle checks
 * it with IsWindow first, so closed or null handles do nothing or give an empty result. Closing
 * only marks and hides a record; ShutDownVideo frees them all. The state is global and has no
 * lock.
 */
#include "platform/window.h"

#include <GL/glew.h>
#include <SDL.h>
#include <stb_image.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/nativewindow.h"

namespace Platform {
namespace {

struct WindowClass {
  WindowProcedure procedure = nullptr;
  CursorShape cursor = CursorShape::Arrow;
};

// Kept through ShutDownVideo, so classes need no second registration when video starts again.
std::map<std::string, WindowClass> windowClasses;
// Every window ever created since StartVideo, in creation order; closed ones stay until shut-down.
std::vector<std::unique_ptr<NativeWindow>> createdWindows;
WindowHandle focusWindow = nullptr;
// Owned here: freed when the next window's class cursor replaces it, or at shut-down.
SDL_Cursor* classCursor = nullptr;
bool videoStarted = false;

// SDL reads these global attributes both when it creates a window and when it creates a context,
// so both callers set them first.
void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  // Compatibility: the debug circles draw GL_POINTS with no vertex buffer bound.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// SDL has one cursor for the whole program, so the class of the window created last decides the
// shape.
void UseClassCursor(CursorShape shape) {
  if (classCursor) SDL_FreeCursor(classCursor);
  classCursor = SDL_CreateSystemCursor(shape == CursorShape::Cross ? SDL_SYSTEM_CURSOR_CROSSHAIR
                                                                   : SDL_SYSTEM_CURSOR_ARROW);
  if (classCursor) SDL_SetCursor(classCursor);
}

}  // namespace

void SetFocusWindow(WindowHandle window) { focusWindow = window; }

// Closed windows are skipped, so an event that arrives late for one finds no window.
NativeWindow* FindWindowBySdlId(uint32_t sdlId) {
  for (auto& window : createdWindows) {
    if (window->alive && window->sdlId == sdlId) return window.get();
  }
  return nullptr;
}

bool StartVideo() {
  if (videoStarted) return true;
  // GLEW loads through GLX, so stay on X11 and off EGL unless the user's environment says otherwise.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
  // A closed window is a WM_CLOSE the program may answer with a question; SDL's own SDL_QUIT
  // after it would end the program past that question.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The hints above must come before this call, because SDL chooses its video driver here.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "SDL video failed to start: %s\n", SDL_GetError());
    return false;
  }
  videoStarted = true;
  return true;
}

// Contexts go before their windows, and both before SDL's subsystems stop. Afterwards StartVideo
// can begin afresh.
void ShutDownVideo() {
  if (!videoStarted) return;
  for (auto& window : createdWindows) {
    if (window->glContext) SDL_GL_DeleteContext(window->glContext);
    if (window->sdlWindow) SDL_DestroyWindow(window->sdlWindow);
  }
  createdWindows.clear();
  focusWindow = nullptr;
  if (classCursor) SDL_FreeCursor(classCursor);
  classCursor = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  videoStarted = false;
}

bool RegisterWindowClass(const std::string& className, WindowProcedure procedure,
                         CursorShape cursor) {
  // Refusing a null procedure here lets DestroyWindow call it without a check.
  if (className.empty() || !procedure) return false;
  // Registering a name again replaces the entry, but existing windows keep the procedure copied
  // into their record.
  windowClasses[className] = {procedure, cursor};
  return true;
}

WindowHandle CreateWindow(const std::string& className, const std::string& title, int x, int y,
                          int width, int height, WindowOptions options) {
  auto windowClass = windowClasses.find(className);
  // The class is looked up first, so an unknown name fails without starting video.
  if (windowClass == windowClasses.end() || !StartVideo()) return nullptr;
  SetContextAttributes();
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.borderless) flags |= SDL_WINDOW_BORDERLESS;
  SDL_Window* sdlWindow = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
  if (!sdlWindow) {
    std::fprintf(stderr, "Window creation failed: %s\n", SDL_GetError());
    return nullptr;
  }
  auto window = std::make_unique<NativeWindow>();
  window->sdlWindow = sdlWindow;
  window->sdlId = SDL_GetWindowID(sdlWindow);
  window->procedure = windowClass->second.procedure;
  window->alive = true;
  UseClassCursor(windowClass->second.cursor);
  createdWindows.push_back(std::move(window));
  // The record is held by pointer, so its address, which is the handle, stays the same when the
  // vector grows.
  return createdWindows.back().get();
}

void DestroyWindow(WindowHandle window) {
  if (!IsWindow(window)) return;
  // Called while the window still counts as alive, so the procedure can use the handle for its
  // last work. The GL context is left in place for later clean-up.
  window->procedure(window, WM_DESTROY, 0, 0);
  window->alive = false;
  SDL_HideWindow(window->sdlWindow);
  if (focusWindow == window) focusWindow = nullptr;
}

// Compares addresses without reading through the handle, so one left over from before
// ShutDownVideo can be asked about too.
bool IsWindow(WindowHandle window) {
  if (!window) return false;
  for (auto& created : createdWindows) {
    if (created.get() == window) return created->alive;
  }
  return false;
}

// The list is in creation order, so once the main window closes the next oldest live one is
// returned.
WindowHandle FirstWindow() {
  for (auto& window : createdWindows) {
    if (window->alive) return window.get();
  }
  return nullptr;
}

void SetPopupStyle(WindowHandle window, bool popup) {
  if (!IsWindow(window)) return;
  SDL_SetWindowBordered(window->sdlWindow, popup ? SDL_FALSE : SDL_TRUE);
  SDL_SetWindowResizable(window->sdlWindow, popup ? SDL_FALSE : SDL_TRUE);
}

void SetWindowBounds(WindowHandle window, int x, int y, int width, int height) {
  if (!IsWindow(window)) return;
  SDL_SetWindowPosition(window->sdlWindow, x, y);
  SDL_SetWindowSize(window->sdlWindow, width, height);
}

void ShowMaximized(WindowHandle window) {
  if (!IsWindow(window)) return;
  SDL_ShowWindow(window->sdlWindow);
  SDL_MaximizeWindow(window->sdlWindow);
}

void ShowRestored(WindowHandle window) {
  if (!IsWindow(window)) return;
  SDL_ShowWindow(window->sdlWindow);
  SDL_RestoreWindow(window->sdlWindow);
}

void BringToTop(WindowHandle window) {
  if (IsWindow(window)) SDL_RaiseWindow(window->sdlWindow);
}

bool SetWindowIconFromPng(WindowHandle window, const std::string& windowsPath) {
  if (!IsWindow(window)) return false;
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels converts every PNG to RGBA, which the row length of width * 4 and the
  // surface format below depend on.
  unsigned char* pixels = stbi_load(NativePath(windowsPath).c_str(), &width, &height, &channels, 4);
  if (!pixels) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface) {
    SDL_SetWindowIcon(window->sdlWindow, surface);
    SDL_FreeSurface(surface);
  }
  // The surface only borrows these pixels, so they are freed after it; SDL keeps its own copy for
  // the icon.
  stbi_image_free(pixels);
  return surface != nullptr;
}

bool GetScreenSize(int& width, int& height) {
  SDL_DisplayMode mode;
  // Display 0 is the first one. On failure width and height are left unchanged.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  width = mode.w;
  height = mode.h;
  return true;
}

bool GetUsableBounds(WindowHandle window, Rect& bounds) {
  int display = IsWindow(window) ? SDL_GetWindowDisplayIndex(window->sdlWindow) : 0;
  // SDL gives a negative index when it cannot tell the display; the first one is used then.
  if (display < 0) display = 0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return false;
  // SDL gives a size, Rect wants edges: a 1920 by 1053 area at (0, 27) becomes {0, 27, 1920,
  // 1080}.
  bounds = {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  return true;
}

Rect GetWindowRect(WindowHandle window) {
  Rect rect;
  // A closed or null window gives a rectangle of zeros.
  if (!IsWindow(window)) return rect;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window->sdlWindow, &x, &y);
  SDL_GetWindowSize(window->sdlWindow, &width, &height);
  return {x, y, x + width, y + height};
}

bool GetClientSize(WindowHandle window, int& width, int& height) {
  if (!IsWindow(window)) return false;
  // The size is in SDL's window units, which can differ from drawable pixels on high-density
  // displays.
  SDL_GetWindowSize(window->sdlWindow, &width, &height);
  return true;
}

// Checked again on reading, because SetFocusWindow stores whatever handle it is given.
WindowHandle GetFocusWindow() { return IsWindow(focusWindow) ? focusWindow : nullptr; }

void ShowSystemCursor(bool show) {
  if (videoStarted) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// The window's record changes only after every step has succeeded; a failure deletes the new
// context and leaves the stored one alone.
GLContextHandle CreateGLContext(WindowHandle window) {
  if (!IsWindow(window)) return nullptr;
  SetContextAttributes();
  SDL_GLContext context = SDL_GL_CreateContext(window->sdlWindow);
  if (!context) {
    std::fprintf(stderr, "OpenGL context creation failed: %s\n", SDL_GetError());
    return nullptr;
  }
  // glewInit needs a current context, so this comes first.
  if (SDL_GL_MakeCurrent(window->sdlWindow, context) != 0) {
    std::fprintf(stderr, "OpenGL context could not be made current: %s\n", SDL_GetError());
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  // Must be set before glewInit, which then also loads entry points the driver does not list as
  // extensions.
  glewExperimental = GL_TRUE;
  const GLenum glewResult = glewInit();
  if (glewResult != GLEW_OK) {
    std::fprintf(stderr, "GLEW failed to initialise: %s\n",
                 reinterpret_cast<const char*>(glewGetErrorString(glewResult)));
    SDL_GL_MakeCurrent(window->sdlWindow, nullptr);
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  // GLEW's probing may leave an error behind; it is not the caller's. Bounded: a lost context
  // can report errors forever.
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
  // By now the new context is current, so the one deleted here is no longer in use on this thread.
  if (window->glContext) SDL_GL_DeleteContext(window->glContext);
  window->glContext = context;
  return reinterpret_cast<GLContextHandle>(context);
}

void SwapBuffers(WindowHandle window) {
  // A closed window is hidden, not gone: swapping it would only waste time.
  if (IsWindow(window)) SDL_GL_SwapWindow(window->sdlWindow);
}

}  // namespace Platform
