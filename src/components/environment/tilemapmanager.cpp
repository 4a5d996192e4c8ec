/*
 * Owns the scene's one tilemap as global state and moves it between three forms: a TileBlock for
 * files, the live grid with its geometry, and the edit copies of the inspector. Read, ReadLines
 * and Load all end in Apply, while inspector changes enter through Resize. Both size the grid and
 * set the offset and UV extent before they compute geometry, because Tile::UpdateGeometry reads
 * those globals. ComputeVisibleRange then narrows the grid to the cells in view, and IsSolid
 * answers collision queries from the sprite table's passable flags.
 */
#include "components/environment/tilemapmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <istream>

#include "graphics/camera.h"
#include "graphics/glcall.h"
#include "graphics/rendermanager.h"
#include "graphics/texture.h"
#include "system/debugconsole.h"

std::vector<std::vector<Tile>> TileGrid;
std::vector<TileSprite> TileSprites;

// Derives all of a cell's placement and texture data from its sprite index and position. The
// collider size, sprite size and UV extent come from the TilemapManager globals, so they must be
// current before the call.
void Tile::UpdateGeometry(Tile& tile, int sheetX, int sheetY, int column, int row, vec2 gridOffset) {
  // Counts below one and negative indices are raised so that the divisions and the modulo stay
  // defined.
  const int sx = std::max(sheetX, 1);
  const int sy = std::max(sheetY, 1);
  const int s = std::max(tile.spriteIndex, 0);
  // Here v runs upward from the sheet's bottom. On a 4 x 2 sheet sprite 5 is column 1 of the lower
  // row: uLeft = 0.25 + 0.001 and vLow = 0.5 - 0.5 + 0.001. The 0.001 inset, with the 0.002 taken
  // off the extent in CreateSpriteMesh, keeps sampling off the neighbouring sprites.
  const float uLeft = static_cast<float>(s % sx) / sx + 0.001f;
  const float vLow = static_cast<float>(sy - 1) / sy - static_cast<float>(s / sx) / sy + 0.001f;
  tile.uvOrigin = {uLeft, 1.0f - vLow};

  const float w = TilemapManager::colliderSize.x, h = TilemapManager::colliderSize.y;
  // With 64 unit cells and no offset, column 2 of row 0 is centred on (160, 32).
  const vec2 centre{gridOffset.x + column * w + w / 2.0f, gridOffset.y + row * h + h / 2.0f};
  tile.model = Mat4Scale(Mat4Translate(mat4{}, vec3{centre.x, centre.y, 0.0f}),
                         vec3{TilemapManager::spriteSize.x, TilemapManager::spriteSize.y, 1.0f});

  // The drawn quad uses the sprite size and the collider below uses the cell size, so a sprite
  // larger than its cell overlaps its neighbours without enlarging the collider.
  const vec2 half{TilemapManager::spriteSize.x / 2.0f, TilemapManager::spriteSize.y / 2.0f};
  tile.corners[0] = {centre.x - half.x, centre.y - half.y};
  tile.corners[1] = {centre.x + half.x, centre.y - half.y};
  tile.corners[2] = {centre.x + half.x, centre.y + half.y};
  tile.corners[3] = {centre.x - half.x, centre.y + half.y};

  // One texture height below the sprite's rectangle: the sheet repeats, so the same texels show.
  const float ku = TilemapManager::spriteUVExtent.x, kv = TilemapManager::spriteUVExtent.y;
  tile.cornerUVs[0] = {uLeft, vLow - 1.0f};
  tile.cornerUVs[1] = {uLeft + ku, vLow - 1.0f};
  tile.cornerUVs[2] = {uLeft + ku, vLow - 1.0f + kv};
  tile.cornerUVs[3] = {uLeft, vLow - 1.0f + kv};

  tile.colliderMin = {centre.x - w / 2.0f, centre.y - h / 2.0f};
  tile.colliderMax = {centre.x + w / 2.0f, centre.y + h / 2.0f};
}

