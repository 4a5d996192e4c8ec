/*
 * Draws text in a real font and compares the lit pixels with positions worked out from glyph
 * metrics. The fixture rebuilds the global font atlases for its tests and frees them afterwards;
 * LitBox renders the component and reduces the frame to the bounds of its lit pixels. The text's
 * origin falls on pixel (640, 360), so expected edges are that point plus an alignment offset and
 * the metrics. One test does without the fixture and checks the component with no font and no GL
 * context.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <sstream>

#include "components/fontrenderer.h"
#include "graphics/camera.h"
#include "graphics/fontatlas.h"
#include "graphics/renderlayer.h"
#include "graphics/textlayout.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "support/renderscene.h"

namespace {

const char* kFontPath = "Resource Files\\Fonts\\LiberationSans-Regular.ttf";

// The advance FreeType gives a character at 48 pixels, less the atlas's 2 pixels.
float Advance(char c) {
  FT_Library library;
  FT_Face face;
  // These are EXPECT checks because the ASSERT macros return without a value and so do not compile
  // in a function that returns a float.
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Face(library, "Resource Files/Fonts/LiberationSans-Regular.ttf", 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, 48);
  FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER);
  // FreeType gives the advance in 1/64 pixel, so the shift by 6 yields whole pixels. The font is
  // opened separately here, which keeps the expected value independent of the atlas under test.
  float advance = float((face->glyph->advance.x >> 6) - 2);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return advance;
}

struct Box {
  // The bounds start inside out, so the first lit pixel replaces all four. Without one, right
  // stays at -1, which is what Empty looks for.
  int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
  bool Empty() const { return right < 0; }
};

class FontRendererTest : public RenderScene {
 protected:
  void SetUp() override {
    RenderScene::SetUp();
    // A skip in the base SetUp only leaves that function, so this one has to stop by itself before
    // it builds textures.
    if (IsSkipped()) return;
    FreeFontAtlases();
    // The path has to be registered before the build, which works from the registered fonts.
    RegisterFontPath(kFontPath);
    std::string error;
    ASSERT_TRUE(BuildAllFontAtlases(error)) << error;
    object = new GameObject("text");
    objects.push_back(object);
    text = object->AddComponent<FontRenderer>();
    text->textColor = {1, 1, 1, 1};
  }
  void TearDown() override {
    RenderScene::TearDown();
    FreeFontAtlases();
  }
  // Lit pixels within the rows [bottom, top) of the screen.
  Box LitBox(int bottom, int top) {
    Camera::Update();
    gl.Clear(0, 0, 0);
    text->Render();
    glFinish();
    std::vector<uint8_t> pixels(size_t(gl.Width()) * gl.Height() * 4);
    glReadPixels(0, 0, gl.Width(), gl.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Box box;
    for (int y = bottom; y < top; ++y) {
      for (int x = 0; x < gl.Width(); ++x) {
        // The text is white on black, so the red byte is enough. The limit of 128 leaves out faint
        // edge pixels. Row 0 of the read buffer is the bottom of the screen, so y grows upwards.
        if (pixels[(size_t(y) * gl.Width() + x) * 4] < 128) continue;
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.bottom = std::min(box.bottom, y), box.top = std::max(box.top, y);
      }
    }
    return box;
  }
  GameObject* object = nullptr;
  FontRenderer* text = nullptr;
};

}  // namespace

TEST_F(FontRendererTest, AtlasHoldsCodes0To169AtFortyEightPixels) {
  const FontAtlas& atlas = Fonts["LiberationSans-Regular"];
  EXPECT_NE(atlas.textureID, 0u);
  EXPECT_GT(atlas.lineHeight, 48);
  EXPECT_EQ(atlas.GlyphOf('a').advance, uint32_t(Advance('a')));
  EXPECT_EQ(atlas.GlyphOf(' ').advance, uint32_t(Advance(' ')));
  // The glyphs are keyed by signed 8-bit codes, so 169 is stored under -87 and the lookup needs
  // the same cast.
  EXPECT_TRUE(atlas.glyphs.count(int8_t(169)));
  EXPECT_EQ(atlas.GlyphOf(char(200)).advance, 0u);  // no glyph past 169
  // Cells run left to right in code order over the whole atlas.
  EXPECT_LT(atlas.GlyphOf('a').uvStart.x, atlas.GlyphOf('b').uvStart.x);
  EXPECT_FLOAT_EQ(atlas.GlyphOf('a').uvStart.y, 0.0f);
  // Either kind of slash ends the folder part, and only the text after the last dot is dropped.
  EXPECT_EQ(FontNameFromPath("x/y\\a.b.ttf"), "a.b");
  EXPECT_EQ(FontNameFromPath("plain"), "plain");
}

TEST_F(FontRendererTest, TwoLinesAreMeasuredAlignedAndStackedByLineHeight) {
  text->SetText("%s", "ab\ncd");
  // A line's width is the plain sum of its advances, without kerning; the line feed adds nothing
  // to either line.
  const float line1 = Advance('a') + Advance('b'), line2 = Advance('c') + Advance('d');
  ASSERT_EQ(text->lineWidths.size(), 2u);
  EXPECT_FLOAT_EQ(text->lineWidths[0], line1);
  EXPECT_FLOAT_EQ(text->lineWidths[1], line2);
  const FontAtlas& atlas = *text->fontAtlas;
  const int lineHeight = atlas.lineHeight;

  for (int alignment : {Left, Center, Right}) {
    SCOPED_TRACE(alignment);
    text->alignment = alignment;
    float start1 = alignment == Center ? -line1 / 2 : alignment == Right ? -line1 : 0.0f;
    float start2 = alignment == Center ? -line2 / 2 : alignment == Right ? -line2 : 0.0f;
    // First line: above the origin (row 360); second: one line height lower.
    Box first = LitBox(360, 360 + 60);
    Box second = LitBox(360 - lineHeight, 360 - lineHeight + 60);
    ASSERT_FALSE(first.Empty());
    ASSERT_FALSE(second.Empty());
    float firstLeft = 640 + start1 + atlas.GlyphOf('a').bearingX;
    // The lit edge is not the pen position: b starts one advance of a further on, then its bearing
    // and its bitmap width are added.
    float firstRight = 640 + start1 + Advance('a') + atlas.GlyphOf('b').bearingX + atlas.GlyphOf('b').width;
    EXPECT_NEAR(first.left, firstLeft, 2.0f);
    EXPECT_NEAR(first.right, firstRight, 2.0f);
    float secondLeft = 640 + start2 + atlas.GlyphOf('c').bearingX;
    EXPECT_NEAR(second.left, secondLeft, 2.0f);
    EXPECT_NEAR(second.bottom, 360 - lineHeight, 2.0f);  // c and d sit on the second baseline
  }
}

TEST_F(FontRendererTest, RevealCountLimitsTheDrawnGlyphs) {
  text->SetText("ab\ncd");
  text->visibleCharacterCount = 3;  // a, b and the line feed
  // The line feed uses up one of the three revealed characters but gives no vertices, so two
  // glyphs of 24 values remain.
  EXPECT_EQ(text->BuildVertices().size(), 2u * 24u);
  const int lineHeight = text->fontAtlas->lineHeight;
  EXPECT_TRUE(LitBox(360 - lineHeight, 360 - lineHeight + 50).Empty());
  EXPECT_FALSE(LitBox(360, 420).Empty());
  text->visibleCharacterCount = 4;
  EXPECT_EQ(text->BuildVertices().size(), 3u * 24u);
  Box c = LitBox(360 - lineHeight, 360 - lineHeight + 50);
  ASSERT_FALSE(c.Empty());
  EXPECT_LT(c.right, 640 + Advance('c') + 2);  // d is not drawn
  // A count of -1 lifts the limit, so the four visible characters are laid out again.
  text->visibleCharacterCount = -1;
  EXPECT_EQ(text->BuildVertices().size(), 4u * 24u);
}

TEST_F(FontRendererTest, GlyphsStandUpright) {
  // A "T": its top rows are lit across the bar, its bottom rows only at the stem.
  text->SetText("T");
  Box box = LitBox(300, 460);
  ASSERT_FALSE(box.Empty());
  // The samples lie two pixels inside the box. In an upside-down T the top left would be dark and
  // the bottom left lit, which fails the first two checks.
  int middle = (box.left + box.right) / 2;
  EXPECT_GE(gl.Read(box.left + 2, box.top - 2).r, 128);
  EXPECT_LT(gl.Read(box.left + 2, box.bottom + 2).r, 128);
  EXPECT_GE(gl.Read(middle, box.bottom + 2).r, 128);
}

TEST_F(FontRendererTest, DataIsNeverAFormatAndLongTextIsKeptWhole) {
  text->SetPlainText("100% %s %n");
  EXPECT_EQ(text->text, "100% %s %n");
  std::string longText(3000, 'x');
  text->SetText("%s", longText.c_str());
  // The limit applies to the layout alone: the stored string keeps its 3000 characters, so saving
  // it loses nothing.
  EXPECT_EQ(text->text.size(), 3000u);
  // The shared buffer holds 2048 characters: no more are laid out.
  EXPECT_EQ(text->BuildVertices().size(), size_t(kTextMaxCharacters) * 24u);
}

TEST_F(FontRendererTest, SerialisesFontAlignmentAndTheRendererBlock) {
  text->alignment = Right;
  std::string saved = text->Serialize();
  EXPECT_EQ(saved.rfind("class FontRenderer\nLiberationSans-Regular\n2\nclass Renderer\n", 0), 0u)
      << saved;
  GameObject* copy = new GameObject("copy");
  objects.push_back(copy);
  FontRenderer* loaded = copy->AddComponent<FontRenderer>();
  // Deserialize starts after the line with the type name, so that line is cut off first.
  std::istringstream in(saved.substr(std::string("class FontRenderer\n").size()));
  EXPECT_TRUE(loaded->Deserialize(in));
  EXPECT_EQ(loaded->alignment, Right);
  // Equal pointers show that loading finds the existing atlas by name and shares it.
  EXPECT_EQ(loaded->fontAtlas, text->fontAtlas);
  EXPECT_EQ(loaded->material_, text->material_);
}

TEST_F(FontRendererTest, UnknownFontFromFileDrawsNothingAndAddsNoAtlas) {
  // Looking up an unknown name with the map's [] would add an empty atlas, and comparing the size
  // reveals that.
  const size_t atlases = Fonts.size();
  const size_t logged = debugConsoleLog.size();
  std::istringstream in("NoSuchFont\n0\n");
  text->Deserialize(in);
  EXPECT_EQ(text->fontAtlas, nullptr);
  EXPECT_EQ(Fonts.size(), atlases);
  EXPECT_GT(debugConsoleLog.size(), logged);
  EXPECT_TRUE(text->BuildVertices().empty());
}

TEST(FontRendererWithoutFonts, DrawsNothingAndMeasuresLines) {
  // With the global atlases gone, the new component finds no font to start with.
  FreeFontAtlases();
  GameObject* object = new GameObject("lonely text");
  FontRenderer* text = object->AddComponent<FontRenderer>();
  EXPECT_EQ(text->fontAtlas, nullptr);
  text->SetText("a\nb");
  EXPECT_EQ(text->lineWidths.size(), 2u);
  EXPECT_TRUE(text->BuildVertices().empty());
  testing::internal::CaptureStdout();
  text->Render();  // no GL call happens, so no context is needed
  text->Render();
  std::string output = testing::internal::GetCapturedStdout();
  EXPECT_NE(output.find("has no font"), std::string::npos);
  // Two renders ran, so equal first and last positions mean that the message was printed once and
  // not on each frame.
  EXPECT_EQ(output.find("has no font"), output.rfind("has no font"));
  GameObject::DeleteTree(object);
}

TEST_F(FontRendererTest, FieldsSetDirectlyBetweenFramesChangeTheNextDraw) {
  text->SetText("ab");
  Box left = LitBox(340, 420);
  ASSERT_FALSE(left.Empty());
  EXPECT_GE(left.left, 640);
  text->alignment = Right;  // set as the inspector sets it
  Box right = LitBox(340, 420);
  ASSERT_FALSE(right.Empty());
  EXPECT_LT(right.right, 641);
  text->text = "a";  // without measuring again: the line keeps the old width
  // Left alignment uses no line width, so the width still measured for "ab" does not shift the
  // single glyph.
  text->alignment = Left;
  Box one = LitBox(340, 420);
  ASSERT_FALSE(one.Empty());
  EXPECT_LT(one.right - one.left, left.right - left.left);
}
