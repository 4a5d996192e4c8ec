#include "graphics/occlusion.h"

#include <GL/glew.h>

namespace Occlusion {

bool enabled = true;
void (*onDepthWriting)(bool begins) = nullptr;

namespace {
int layers = 0;
int writeRank = 0;       // the layer whose occluders write next
int lastOccluderRank = -1;  // the latest layer that wrote any depth
int drawRank = 0;        // the layer drawing now
bool writing = false;
bool hiding = false;

// Depth ranges of one value: whatever z a draw's vertices give, its layer alone decides. Layer r
// of n writes its occluders at 1 - (2r + 2) / (2n + 2) and draws what lies behind them at
// 1 - (2r + 1) / (2n + 2), so later layers are nearer; tests are less-or-equal.
double OccluderDepth(int rank) { return 1.0 - double(2 * rank + 2) / double(2 * layers + 2); }
double BehindDepth(int rank) { return 1.0 - double(2 * rank + 1) / double(2 * layers + 2); }

void DepthAt(double depth) { glDepthRange(depth, depth); }
}  // namespace

void BeginFrame(int layerCount) {
  End();
  layers = layerCount > 0 ? layerCount : 1;
  writeRank = 0;
  lastOccluderRank = -1;
}

void WriteLayer(int rank) { writeRank = rank; }

bool WriteDepth() {
  if (!enabled || writeRank < 0 || writeRank >= layers) return false;
  if (!writing) {
    writing = true;
    if (onDepthWriting) onDepthWriting(true);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  }
  DepthAt(OccluderDepth(writeRank));
  if (writeRank > lastOccluderRank) lastOccluderRank = writeRank;
  return true;
}

bool BeginHiding() {
  if (writing && onDepthWriting) onDepthWriting(false);
  if (!writing || lastOccluderRank < 0) {
    End();
    return false;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);
  hiding = true;
  EnterLayer(0);
  return true;
}

void EnterLayer(int rank) {
  if (!hiding) return;
  if (rank > lastOccluderRank) {
    End();
    return;
  }
  drawRank = rank;
  DepthAt(BehindDepth(rank));
}

void OccluderDraws() {
  if (hiding) DepthAt(OccluderDepth(drawRank));
}

void End() {
  hiding = false;
  if (!writing) return;
  writing = false;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDepthRange(0.0, 1.0);
}

bool Hiding() { return hiding; }

}  // namespace Occlusion
