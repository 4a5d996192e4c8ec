#pragma once
#include <atomic>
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
// Where a found font (.ttf) goes: the text renderer installs it at start (it lives above this
// layer). None: fonts are passed over.
extern void (*registerFontFile)(const std::string& path);

// Bounds that no real resource folder comes near; beyond them the folder is not one.
constexpr int kMaxResourceScanDepth = 32;
constexpr size_t kMaxResourceScanEntries = 100000;

enum class ResourceScanResult { Complete, TooDeep, TooManyEntries, QuitRequested };

// Walks the folder and its sub-folders and sorts file paths into the lists by extension (exact,
// case-sensitive). Entries are told apart by name only: a name under 5 characters or without a
// dot is a folder. Fonts (.ttf) go straight to the text renderer. A missing folder adds nothing.
// A symbolic link is never entered as a folder (it is reported in the debug console), so a link
// to the folder itself or above cannot loop. Leftovers of interrupted saves are deleted. The scan
// stops beyond the bounds above, or when the user closes the window or the process is told to end.
// Given `stop`, it looks at that flag instead of the window's events, so that it can run on a
// worker thread while the main thread watches the events.
ResourceScanResult ScanResourceFiles(const std::string& folder, const std::atomic<bool>* stop = nullptr);

// Why the folder cannot be the resource folder (the root, the home folder or a folder holding
// it), or empty when it can be scanned.
std::string ResourceFolderRefusal(const std::string& folder);
