/*
 * Draws the visible part of the tile grid in batches, and can first lay down depth for the opaque
 * parts of the tiles. Both passes walk the grid with a cursor, stage quads in the shared
 * TileVertices and TileIndices, then upload them into one pair of GL buffers. CreateBuffers must
 * have run in a current GL context before either pass draws; until then both return without
 * drawing. Each batch overwrites the staged data of the previous one, so it has to be drawn before
 * the next is built.
 */
#include "components/environment/tilemapdraw.h"

#include <algorithm>
#include <cmath>

#include "components/environment/tilemapmanager.h"
#include "components/environment/tileopacity.h"
#include "graphics/occlusion.h"
#include "graphics/glstate.h"
#include "graphics/geometryrenderer/geometryrenderer.h"
#include "graphics/glcall.h"
#include "system/mathutils.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/traversal.h"

namespace TilemapManager {

std::vector<float> TileVertices;
std::vector<uint32_t> TileIndices;
uint32_t tileVertexArray = 0;
uint32_t tileVertexBuffer = 0;
uint32_t tileIndexBuffer = 0;

bool CreateBuffers() {
  // Calling again while the buffers exist does nothing; FreeBuffers resets the names so they can
  // be created anew.
  if (tileVertexArray != 0) return true;
  DrainGLErrors();  // the check below is about these calls only
  glGenVertexArrays(1, &tileVertexArray);
  GLState::BindVertexArray(tileVertexArray);
  glGenBuffers(1, &tileVertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, tileVertexBuffer);
  // Only storage is reserved here. Batches are written into it with glBufferSubData, which cannot
  // grow a buffer, so kTilesPerBatch quads of 16 floats and 6 indices must fit these sizes.
  glBufferData(GL_ARRAY_BUFFER, kTileVertexBufferBytes, nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  // A vertex is four floats, position then texture coordinates, so the stride is 16 bytes and the
  // second attribute starts at byte 8. AppendQuad must write the same layout.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glGenBuffers(1, &tileIndexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, tileIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, kTileIndexBufferBytes, nullptr, GL_DYNAMIC_DRAW);
  // The vertex array is released before the index buffer, because unbinding the index buffer first
  // would remove it from the array's state.
  GLState::BindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  TileVertices.reserve(kTileVertexBufferBytes / sizeof(float));
  TileIndices.reserve(kTileIndexBufferBytes / sizeof(uint32_t));
  return tileVertexArray != 0 && tileVertexBuffer != 0 && tileIndexBuffer != 0 &&
         glGetError() == GL_NO_ERROR;
}

void FreeBuffers() {
  if (tileIndexBuffer) glDeleteBuffers(1, &tileIndexBuffer);
  if (tileVertexBuffer) glDeleteBuffers(1, &tileVertexBuffer);
  if (tileVertexArray) glDeleteVertexArrays(1, &tileVertexArray);
  // Needs the old name, so it comes before the names are zeroed.
  GLState::ForgetVertexArray(tileVertexArray);
  tileIndexBuffer = tileVertexBuffer = tileVertexArray = 0;
}

namespace {

TileOpacityCache opacity;

void AppendQuad(const vec2 corners[4], const vec2 uvs[4], std::vector<float>& vertices,
                std::vector<uint32_t>& indices) {
  // Four floats make one vertex, so this is the index of the quad's first corner. With two quads
  // staged there are 32 floats, n is 8 and the triangles are 8 9 10 and 8 10 11.
  const uint32_t n = static_cast<uint32_t>(vertices.size() / 4);
  for (int corner = 0; corner < 4; ++corner) {
    vertices.push_back(corners[corner].x);
    vertices.push_back(corners[corner].y);
    vertices.push_back(uvs[corner].x);
    vertices.push_back(uvs[corner].y);
  }
  for (uint32_t index : {n, n + 1, n + 2, n, n + 2, n + 3}) indices.push_back(index);
}

}  // namespace

// Fills one batch from where the cursor stopped and returns false once no tile is left, so callers
// loop until then.
bool BuildTileBatch(TileBatchCursor& cursor, std::vector<float>& vertices,
                    std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  // The visible range is clamped at the next UpdateVisibleRange; a resize may have shrunk the
  // grid since, so keep inside what is there now.
  const int rowEnd = std::min({visibleRows[1], tilesY, static_cast<int>(TileGrid.size())});
  // A negative row marks a fresh cursor, which starts at the first visible cell.
  if (cursor.row < 0) {
    cursor.row = std::max(visibleRows[0], 0);
    cursor.column = visibleColumns[0];
  }
  int tiles = 0;
  for (; cursor.row < rowEnd; ++cursor.row, cursor.column = visibleColumns[0]) {
    const std::vector<Tile>& row = TileGrid[cursor.row];
    const int columnEnd = std::min({visibleColumns[1], tilesX, static_cast<int>(row.size())});
    for (cursor.column = std::max(cursor.column, 0); cursor.column < columnEnd; ++cursor.column) {
      const Tile& tile = row[cursor.column];
      if (tile.spriteIndex == 0) continue;
      // Tested before the tile is added and without moving the cursor, so the next call begins
      // with this very tile and none is lost or drawn twice.
      if (tiles == kTilesPerBatch) return true;
      AppendQuad(tile.corners, tile.cornerUVs, vertices, indices);
      ++tiles;
    }
  }
  return tiles > 0;
}

// Walks like BuildTileBatch, but stages only the opaque rectangle of each tile, pulled in by
// margin on all four sides.
bool BuildOpaqueBatch(TileBatchCursor& cursor, float margin, std::vector<float>& vertices,
                      std::vector<uint32_t>& indices) {
  vertices.clear();
  indices.clear();
  const int rowEnd = std::min({visibleRows[1], tilesY, static_cast<int>(TileGrid.size())});
  if (cursor.row < 0) {
    cursor.row = std::max(visibleRows[0], 0);
    cursor.column = visibleColumns[0];
  }
  int tiles = 0;
  for (; cursor.row < rowEnd; ++cursor.row, cursor.column = visibleColumns[0]) {
    const std::vector<Tile>& row = TileGrid[cursor.row];
    const int columnEnd = std::min({visibleColumns[1], tilesX, static_cast<int>(row.size())});
    for (cursor.column = std::max(cursor.column, 0); cursor.column < columnEnd; ++cursor.column) {
      const Tile& tile = row[cursor.column];
      const OpaqueRect& part = opacity.Of(tile, spritesheet);
      if (part.Empty()) continue;
      const vec2 low = tile.corners[0], size{tile.corners[2].x - low.x, tile.corners[2].y - low.y};
      // The part is given in fractions of the tile. A tile at x 64, 64 wide, with a part from 0.25
      // to 0.75 and a margin of 1 gives left 81 and right 111.
      const float left = low.x + part.x0 * size.x + margin;
      const float right = low.x + part.x1 * size.x - margin;
      const float bottom = low.y + part.y0 * size.y + margin;
      const float top = low.y + part.y1 * size.y - margin;
      // A part no wider or taller than twice the margin has nothing left after the inset.
      if (right <= left || top <= bottom) continue;
      if (tiles == kTilesPerBatch) return true;
      const vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
      AppendQuad(corners, tile.cornerUVs, vertices, indices);
      ++tiles;
    }
  }
  return tiles > 0;
}

namespace {

// One screen pixel in world units (the view may be scaled to any window).
float WorldUnitsPerPixel() {
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const mat4& m = ViewProjectionMatrix;
  // Clip space is 2 wide, hence the half viewport. A scale of 0.005 on an 800 pixel viewport is 2
  // pixels per unit, so the result is 0.5. The hypot keeps the scale right when the view is
  // rotated. A zero scale or width yields 0, which DrawOpaqueDepth takes as nothing to draw.
  const float pixelsPerUnit = std::hypot(m.m[0][0], m.m[0][1]) * float(viewport[2]) / 2.0f;
  return pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.0f;
}

// Uploads the staged batch into the tile buffers and draws it.
void DrawStagedBatch() {
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, tileVertexBuffer));
  GL_CALL(glBufferSubData(GL_ARRAY_BUFFER, 0, TileVertices.size() * sizeof(float),
                          TileVertices.data()));
  // The index buffer binding belongs to the bound vertex array, and UnbindTileDrawing clears it
  // there, so it has to be bound again before drawing.
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, tileIndexBuffer));
  GL_CALL(glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, TileIndices.size() * sizeof(uint32_t),
                          TileIndices.data()));
  GL_CALL(glDrawElements(GL_TRIANGLES, GLsizei(TileIndices.size()), GL_UNSIGNED_INT, nullptr));
}

