/*
 * Builds small DDS files in memory, runs them through the level arithmetic, the parser and the
 * file reader, then through Texture and the renderer in a real GL context. The GL tests judge an
 * upload by reading it back and comparing it with the file's blocks, with the driver's decode of
 * them, or with a second rendering of the same scene. Texture works in two steps that most of the
 * order here depends on: the constructor checks the file, and the first bind or GetID uploads its
 * texels. So notes about how large a texture is drawn must come before the bind they are to
 * affect, and a file must stay on disk until its texture is bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "components/renderer.h"
#include "graphics/dds.h"
#include "graphics/dxtdecode.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "platform/files.h"
#include "support/gltestcontext.h"
#include "support/renderscene.h"
#include "support/teststate.h"

namespace {

// Writes the value lowest byte first, as DDS headers store their integers on every machine: 124
// becomes 7c 00 00 00. Nothing checks the range, so offset + 3 must lie inside the vector.
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = uint8_t(value >> (8 * i));
}

// A header followed by dataBytes zero bytes.
std::vector<uint8_t> MakeDDS(uint32_t width, uint32_t height, uint32_t mips, const char* code,
                             size_t dataBytes, uint32_t linearSize = 1) {
  // The 128 bytes are the 4 of the magic and the 124 of the header, so the first level's blocks
  // start at byte 128. Header fields not set below stay zero.
  std::vector<uint8_t> bytes(128 + dataBytes, 0);
  std::memcpy(bytes.data(), "DDS ", 4);
  PutU32(bytes, 4, 124);
  PutU32(bytes, 12, height);
  PutU32(bytes, 16, width);
  // The parser refuses a linear size of 0, which is why the parameter defaults to 1. The value is
  // not the true size of the level; only the test of that refusal passes another.
  PutU32(bytes, 20, linearSize);
  PutU32(bytes, 28, mips);
  // Exactly four characters are copied, without a terminator, so the code must be at least four
  // characters long.
  std::memcpy(bytes.data() + 84, code, 4);
  return bytes;
}

}  // namespace

// Sizes count whole 4 x 4 blocks, rounded up on each axis: 5 x 5 needs 2 x 2 blocks, which at 8
// bytes each is 32, and a single texel still takes a full block.
TEST(DDSLevels, SizesAndOffsetsFollowTheBlockGrid) {
  EXPECT_EQ(DDSLevelSize(5, 5, 8), 32u);
  EXPECT_EQ(DDSLevelSize(1, 1, 16), 16u);

  std::vector<DDSLevel> levels = DDSLevels(256, 128, 9, 16);
  ASSERT_EQ(levels.size(), 9u);
  // 256 x 128 is 64 x 32 blocks of 16 bytes, 32768 in all. The next level starts right behind it
  // and has 32 x 16 blocks, 8192 bytes.
  EXPECT_EQ(levels[0].size, 32768u);
  EXPECT_EQ(levels[1].width, 128);
  EXPECT_EQ(levels[1].height, 64);
  EXPECT_EQ(levels[1].offset, 32768u);
  EXPECT_EQ(levels[1].size, 8192u);
  // Each axis halves on its own and stops at 1. At level 7 the sides are 256 / 128 = 2 and 128 /
  // 128 = 1; at level 8 the height would fall to 0 and is held at 1.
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

  // Each row spoils one property, and its reason is a piece of the message expected. The sizes sit
  // at the edge: a 16 x 16 DXT5 level needs 16 blocks of 16 bytes, 256, and gets 255; the
  // four-level DXT1 chain needs 56 and gets 55, so the last level, 3, is the one named. An 8 x 8
  // image has four levels (8, 4, 2, 1), so a fifth is refused however much data follows.
  // 0xFFFFFFF0 is -16 when read as a signed width.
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
    // A fresh image and message for each case keep an earlier result from passing for this one.
    DDSImage refused;
    std::string reason;
    EXPECT_FALSE(ParseDDS("bad.dds", c.bytes, refused, reason)) << c.what;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    // A search from the end limited to position 0 matches only a prefix, so this asks that the
    // message begin with the file's name.
    EXPECT_EQ(reason.rfind("bad.dds", 0), 0u) << c.what;
    EXPECT_TRUE(refused.data.empty()) << c.what;
  }
}

TEST(ReadDDSFile, GivesExactlyTheLevelBytesOfTheFile) {
  // 8 x 8 DXT5 with 4 levels (64 + 16 + 16 + 16 bytes) and 7 bytes past the chain.
  std::vector<uint8_t> bytes = MakeDDS(8, 8, 4, "DXT5", 112 + 7);
  // Multiplying by an odd number gives 256 different bytes before any repeats, so the 119 bytes
  // here are all distinct and data read from a wrong offset cannot match.
  for (size_t i = 128; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7 + 3);
  const std::string path = WriteTestFile("exact.dds", bytes.data(), bytes.size());
  ASSERT_FALSE(path.empty());
  DDSImage image;
  std::string error;
  ASSERT_TRUE(ReadDDSFile(path, image, error)) << error;
  std::remove(path.c_str());
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.mipMapCount, 4);
  // The image holds the 112 bytes of the chain: the header before it and the 7 bytes behind it are
  // both left out.
  EXPECT_EQ(image.data, std::vector<uint8_t>(bytes.begin() + 128, bytes.begin() + 128 + 112));

  DDSImage missing;
  EXPECT_FALSE(ReadDDSFile(TestFolder() + "/none.dds", missing, error));
  EXPECT_NE(error.find("failed to open"), std::string::npos) << error;
  // The message of the call before is still in the string, so only the return value is tested
  // here.
  EXPECT_FALSE(ReadDDSFile(TestFolder(), missing, error)) << "a folder is no file";
}

TEST(Texture, LargeTexturesLoadEveryMipLevelOfDXT1DXT3AndDXT5Compressed) {
  // Declared before the textures so that it outlives them: locals are destroyed in reverse order,
  // and a texture needs a current context to delete its GL name.
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  // The level counts are full chains down to 1 x 1: 300 goes 300, 150, 75, 37, 18, 9, 4, 2, 1,
  // which is nine. The last case has 500 x 258 blocks of 16 bytes at the top, 2064000 bytes.
  struct Case {
    const char* code;
    int width, height, levels;
    GLenum format;
    int blockBytes;
  } cases[] = {
      {"DXT1", 512, 256, 10, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8},
      {"DXT3", 300, 300, 9, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16},
      {"DXT5", 1024, 128, 11, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16},
      // Over a megabyte at the top, with a height off the block grid: uploaded in strips.
      {"DXT5", 2000, 1030, 11, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16},
  };
  // The fixed seed makes a failure repeatable. Any bytes will do as blocks, because every bit
  // pattern is a valid one in these formats.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    // A size that is decoded at load would not keep its blocks, and the comparison of compressed
    // bytes below would have nothing to read.
    ASSERT_FALSE(DDSDecodesAtLoad(c.width, c.height)) << c.code;
    std::vector<DDSLevel> expected = DDSLevels(c.width, c.height, c.levels, c.blockBytes);
    // Levels lie one behind another, so the last one's offset plus its size is the length of the
    // whole chain.
    std::vector<uint8_t> bytes = MakeDDS(uint32_t(c.width), uint32_t(c.height),
                                         uint32_t(c.levels), c.code,
                                         expected.back().offset + expected.back().size);
    for (size_t k = 128; k < bytes.size(); ++k) bytes[k] = uint8_t(random());
    const std::string path = WriteTestFile(std::string("large_") + c.code + ".dds", bytes.data(), bytes.size());
    ASSERT_FALSE(path.empty());
    Texture texture(path);
    ASSERT_TRUE(texture.IsLoaded()) << c.code;
    EXPECT_EQ(texture.GetWidth(), c.width);
    EXPECT_EQ(texture.GetHeight(), c.height);
    // This first bind reads the file and uploads it, so the file is removed only after the checks.
    texture.Bind(0);
    // Storage for the whole chain made at once: the driver then holds each level only once.
    GLint immutable = 0, immutableLevels = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_FORMAT, &immutable);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &immutableLevels);
    EXPECT_EQ(immutable, GL_TRUE) << c.code;
    EXPECT_EQ(immutableLevels, c.levels) << c.code;
    for (int k = 0; k < c.levels; ++k) {
      GLint w = 0, h = 0, size = 0, format = 0;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_WIDTH, &w);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_HEIGHT, &h);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, k, GL_TEXTURE_INTERNAL_FORMAT, &format);
      EXPECT_EQ(w, expected[k].width) << c.code << " level " << k;
      EXPECT_EQ(h, expected[k].height) << c.code << " level " << k;
      EXPECT_EQ(GLuint(size), expected[k].size) << c.code << " level " << k;
      EXPECT_EQ(GLenum(format), c.format);
      // GL hands compressed levels back as the blocks it was given, so they can be compared byte
      // for byte with the file, at the level's offset behind the 128-byte header.
      std::vector<uint8_t> stored(expected[k].size);
      glGetCompressedTexImage(GL_TEXTURE_2D, k, stored.data());
      EXPECT_TRUE(std::equal(stored.begin(), stored.end(), bytes.begin() + 128 + expected[k].offset))
          << c.code << " level " << k << " differs from the file";
    }
    texture.Unbind();
    std::remove(path.c_str());
  }
  // GL holds an error until it is asked for, so this one query covers the calls made in all the
  // rounds above.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The file is checked when the texture is made; its texels reach GL at the first bind (or GetID)
// and leave at Release, after which a bind uploads the same texels again.
TEST(Texture, TexelsReachGLOnFirstUseAndLeaveAtRelease) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  Texture texture("Resource Files\\Textures\\Test\\quadrants_dxt5.dds");
  ASSERT_TRUE(texture.IsLoaded());
  EXPECT_FALSE(texture.IsResident());
  EXPECT_EQ(texture.GetWidth(), 256);
  EXPECT_EQ(texture.GetHeight(), 128);
  // Binding inside the helper is what brings the texels to GL, so the first call performs the
  // upload and a call after Release performs it again.
  auto readBack = [&texture] {
    std::vector<uint8_t> texels(size_t(texture.GetWidth()) * texture.GetHeight() * 4);
    texture.Bind(0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
  };
  const std::vector<uint8_t> first = readBack();
  ASSERT_TRUE(texture.IsResident());
  // The name is taken before the release, since asking for it afterwards would upload the texture
  // again and give a new upload's name.
  const GLuint name = texture.GetID();
  EXPECT_EQ(glIsTexture(name), GL_TRUE);

  texture.Release();
  EXPECT_FALSE(texture.IsResident());
  // The name itself must be gone, not just its storage: GL no longer knows it as a texture.
  EXPECT_EQ(glIsTexture(name), GL_FALSE);
  EXPECT_TRUE(readBack() == first);
  EXPECT_NE(texture.GetID(), 0u);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A file that goes away after start-up is reported at its first use, once, not at every draw;
// after a release (a scene switch) one more try is made.
TEST(Texture, FileGoneAfterTheCheckIsReportedOnceAtFirstUse) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile("Resource Files\\Textures\\Test\\quadrants_dxt1.dds", contents));
  const std::string path = WriteTestFile("gone_later.dds", contents.data(), contents.size());
  ASSERT_FALSE(path.empty());
  Texture texture(path);
  ASSERT_TRUE(texture.IsLoaded());
  std::remove(path.c_str());

  // Capturing starts after the constructor's check has passed, so the output holds only what the
  // uses of the texture print. Two binds and a GetID are three uses that must share one message.
  testing::internal::CaptureStdout();
  texture.Bind(0);
  texture.Bind(0);
  EXPECT_EQ(texture.GetID(), 0u);
  std::string output = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(texture.IsResident());
  size_t first = output.find("gone_later.dds failed to open");
  ASSERT_NE(first, std::string::npos) << output;
  // The search resumes one character past the first hit, so finding nothing means the message was
  // printed exactly once.
  EXPECT_EQ(output.find("gone_later.dds failed to open", first + 1), std::string::npos) << output;

  texture.Release();
  testing::internal::CaptureStdout();
  texture.Bind(0);
  output = testing::internal::GetCapturedStdout();
  EXPECT_NE(output.find("gone_later.dds failed to open"), std::string::npos) << output;
}

// Compares the loaded texels with a second texture that gets the same blocks compressed and is
// decoded by the driver when it is read back.
TEST(Texture, SmallTexturesLoadTheirTopLevelAsTheDriverDecodesIt) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  struct Case {
    const char* path;
    int width, height;
  } cases[] = {
      {"Resource Files\\Textures\\Test\\quadrants_dxt1.dds", 64, 32},
      {"Resource Files\\Textures\\Test\\quadrants_dxt3.dds", 32, 32},
      {"Resource Files\\Textures\\Test\\quadrants_dxt5.dds", 256, 128},
      {"Resource Files\\Textures\\default_texture.dds", 64, 64},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(DDSDecodesAtLoad(c.width, c.height)) << c.path;
    Texture texture(c.path);
    ASSERT_TRUE(texture.IsLoaded()) << c.path;
    EXPECT_EQ(texture.GetWidth(), c.width);
    EXPECT_EQ(texture.GetHeight(), c.height);
    std::string name = c.path;
    // The paths use backslashes, so the name starts behind the last one; cutting four characters
    // then drops the extension.
    name = name.substr(name.rfind('\\') + 1);
    EXPECT_EQ(texture.GetName(), name.substr(0, name.size() - 4));  // the stem
    texture.Bind(0);
    // The starting values of the last two differ from the 0 expected of them, so a query that
    // writes nothing fails the test.
    GLint w = 0, h = 0, format = 0, compressed = 1, maxLevel = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    EXPECT_EQ(w, c.width) << c.path;
    EXPECT_EQ(h, c.height) << c.path;
    EXPECT_EQ(GLenum(format), GLenum(GL_RGBA8)) << c.path;
    EXPECT_EQ(compressed, GL_FALSE) << c.path;
    // Only level 0 is stored. GL's default maximum of 1000 would make a mipmapped filter see an
    // incomplete texture.
    EXPECT_EQ(maxLevel, 0) << c.path;
    std::vector<uint8_t> loaded(size_t(c.width) * c.height * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, loaded.data());
    texture.Unbind();

    // The same level uploaded compressed and read back by the driver.
    DDSImage image;
    std::string error;
    ASSERT_TRUE(ReadDDSFile(c.path, image, error)) << error;
    // DXT1 packs 16 texels into 8 bytes; DXT3 and DXT5 add 8 bytes of alpha. GL rejects an upload
    // whose byte count does not fit the format and size exactly.
    const int blockBytes = image.format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? 8 : 16;
    GLuint reference = 0;
    glGenTextures(1, &reference);
    glBindTexture(GL_TEXTURE_2D, reference);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GLenum(image.format), c.width, c.height, 0,
                           GLsizei(DDSLevelSize(c.width, c.height, blockBytes)), image.data.data());
    std::vector<uint8_t> decoded(loaded.size());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, decoded.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &reference);
    EXPECT_TRUE(loaded == decoded) << c.path;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Texture, RefusedFileIsReportedAndLeavesNoTexture) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  std::string contents;
  ASSERT_TRUE(Platform::ReadFile("Resource Files\\Textures\\Test\\quadrants_dxt5.dds", contents));
  // Dropping one byte cuts into the last level only. A 256 x 128 chain has nine levels, so the
  // message must name level 8.
  const std::string pathText = WriteTestFile("truncated_test.dds", contents.data(), contents.size() - 1);
  ASSERT_FALSE(pathText.empty());
  const char* path = pathText.c_str();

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

// No texture is bound here, so this covers the check made by the constructor and not an upload.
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

TEST_F(RenderScene, DecodedSmallTexturesDrawTheSamePixelsAsTheirCompressedLevels) {
  // Shrunk, enlarged, rotated, mirrored, translucent and wrapped (UV offsets past 1) sprites of
  // every small test texture, drawn once as loaded and once with each texture's GL name holding
  // its compressed levels again.
  const char* paths[] = {
      "Resource Files\\Textures\\Test\\quadrants_dxt1.dds",
      "Resource Files\\Textures\\Test\\quadrants_dxt3.dds",
      "Resource Files\\Textures\\Test\\quadrants_dxt5.dds",
      "Resource Files\\Textures\\Test\\sheet_4x2.dds",
      "Resource Files\\Textures\\default_texture.dds",
  };
  std::vector<Texture*> textures;
  for (const char* path : paths) {
    textures.push_back(RenderManager::GetTexture(path));
    ASSERT_NE(textures.back(), nullptr) << path;
  }
  std::mt19937 random(5);
  auto range = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  for (int i = 0; i < 200; ++i) {
    const float size = i % 3 == 0 ? range(3.0f, 30.0f) : range(30.0f, 400.0f);
    vec2 scale{i % 5 == 0 ? -size : size, size * range(0.5f, 1.5f)};
    vec4 colour{range(0.3f, 1.0f), range(0.3f, 1.0f), range(0.3f, 1.0f), range(0.3f, 1.0f)};
    // C++ leaves the order of evaluating the arguments open, so the random values may land
    // differently with another compiler. Both frames draw the same objects, so the comparison does
    // not depend on it.
    GameObject* object = AddQuad("sprite", i % 3, {range(-640.0f, 640.0f), range(-360.0f, 360.0f)},
                                 scale, colour, textures[size_t(i) % textures.size()],
                                 i % 4 == 0 ? range(0.0f, 360.0f) : 0.0f);
    object->renderer->uvOffset_ = {range(-2.0f, 2.0f), range(-2.0f, 2.0f)};
  }
  DrawFrame();
  std::vector<uint8_t> decoded(size_t(1280) * 720 * 4);
  glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, decoded.data());

  for (Texture* texture : textures) {
    DDSImage image;
    std::string error;
    ASSERT_TRUE(ReadDDSFile(texture->GetFilePath(), image, error)) << error;
    // Binding gives access to the GL name the sprites already draw with; its levels are then
    // replaced in place, so the second frame needs no change to the scene. GL refuses this for
    // immutable storage, and the query of the compressed flag below confirms that the replacement
    // took.
    texture->Bind(0);
    const int blockBytes = image.format == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT ? 8 : 16;
    std::vector<DDSLevel> levels =
        DDSLevels(image.width, image.height, image.mipMapCount, blockBytes);
    for (size_t k = 0; k < levels.size(); ++k)
      glCompressedTexImage2D(GL_TEXTURE_2D, GLint(k), GLenum(image.format), levels[k].width,
                             levels[k].height, 0, GLsizei(levels[k].size),
                             image.data.data() + levels[k].offset);
    // The decoded upload limits the texture to level 0. Returning to GL's default makes the levels
    // just added count.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
    GLint compressed = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    ASSERT_EQ(compressed, GL_TRUE);
  }
  DrawFrame();
  std::vector<uint8_t> fromBlocks(decoded.size());
  glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, fromBlocks.data());

  size_t differing = 0, lit = 0;
  for (size_t i = 0; i < decoded.size(); ++i) differing += decoded[i] != fromBlocks[i] ? 1 : 0;
  // Steps over whole pixels and ignores alpha. Two black frames would also be equal, so at least
  // half of the 921600 pixels must show some colour.
  for (size_t i = 0; i < decoded.size(); i += 4)
    lit += decoded[i] != 0 || decoded[i + 1] != 0 || decoded[i + 2] != 0 ? 1 : 0;
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(lit, decoded.size() / 4 / 2);  // the sprites cover most of the frame
}

// The decode made on the CPU gives the very texels the driver gives for the same blocks: random
// blocks reach every index, DXT1's three-colour mode and DXT5's six-value alpha mode, on sizes
// off the block grid.
TEST(Texture, CPUDecodeMatchesTheDriversDecodeOfEveryFormat) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  // The odd sizes make the decoder crop: 37 x 21 takes 10 x 6 blocks with partial ones at the
  // right and bottom, and 3 x 2 takes just 6 of the 16 texels in its single block.
  struct Case {
    GLenum format;
    int blockBytes, width, height;
  } cases[] = {
      {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8, 64, 64},
      {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16, 37, 21},
      {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16, 70, 66},
      {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16, 3, 2},
  };
  std::mt19937 random(25);
  for (const Case& c : cases) {
    std::vector<uint8_t> blocks(DDSLevelSize(c.width, c.height, c.blockBytes));
    for (uint8_t& byte : blocks) byte = uint8_t(random());
    GLuint reference = 0;
    glGenTextures(1, &reference);
    glBindTexture(GL_TEXTURE_2D, reference);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, c.format, c.width, c.height, 0, GLsizei(blocks.size()),
                           blocks.data());
    std::vector<uint8_t> driver(size_t(c.width) * c.height * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, driver.data());
    // 4 is GL's default, put back so that later reads in this context are not affected.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &reference);
    const std::vector<uint8_t> ours = DecodeDXT(int(c.format), c.width, c.height, blocks.data());
    ASSERT_EQ(ours.size(), driver.size());
    // Ends at the size when nothing differs. Otherwise the index locates the fault: divided by 4
    // it gives the texel, counted row by row, and the remainder gives the channel.
    size_t firstDifference = 0;
    while (firstDifference < ours.size() && ours[firstDifference] == driver[firstDifference]) ++firstDifference;
    EXPECT_EQ(firstDifference, ours.size()) << "format " << c.format << " " << c.width << " x " << c.height;
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A backdrop decoded at upload goes from the file to GL in strips: its texels, clear cells and
// opaque texels are those of the whole level decoded at once (three strips and a short block
// row; a clear band, an opaque band and noise between).
TEST(Texture, ADecodedUploadInStripsGivesTheWholeLevelsTexelsAndCells) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  // Both heights leave a short last block row: 1001 is 250 full rows and one line of texels, 770
  // is 192 full rows and two lines.
  struct Case {
    const char* code;
    GLenum format;
    int blockBytes, width, height;
  } cases[] = {
      {"DXT5", GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16, 700, 1001},
      {"DXT1", GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8, 1300, 770},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    const std::vector<DDSLevel> levels = DDSLevels(c.width, c.height, 1, c.blockBytes);
    std::vector<uint8_t> bytes = MakeDDS(uint32_t(c.width), uint32_t(c.height), 1, c.code, levels[0].size);
    const int blocksWide = (c.width + 3) / 4;
    for (size_t k = 0; k < levels[0].size; ++k) bytes[128 + k] = uint8_t(random());
    for (int by = 0; by < (c.height + 3) / 4; ++by)
      for (int bx = 0; bx < blocksWide; ++bx) {
        uint8_t* block = bytes.data() + 128 + (size_t(by) * blocksWide + bx) * size_t(c.blockBytes);
        // The left quarter of the block columns is clear, the right half opaque, and the noise
        // lies between. At 700 texels there are 175 columns: 0 to 42 are clear and 87 onwards are
        // opaque.
        const bool clear = bx < blocksWide / 4, opaque = bx >= blocksWide / 2;
        // The first 8 bytes of a DXT5 block are its two alpha ends and the texels' 3-bit indices.
        // All zero picks the first end, alpha 0, everywhere. All 255 makes the ends equal, which
        // selects the six-value mode, where index 7 means alpha 255.
        if (c.blockBytes == 16 && (clear || opaque)) std::fill(block, block + 8, uint8_t(clear ? 0 : 255));
        // DXT1: colour 0 above colour 1 draws four opaque colours; index 3 of the other order is clear.
        if (c.blockBytes == 8 && opaque) block[1] = 0xff, block[3] = 0x00;
        // Colours are stored low byte first, so bytes 1 and 3 are their high bytes. Colour 0 is
        // then at most 0x00ff and colour 1 at least 0xff00, whatever the random low bytes are, and
        // the four 0xff bytes give all 16 texels index 3.
        if (c.blockBytes == 8 && clear) block[1] = 0x00, block[3] = 0xff, std::fill(block + 4, block + 8, uint8_t(0xff));
      }
    const std::string path = WriteTestFile("decoded_in_strips.dds", bytes.data(), bytes.size());
    ASSERT_FALSE(path.empty());
    const std::vector<uint8_t> whole = DecodeDXT(int(c.format), c.width, c.height, bytes.data() + 128);
    const ClearCells wholeClear = FindClearCells(whole, c.width, c.height);
    const OpaqueTexels wholeOpaque = FindOpaqueTexels(whole, c.width, c.height);
    ASSERT_TRUE(wholeClear.Any());
    // Makes sure there are clear cells to compare, so that two records without any cannot pass as
    // equal.
    ASSERT_NE(std::count(wholeClear.clear.begin(), wholeClear.clear.end(), 1), 0) << c.code;
    {
      Texture texture(path);
      ASSERT_TRUE(texture.IsLoaded());
      // Both notes must precede the bind: the first makes an upload of this size decode, the
      // second asks for the record of opaque texels, and the upload acts on them.
      texture.NoteScreenShare(1.0f);
      texture.NoteOpacityWanted();
      texture.Bind(0);
      std::vector<uint8_t> loaded(whole.size());
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, loaded.data());
      glPixelStorei(GL_PACK_ALIGNMENT, 4);
      texture.Unbind();
      EXPECT_TRUE(loaded == whole) << c.code;
      EXPECT_EQ(texture.GetClearCells().wide, wholeClear.wide) << c.code;
      EXPECT_EQ(texture.GetClearCells().high, wholeClear.high) << c.code;
      EXPECT_TRUE(texture.GetClearCells().clear == wholeClear.clear) << c.code;
      EXPECT_EQ(texture.GetOpaqueTexels().width, c.width) << c.code;
      EXPECT_TRUE(texture.GetOpaqueTexels().bits == wholeOpaque.bits) << c.code;
    }
    std::remove(path.c_str());
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A texture above the small limit stays compressed unless a draw covers much of the screen with
// it before its upload; one over the large limit stays compressed in any case.
TEST(Texture, OnlyTexturesDrawnLargeAreDecodedUpToTheLargeLimit) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  // The pairs bracket the limits: the same 512 x 256 file goes either way depending on its share
  // of the screen, and 2048 x 1024 is still decoded while four more rows keep it compressed even
  // at a full share.
  struct Case {
    int width, height;
    float share;
    bool decoded;
  } cases[] = {
      {512, 256, 0.05f, false},
      {512, 256, 1.5f, true},
      {2048, 1024, 0.2f, true},
      {2048, 1028, 1.0f, false},
  };
  for (const Case& c : cases) {
    const std::vector<DDSLevel> levels = DDSLevels(c.width, c.height, 1, 16);
    // The blocks stay zero, since only the kind of storage is tested and not the picture.
    std::vector<uint8_t> bytes = MakeDDS(uint32_t(c.width), uint32_t(c.height), 1, "DXT5", levels[0].size);
    const std::string path = WriteTestFile("drawn_large.dds", bytes.data(), bytes.size());
    ASSERT_FALSE(path.empty());
    Texture texture(path);
    ASSERT_TRUE(texture.IsLoaded());
    texture.NoteScreenShare(c.share);
    texture.Bind(0);
    GLint compressed = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
    EXPECT_EQ(compressed == GL_FALSE, c.decoded) << c.width << " x " << c.height << " at " << c.share;
    texture.Unbind();
    std::remove(path.c_str());
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// One uploaded compressed while drawn small and then drawn large is uploaded again decoded
// between frames (a backdrop first seen far off stayed compressed for the whole level).
TEST(Texture, ALargeDrawAfterACompressedUploadDecodesItBetweenFrames) {
  GLTestContext gl(64, 64);
  REQUIRE_GL(gl);
  const std::vector<DDSLevel> levels = DDSLevels(512, 256, 1, 16);
  std::vector<uint8_t> bytes = MakeDDS(512, 256, 1, "DXT5", levels[0].size);
  const std::string path = WriteTestFile("drawn_later.dds", bytes.data(), bytes.size());
  ASSERT_FALSE(path.empty());
  Texture texture(path);
  ASSERT_TRUE(texture.IsLoaded());
  // Each call binds the texture, so the first one performs the upload, and the later ones would
  // reveal a bind that changes the storage by itself.
  auto compressed = [&texture] {
    texture.Bind(0);
    GLint isCompressed = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &isCompressed);
    texture.Unbind();
    return isCompressed != GL_FALSE;
  };
  texture.NoteScreenShare(0.05f);
  EXPECT_TRUE(compressed());
  // This only records the wish. The texture stays compressed through further binds until
  // RedecodeIfDrawnLarge is called, so draws within one frame all use the same storage.
  texture.NoteLargeDrawAfterUpload();
  EXPECT_TRUE(texture.WantsRedecode());
  EXPECT_TRUE(compressed()) << "its GL name changed inside the frame";
  texture.RedecodeIfDrawnLarge();
  EXPECT_FALSE(texture.WantsRedecode());
  EXPECT_FALSE(compressed());
  texture.NoteLargeDrawAfterUpload();  // once is enough
  EXPECT_FALSE(texture.WantsRedecode());
  std::remove(path.c_str());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A scene switch keeps in GL the textures the next scene names while it loads and releases the
// rest when the next frame draws; a later switch that names neither releases both.
TEST_F(RenderScene, SceneSwitchKeepsTheTexturesTheNextSceneNames) {
  const std::string shared = "Resource Files\\Textures\\Test\\quadrants_dxt5.dds";
  const std::string left = "Resource Files\\Textures\\Test\\quadrants_dxt1.dds";
  Texture* kept = RenderManager::GetTexture(shared);
  Texture* dropped = RenderManager::GetTexture(left);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(dropped, nullptr);
  kept->Bind(0);
  dropped->Bind(0);
  ASSERT_TRUE(kept->IsResident() && dropped->IsResident());

  // The switch itself releases nothing. Textures asked for between it and
  // ReleaseTexturesLeftBehind are kept, so that call must come after the next scene has loaded.
  RenderManager::ClearSceneForSwitch();
  EXPECT_TRUE(kept->IsResident()) << "released before the next scene could name it";
  EXPECT_EQ(RenderManager::GetTexture(shared), kept);  // the next scene's load names it
  RenderManager::ReleaseTexturesLeftBehind();
  EXPECT_TRUE(kept->IsResident());
  // The pointer is still good after the release: the texture object stays, and only its texels
  // leave GL.
  EXPECT_FALSE(dropped->IsResident());

  RenderManager::ClearSceneForSwitch();
  RenderManager::ReleaseTexturesLeftBehind();
  EXPECT_FALSE(kept->IsResident());
  RenderManager::ReleaseTexturesLeftBehind();  // once a switch
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A backdrop drawn large is decoded and drawn as the runs of its cells that show something; the
// picture is the one its compressed upload drawn as one quad gives, at any scroll of its UVs and
// over a background the clear cells must leave as it is.
TEST_F(RenderScene, BackdropsDrawnWithoutTheirClearCellsShowTheSamePicture) {
  const std::string path = "Resource Files\\Textures\\Backgrounds\\forest_near.dds";
  Texture* backdrop = RenderManager::GetTexture(path);
  ASSERT_NE(backdrop, nullptr);
  Texture* ground = RenderManager::GetTexture("Resource Files\\Textures\\Test\\quadrants_dxt5.dds");
  ASSERT_NE(ground, nullptr);
  AddQuad("ground", 0, {0.0f, 0.0f}, {1280.0f, 720.0f}, {1, 1, 1, 1}, ground);
  GameObject* front = AddQuad("backdrop", 1, {0.0f, 0.0f}, {1700.0f, 960.0f}, {1, 1, 1, 1}, backdrop);
  // No scroll, a fraction of a texture that puts cell edges between pixels, and offsets that are
  // negative or beyond a whole repeat.
  const vec2 offsets[] = {{0.0f, 0.0f}, {0.2137f, -0.031f}, {-1.5f, 0.77f}};
  std::vector<uint8_t> pieces(size_t(1280) * 720 * 4), whole(pieces.size());
  for (const vec2& offset : offsets) {
    front->renderer->uvOffset_ = offset;
    DrawFrame();  // uploads it decoded, finding its clear cells
    ASSERT_TRUE(backdrop->GetClearCells().Any());
    // The frame that is read is the second one, drawn when the clear cells are already known.
    DrawFrame();
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, pieces.data());
    // Releasing it here makes the next offset start again from an upload.
    backdrop->Release();
    // Uploaded before any draw notes its size: it keeps its blocks and draws as one quad.
    Texture compressed(path);
    compressed.Bind(0);
    front->renderer->texture_ = &compressed;
    DrawFrame();
    ASSERT_FALSE(compressed.GetClearCells().Any());
    glReadPixels(0, 0, 1280, 720, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
    // The renderer must get its old texture back before the round ends, because the local one it
    // points to is destroyed there.
    front->renderer->texture_ = backdrop;
    size_t differing = 0;
    for (size_t i = 0; i < pieces.size(); ++i) differing += pieces[i] != whole[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "UV offset " << offset.x << ", " << offset.y;
  }
}
