// Writes the part-one prefabs and scenes into the worktree: run from the worktree root under a
// display (xvfb-run), then commit the files it wrote. See docs/levels.md.
#include <cstdio>
#include <string>

#include "kit.h"
#include "objects/componentregistry.h"
#include "partone.h"
#include "support/gltestcontext.h"

int main(int argc, char** argv) {
  author::outputRoot = argc > 1 ? argv[1] : ".";
  GLTestContext gl;  // materials build their meshes
  if (!gl.Ok()) {
    std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
    return 1;
  }
  RegisterComponentTypes();
  author::LoadSheets(author::outputRoot);
  partone::BuildPrefabs();
  partone::BuildScenes();
  for (const std::string& note : author::notes) std::printf("%s\n", note.c_str());
  return 0;
}
