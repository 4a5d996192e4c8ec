#pragma once
#include <string>
#include <vector>

// Resource paths found by the start-up scan, in Windows spelling ("Resource Files\Textures\a.dds"),
// in the order found (names sorted within each folder). Filled once and never emptied.
extern std::vector<std::string> textureFiles;   // .dds
extern std::vector<std::string> materialFiles;  // .mtl
extern std::vector<std::string> shaderFiles;    // .sha
extern std::vector<std::string> sceneFiles;     // .scn
extern std::vector<std::string> prefabFiles;    // .pfb
extern std::vector<std::string> soundFiles;     // .ogg

// Walks the folder and its sub-folders and sorts file paths into the lists by extension (exact,
// case-sensitive). Entries are told apart by name only: a name under 5 characters or without a
// dot is a folder. Fonts (.ttf) go straight to the text renderer. A missing folder adds nothing.
void ScanResourceFiles(const std::string& folder);