void BindTileDrawing() {
  shader->Bind();
  spritesheet->NoteScreenShare(1.0f);  // tiles cover much of the view
  spritesheet->NoteOpacityWanted();    // their opaque parts hide what is under them
  spritesheet->Bind(0);
  shader->SetUniform4f("u_Color", 1.0f, 1.0f, 1.0f, 1.0f);
  shader->SetUniform1i("u_Texture", 0);
  shader->SetUniform1f("u_Offset", 0.0f);
  shader->SetUniform1f("v_Offset", 0.0f);
  shader->SetUniformMat4f("u_MVP", ViewProjectionMatrix);
  // Stays bound for all batches of the pass, since DrawStagedBatch relies on its attribute setup.
  GLState::BindVertexArray(tileVertexArray);
}

void UnbindTileDrawing() {
  GL_CALL(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
  GL_CALL(glBindBuffer(GL_ARRAY_BUFFER, 0));
  GLState::BindVertexArray(0);
}

bool CanDraw() { return tileVertexArray != 0 && shader && shader->IsUsable() && spritesheet; }

// The boxes of the visible solid tiles, while the editor shows colliders and the tilemap page.
void AddSolidTileOutlines() {
  // Clamped to the present grid as in BuildTileBatch, because the visible range may be older than
  // a resize.
  const int rowEnd = std::min({visibleRows[1], tilesY, static_cast<int>(TileGrid.size())});
  for (int row = std::max(visibleRows[0], 0); row < rowEnd; ++row) {
    const int columnEnd =
        std::min({visibleColumns[1], tilesX, static_cast<int>(TileGrid[row].size())});
    for (int column = std::max(visibleColumns[0], 0); column < columnEnd; ++column) {
      if (!IsSolid(column, row)) continue;
      const Tile& tile = TileGrid[row][column];
      const vec2 a = tile.colliderMin, b = tile.colliderMax;
      GeometryRenderer::AddRect(vec4{0.0f, 0.0f, 0.0f, 1.0f}, a, vec2{a.x, b.y}, b, vec2{b.x, a.y});
    }
  }
}

}  // namespace

