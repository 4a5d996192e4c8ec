#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "components/environment/tileblock.h"
#include "system/mathutils.h"

class Texture;
class Shader;

// One cell of the scene's tile grid. Geometry is computed when the sprite index changes, never
// when the tile is drawn.
struct Tile {
  int spriteIndex = 0;  // into TileSprites; 0 is an empty cell, never drawn
  vec2 uvOrigin;
  mat4 model;
  vec2 corners[4];    // lower-left, lower-right, upper-right, upper-left
  vec2 cornerUVs[4];
  vec2 colliderMin;
  vec2 colliderMax;

  static void UpdateGeometry(Tile& tile, int spritesX, int spritesY, int column, int row,
                             vec2 offset);
};

// One spritesheet cell; v is measured from the top of the sheet.
struct TileSprite {
  float uMin = 0.0f;
  float vMin = 0.0f;
  float uMax = 0.0f;
  float vMax = 0.0f;
  bool passable = false;  // 1: the tile does not collide
};

extern std::vector<std::vector<Tile>> TileGrid;  // TileGrid[row][column], row 0 at the bottom
extern std::vector<TileSprite> TileSprites;      // numbered row by row from the top-left

// The scene's one tilemap. Column 0 is at the left, row 0 at the bottom; cell (c, r) covers
// offset + (c * cell width, r * cell height) to one cell further.
namespace TilemapManager {

extern int tilesX;
extern int tilesY;
extern vec2 colliderSize;  // cell width and height, the grid pitch
extern vec2 spriteSize;    // drawn size of a tile's sprite, centred on its cell
extern int spritesX;
extern int spritesY;
extern Texture* spritesheet;
// The path the block names. Kept apart from the texture so a sheet that failed to load is still
// written back as it was read.
extern std::string spritesheetPath;
extern Shader* shader;
extern vec2 offset;
extern vec2 farCorner;
extern vec2 spriteUVExtent;
extern int visibleColumns[2];  // [first, end)
extern int visibleRows[2];

// Editor copies, applied together by Resize.
extern int editTilesX;
extern int editTilesY;
extern vec2 editColliderSize;
extern vec2 editSpriteSize;
extern int editSpritesX;
extern int editSpritesY;
extern Texture* editSpritesheet;
extern vec2 editOffset;
extern bool expandLeft;
extern bool expandDown;
extern int selectedSprite;
extern int hoveredSprite;
extern bool inspectorShown;
extern bool brushAllowed;

// Appends the tilemap block to `text`.
void Write(std::string& text);
// Reads the block's content lines (the scene reader strips the markers) and loads them.
void Read(std::istream& stream);
void ReadLines(const std::vector<std::string>& lines);
// The common set-up; a new scene calls it with 0 x 0 tiles, a 1 x 1 sheet, the default texture's
// path, offset (0, 0) and an empty stream. `stream` holds the row lines, top row first.
void Load(int tilesX, int tilesY, int spritesX, int spritesY, const std::string& spritesheetPath,
          vec2 offset, std::istream& stream);
// Loads a whole block already read into plain data (what Read and Load come down to).
void Apply(const TileBlock& block);
// The live tilemap as a block, for saving.
TileBlock ToBlock();

void CreateSpriteMesh();
void BuildSpriteTable();

// Cells inside the view of a camera at integer position (px, py) and zoom; no margin.
void ComputeVisibleRange(int cameraX, int cameraY, float zoom);
// The same for the camera; once per fixed step after the late update, once per editor step.
void UpdateVisibleRange();

// Applies the edit copies (the inspector's "Update").
void Resize();
// Empties every cell, keeping the counts.
void Clear();

// Solid: inside the grid and its sprite is not passable. Sprite indices without a sprite in the
// table count as empty.
bool IsSolid(int column, int row);
bool InGrid(int column, int row);
// Float to cell index toward zero, as the grid counts, kept inside the int range so a camera or
// body far away cannot overflow the conversion (NaN counts as far below).
int TruncateToInt(float value);

}  // namespace TilemapManager
