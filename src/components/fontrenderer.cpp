/*
 * Turns a string and a font atlas into drawn quads. A change of text goes through formatting or
 * plain assignment and then MeasureLines, whose widths the layout needs for aligning each line.
 * Render lays the text out through a cache and draws it with the object's current transform. The
 * atlas is looked up by name in the shared Fonts registry, and a renderer without one still keeps
 * its text and one width per line.
 */
#include "components/fontrenderer.h"

#include <imgui.h>

#include <cstdarg>
#include <cstdio>

#include "graphics/camera.h"
#include "graphics/fontatlas.h"
#include "graphics/renderlog.h"
#include "graphics/textlayout.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/fieldvisitor.h"
#include "objects/serialization.h"
#include "system/errorlog.h"

namespace {

// The index is the alignment value itself: the inspector's pick is stored unchanged, so the order
// must match Left to Right.
const char* const kAlignmentNames[] = {"Left", "Center", "Right"};

// vsnprintf into a string of the full length: no fixed buffer to overrun or cut.
std::string FormatText(const char* format, va_list args) {
  // The measuring call uses up the list it is given, so it gets a copy and args stays fresh for
  // the printing call.
  va_list measure;
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return std::string();
  // One byte more for the terminating zero vsnprintf writes, cut off again below. "Score %d" with
  // 42 measures 8, prints into 9 and ends as 8 characters.
  std::string result(size_t(length) + 1, '\0');
  std::vsnprintf(result.data(), result.size(), format, args);
  result.resize(size_t(length));
  return result;
}

}  // namespace

FontRenderer::FontRenderer() : FontRenderer(0.5f, 0.5f, 0.5f, 1.0f, 0, "FontRenderer") {}

FontRenderer::FontRenderer(float r, float g, float b)
    : FontRenderer(r, g, b, 1.0f, 0, "FontRenderer") {}

FontRenderer::FontRenderer(float r, float g, float b, float a, int alignment, const char* format,
                           ...)
    : textColor{r, g, b, a}, alignment(alignment) {
  // With no font registered the text has no font: it measures and draws nothing.
  if (!FontNames.empty()) fontName = FontNames[0];
  LogCriticalError(format != nullptr, "Text address was at null", "formattedText",
                   "components\\fontrenderer");
  va_list args;
  va_start(args, format);
  text = format ? FormatText(format, args) : std::string();
  va_end(args);
  // The font comes before the measuring, since the line widths are taken from its atlas.
  UseFont(fontName);
  MeasureLines();
}

// Changes only the atlas pointer. An unknown name stays in fontName, so it is still there to be
// saved or shown. The atlas belongs to Fonts, not to this renderer.
void FontRenderer::UseFont(const std::string& name) {
  fontAtlas = nullptr;
  if (name.empty()) return;
  // A name from a file that no atlas carries draws nothing; it must not add an empty atlas.
  auto found = Fonts.find(name);
  if (found == Fonts.end()) {
    LogDebugConsole("FontRenderer: unknown font \"" + name + "\"");
    return;
  }
  fontAtlas = &found->second;
}

Component* FontRenderer::Clone() { return new FontRenderer(*this); }

// The object's renderer pointer goes to whichever renderer was attached last.
void FontRenderer::OnAttach() {
  if (owner) owner->renderer = this;
}

// A null format leaves the old text in place. The new string is finished before it replaces text,
// so an argument may point into the current text.
void FontRenderer::SetText(const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  text = FormatText(format, args);
  va_end(args);
  MeasureLines();
}

void FontRenderer::SetPlainText(const std::string& newText) {
  text = newText;
  MeasureLines();
}

// Must run after each change of text or font, as the layout takes the stored widths as they are.
// Without an atlas each line gets width 0: "a\nb\n" has two breaks and so three entries.
void FontRenderer::MeasureLines() {
  if (fontAtlas) {
    lineWidths = MeasureTextLines(*fontAtlas, text);
    return;
  }
  lineWidths.assign(1, 0.0f);
  for (char byte : text)
    if (byte == '\n') lineWidths.push_back(0.0f);
}

std::vector<float> FontRenderer::BuildVertices() const {
  if (!fontAtlas) return {};
  return LayoutText(*fontAtlas, text, lineWidths, alignment, visibleCharacterCount);
}

