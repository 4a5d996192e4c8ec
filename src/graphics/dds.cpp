#include "graphics/glstate.h"
#include "graphics/dds.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "graphics/dxtdecode.h"
#include "graphics/glcall.h"
#include "graphics/renderlog.h"
#include "platform/files.h"

namespace {

uint32_t ReadU32(const std::vector<uint8_t>& bytes, size_t offset) {
  return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
         uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24;
}

int BlockBytes(int format) { return format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? 8 : 16; }

// Longest chain a w x h image can have: down to 1 x 1.
int FullChainLength(int width, int height) {
  int levels = 1;
  while (width > 1 || height > 1) {
    width = width > 1 ? width / 2 : 1;
    height = height > 1 ? height / 2 : 1;
    ++levels;
  }
  return levels;
}

// Every level as stored. Storage made for the whole chain at once: levels specified one by one
// make the driver keep the top level twice (once alone, once inside the chain it builds when the
// next level arrives), which with the largest sheets costs tens of megabytes.
void UploadCompressed(const DDSImage& image, const std::vector<DDSLevel>& levels) {
  const GLenum format = GLenum(image.format);
  if (GLEW_ARB_texture_storage) {
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), format, image.width, image.height);
    for (size_t k = 0; k < levels.size(); ++k) {
      const DDSLevel& level = levels[k];
      glCompressedTexSubImage2D(GL_TEXTURE_2D, GLint(k), 0, 0, level.width, level.height, format,
                                GLsizei(level.size), image.data.data() + level.offset);
    }
    return;
  }
  for (size_t k = 0; k < levels.size(); ++k) {
    const DDSLevel& level = levels[k];
    glCompressedTexImage2D(GL_TEXTURE_2D, GLint(k), format, level.width, level.height, 0,
                           GLsizei(level.size), image.data.data() + level.offset);
  }
}

}  // namespace

bool DDSDecodesAtLoad(int width, int height, bool drawnLarge) {
  const int64_t texels = int64_t(width) * int64_t(height);
  return texels <= (drawnLarge ? kDDSDecodedLargeTexelLimit : kDDSDecodedTexelLimit);
}

// A 16384 x 16384 DXT5 image with its whole chain, and the header.
constexpr uintmax_t kDDSMaxFileBytes = uintmax_t(kDDSHeaderBytes) + 358000000u;

uint32_t DDSLevelSize(int width, int height, int blockBytes) {
  return uint32_t((width + 3) / 4) * uint32_t((height + 3) / 4) * uint32_t(blockBytes);
}

std::vector<DDSLevel> DDSLevels(int width, int height, int mipMapCount, int blockBytes) {
  std::vector<DDSLevel> levels;
  int count = mipMapCount > 1 ? mipMapCount : 1;
  uint32_t offset = 0;
  for (int k = 0; k < count; ++k) {
    if (k > 0) {
      width = width / 2 > 1 ? width / 2 : 1;
      height = height / 2 > 1 ? height / 2 : 1;
    }
    uint32_t size = DDSLevelSize(width, height, blockBytes);
    levels.push_back({width, height, offset, size});
    offset += size;
  }
  return levels;
}

