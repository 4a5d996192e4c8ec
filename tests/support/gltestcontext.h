#pragma once
#include <GL/glew.h>

#include <cstdint>

#include "platform/window.h"

// A hidden window with an OpenGL 3.3 compatibility context and an offscreen colour target of
// the given size, so pixel tests read back exactly what was drawn. One per test.
class GLTestContext {
 public:
  GLTestContext(int width = 1280, int height = 720);
  ~GLTestContext();
  GLTestContext(const GLTestContext&) = delete;
  GLTestContext& operator=(const GLTestContext&) = delete;

  bool Ok() const { return ok_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void Clear(float r, float g, float b, float a = 1.0f) const;
  // Pixel (x, y) counted from the bottom-left, as RGBA bytes.
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };
  Pixel Read(int x, int y) const;

 private:
  bool ok_ = false;
  int width_ = 0;
  int height_ = 0;
  Platform::WindowHandle window_ = nullptr;
  Platform::GLContextHandle context_ = nullptr;
  GLuint framebuffer_ = 0;
  GLuint colourBuffer_ = 0;
  GLuint depthBuffer_ = 0;
};

// True when two colour bytes differ by at most the tolerance.
bool Near(uint8_t a, uint8_t b, int tolerance = 3);

// Skips the calling test when no context could be made (no display).
#define REQUIRE_GL(context)                                           \
  do {                                                                \
    if (!(context).Ok()) GTEST_SKIP() << "no OpenGL 3.3 context";     \
  } while (0)
