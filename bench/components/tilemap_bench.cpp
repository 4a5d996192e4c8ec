// Tilemap costs per frame and per step. Run from build/ so "Resource Files" resolves.
#include <benchmark/benchmark.h>

#include <vector>

#include "../support/benchglcontext.h"
#include "components/environment/tilecollisions.h"
#include "components/environment/tilemapdraw.h"
#include "components/environment/tilemapmanager.h"
#include "graphics/shader.h"
#include "graphics/texture.h"

namespace {

// A level-sized map of 64 x 64 cells: every cell drawn, a solid floor and scattered walls.
void BuildLevelMap(int columns, int rows) {
  TileBlock block;
  block.tilesX = columns;
  block.tilesY = rows;
  block.colliderSize = {64.0f, 64.0f};
  block.spriteSize = {64.0f, 64.0f};
  block.spritesX = 4;
  block.spritesY = 2;
  block.passable = {true, false, true, true, true, true, true, true};
  // The product is taken in size_t, not int. Every cell starts as 2, which is passable; the next
  // loops overwrite some with 1, the one entry of passable that is false.
  block.indices.assign(static_cast<size_t>(columns) * rows, 2);
  for (int column = 0; column < columns; ++column) block.At(column, 0) = 1;
  // Walls stand in columns 7, 20, 33 and so on, in rows 1 to 3 just above the floor. The map needs
  // at least four rows, or At is asked for cells outside it.
  for (int column = 7; column < columns; column += 13)
    for (int row = 1; row < 4; ++row) block.At(column, row) = 1;
  TilemapManager::Apply(block);
}

// Zoom 1 shows 21 x 12 cells; the widest zoom (0.1) shows 201 x 113, over two batches.
void BM_TilemapBatchBuild(benchmark::State& state) {
  BuildLevelMap(400, 200);
  // The argument is the zoom in tenths, as benchmark arguments are whole numbers: 10 gives 1.0 and
  // 1 gives 0.1.
  const float zoom = static_cast<float>(state.range(0)) / 10.0f;
  TilemapManager::ComputeVisibleRange(-6400, -3200, zoom);
  size_t tiles = 0;
  for (auto _ : state) {
    TilemapManager::TileBatchCursor cursor;
    // Reset in each pass, so the counter reports the tiles of one frame and not the sum over all
    // iterations.
    tiles = 0;
    while (TilemapManager::BuildTileBatch(cursor, TilemapManager::TileVertices,
                                          TilemapManager::TileIndices))
      tiles += TilemapManager::TileIndices.size() / 6;
    benchmark::DoNotOptimize(TilemapManager::TileVertices.data());
  }
  state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_TilemapBatchBuild)->Arg(10)->Arg(1);

void BM_TilemapDraw(benchmark::State& state) {
  BenchGLContext& gl = BenchGLContext::Shared();
  if (!gl.Ok()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  BuildLevelMap(400, 200);
  TilemapManager::tileVertexArray = 0;
  TilemapManager::CreateBuffers();
  Shader shader("Resource Files\\Shaders\\simpleshader.sha");
  Texture sheet("Resource Files\\Textures\\Tiles\\tilesheet_4x2.dds");
  // The manager is given the addresses of two locals, so both pointers must be cleared before this
  // function returns.
  TilemapManager::shader = &shader;
  TilemapManager::spritesheet = &sheet;
  const float zoom = static_cast<float>(state.range(0)) / 10.0f;
  // Centred on (6400, 3200), the same point ComputeVisibleRange gets negated below. Zoom 1 spans x
  // 5760 to 7040 and y 2840 to 3560.
  ViewProjectionMatrix = Mat4Ortho(6400.0f - 640.0f / zoom, 6400.0f + 640.0f / zoom,
                                   3200.0f - 360.0f / zoom, 3200.0f + 360.0f / zoom, -1, 1);
  TilemapManager::ComputeVisibleRange(-6400, -3200, zoom);
  int drawCalls = 0;
  for (auto _ : state) {
    drawCalls = TilemapManager::Draw();
    // Inside the loop, so its cost counts as part of each frame.
    gl.Finish();
  }
  state.counters["draw calls"] = drawCalls;
  TilemapManager::shader = nullptr;
  TilemapManager::spritesheet = nullptr;
  TilemapManager::FreeBuffers();
}
BENCHMARK(BM_TilemapDraw)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

// One step's tile pass for a crowd of bodies walking and falling across the map.
void BM_TileSweep(benchmark::State& state) {
  BuildLevelMap(400, 200);
  const int bodies = static_cast<int>(state.range(0));
  std::vector<vec2> positions(bodies);
  for (int i = 0; i < bodies; ++i)
    positions[i] = {100.0f + (i % 200) * 120.0f, 70.0f + (i / 200) * 40.0f};
  for (auto _ : state) {
    int flags = 0;
    for (const vec2& p : positions) {
      // Declared anew for each body, so every sweep starts from the same velocity. In 1/60 s it
      // covers 10 units right and 15 down, which takes the lowest boxes from y 70 to 55, past the
      // 64 of one cell.
      vec2 v{600.0f, -900.0f};
      flags |= TilemapManager::SweepBox(p, p + vec2{40.0f, 60.0f}, v, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(flags);
  }
  state.SetItemsProcessed(state.iterations() * bodies);
}
BENCHMARK(BM_TileSweep)->Arg(100)->Arg(1000);

void BM_RayCast(benchmark::State& state) {
  BuildLevelMap(400, 200);
  for (auto _ : state) {
    // With cells counted from the origin, the segment meets the wall in column 7 (x 448) at a
    // height of about 247, inside row 3 (192 to 256).
    bool hit = TilemapManager::RayCastSegment({100.0f, 100.0f}, {2000.0f, 900.0f});
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_RayCast);

}  // namespace