namespace {

// The checks of ParseDDS; fills every field but the data and gives the data bytes the levels take.
// header holds the file's first bytes (all of them when it is shorter than a header), fileBytes
// its whole size.
bool ParseDDSHeader(const std::string& path, const std::vector<uint8_t>& bytes, size_t fileBytes,
                    DDSImage& image, size_t& dataBytes, std::string& error) {
  if (fileBytes < size_t(kDDSHeaderBytes) || bytes.size() < size_t(kDDSHeaderBytes)) {
    error = path + " is too short for a dds header";
    return false;
  }
  if (std::memcmp(bytes.data(), "DDS ", 4) != 0) {
    error = path + " is not a dds file";
    return false;
  }
  uint32_t height = ReadU32(bytes, 12);
  uint32_t width = ReadU32(bytes, 16);
  uint32_t linearSize = ReadU32(bytes, 20);
  uint32_t mipMapCount = ReadU32(bytes, 28);
  const uint8_t* fourCC = bytes.data() + 84;

  if (std::memcmp(fourCC, "DXT1", 4) == 0) {
    image.format = GL_COMPRESSED_RGBA_S3TC_DXT1_EXT;
    image.components = 3;
  } else if (std::memcmp(fourCC, "DXT3", 4) == 0) {
    image.format = GL_COMPRESSED_RGBA_S3TC_DXT3_EXT;
    image.components = 4;
  } else if (std::memcmp(fourCC, "DXT5", 4) == 0) {
    image.format = GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    image.components = 4;
  } else {
    error = path + " format is not dxt1, dxt3 or dxt5";
    return false;
  }
  if (width < 1 || width > uint32_t(kDDSMaxSize) || height < 1 || height > uint32_t(kDDSMaxSize)) {
    error = path + " has a size of " + std::to_string(width) + " x " + std::to_string(height) +
            " outside 1..16384";
    return false;
  }
  if (linearSize == 0) {
    error = path + " has a linear size of 0";
    return false;
  }
  if (mipMapCount > uint32_t(FullChainLength(int(width), int(height)))) {
    error = path + " claims " + std::to_string(mipMapCount) + " mip levels, more than a " +
            std::to_string(width) + " x " + std::to_string(height) + " image has";
    return false;
  }

  size_t available = fileBytes - kDDSHeaderBytes;
  std::vector<DDSLevel> levels =
      DDSLevels(int(width), int(height), int(mipMapCount), BlockBytes(image.format));
  for (size_t k = 0; k < levels.size(); ++k) {
    if (size_t(levels[k].offset) + levels[k].size > available) {
      error = path + " is truncated: mip level " + std::to_string(k) + " (" +
              std::to_string(levels[k].width) + " x " + std::to_string(levels[k].height) +
              ") lies outside its " + std::to_string(available) + " data bytes";
      return false;
    }
  }

  image.width = int(width);
  image.height = int(height);
  image.mipMapCount = int(mipMapCount);
  dataBytes = size_t(levels.back().offset) + levels.back().size;
  return true;
}

// The file's first `limit` bytes (all of them by default) in one buffer of the exact size: the
// largest sheets are many megabytes, and growing a buffer while reading would briefly hold them
// twice. fileBytes gives the whole size.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t& fileBytes,
                   size_t limit = SIZE_MAX) {
  std::error_code error;
  const std::filesystem::path native = Platform::NativePath(path);
  if (!std::filesystem::is_regular_file(native, error)) return false;
  const uintmax_t size = std::filesystem::file_size(native, error);
  // The largest texture bounds what is read: a path from a scene could name a huge file.
  if (error || size > kDDSMaxFileBytes) return false;
  std::ifstream file(native, std::ios::binary);
  if (!file) return false;
  fileBytes = size_t(size);
  const size_t wanted = fileBytes < limit ? fileBytes : limit;
  bytes.resize(wanted);
  file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(wanted));
  if (file.gcount() != std::streamsize(wanted)) return false;
  return true;
}

}  // namespace

bool ParseDDS(const std::string& path, const std::vector<uint8_t>& bytes, DDSImage& image,
              std::string& error) {
  size_t dataBytes = 0;
  if (!ParseDDSHeader(path, bytes, bytes.size(), image, dataBytes, error)) return false;
  image.data.assign(bytes.begin() + kDDSHeaderBytes, bytes.begin() + kDDSHeaderBytes + dataBytes);
  return true;
}

bool ReadDDSFile(const std::string& path, DDSImage& image, std::string& error) {
  std::vector<uint8_t> bytes;
  size_t fileBytes = 0;
  if (!ReadFileBytes(path, bytes, fileBytes)) {
    error = path + " failed to open";
    return false;
  }
  size_t dataBytes = 0;
  if (!ParseDDSHeader(path, bytes, fileBytes, image, dataBytes, error)) return false;
  // The levels move to the front of the file's own buffer instead of into a copy.
  bytes.erase(bytes.begin(), bytes.begin() + kDDSHeaderBytes);
  bytes.resize(dataBytes);
  image.data = std::move(bytes);
  return true;
}

