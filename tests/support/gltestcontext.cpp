/*
 * Builds window, context and framebuffer in turn and returns at the first failure, leaving ok_
 * false. The framebuffer stays bound afterwards, so Clear and Read work on it until a test binds
 * another. The destructor copes with a half-built object and shuts video down last.
 */
#include "support/gltestcontext.h"

#include <cstdlib>

#include "graphics/glstate.h"
#include "platform/messages.h"
#include "platform/window.h"

GLTestContext::GLTestContext(int width, int height) : width_(width), height_(height) {
  // The platform's own window and context: what the game runs on, created hidden.
  if (!Platform::StartVideo()) return;
  Platform::RegisterWindowClass("GL Test Window", Platform::DefWindowProc,
                                Platform::CursorShape::Arrow);
  Platform::WindowOptions options;
  options.hidden = true;
  window_ = Platform::CreateWindow("GL Test Window", "test", 0, 0, width, height, options);
  if (!window_) return;
  context_ = Platform::CreateGLContext(window_);
  if (!context_) return;
  GLState::OnNewContext();

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &colourBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_);
  // A depth buffer as the game's window has one (the ground's hiding writes into it).
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  ok_ = true;
}

GLTestContext::~GLTestContext() {
  // GL calls need a context. The names start at 0, so those never generated are skipped.
  if (context_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (colourBuffer_) glDeleteRenderbuffers(1, &colourBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  }
  // Every window and context goes with the video subsystem.
  Platform::ShutDownVideo();
}

// Clears colour only; depth values from earlier drawing stay.
void GLTestContext::Clear(float r, float g, float b, float a) const {
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
}

GLTestContext::Pixel GLTestContext::Read(int x, int y) const {
  Pixel p;
  // Pixel is four bytes in RGBA order, so GL writes straight into it.
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
  return p;
}

// With a tolerance of 3, 250 and 253 are near, 250 and 254 are not.
bool Near(uint8_t a, uint8_t b, int tolerance) { return std::abs(int(a) - int(b)) <= tolerance; }
