#include "system/resourcescan.h"

#include "components/fontrenderer.h"
#include "platform/files.h"

std::vector<std::string> textureFiles;
std::vector<std::string> materialFiles;
std::vector<std::string> shaderFiles;
std::vector<std::string> sceneFiles;
std::vector<std::string> prefabFiles;
std::vector<std::string> soundFiles;

namespace {

void FileFound(const std::string& extension, const std::string& path) {
  if (extension == ".dds") {
    textureFiles.push_back(path);
  } else if (extension == ".mtl") {
    materialFiles.push_back(path);
  } else if (extension == ".sha") {
    shaderFiles.push_back(path);
  } else if (extension == ".scn") {
    sceneFiles.push_back(path);
  } else if (extension == ".pfb") {
    prefabFiles.push_back(path);
  } else if (extension == ".ogg") {
    soundFiles.push_back(path);
  } else if (extension == ".ttf") {
    FontRenderer::RegisterFont(path);
  }
}

}  // namespace

void ScanResourceFiles(const std::string& folder) {
  // Name order, as NTFS lists: the lists do not depend on the file system.
  for (const Platform::DirectoryEntry& entry : Platform::ListDirectory(folder)) {
    const std::string& name = entry.name;
    if (name.empty() || name[0] == '.') continue;
    const std::string path = folder + "\\" + name;
    const size_t dot = name.rfind('.');
    if (name.size() < 5 || dot == std::string::npos) {
      ScanResourceFiles(path);
      continue;
    }
    FileFound(name.substr(dot), path);
  }
}