bool CheckDDSFile(const std::string& path, DDSImage& image, std::string& error) {
  std::vector<uint8_t> header;
  size_t fileBytes = 0;
  if (!ReadFileBytes(path, header, fileBytes, size_t(kDDSHeaderBytes))) {
    error = path + " failed to open";
    return false;
  }
  size_t dataBytes = 0;
  return ParseDDSHeader(path, header, fileBytes, image, dataBytes, error);
}

namespace {

// The header checked, with the reason reported, and a GL context there to upload into.
bool CheckedForUpload(const std::string& path, DDSImage& image) {
  std::string error;
  if (!CheckDDSFile(path, image, error)) {
    ReportRenderProblem(error);
    return false;
  }
  if (!GLReady()) {
    ReportRenderProblem(path + " cannot be uploaded: there is no GL context");
    return false;
  }
  return true;
}

}  // namespace

bool CheckDDS(const std::string& path, int& width, int& height) {
  DDSImage image;
  if (!CheckedForUpload(path, image)) return false;
  width = image.width;
  height = image.height;
  return true;
}

namespace {

// A large texture goes from the file into its storage a strip of block rows at a time, so the
// file is never held whole beside its texels (13 MB each for the largest sheet).
constexpr size_t kUploadStripBytes = size_t(1) << 20;

bool UploadInStrips(const std::string& path, const DDSImage& image,
                    const std::vector<DDSLevel>& levels, std::string& error) {
  std::ifstream file(Platform::NativePath(path), std::ios::binary);
  file.seekg(kDDSHeaderBytes);
  if (!file) {
    error = path + " failed to open";
    return false;
  }
  const GLenum format = GLenum(image.format);
  glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), format, image.width, image.height);
  std::vector<uint8_t> strip;
  for (size_t k = 0; k < levels.size(); ++k) {
    const DDSLevel& level = levels[k];
    const int blockRows = (level.height + 3) / 4;
    const size_t rowBytes = size_t(level.size) / size_t(blockRows);
    const int rowsPerStrip = int(std::max<size_t>(1, kUploadStripBytes / rowBytes));
    for (int row = 0; row < blockRows; row += rowsPerStrip) {
      const int rows = std::min(rowsPerStrip, blockRows - row);
      const int top = row * 4;
      strip.resize(size_t(rows) * rowBytes);
      file.read(reinterpret_cast<char*>(strip.data()), std::streamsize(strip.size()));
      if (file.gcount() != std::streamsize(strip.size())) {
        error = path + " is truncated: mip level " + std::to_string(k) + " could not be read";
        return false;
      }
      // Strips start on block rows; the last one ends at the level's edge.
      glCompressedTexSubImage2D(GL_TEXTURE_2D, GLint(k), 0, top, level.width,
                                std::min(rows * 4, level.height - top), format,
                                GLsizei(strip.size()), strip.data());
    }
  }
  return true;
}

