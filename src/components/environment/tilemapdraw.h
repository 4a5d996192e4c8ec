#pragma once
#include <cstdint>
#include <vector>

// The tilemap's batched draw: every visible non-empty tile is rebuilt into staging arrays each
// frame and uploaded into dynamic buffers made once at start-up.
namespace TilemapManager {

// One buffer holds this many tiles (four vertices of four floats, six indices each); more
// visible tiles are drawn in further batches through the same buffers.
constexpr int kTilesPerBatch = 9375;
constexpr int kTileVertexBufferBytes = 600000;
constexpr int kTileIndexBufferBytes = 300000;

// Per-draw staging of a batch, reserved once at start-up.
extern std::vector<float> TileVertices;
extern std::vector<uint32_t> TileIndices;

extern uint32_t tileVertexArray;
extern uint32_t tileVertexBuffer;
extern uint32_t tileIndexBuffer;

// Start-up: the vertex array, both buffers and the staging room. False when GL refused.
bool CreateBuffers();
void FreeBuffers();

// Where the next batch starts in the visible range.
struct TileBatchCursor {
  int row = -1;  // -1: not started
  int column = 0;
};
// Fills the staging arrays with the next visible non-empty tiles (at most kTilesPerBatch) in
// row-then-column order; false when no tile was left.
bool BuildTileBatch(TileBatchCursor& cursor, std::vector<float>& vertices,
                    std::vector<uint32_t>& indices);

// Draws the visible tiles; returns the number of draw calls made.
int Draw();

// The staging arrays filled with the next visible tiles' opaque parts (see tileopacity.h), each
// drawn `margin` world units inside its edges; false when no tile was left.
bool BuildOpaqueBatch(TileBatchCursor& cursor, float margin, std::vector<float>& vertices,
                      std::vector<uint32_t>& indices);
// Writes the visible tiles' opaque parts into the depth buffer at the occluder layer set before
// (graphics/occlusion.h). False when nothing of the view is hidden (hiding off, no opaque part in
// view, or no record of the sheet's texels yet).
bool DrawOpaqueDepth();

}  // namespace TilemapManager
