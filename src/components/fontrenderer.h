#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "components/renderer.h"

struct FontAtlas;
struct RenderedFonts;

// Draws one text string from a font atlas, one quad per character, in the object's local space
// in atlas pixels: the first baseline on the origin, later lines lineHeight lower, each line
// aligned on the origin.
class FontRenderer : public Renderer {
 public:
  static constexpr const char* TypeName = "class FontRenderer";

  // (0.5, 0.5, 0.5, 1), left aligned, "FontRenderer", as AddComponent<FontRenderer>() makes it.
  FontRenderer();
  FontRenderer(float r, float g, float b);
  // The text is the format printed with its arguments; use SetPlainText for data.
  FontRenderer(float r, float g, float b, float a, int alignment, const char* format, ...)
      __attribute__((format(printf, 7, 8)));
  FontRenderer(const FontRenderer& source) = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  void Fields(FieldVisitor& visitor) override;
  Component* Clone() override;
  void OnAttach() override;
  void Render() override;
  void DrawInspector() override;
  void SetAlpha(float alpha) override;
  vec4 GetColour() override;

  // printf-style: the format is the caller's own text, never data (the compiler checks).
  void SetText(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Data (a dialogue line, a name) goes in as it is.
  void SetPlainText(const std::string& newText);
  void MeasureLines();
  // The vertices a draw would upload.
  std::vector<float> BuildVertices() const;

  // Font registry: every .ttf file the resource scan finds, then the atlases at start-up.
  static void RegisterFont(const std::string& path);
  static bool BuildFontAtlases();
  // The same with the fonts already rendered (on the start-up's worker thread).
  static bool BuildFontAtlases(RenderedFonts& rendered);

  std::string text;
  vec4 textColor{0.5f, 0.5f, 0.5f, 1.0f};
  int32_t alignment = 0;
  std::vector<float> lineWidths{0.0f};
  FontAtlas* fontAtlas = nullptr;
  std::string fontName;
  bool fontListOpen = false;
  int32_t fontSelection = 0;
  bool alignmentListOpen = false;
  int32_t alignmentSelection = 0;
  int32_t visibleCharacterCount = -1;

 private:
  void UseFont(const std::string& name);
  // The laid-out vertices, rebuilt only when something they come from changed.
  const std::vector<float>& LaidOutVertices();

  struct Layout {
    std::string text;
    std::vector<float> lineWidths;
    const FontAtlas* atlas = nullptr;
    int32_t alignment = -1;
    int32_t visibleCharacterCount = -1;
    bool built = false;
    std::vector<float> vertices;
  };
  Layout layout_;
};
