#pragma once
#include <cstdint>
#include <vector>

// Block-compressed texels (S3TC DXT1, DXT3, DXT5) to plain RGBA8, rows top first as stored,
// with the rounding of Mesa's software sampler (llvmpipe), so a decoded upload draws exactly as
// the compressed one did. format is GL_COMPRESSED_RGBA_S3TC_DXT*_EXT; blocks holds the level's
// 4x4 blocks row by row (DDSLevelSize bytes). Returns width * height * 4 bytes.
std::vector<uint8_t> DecodeDXT(int format, int width, int height, const uint8_t* blocks);
