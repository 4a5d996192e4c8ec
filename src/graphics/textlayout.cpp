/*
 * Turns a string into textured quads in two passes: one sums glyph advances into a width per line,
 * the other walks the text again, using those widths to align each line. Both treat each byte as
 * one glyph and a line feed as the end of a line.
 */
#include "graphics/textlayout.h"

#include <algorithm>

#include "graphics/fontatlas.h"

std::vector<float> MeasureTextLines(const FontAtlas& atlas, const std::string& text) {
  std::vector<float> widths;
  float width = 0.0f;
  for (char byte : text) {
    if (byte == '\n') {
      widths.push_back(width);
      width = 0.0f;
    } else {
      width += float(atlas.GlyphOf(byte).advance);
    }
  }
  widths.push_back(width);
  return widths;
}

std::vector<float> LayoutText(const FontAtlas& atlas, const std::string& text,
                              const std::vector<float>& lineWidths, int alignment,
                              int visibleCharacterCount) {
  int limit = visibleCharacterCount >= 0 ? visibleCharacterCount : kTextMaxCharacters;
  int drawn = 0;
  std::vector<float> vertices;
  size_t cursor = 0;
  int count = 0;
  float lineY = 0.0f;
  for (float lineWidth : lineWidths) {
    // The width is the caller's, not that of the characters drawn, so a line keeps its start while
    // visibleCharacterCount grows.
    float penX = alignment == Center ? -lineWidth * 0.5f : alignment == Right ? -lineWidth : 0.0f;
    while (cursor < text.size()) {
      if (text[cursor] == '\n') {
        lineY += float(atlas.lineHeight);
        ++count;
        ++cursor;
        break;
      }
      // Line feeds count toward limit but not drawn: with "ab\nc" and a limit of 3, a and b are
      // drawn and c is not.
      if (count >= limit || drawn >= kTextMaxCharacters) break;
      const Glyph& g = atlas.GlyphOf(text[cursor]);
      float x0 = penX + g.bearingX, x1 = x0 + g.width;
      float y0 = -lineY - (g.height - g.bearingY), y1 = y0 + g.height;
      float ua = g.uvStart.x, va = g.uvStart.y, ub = g.uvEnd.x, vb = g.uvEnd.y;
      const float quad[24] = {x0, y1, ua, va, x0, y0, ua, vb, x1, y0, ub, vb,
                              x0, y1, ua, va, x1, y0, ub, vb, x1, y1, ub, va};
      vertices.insert(vertices.end(), quad, quad + 24);
      penX += float(g.advance);
      ++count;
      ++drawn;
      ++cursor;
    }
  }
  return vertices;
}
