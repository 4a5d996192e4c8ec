// Writes the part-two prefabs and scenes into a source tree. Run from a build folder (it starts
// the engine the way the game does, so every component is made by its own code):
//   tamsel_author_parttwo <worktree root>
#include <cstdio>

#include "kit.h"
#include "objects/prefab.h"
#include "pieces.h"
#include "system/system.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <worktree root>\n", argv[0]);
    return 2;
  }
  author::outputRoot = argv[1];
  if (!System::Load()) return 1;
  author::KeepUnresolvedReferences();
  // Prefabs are read again from the worktree, not from the build folder's older copies.
  GameObjectUtility::FreePrefabStorage();
  author::LoadSheets(author::outputRoot);
  author::BuildPrefabs();
  author::BuildScenes();
  for (const std::string& note : author::notes) std::printf("note: %s\n", note.c_str());
  System::Unload();
  return 0;
}
