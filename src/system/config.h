#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "system/mathutils.h"

// config.txt: twelve lines, each a fixed prefix and its value, in this order.
struct Config {
  int32_t windowX = 0;
  int32_t windowY = 0;
  int32_t windowWidth = 1920;
  int32_t windowHeight = 1080;
  vec3 cameraPosition{0.0f, 0.0f, 5.0f};
  float cameraZoom = 1.0f;
  float cameraRoll = 0.0f;
  float projectedFPS = 60.0f;
  std::string fontFilename = "arial.ttf";  // stored only: fonts come from the resource scan
  std::string defaultShaderFilename = "Resource Files\\Shaders\\simpleshader.sha";
  std::string defaultTextureFilename = "Resource Files\\Textures\\default_texture.dds";
  std::string defaultMaterialFilename = "Resource Files\\Materials\\Default.mtl";
  std::string resourceFolder = "Resource Files";
  int32_t level = 0;
  std::string path;  // where LoadConfig read from and SaveConfig writes to
};

extern Config config;

// The line prefixes, in file order. The reader skips a prefix by its length only.
extern const std::vector<std::string> kConfigPrefixes;

// Remembers the path and reads the file into config; a file that cannot be read is written anew
// with the defaults and level 4.
void LoadConfig(const std::string& path);
// Raises config.level and rewrites the whole file, only when level is above the stored one.
void SaveConfig(int32_t level);

// The reading and writing rules on text, for LoadConfig, SaveConfig and tests. A missing line, or
// one shorter than its prefix, keeps the value already in target; so does a missing second or
// third number on lines 1 to 3.
void ParseConfigLines(const std::vector<std::string>& lines, Config& target);
std::string FormatConfig(const Config& source);

// The bounds of the values LoadConfig accepts; a value outside them (NaN and infinities too) is
// put back to its default with a debug-console message. The file itself is left as it is.
constexpr int32_t kConfigMinWindowSize = 64;
constexpr int32_t kConfigMaxWindowSize = 16384;
constexpr float kConfigMaxCameraCoordinate = 1.0e6f;
constexpr float kConfigMinZoom = 0.01f;
constexpr float kConfigMaxZoom = 100.0f;
constexpr float kConfigMaxRoll = 6.2831855f;  // one turn either way, in radians
constexpr float kConfigMinFPS = 1.0f;
constexpr float kConfigMaxFPS = 1000.0f;
constexpr int32_t kConfigMaxLevel = 1000;
void CheckConfigValues(Config& target);