namespace TilemapManager {

int tilesX = 0;
int tilesY = 0;
vec2 colliderSize{64.0f, 64.0f};
vec2 spriteSize;
int spritesX = 0;
int spritesY = 0;
Texture* spritesheet = nullptr;
std::string spritesheetPath = "None";
Shader* shader = nullptr;
vec2 offset;
vec2 farCorner;
vec2 spriteUVExtent{1.0f, 1.0f};
int visibleColumns[2] = {0, 0};
int visibleRows[2] = {0, 0};

int editTilesX = 0;
int editTilesY = 0;
vec2 editColliderSize{64.0f, 64.0f};
vec2 editSpriteSize;
int editSpritesX = 0;
int editSpritesY = 0;
Texture* editSpritesheet = nullptr;
vec2 editOffset;
bool expandLeft = false;
bool expandDown = false;
int selectedSprite = 0;
int hoveredSprite = 0;
bool inspectorShown = false;
bool brushAllowed = false;

namespace {

void Report(const std::string& message) { LogDebugConsole(message); }

std::vector<std::string> ReadAllLines(std::istream& stream) {
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(stream, line)) {
    // Drops the carriage return that getline leaves on lines ending in CR LF, so both line ending
    // styles parse alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Ends a load so that the inspector starts from the loaded values. Resize needs no such call,
// since it takes the live values from the edit copies.
void CopyToEditState() {
  editTilesX = tilesX;
  editTilesY = tilesY;
  editColliderSize = colliderSize;
  editSpriteSize = spriteSize;
  editSpritesX = spritesX;
  editSpritesY = spritesY;
  editSpritesheet = spritesheet;
  editOffset = offset;
}

// The corner opposite the offset: 10 x 5 cells of 64 units from (0, 0) end at (640, 320). It must
// be called again after a change to the counts, cell size or offset.
void UpdateFarCorner() {
  farCorner = offset + vec2{tilesX * colliderSize.x, tilesY * colliderSize.y};
}

// Surviving cells keep their row and column, and added ones start as sprite 0. Growth is therefore
// at the top and right, which Resize has to correct for when expanding down or left. Negative
// counts must not get here, as the cast would turn them into huge sizes.
void ResizeGrid(int columns, int rows) {
  TileGrid.resize(static_cast<size_t>(rows));
  for (auto& row : TileGrid) row.resize(static_cast<size_t>(columns));
}

// The grid must already hold tilesY rows of tilesX cells, since nothing is checked here.
void UpdateAllGeometry() {
  for (int row = 0; row < tilesY; ++row)
    for (int column = 0; column < tilesX; ++column)
      Tile::UpdateGeometry(TileGrid[row][column], spritesX, spritesY, column, row, offset);
}

int ClampInt(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

void Write(std::string& text) { text += WriteTileBlock(ToBlock()); }

TileBlock ToBlock() {
  TileBlock block;
  block.tilesX = tilesX;
  block.tilesY = tilesY;
  block.colliderSize = colliderSize;
  block.spriteSize = spriteSize;
  block.spritesX = spritesX;
  block.spritesY = spritesY;
  block.passable.resize(TileSprites.size());
  for (size_t k = 0; k < TileSprites.size(); ++k) block.passable[k] = TileSprites[k].passable;
  // Fits the flags to the sheet counts, filling any the table lacks with false. The table has at
  // least one sprite even for a 0 x 0 sheet, in which case no flag is written. The product is
  // formed in size_t to avoid int overflow.
  block.passable.resize(static_cast<size_t>(std::max(spritesX, 0)) * std::max(spritesY, 0), false);
  block.spritesheetPath = spritesheetPath;
  block.offset = offset;
  block.indices.resize(static_cast<size_t>(tilesX) * tilesY);
  // The grid may be emptied (editor unload) while the sizes stay: cells it lacks write as 0.
  for (int row = 0; row < tilesY; ++row)
    for (int column = 0; column < tilesX; ++column)
      block.At(column, row) = static_cast<size_t>(row) < TileGrid.size() && static_cast<size_t>(column) < TileGrid[row].size()
                                  ? TileGrid[row][column].spriteIndex
                                  : 0;
  return block;
}

void Read(std::istream& stream) { ReadLines(ReadAllLines(stream)); }

// The block starts with the live sizes, offset and flags, so whatever the parser leaves untouched
// keeps its present value. Problems are only reported; the resulting block is applied either way.
void ReadLines(const std::vector<std::string>& lines) {
  TileBlock block;
  block.colliderSize = colliderSize;
  block.spriteSize = spriteSize;
  block.offset = offset;
  block.passable.resize(TileSprites.size());
  for (size_t k = 0; k < TileSprites.size(); ++k) block.passable[k] = TileSprites[k].passable;
  std::vector<std::string> problems;
  ReadTileBlock(lines, block, problems);
  for (const std::string& problem : problems) Report(problem);
  Apply(block);
}

void Load(int columns, int rows, int sheetX, int sheetY, const std::string& path, vec2 gridOffset,
          std::istream& stream) {
  TileBlock block;
  block.colliderSize = colliderSize;
  block.spriteSize = spriteSize;
  block.passable.resize(TileSprites.size());
  for (size_t k = 0; k < TileSprites.size(); ++k) block.passable[k] = TileSprites[k].passable;
  // Route the arguments through the block reader so they get the same checks as a file.
  std::vector<std::string> lines;
  // From here the lines follow the order of a saved block: tile counts, collider size, sprite
  // size, sheet counts, one flag per sprite, sheet path, offset, then the tile rows.
  lines.push_back(std::to_string(columns) + "x" + std::to_string(rows) + " tiles");
  char text[160];
  // A float printed with "%f" takes at most 47 characters, so two of them and a space fit the
  // buffer.
  std::snprintf(text, sizeof(text), "%f %f", colliderSize.x, colliderSize.y);
  lines.push_back(text);
  std::snprintf(text, sizeof(text), "%f %f", spriteSize.x, spriteSize.y);
  lines.push_back(text);
  lines.push_back(std::to_string(sheetX) + "x" + std::to_string(sheetY) + " spritesheet");
  // Multiplied as long long because two large int counts could overflow. The loop below stops one
  // past kMaxTileSprites, which bounds the number of lines for a huge sheet while still exceeding
  // the limit.
  const long long flagCount = static_cast<long long>(std::max(sheetX, 0)) * std::max(sheetY, 0);
  for (long long k = 0; k < flagCount && k <= kMaxTileSprites; ++k)
    lines.push_back(k < static_cast<long long>(block.passable.size()) && block.passable[k] ? "1"
                                                                                            : "0");
  lines.push_back(path);
  std::snprintf(text, sizeof(text), "%f %f", gridOffset.x, gridOffset.y);
  lines.push_back(text);
  for (std::string& row : ReadAllLines(stream)) lines.push_back(std::move(row));
  std::vector<std::string> problems;
  ReadTileBlock(lines, block, problems);
  for (const std::string& problem : problems) Report(problem);
  // Exact values, not their "%f" text.
  block.colliderSize = colliderSize;
  block.spriteSize = spriteSize;
  block.offset = gridOffset;
  Apply(block);
}

// Makes a block the live tilemap, replacing counts, sizes, sheet and cells. The steps depend on
// each other: grid size before cell indices, and offset, UV extent and indices before geometry.
void Apply(const TileBlock& block) {
  tilesX = block.tilesX;
  tilesY = block.tilesY;
  colliderSize = block.colliderSize;
  spriteSize = block.spriteSize;
  spritesX = block.spritesX;
  spritesY = block.spritesY;
  spritesheetPath = block.spritesheetPath;
  // Only the flags are set here. BuildSpriteTable later fits the table to the sheet counts and
  // fills in the UVs, leaving the flags as they are.
  TileSprites.resize(block.passable.size());
  for (size_t k = 0; k < block.passable.size(); ++k) TileSprites[k].passable = block.passable[k];

  // The old range may come from a larger map. Until the next UpdateVisibleRange it must not reach
  // past the new grid: columns 30 to 50 become 30 to 40 on a map 40 wide.
  visibleColumns[0] = ClampInt(visibleColumns[0], 0, tilesX);
  visibleColumns[1] = ClampInt(visibleColumns[1], 0, tilesX);
  visibleRows[0] = ClampInt(visibleRows[0], 0, tilesY);
  visibleRows[1] = ClampInt(visibleRows[1], 0, tilesY);

  ResizeGrid(tilesX, tilesY);
  offset = block.offset;
  UpdateFarCorner();
  // Sets spriteUVExtent, which UpdateAllGeometry needs for the corner UVs.
  CreateSpriteMesh();
  // Before GL is loaded (tools, headless tests) no texture can be made; the path is kept.
  spritesheet =
      GLReady() ? RenderManager::GetTextureOrNone(spritesheetPath) : nullptr;
  shader = RenderManager::defaultShader;

  for (int row = 0; row < tilesY; ++row)
    for (int column = 0; column < tilesX; ++column)
      TileGrid[row][column].spriteIndex = block.At(column, row);
  UpdateAllGeometry();
  BuildSpriteTable();
  CopyToEditState();
  // The former selection may not exist in the new table, while sprite 0 is there for any sheet.
  selectedSprite = 0;
}

void CreateSpriteMesh() {
  const int sx = std::max(spritesX, 1), sy = std::max(spritesY, 1);
  // A 4 x 2 sheet gives 0.248 x 0.498. The 0.002 is twice the inset that UpdateGeometry adds at
  // the low edge, so the same margin remains at the high edge.
  spriteUVExtent = {1.0f / sx - 0.002f, 1.0f / sy - 0.002f};
  // The mesh cache is GL-backed; without a context (tools, tests) only the extent matters.
  if (RenderManager::defaultShader) RenderManager::GetMesh(spriteUVExtent);
}

// Fills in the full cell rectangles that the palette shows, without the inset used for drawing
// tiles. On a 4 x 2 sheet sprite 5 gets u 0.25 to 0.5 and v 0.5 to 1. Existing passable flags
// survive by index, and added sprites start out not passable.
void BuildSpriteTable() {
  const int sx = std::max(spritesX, 1), sy = std::max(spritesY, 1);
  TileSprites.resize(static_cast<size_t>(sx) * sy);
  for (size_t k = 0; k < TileSprites.size(); ++k) {
    TileSprite& sprite = TileSprites[k];
    const int sheetRow = static_cast<int>(k / sx);
    sprite.uMin = static_cast<float>(k % sx) / sx;
    sprite.uMax = sprite.uMin + 1.0f / sx;
    sprite.vMin = static_cast<float>(sheetRow) / sy;
    sprite.vMax = static_cast<float>(sheetRow + 1) / sy;
  }
}

void ComputeVisibleRange(int cameraX, int cameraY, float zoom) {
  // Written as negated comparisons so that NaN is caught along with zero and negative values. The
  // range is then empty.
  if (!(zoom > 0.0f) || !(colliderSize.x > 0.0f) || !(colliderSize.y > 0.0f)) {
    visibleColumns[0] = visibleColumns[1] = 0;
    visibleRows[0] = visibleRows[1] = 0;
    return;
  }
  // The view spans 1280 x 720 world units at zoom 1 and half of that at zoom 2.
  const float halfWidth = 1280.0f / zoom * 0.5f;
  const float halfHeight = 720.0f / zoom * 0.5f;
  // The camera position is the negated view centre, here made relative to the grid's corner. With
  // cameraX = -640, no offset, zoom 1 and 64 unit cells, the view runs from 0 to 1280 and covers
  // columns 0 to 20, stored as 0 and 21 on a map wide enough.
  const float centreX = -static_cast<float>(cameraX) - offset.x;
  const float centreY = -static_cast<float>(cameraY) - offset.y;
  auto clampColumn = [](int v) { return std::max(std::min(v, tilesX), 0); };
  auto clampRow = [](int v) { return std::max(std::min(v, tilesY), 0); };
  visibleColumns[0] = clampColumn(TruncateToInt((centreX - halfWidth) / colliderSize.x));
  // One is added because the end is exclusive and the cell holding the view's far edge must be
  // included.
  visibleColumns[1] = clampColumn(TruncateToInt((centreX + halfWidth) / colliderSize.x) + 1);
  visibleRows[0] = clampRow(TruncateToInt((centreY - halfHeight) / colliderSize.y));
  visibleRows[1] = clampRow(TruncateToInt((centreY + halfHeight) / colliderSize.y) + 1);
}

void UpdateVisibleRange() {
  ComputeVisibleRange(Camera::pixelPosition.x, Camera::pixelPosition.y, Camera::zoom);
}

// Validates the edit copies first and corrects them in place, so the inspector shows the values
// actually used. Only then are the live values overwritten and the grid, geometry and sprite table
// rebuilt.
void Resize() {
  if (editSpritesX < 1 || editSpritesY < 1) {
    Report("Number of sprites on axis cannot be less than or equal to zero!");
    editSpritesX = std::max(editSpritesX, 1);
    editSpritesY = std::max(editSpritesY, 1);
  }
  editTilesX = std::max(editTilesX, 0);
  editTilesY = std::max(editTilesY, 0);
  // The product is taken as long long, since two valid int counts can overflow an int.
  if (static_cast<long long>(editTilesX) * editTilesY > kMaxTileCells) {
    Report("Tilemap: " + std::to_string(editTilesX) + "x" + std::to_string(editTilesY) +
           " tiles is beyond the size limit; the tilemap keeps its size");
    editTilesX = tilesX;
    editTilesY = tilesY;
  }
  // The negated form also rejects NaN. Both axes revert together even if only one is bad.
  if (!(editColliderSize.x > 0.0f) || !(editColliderSize.y > 0.0f)) {
    Report("Tilemap: the tile collider size must be positive; keeping the old one");
    editColliderSize = colliderSize;
  }

  // Kept because the expansion below needs the growth relative to the former counts.
  const int oldX = tilesX, oldY = tilesY;
  const int newX = editTilesX, newY = editTilesY;
  colliderSize = editColliderSize;
  spriteSize = editSpriteSize;
  ResizeGrid(newX, newY);

  // ResizeGrid adds rows at the top, so for rows to appear at the bottom the contents move up and
  // the offset moves down. Going from 5 to 8 rows of 64 units lowers the offset by 192, row 7
  // takes row 4, row 3 takes row 0, and rows 0 to 2 are emptied. At an unchanged cell size the old
  // tiles stay where they were in the world.
  if (expandDown) {
    const int growth = newY - oldY;
    editOffset.y -= growth * colliderSize.y;
    if (growth > 0) {
      // Runs from the top down because each row is read from below its target; the other direction
      // would overwrite rows not yet copied.
      for (int row = newY - 1; row >= growth; --row)
        for (int column = 0; column < newX; ++column)
          TileGrid[row][column].spriteIndex = TileGrid[row - growth][column].spriteIndex;
      for (int row = 0; row < growth; ++row)
        for (int column = 0; column < newX; ++column) TileGrid[row][column].spriteIndex = 0;
    }
  }
  // The same shift sideways: contents move right by the added columns and the offset moves left.
  // Each row is copied from its right end for the same reason.
  if (expandLeft) {
    const int growth = newX - oldX;
    editOffset.x -= growth * colliderSize.x;
    if (growth > 0) {
      for (auto& row : TileGrid) {
        for (int column = newX - 1; column >= growth; --column)
          row[column].spriteIndex = row[column - growth].spriteIndex;
        for (int column = 0; column < growth; ++column) row[column].spriteIndex = 0;
      }
    }
  }

  spritesX = editSpritesX;
  spritesY = editSpritesY;
  tilesX = newX;
  tilesY = newY;
  offset = editOffset;
  // Has to come before the geometry, which uses the new UV extent.
  CreateSpriteMesh();
  UpdateAllGeometry();
  BuildSpriteTable();

  // The block keeps the path it was read with unless another sheet was chosen.
  if (editSpritesheet != spritesheet)
    spritesheetPath = editSpritesheet ? editSpritesheet->GetFilePath() : std::string("None");
  // Assigned only after the comparison above, which needs the old pointer. A sheet that could not
  // be loaded leaves both pointers null, so its path is kept.
  spritesheet = editSpritesheet;
  UpdateFarCorner();
}

void Clear() {
  for (auto& row : TileGrid)
    for (Tile& tile : row) tile.spriteIndex = 0;
  // The stored UVs depend on the sprite index, so they have to be recomputed after the indices
  // change.
  UpdateAllGeometry();
}

int TruncateToInt(float value) {
  // NaN fails every comparison, so this negated test catches it first. The limits of one thousand
  // million also leave room for the 1 that ComputeVisibleRange adds.
  if (!(value > -1.0e9f)) return -1000000000;
  if (!(value < 1.0e9f)) return 1000000000;
  return static_cast<int>(value);
}

bool InGrid(int column, int row) {
  return column >= 0 && column < tilesX && row >= 0 && row < tilesY;
}

bool IsSolid(int column, int row) {
  // The grid may be emptied while the counts stay, so its real dimensions are checked too. The row
  // test must precede the column test, which indexes that row.
  if (!InGrid(column, row) || row >= static_cast<int>(TileGrid.size()) ||
      column >= static_cast<int>(TileGrid[row].size()))
    return false;
  const int sprite = TileGrid[row][column].spriteIndex;
  if (sprite < 0 || sprite >= static_cast<int>(TileSprites.size())) return false;
  return !TileSprites[sprite].passable;
}

}  // namespace TilemapManager
