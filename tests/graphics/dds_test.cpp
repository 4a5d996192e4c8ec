#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/dds.h"
#include "graphics/texture.h"
#include "platform/files.h"
#include "support/gltestcontext.h"
#include "support/teststate.h"

namespace {

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = uint8_t(value >> (8 * i));
}

// A header followed by dataBytes zero bytes.
std::vector<uint8_t> MakeDDS(uint32_t width, uint32_t height, uint32_t mips, const char* code,
                             size_t dataBytes, uint32_t linearSize = 1) {
  std::vector<uint8_t> bytes(128 + dataBytes, 0);
  std::memcpy(bytes.data(), "DDS ", 4);
  PutU32(bytes, 4, 124);
  PutU32(bytes, 12, height);
  PutU32(bytes, 16, width);
  PutU32(bytes, 20, linearSize);
  PutU32(bytes, 28, mips);
  std::memcpy(bytes.data() + 84, code, 4);
  return bytes;
}

}  // namespace

TEST(DDSLevels, SizesAndOffsetsFollowTheBlockGrid) {
  EXPECT_EQ(DDSLevelSize(5, 5, 8), 32u);
  EXPECT_EQ(DDSLevelSize(1, 1, 16), 16u);

  std::vector<DDSLevel> levels = DDSLevels(256, 128, 9, 16);
  ASSERT_EQ(levels.size(), 9u);
  EXPECT_EQ(levels[0].size, 32768u);
  EXPECT_EQ(levels[1].width, 128);
  EXPECT_EQ(levels[1].height, 64);
  EXPECT_EQ(levels[1].offset, 32768u);
  EXPECT_EQ(levels[1].size, 8192u);
  EXPECT_EQ(levels[8].width, 1);
  EXPECT_EQ(levels[8].height, 1);
  EXPECT_EQ(levels[7].width, 2);
  EXPECT_EQ(levels[7].height, 1);

  // A count of 0 or 1 is the top level only.
  EXPECT_EQ(DDSLevels(256, 256, 0, 8).size(), 1u);
  EXPECT_EQ(DDSLevels(256, 256, 1, 8).size(), 1u);
}

TEST(ParseDDS, AcceptsAFullChainAndRefusesLyingOrTruncatedFiles) {
  DDSImage image;
  std::string error;
  // 8 x 8 DXT1 with 4 levels: 32 + 8 + 8 + 8 bytes.
  ASSERT_TRUE(ParseDDS("ok.dds", MakeDDS(8, 8, 4, "DXT1", 56), image, error)) << error;
  EXPECT_EQ(image.data.size(), 56u);
  EXPECT_EQ(image.components, 3);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "too short"},
      {"short header", [] { auto b = MakeDDS(8, 8, 1, "DXT1", 0); b.resize(100); return b; }(),
       "too short"},
      {"magic", [] { auto b = MakeDDS(8, 8, 1, "DXT1", 32); b[3] = 'X'; return b; }(),
       "is not a dds file"},
      {"format", MakeDDS(8, 8, 1, "DXT2", 64), "format is not dxt1, dxt3 or dxt5"},
      {"zero width", MakeDDS(0, 8, 1, "DXT1", 64), "outside 1..16384"},
      {"huge height", MakeDDS(8, 16385, 1, "DXT5", 64), "outside 1..16384"},
      {"negative width", MakeDDS(0xFFFFFFF0u, 8, 1, "DXT5", 64), "outside 1..16384"},
      {"linear size 0", MakeDDS(8, 8, 1, "DXT1", 32, 0), "linear size of 0"},
      {"too many mips", MakeDDS(8, 8, 5, "DXT1", 1000), "mip levels"},
      {"absurd mips", MakeDDS(8, 8, 0xFFFFFFFFu, "DXT1", 1000), "mip levels"},
      {"truncated top", MakeDDS(16, 16, 1, "DXT5", 255), "mip level 0"},
      {"truncated chain", MakeDDS(8, 8, 4, "DXT1", 55), "mip level 3"},
      {"huge claim", MakeDDS(16384, 16384, 15, "DXT5", 64), "mip level 0"},
  };
  for (const Case& c : cases) {
    DDSImage refused;
    std::string reason;
    EXPECT_FALSE(ParseDDS("bad.dds", c.bytes, refused, reason)) << c.what;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    EXPECT_EQ(reason.rfind("bad.dds", 0), 0u) << c.what;
    EXPECT_TRUE(refused.data.empty()) << c.what;
  }
}

