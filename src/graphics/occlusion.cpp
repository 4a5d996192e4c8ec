#include "graphics/occlusion.h"

#include <GL/glew.h>

namespace Occlusion {

bool enabled = true;

namespace {
bool hiding = false;
bool depthTestOn = false;
}  // namespace

// Depth ranges of one value: whatever z a draw's vertices give, the occluders sit at 0 and the
// hidden draws at 0.5, so only the occluders' coverage decides.
bool BeginDepth() {
  if (!enabled) return false;
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  depthTestOn = true;
  glDepthFunc(GL_ALWAYS);
  glDepthRange(0.0, 0.0);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  return true;
}

void BeginHiding() {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LESS);
  glDepthRange(0.5, 0.5);
  hiding = true;
}

void End() {
  hiding = false;
  if (!depthTestOn) return;
  depthTestOn = false;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDepthRange(0.0, 1.0);
}

bool Hiding() { return hiding; }

}  // namespace Occlusion
