#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "system/mathutils.h"

class Shader;

// One rendered character of an atlas, in atlas pixels.
struct Glyph {
  float width = 0.0f;
  float height = 0.0f;
  float bearingX = 0.0f;  // bitmap left of the pen
  float bearingY = 0.0f;  // bitmap top above the baseline
  uint32_t advance = 0;
  vec2 uvStart;  // the glyph's padded cell in the atlas; v = 0 is the atlas's top row
  vec2 uvEnd;
};

// Characters 0..169 of one font at 48 pixels in a single-row texture. Codes are signed bytes,
// so 128..169 are stored under -128..-87 and the bytes 170..255 have no glyph.
struct FontAtlas {
  std::map<int8_t, Glyph> glyphs;
  uint32_t textureID = 0;
  int32_t lineHeight = 0;
  int width = 0;  // atlas texture size
  int height = 0;

  // The glyph of a text byte; an empty glyph (no size, no advance) for codes without one.
  const Glyph& GlyphOf(char byte) const;
};

constexpr int kFontPixelSize = 48;
constexpr int kFontLastCode = 169;
constexpr int kTextMaxCharacters = 2048;  // what the shared vertex buffer holds
constexpr int kTextFloatsPerCharacter = 24;

extern std::map<std::string, FontAtlas> Fonts;
extern std::vector<std::string> FontPaths;
extern std::vector<std::string> FontNames;
extern uint32_t fontVertexArrayID;
extern uint32_t fontVertexBufferID;
extern Shader* fontShader;

// "Resource Files\Fonts\a.b.ttf" -> "a.b": after the last '/' or '\', before the last '.'.
std::string FontNameFromPath(const std::string& path);
void RegisterFontPath(const std::string& path);
// One character's bitmap, padded with a blank pixel on each side.
struct FontCell {
  int8_t code = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// The registered fonts rendered on the CPU, ready for upload: each one's glyphs and atlas size,
// and its cells. Rendering stops at the first font that fails, with the reason in `error`.
struct RenderedFonts {
  struct Font {
    std::string name;
    FontAtlas atlas;
    std::vector<FontCell> cells;
  };
  std::vector<Font> fonts;
  bool ok = true;
  std::string error;
};

// Renders every registered font with FreeType; no GL, so a worker thread may do it.
RenderedFonts RenderFontAtlases();
// Uploads rendered fonts into their atlases and makes the shared text buffers (on the GL
// thread). False, with the reason, when the rendering had failed.
bool UploadFontAtlases(RenderedFonts& rendered, std::string& error);
// Both at once. False, with the reason, when FreeType fails to start or a font file fails to open.
bool BuildAllFontAtlases(std::string& error);
// Forgets every font and frees the atlases and shared buffers (shut-down, tests).
void FreeFontAtlases();
// Draws laid-out text vertices (x, y, u, v per vertex) with the text shader; nothing without
// the shared buffers or a usable shader.
void DrawTextVertices(const FontAtlas& atlas, const std::vector<float>& vertices,
                      const mat4& mvp, const vec4& colour);
