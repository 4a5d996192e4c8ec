// The real program's peak memory on one scene: `tamsel_levelmemory <scene index> [frames]` runs the
// program, switches to the scene of that index of the scene list after three frames (a negative
// index stays on the scene the program starts with), lets it play the given number of frames
// (300 by default) and quits. The peak resident size (VmHWM) is printed before the switch and at
// the end, then again with every texture the scene names uploaded (its peak if everything in it
// were drawn at once). Run it from the build folder, under Xvfb, one scene a process.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../support/processstatus.h"
#include "graphics/dds.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/shell/mainloop.h"
#include "system/shell/program.h"
#include "system/programstate.h"

namespace {

MainLoopPlatform real;
int frame = 0;
int sceneIndex = -1;
int framesInScene = 300;

void Report(const char* when) {
  std::printf("%s: peak %.1f MB, now %.1f MB (heap and other private %.1f, files %.1f, shared %.1f)\n",
              when, StatusKilobytes("VmHWM") / 1024.0, StatusKilobytes("VmRSS") / 1024.0,
              StatusKilobytes("RssAnon") / 1024.0, StatusKilobytes("RssFile") / 1024.0,
              StatusKilobytes("RssShmem") / 1024.0);
  std::fflush(stdout);
}

// Every texture the scene names (its objects, pools and prefabs), so that the end can upload them
// all: the peak of the whole level, as if everything in it were on screen at once.
Texture* (*sceneLookup)(const std::string& path) = nullptr;
std::vector<Texture*> namedTextures;

Texture* RecordingLookup(const std::string& path) {
  Texture* texture = sceneLookup(path);
  if (texture && std::find(namedTextures.begin(), namedTextures.end(), texture) == namedTextures.end())
    namedTextures.push_back(texture);
  return texture;
}

// What the textures uploaded now take in GL (a DXT5 texel is a byte, a decoded one four), the
// largest named.
void ReportResidentTextures() {
  std::vector<std::pair<double, std::string>> resident;
  double total = 0.0;
  for (const Texture* texture : TextureCache) {
    if (!texture->IsResident()) continue;
    const double texels = double(texture->GetWidth()) * double(texture->GetHeight());
    const double mb = texels * (DDSDecodesAtLoad(texture->GetWidth(), texture->GetHeight(), texture->IsDrawnLarge()) ? 4.0 : 1.0) / 1048576.0;
    resident.emplace_back(mb, texture->GetName());
    total += mb;
  }
  std::sort(resident.rbegin(), resident.rend());
  std::printf("%zu of %zu textures resident, about %.1f MB:", resident.size(), TextureCache.size(), total);
  for (size_t k = 0; k < resident.size() && k < 8; ++k) std::printf(" %s %.1f", resident[k].second.c_str(), resident[k].first);
  std::printf("\n");
}

bool CountedPeek(Platform::Message& message) {
  ++frame;
  if (frame == 3) {
    Report("start-up");
    if (sceneIndex >= 0) {
      sceneLookup = textureReferenceLookup;
      textureReferenceLookup = RecordingLookup;
      pendingSceneIndex = sceneIndex;
      nextState = Restart;
    }
  }
  if (frame == 3 + framesInScene) {
    std::printf("scene %d of the list is loaded\n", currentSceneIndex);
    Report("scene");
    ReportResidentTextures();
    for (Texture* texture : namedTextures) texture->GetID();
    std::printf("with all %zu textures the scene names uploaded:\n", namedTextures.size());
    Report("whole level");
    ReportResidentTextures();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  return real.peekMessage(message);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) sceneIndex = std::atoi(argv[1]);
  if (argc > 2) framesInScene = std::atoi(argv[2]);
  real = GameLoopPlatform();
  MainLoopPlatform counted = real;
  counted.peekMessage = CountedPeek;
  const int code = RunProgram(counted);
  Report("end");
  return code;
}
