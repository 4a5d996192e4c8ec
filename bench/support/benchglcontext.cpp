/*
 * Opens a hidden SDL window, gives it a GL 3.3 compatibility context and sets up blending and the
 * viewport. Each step that fails returns early, so ok_ turns true only after all have succeeded.
 */
#include "benchglcontext.h"

#include <GL/glew.h>
#include <SDL.h>

#include "graphics/glstate.h"

BenchGLContext::BenchGLContext(int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return;
  // Stored at once, so that the destructor still releases the window when a later step fails.
  window_ = window;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return;
  context_ = context;
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK) return;
  // Drains errors that glewInit can leave behind; a later glGetError would otherwise report them.
  while (glGetError() != GL_NO_ERROR) {
  }
  GLState::OnNewContext();
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  ok_ = true;
}

// The context goes before its window.
BenchGLContext::~BenchGLContext() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BenchGLContext::Finish() const { glFinish(); }

BenchGLContext& BenchGLContext::Shared() {
  static BenchGLContext context;
  return context;
}
