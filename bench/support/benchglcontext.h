#pragma once

// A hidden window with an OpenGL 3.3 compatibility context for draw benchmarks; Ok() is false
// without a display, and the benchmark then skips itself.
class BenchGLContext {
 public:
  BenchGLContext(int width = 1280, int height = 720);
  ~BenchGLContext();
  BenchGLContext(const BenchGLContext&) = delete;
  BenchGLContext& operator=(const BenchGLContext&) = delete;

  bool Ok() const { return ok_; }
  // Waits for the GPU so a timed loop measures the whole draw.
  void Finish() const;

  // One context for the whole run: SDL does not always give a second one after the first closed.
  static BenchGLContext& Shared();

 private:
  bool ok_ = false;
  void* window_ = nullptr;
  void* context_ = nullptr;
};