void FontRenderer::Render() {
  if (!owner || !owner->isActive) return;
  if (!fontAtlas || fontAtlas->textureID == 0) {
    ReportRenderProblemOnce(this, "Text of " + owner->name + " has no font; it is not drawn");
    return;
  }
  ModelTransform model;
  model.position = transform->globalPosition;
  model.rotation = transform->globalRotation;
  model.scale = transform->globalScale;
  // The vertices are in local space and the transform enters only here, so moving, turning or
  // scaling the object needs no new layout.
  mat4 mvp = Mat4Multiply(Mat4Multiply(ProjectionMatrix, ViewMatrix), MakeModelMatrix(model));
  DrawTextVertices(*fontAtlas, LaidOutVertices(), mvp, textColor);
}

// The returned reference is to the cache's own vector, whose contents the next rebuild replaces.
const std::vector<float>& FontRenderer::LaidOutVertices() {
  // Every input is a public field that callers may set directly, so each is compared.
  Layout& cached = layout_;
  if (cached.built && cached.atlas == fontAtlas && cached.alignment == alignment &&
      cached.visibleCharacterCount == visibleCharacterCount && cached.text == text &&
      cached.lineWidths == lineWidths)
    return cached.vertices;
  cached.vertices = BuildVertices();
  cached.text = text;
  cached.lineWidths = lineWidths;
  cached.atlas = fontAtlas;
  cached.alignment = alignment;
  cached.visibleCharacterCount = visibleCharacterCount;
  cached.built = true;
  return cached.vertices;
}

std::string FontRenderer::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + Renderer::Serialize();
}

// Reads in the order Serialize writes: this class's fields, then the Renderer block. The text is
// not among the fields, so MeasureLines works on whatever text the component already holds.
bool FontRenderer::Deserialize(std::istream& stream) {
  // Reset first, so that an alignment the stream doesn't supply ends as Left and not as the
  // previous value.
  alignment = Left;
  bool ok = ReadFieldsOf(stream, *this);
  // "None" stands for no font; clearing it makes UseFont return before it logs an unknown name.
  if (fontName == "None") fontName.clear();
  UseFont(fontName);
  if (alignment < Left || alignment > Right) {
    LogDebugConsole("FontRenderer: unknown alignment " + std::to_string(alignment) + ", using Left");
    alignment = Left;
  }
  MeasureLines();
  // The base block is read first, even after a failure above, because && would skip the call if ok
  // stood on the left.
  return DeserializeBase(stream) && ok;
}

void FontRenderer::SetAlpha(float alpha) { textColor.w = alpha; }

vec4 FontRenderer::GetColour() { return textColor; }

bool FontRenderer::BuildFontAtlases() {
  RenderedFonts rendered = RenderFontAtlases();
  return BuildFontAtlases(rendered);
}

bool FontRenderer::BuildFontAtlases(RenderedFonts& rendered) {
  std::string error;
  bool ok = UploadFontAtlases(rendered, error);
  LogCriticalError(ok, error.c_str(), "false", "components\\fontrenderer");
  return ok;
}

void FontRenderer::RegisterFont(const std::string& path) { RegisterFontPath(path); }

// Both are picked from lists of their names, drawn by DrawInspector.
void FontRenderer::Fields(FieldVisitor& v) {
  v.Field("Font", fontName, {.inspected = false});
  v.Field("Alignment", alignment, {.inspected = false});
}

void FontRenderer::DrawInspector() {
  std::string fontLabel = "Font: " + fontName;
  if (ImGui::Button(fontLabel.c_str())) {
    fontListOpen = !fontListOpen;
    // With -1 nothing is picked yet, so the list stays open until an entry is chosen; an old index
    // would close it at once.
    fontSelection = -1;
  }
  if (fontListOpen) {
    std::vector<const char*> names;
    for (const std::string& name : FontNames) names.push_back(name.c_str());
    ImGui::PushItemWidth(-1);
    ImGui::Combo("##Styles", &fontSelection, names.data(), int(names.size()));
    ImGui::PopItemWidth();
    if (fontSelection >= 0 && fontSelection < int(FontNames.size())) {
      fontListOpen = false;
      fontName = FontNames[size_t(fontSelection)];
      UseFont(fontName);
    }
  }
  // The public field can hold any number, so it is brought into range before it indexes the names.
  // The field itself is not changed.
  int shown = alignment >= Left && alignment <= Right ? alignment : Left;
  std::string alignmentLabel = std::string("Alignment: ") + kAlignmentNames[shown];
  if (ImGui::Button(alignmentLabel.c_str())) {
    alignmentListOpen = !alignmentListOpen;
    alignmentSelection = -1;
  }
  if (alignmentListOpen) {
    ImGui::PushItemWidth(-1);
    ImGui::Combo("##Styles", &alignmentSelection, kAlignmentNames, 3);
    ImGui::PopItemWidth();
    if (alignmentSelection >= 0) {
      alignmentListOpen = false;
      alignment = alignmentSelection;
    }
  }
}
