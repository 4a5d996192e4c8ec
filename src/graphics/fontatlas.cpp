/*
 * Renders the registered fonts into one single-row texture each and draws laid-out text from them.
 * Paths are registered first, RenderFontAtlases then does the FreeType work in memory, and
 * UploadFontAtlases turns the result into textures, shared buffers and a shader. DrawTextVertices
 * needs all of these and reuses one vertex array and buffer for every font. FreeFontAtlases
 * returns the shared state to empty, after which paths must be registered again.
 */
#include "graphics/glstate.h"
#include "graphics/fontatlas.h"

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "graphics/glcall.h"
#include "graphics/rendermanager.h"
#include "graphics/shader.h"
#include "platform/files.h"

std::map<std::string, FontAtlas> Fonts;
// FontPaths and FontNames run in parallel: the same index means the same font, so they must grow
// and be cleared together.
std::vector<std::string> FontPaths;
std::vector<std::string> FontNames;
uint32_t fontVertexArrayID = 0;
uint32_t fontVertexBufferID = 0;
Shader* fontShader = nullptr;

namespace {

// GlyphOf returns a reference, so its fallback has to outlive the call.
const Glyph emptyGlyph;

using Cell = FontCell;

// Renders codes 0..169 into padded cells and fills the atlas's glyphs and size.
std::vector<Cell> RenderCells(FT_Face face, FontAtlas& atlas) {
  std::vector<Cell> cells;
  for (int c = 0; c <= kFontLastCode; ++c) {
    // A character that fails to render is skipped without failing the font; looking it up later
    // gives the empty glyph.
    if (FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int w = int(bitmap.width), h = int(bitmap.rows);
    // The zeroed border of one pixel on each side keeps linear filtering from picking up a
    // neighbouring glyph.
    Cell cell{int8_t(c), w + 2, h + 2, std::vector<uint8_t>(size_t(w + 2) * (h + 2), 0)};
    for (int row = 0; row < h; ++row) {
      // Rows are stepped by pitch, which can differ from the bitmap's width.
      const uint8_t* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
      std::copy(source, source + w, cell.pixels.begin() + ptrdiff_t(row + 1) * cell.width + 1);
    }
    // Cells sit side by side, so widths add up and the tallest sets the height: 10x12 and 20x8
    // make an atlas of 30x12.
    atlas.width += cell.width;
    atlas.height = std::max(atlas.height, cell.height);
    Glyph& glyph = atlas.glyphs[int8_t(c)];
    // The size is that of the bare bitmap, whereas the texture coordinates set in UploadAtlas span
    // the padded cell, 2 pixels larger each way.
    glyph.width = float(w);
    glyph.height = float(h);
    glyph.bearingX = float(face->glyph->bitmap_left);
    glyph.bearingY = float(face->glyph->bitmap_top);
    // FreeType's advance is in 64ths of a pixel: 1664 >> 6 is 26, stored as 24.
    glyph.advance = uint32_t((face->glyph->advance.x >> 6) - 2);
    cells.push_back(std::move(cell));
  }
  return cells;
}

void UploadAtlas(FontAtlas& atlas, const std::vector<Cell>& cells) {
  glGenTextures(1, &atlas.textureID);
  GLState::BindTexture2D(atlas.textureID);
  // Cell rows are tightly packed bytes; the default alignment of 4 would misread widths that are
  // not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Cells shorter than the atlas leave the space below them unwritten, so the whole texture starts
  // at zero.
  std::vector<uint8_t> zeros(size_t(atlas.width) * atlas.height, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               zeros.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  int x = 0;
  for (const Cell& cell : cells) {
    Glyph& glyph = atlas.glyphs[cell.code];
    // Coordinates are set here because they need the final atlas width: a 30-pixel cell at x = 30
    // in a 120-pixel atlas spans u from 0.25 to 0.5.
    glyph.uvStart = {float(x) / float(atlas.width), 0.0f};
    glyph.uvEnd = {float(x + cell.width) / float(atlas.width),
                   float(cell.height) / float(atlas.height)};
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, 0, cell.width, cell.height, GL_RED, GL_UNSIGNED_BYTE,
                    cell.pixels.data());
    x += cell.width;
  }
  GLState::BindTexture2D(0);
}

void CreateSharedTextBuffers() {
  glGenVertexArrays(1, &fontVertexArrayID);
  glGenBuffers(1, &fontVertexBufferID);
  GLState::BindVertexArray(fontVertexArrayID);
  glBindBuffer(GL_ARRAY_BUFFER, fontVertexBufferID);
  // Reserves 2048 * 24 floats, 196608 bytes, without filling them; each draw overwrites the start.
  glBufferData(GL_ARRAY_BUFFER, kTextMaxCharacters * kTextFloatsPerCharacter * sizeof(float),
               nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  // Each vertex is 16 bytes, position first and texture coordinates at byte 8. The vertex array
  // remembers the buffer from these calls, so it can be unbound afterwards.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  GLState::BindVertexArray(0);
}

}  // namespace

const Glyph& FontAtlas::GlyphOf(char byte) const {
  auto found = glyphs.find(int8_t(byte));
  return found == glyphs.end() ? emptyGlyph : found->second;
}

std::string FontNameFromPath(const std::string& path) {
  // Both separators count on every platform, since resource paths here are written with
  // backslashes.
  size_t separator = path.find_last_of("/\\");
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

void RegisterFontPath(const std::string& path) {
  FontPaths.push_back(path);
  FontNames.push_back(FontNameFromPath(path));
}

RenderedFonts RenderFontAtlases() {
  RenderedFonts rendered;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    rendered.ok = false;
    rendered.error = "Failed to init FreeType";
    return rendered;
  }
  for (size_t i = 0; i < FontPaths.size(); ++i) {
    FT_Face face = nullptr;
    std::string nativePath = Platform::NativePath(FontPaths[i]);
    // Regular files only: FreeType would wait on a FIFO of a font's name for ever.
    if (!Platform::FileExists(FontPaths[i]) || FT_New_Face(library, nativePath.c_str(), 0, &face) != 0) {
      rendered.ok = false;
      rendered.error = "Font failed to load. (" + FontPaths[i] + ")";
      // Leaves the loop rather than the function, so the library is still released and the fonts
      // rendered before the failure are kept.
      break;
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, kFontPixelSize);
    RenderedFonts::Font& font = rendered.fonts.emplace_back();
    font.name = FontNames[i];
    font.atlas.lineHeight = int32_t(face->size->metrics.height >> 6);
    font.cells = RenderCells(face, font.atlas);
    // The cells hold their own copies of the pixels, so the face can go now, before the library it
    // belongs to.
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return rendered;
}

bool UploadFontAtlases(RenderedFonts& rendered, std::string& error) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (RenderedFonts::Font& font : rendered.fonts) {
    FontAtlas& atlas = Fonts[font.name];
    if (atlas.textureID != 0) {  // the font's name came twice: the later one holds it
      glDeleteTextures(1, &atlas.textureID);
      GLState::ForgetTexture(atlas.textureID);
    }
    atlas = std::move(font.atlas);
    // A font with no rendered characters has no size and keeps texture 0.
    if (atlas.width > 0) UploadAtlas(atlas, font.cells);
  }
  rendered.fonts.clear();
  // Fonts rendered before a failure are still uploaded, but the shared buffers are made only on
  // full success. The zero test keeps a later upload from creating them twice.
  if (rendered.ok && !FontPaths.empty() && fontVertexArrayID == 0) CreateSharedTextBuffers();
  fontShader = RenderManager::GetShader("Resource Files\\Shaders\\fontShader.sha");
  if (!rendered.ok) error = rendered.error;
  return rendered.ok;
}

bool BuildAllFontAtlases(std::string& error) {
  RenderedFonts rendered = RenderFontAtlases();
  return UploadFontAtlases(rendered, error);
}

void FreeFontAtlases() {
  // Deleting needs a live GL; the tables and ids below are reset either way, so a later upload
  // starts afresh.
  if (GLReady()) {
    for (auto& [name, atlas] : Fonts)
      if (atlas.textureID != 0) {
        glDeleteTextures(1, &atlas.textureID);
        GLState::ForgetTexture(atlas.textureID);
      }
    if (fontVertexBufferID != 0) glDeleteBuffers(1, &fontVertexBufferID);
    if (fontVertexArrayID != 0) {
      glDeleteVertexArrays(1, &fontVertexArrayID);
      GLState::ForgetVertexArray(fontVertexArrayID);
    }
  }
  Fonts.clear();
  FontPaths.clear();
  FontNames.clear();
  fontVertexArrayID = fontVertexBufferID = 0;
  fontShader = nullptr;
}

void DrawTextVertices(const FontAtlas& atlas, const std::vector<float>& vertices,
                      const mat4& mvp, const vec4& colour) {
  if (fontVertexArrayID == 0 || !fontShader || !fontShader->IsUsable()) return;
  // Text beyond 2048 characters is cut off, as the buffer holds no more than 49152 floats.
  size_t floats = std::min(vertices.size(), size_t(kTextMaxCharacters * kTextFloatsPerCharacter));
  fontShader->Bind();
  fontShader->SetUniform4f("inputColor", colour.x, colour.y, colour.z, colour.w);
  fontShader->SetUniformMat4f("u_MVP", mvp);
  GLState::BindVertexArray(fontVertexArrayID);
  GLState::ActiveTexture(0);
  GLState::BindTexture2D(atlas.textureID);
  // Bound explicitly, because a vertex array does not restore the GL_ARRAY_BUFFER binding that
  // glBufferSubData writes through.
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, fontVertexBufferID));
  GL_CALL(glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(floats * sizeof(float)), vertices.data()));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  // Four floats make a vertex, so a character's 24 are 6 vertices, or two triangles.
  GL_CALL(glDrawArrays(GL_TRIANGLES, 0, GLsizei(floats / 4)));
  // Program, texture and vertex array stay bound for whatever draws next.
}