// A new texture name, bound, repeating and linearly filtered.
uint32_t NewTexture() {
  uint32_t texture = 0;
  glGenTextures(1, &texture);
  GLState::BindTexture2D(texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

// Level 0 as plain RGBA8, decoded here with the driver's own rounding (reading the driver's
// decode back would make it finish the frame's queued drawing first), a strip at a time from the
// file: the whole decoded image beside its GL copy would double a backdrop's cost while it loads,
// and the freed buffer would stay in the process for the rest of the level. The linear
// minification filter never reads other levels, so they are left out. Gives GL's refusal
// (the texture then goes up compressed) apart from a file that cannot be read.
enum class DecodedUpload { Done, RefusedByGL, FileFailed };

DecodedUpload UploadDecoded(const std::string& path, const DDSImage& image, const DDSLevel& top,
                            ClearCells* clearCells, OpaqueTexels* opaqueTexels, std::string& error) {
  std::ifstream file(Platform::NativePath(path), std::ios::binary);
  file.seekg(kDDSHeaderBytes);
  if (!file) {
    error = path + " failed to open";
    return DecodedUpload::FileFailed;
  }
  DrainGLErrors();
  // Rows of 4-byte texels need no padding at the alignments the program uses (1 and 4).
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, top.width, top.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (glGetError() != GL_NO_ERROR) {
    DrainGLErrors();
    return DecodedUpload::RefusedByGL;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  TexelRowScan scan = StartTexelRowScan(top.width, top.height, clearCells != nullptr, opaqueTexels != nullptr);
  const int blockRows = (top.height + 3) / 4;
  const size_t blockRowBytes = size_t(top.size) / size_t(blockRows);
  const size_t texelRowBytes = size_t(top.width) * 4u;
  const int rowsPerStrip = int(std::max<size_t>(1, kUploadStripBytes / (texelRowBytes * 4u)));
  std::vector<uint8_t> blocks, texels;
  for (int row = 0; row < blockRows; row += rowsPerStrip) {
    const int rows = std::min(rowsPerStrip, blockRows - row);
    blocks.resize(size_t(rows) * blockRowBytes);
    file.read(reinterpret_cast<char*>(blocks.data()), std::streamsize(blocks.size()));
    if (file.gcount() != std::streamsize(blocks.size())) {
      error = path + " is truncated: mip level 0 could not be read";
      return DecodedUpload::FileFailed;
    }
    const int firstTexelRow = row * 4;
    const int texelRows = std::min(rows * 4, top.height - firstTexelRow);
    texels.resize(size_t(texelRows) * texelRowBytes);
    DecodeDXTRows(image.format, top.width, top.height, row, rows, blocks.data(), texels.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstTexelRow, top.width, texelRows, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.data());
    for (int y = 0; y < texelRows; ++y) ScanTexelRow(scan, texels.data() + size_t(y) * texelRowBytes);
  }
  if (clearCells) *clearCells = FinishClearCells(scan);
  if (opaqueTexels) *opaqueTexels = FinishOpaqueTexels(scan);
  return DecodedUpload::Done;
}

}  // namespace

uint32_t LoadDDS(const std::string& path, int& width, int& height, bool drawnLarge,
                 ClearCells* clearCells, OpaqueTexels* opaqueTexels) {
  if (clearCells) *clearCells = ClearCells{};
  if (opaqueTexels) *opaqueTexels = OpaqueTexels{};
  DDSImage image;
  if (!CheckedForUpload(path, image)) return 0;
  std::string error;
  const std::vector<DDSLevel> levels =
      DDSLevels(image.width, image.height, image.mipMapCount, BlockBytes(image.format));
  auto fail = [&error](uint32_t texture) {
    ReportRenderProblem(error);
    GLState::ForgetTexture(texture);
    glDeleteTextures(1, &texture);
    return 0u;
  };
  uint32_t texture = NewTexture();
  bool uploaded = false;
  if (DDSDecodesAtLoad(image.width, image.height, drawnLarge)) {
    const DecodedUpload result = UploadDecoded(path, image, levels[0], drawnLarge ? clearCells : nullptr,
                                               drawnLarge ? opaqueTexels : nullptr, error);
    if (result == DecodedUpload::FileFailed) return fail(texture);
    uploaded = result == DecodedUpload::Done;
    if (!uploaded) {
      // Refused as plain texels: a fresh name takes the compressed levels.
      GLState::ForgetTexture(texture);
      glDeleteTextures(1, &texture);
      texture = NewTexture();
    }
  }
  if (!uploaded && GLEW_ARB_texture_storage) {
    if (!UploadInStrips(path, image, levels, error)) return fail(texture);
  } else if (!uploaded) {
    if (!ReadDDSFile(path, image, error)) return fail(texture);
    UploadCompressed(image, levels);
  }
  width = image.width;
  height = image.height;
  return texture;
}

OpaqueTexels ReadOpaqueTexels(const std::string& path) {
  DDSImage image;
  std::string error;
  if (!ReadDDSFile(path, image, error)) {
    ReportRenderProblem(error);
    return OpaqueTexels{};
  }
  const std::vector<DDSLevel> levels =
      DDSLevels(image.width, image.height, image.mipMapCount, BlockBytes(image.format));
  const std::vector<uint8_t> texels =
      DecodeDXT(image.format, levels[0].width, levels[0].height, image.data.data() + levels[0].offset);
  return FindOpaqueTexels(texels, levels[0].width, levels[0].height);
}
