#pragma once
// The part-two prefabs and the scenes, built in main's order: prefabs first, so scenes copy them.
namespace author {
void BuildPrefabs();
void BuildScenes();
}  // namespace author

// Tags the shared player, mask and bullets carry (the shared prefabs set them).
namespace tags {
inline const char* kPlayer = "Player";
inline const char* kFacedPlayer = "FacedPlayer";
inline const char* kFacelessPlayer = "FacelessPlayer";
inline const char* kMask = "Mask";
inline const char* kMaskBullet = "Bullet";
inline const char* kPlayerBullet = "Bullet";
inline const char* kEnemy = "Enemy";
}  // namespace tags
