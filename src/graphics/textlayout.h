#pragma once
#include <string>
#include <vector>

struct FontAtlas;

enum TextAlignment : int { Left = 0, Center = 1, Right = 2 };

// Width in atlas pixels of each line of the text (one more entry than it has line feeds).
std::vector<float> MeasureTextLines(const FontAtlas& atlas, const std::string& text);

// Six vertices (x, y, u, v) per drawn character. The first baseline lies on the origin, each
// later line lineHeight lower; each line starts at 0, -width / 2 or -width by its alignment.
// At most visibleCharacterCount characters (line feeds counted; below 0 means all) and never
// more than the shared text buffer holds.
std::vector<float> LayoutText(const FontAtlas& atlas, const std::string& text,
                              const std::vector<float>& lineWidths, int alignment,
                              int visibleCharacterCount);
