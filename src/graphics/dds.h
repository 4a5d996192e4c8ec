#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One block-compressed image as read from a DDS file.
struct DDSImage {
  int width = 0;
  int height = 0;
  int components = 0;   // 3 for DXT1, 4 for DXT3 and DXT5
  int format = 0;       // GL_COMPRESSED_RGBA_S3TC_DXT*_EXT
  int mipMapCount = 0;  // levels as stored, the top level included; 0 reads as 1
  std::vector<uint8_t> data;  // every level, largest first
};

struct DDSLevel {
  int width = 0;
  int height = 0;
  uint32_t offset = 0;  // into DDSImage::data
  uint32_t size = 0;
};

constexpr int kDDSHeaderBytes = 128;  // magic and header
constexpr int kDDSMaxSize = 16384;

// Bytes of one w x h level in 4x4 blocks of blockBytes (8 for DXT1, 16 otherwise).
uint32_t DDSLevelSize(int width, int height, int blockBytes);
// The levels of an image: each halves the previous one, never below 1.
std::vector<DDSLevel> DDSLevels(int width, int height, int mipMapCount, int blockBytes);

// Checks and reads the bytes of a DDS file. A file whose header lies (sizes, format, levels that
// do not fit in the data) is refused: false with the reason in error, prefixed by the path.
bool ParseDDS(const std::string& path, const std::vector<uint8_t>& bytes, DDSImage& image,
              std::string& error);
// Reads a DDS file; false (and the reason) when it cannot be opened or is refused.
bool ReadDDSFile(const std::string& path, DDSImage& image, std::string& error);
// Textures of at most this many texels are kept decoded (RGBA8, 4 bytes a texel): a software
// rasterizer samples them at a fraction of the cost of block-compressed data. So are those a
// draw covers much of the screen with (backdrops, tiles, cut-scene pictures) up to the larger
// limit; the rest stays compressed, which bounds what decoding costs in memory (8 MB at most a
// texture, about 25 MB for a level's backdrops).
constexpr int64_t kDDSDecodedTexelLimit = 256 * 256;
constexpr int64_t kDDSDecodedLargeTexelLimit = 2048 * 1024;
bool DDSDecodesAtLoad(int width, int height, bool drawnLarge = false);

// The checks of ReadDDSFile from the header and the file's size alone; no level is read
// (image.data stays empty).
bool CheckDDSFile(const std::string& path, DDSImage& image, std::string& error);
// CheckDDSFile with the reason reported, and a GL context to upload into later; gives the size.
bool CheckDDS(const std::string& path, int& width, int& height);

// Uploads a DDS file into a new GL texture (left bound): every level as stored, or level 0
// decoded on the CPU where DDSDecodesAtLoad says so (the picture is the same). Returns 0 and
// reports the reason when the file is refused.
// A texture decoded because it is drawn large also gives the cells of it that draw nothing and
// the texels that hide what is under them.
struct ClearCells;
struct OpaqueTexels;
uint32_t LoadDDS(const std::string& path, int& width, int& height, bool drawnLarge = false,
                 ClearCells* clearCells = nullptr, OpaqueTexels* opaqueTexels = nullptr);
// The opaque texels of a DDS file's top level, decoded as LoadDDS decodes it; none (and the reason
// reported) when the file is refused.
OpaqueTexels ReadOpaqueTexels(const std::string& path);
