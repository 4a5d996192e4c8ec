#pragma once
// What a run of the whole program leaves in process-wide state, put back after each part-two
// content test: the level reached (a missing config.txt never lowers it), the tags offered by the
// inspector, the render layers and any input events still queued.
#include <SDL.h>

#include <vector>

#include "graphics/renderlayer.h"
#include "objects/tag.h"
#include "platform/messages.h"
#include "system/config.h"

class ProcessStateKeeper {
 public:
  ProcessStateKeeper() : level_(config.level), tags_(knownTags), hadLayers_(!RenderLayers.empty()) {}
  ~ProcessStateKeeper() {
    config.level = level_;
    knownTags = tags_;
    if (!hadLayers_) RenderLayers.clear();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Platform::ForgetHeldMotion();
  }
  ProcessStateKeeper(const ProcessStateKeeper&) = delete;
  ProcessStateKeeper& operator=(const ProcessStateKeeper&) = delete;

 private:
  int level_;
  std::vector<Tag> tags_;
  bool hadLayers_;
};
