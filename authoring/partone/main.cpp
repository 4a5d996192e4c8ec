// Writes the part-one prefabs and scenes into the worktree: run from the worktree root under a
// display (xvfb-run), then commit the files it wrote. See docs/levels.md.
#include <cstdio>
#include <filesystem>
#include <string>

#include "kit.h"
#include "graphics/rendermanager.h"
#include "objects/componentregistry.h"
#include "objects/serialization.h"
#include "partone.h"
#include "support/gltestcontext.h"

namespace {

void LoadResources() {
  for (const char* kind : {"Shaders", "Materials"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string("Resource Files/") + kind)) {
      const std::string path = std::string("Resource Files\\") + kind + "\\" + entry.path().filename().string();
      if (std::string(kind) == "Shaders") {
        if (RenderManager::GetShader(path) == nullptr) RenderManager::LoadShader(path);
      } else if (RenderManager::GetMaterial(path) == nullptr) {
        RenderManager::LoadMaterial(path);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  author::outputRoot = argc > 1 ? argv[1] : ".";
  GLTestContext gl;  // materials build their meshes
  if (!gl.Ok()) {
    std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
    return 1;
  }
  RegisterComponentTypes();
  // Prefabs are read back before they are placed; the textures they name are made by the build
  // and not here, so a read keeps the path through the kit's stand-in.
  textureReferenceLookup = [](const std::string& path) { return author::TextureAt(path); };
  author::LoadSheets(author::outputRoot);
  // Renderers take their materials from the cache, as the game's start-up scan fills it; a pass
  // that had to write a new sheet material runs again with it loaded.
  for (int pass = 0; pass < 2; ++pass) {
    LoadResources();
    author::notes.clear();
    partone::BuildPrefabs();
    partone::BuildScenes();
    bool madeMaterial = false;
    for (const std::string& note : author::notes) madeMaterial |= note.rfind("made material", 0) == 0;
    if (!madeMaterial) break;
  }
  for (const std::string& note : author::notes) std::printf("%s\n", note.c_str());
  return 0;
}