TEST(Texture, LoadsEveryMipLevelOfDXT1DXT3AndDXT5) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  struct Case {
    const char* path;
    int width, height, levels;
    GLenum format;
    int blockBytes;
  } cases[] = {
      {"Resource Files\\Textures\\Test\\quadrants_dxt1.dds", 64, 32, 7,
       GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8},
      {"Resource Files\\Textures\\Test\\quadrants_dxt3.dds", 32, 32, 6,
       GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16},
      {"Resource Files\\Textures\\Test\\quadrants_dxt5.dds", 256, 128, 9,
       GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16},
  };
  for (const Case& c : cases) {
    Texture texture(c.path);
    ASSERT_TRUE(texture.IsLoaded()) << c.path;
    EXPECT_EQ(texture.GetWidth(), c.width);
    EXPECT_EQ(texture.GetHeight(), c.height);
    std::string name = c.path;
    name = name.substr(name.rfind('\\') + 1);
    EXPECT_EQ(texture.GetName(), name.substr(0, name.size() - 4));  // the stem
    texture.Bind(0);
    std::vector<DDSLevel> expected = DDSLevels(c.width, c.height, c.levels, c.blockBytes);
    for (int k = 0; k < c.levels; ++k) {
      GLint w = 0, h = 0, bytes = 0, format = 0;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_WIDTH, &w);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_HEIGHT, &h);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &bytes);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_INTERNAL_FORMAT, &format);
      EXPECT_EQ(w, expected[k].width) << c.path << " level " << k;
      EXPECT_EQ(h, expected[k].height) << c.path << " level " << k;
      EXPECT_EQ(GLuint(bytes), expected[k].size) << c.path << " level " << k;
      EXPECT_EQ(GLenum(format), c.format);
    }
    texture.Unbind();
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Texture, RefusedFileIsReportedAndLeavesNoTexture) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile("Resource Files\\Textures\\Test\\quadrants_dxt5.dds", contents));
  const std::string pathText = TestFolder() + "/truncated_test.dds";
  const char* path = pathText.c_str();
  FILE* f = std::fopen(path, "wb");
  ASSERT_TRUE(f);
  std::fwrite(contents.data(), 1, contents.size() - 1, f);
  std::fclose(f);

  testing::internal::CaptureStdout();
  Texture truncated(path);
  Texture missing("Resource Files\\Textures\\none_such.dds");
  Texture device("/dev/zero");  // named by data: never read endlessly
  std::string output = testing::internal::GetCapturedStdout();
  std::remove(path);
  EXPECT_FALSE(truncated.IsLoaded());
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_FALSE(device.IsLoaded());
  EXPECT_NE(output.find("truncated_test.dds is truncated: mip level 8"), std::string::npos)
      << output;
  EXPECT_NE(output.find("Resource Files\\Textures\\none_such.dds failed to open"),
            std::string::npos);
}

TEST(Texture, EveryGeneratedTextureLoads) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  const char* paths[] = {
      "Resource Files\\Textures\\default_texture.dds",
      "Resource Files\\Textures\\blank.dds",
      "Resource Files\\Textures\\menuTextures\\editorButton.dds",
      "Resource Files\\Textures\\menuTextures\\levelButton.dds",
      "Resource Files\\Textures\\Test\\sheet_4x2.dds",
  };
  for (const char* path : paths) {
    Texture texture(path);
    EXPECT_TRUE(texture.IsLoaded()) << path;
  }
}
