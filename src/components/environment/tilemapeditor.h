#pragma once

// The tilemap's page in the editor's inspector: sizes and counts applied together with
// "Update", the sprite palette of the tile brush, the selected sprite's passable flag and
// "Clear all tiles".
namespace TilemapManager {

void DrawInspector();

}  // namespace TilemapManager