// Returns the number of draw calls, one per batch. The collider outlines go through
// GeometryRenderer and are not counted.
int Draw() {
  if (!CanDraw()) return 0;
  BindTileDrawing();
  int drawCalls = 0;
  TileBatchCursor cursor;
  while (BuildTileBatch(cursor, TileVertices, TileIndices)) {
    DrawStagedBatch();
    ++drawCalls;
  }
  UnbindTileDrawing();
  if (showColliders && inspectorShown) AddSolidTileOutlines();
  return drawCalls;
}

bool DrawOpaqueDepth() {
  if (!Occlusion::enabled || !CanDraw() || !spritesheet->GetOpaqueTexels().Any()) return false;
  // Past the sheet's filtered edges (tileopacity.h), one more pixel: the parts end inside the
  // pixels the tiles paint whole.
  const float margin = WorldUnitsPerPixel();
  TileBatchCursor cursor;
  // The first batch is built before WriteDepth is called, so a view without opaque parts returns
  // early and leaves the depth pass unstarted.
  if (margin <= 0.0f || !BuildOpaqueBatch(cursor, margin, TileVertices, TileIndices)) return false;
  if (!Occlusion::WriteDepth()) return false;
  BindTileDrawing();
  // The first batch is already staged, so it is drawn before another is built.
  do {
    DrawStagedBatch();
  } while (BuildOpaqueBatch(cursor, margin, TileVertices, TileIndices));
  UnbindTileDrawing();
  return true;
}

}  // namespace TilemapManager
