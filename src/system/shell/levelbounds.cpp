#include "system/shell/levelbounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gamefiles/characters/camerafollow.h"
#include "components/environment/tilemapmanager.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/characters/platformercharacter.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/scenery/backgroundparallaxscroller.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/transform.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"

namespace LevelBounds {

namespace {

// The widest view the level's backdrops cover; (0, 0) without backdrops.
vec2 backdropCover{0.0f, 0.0f};

// Where the mask last stood outside solid tiles; it goes back there when it ends a step in one.
vec2 maskLastClear{0.0f, 0.0f};
Mask* maskOfLastClear = nullptr;

float HalfWidth(const Character* character) {
  const auto* box = dynamic_cast<const AABBCollider*>(character->collider_);
  if (!box) return 0.0f;
  return std::max(0.0f, (box->worldMax.x - box->worldMin.x) * 0.5f);
}

bool InSolidTile(vec2 point) {
  using namespace TilemapManager;
  if (colliderSize.x <= 0.0f || colliderSize.y <= 0.0f) return false;
  const float column = std::floor((point.x - offset.x) / colliderSize.x);
  const float row = std::floor((point.y - offset.y) / colliderSize.y);
  return IsSolid(TruncateToInt(column), TruncateToInt(row));
}

bool Inside(const LevelBox& box, vec2 point) {
  return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

// Where a mask that ended a step inside a solid tile goes: back where it last stood clear when
// that is near (it flew in), else (it was put there: let go of inside a wall, a respawn beside
// the body) the nearest clear cell up, down or to either side, inside the level: below the bottom
// row no tile is solid, and a mask sent there sat under the floor. Where it is when none is near.
vec2 OutOfTheTile(vec2 point, const vec2* lastClear, const LevelBox& box) {
  using namespace TilemapManager;
  const float cell = std::max(colliderSize.x, colliderSize.y);
  if (lastClear) {
    const float dx = lastClear->x - point.x, dy = lastClear->y - point.y;
    if (dx * dx + dy * dy <= 4.0f * cell * cell) return *lastClear;
  }
  for (int cells = 1; cells <= 8; ++cells) {
    const vec2 tries[] = {{point.x, point.y + cells * colliderSize.y},
                          {point.x, point.y - cells * colliderSize.y},
                          {point.x - cells * colliderSize.x, point.y},
                          {point.x + cells * colliderSize.x, point.y}};
    for (const vec2& tried : tries)
      if (Inside(box, tried) && !InSolidTile(tried)) return tried;
  }
  return point;
}

// A character between the side walls: pushed back in, its sideways speed toward the wall gone.
void KeepBetweenWalls(Character* character, const LevelBox& box) {
  Transform* at = character->transform;
  if (!at || !character->owner || !character->owner->isActive) return;
  const float half = HalfWidth(character);
  const vec2 p = at->globalPosition;
  const float left = box.min.x + half, right = box.max.x - half;
  if (left > right) return;
  float x = p.x;
  if (x < left) x = left;
  if (x > right) x = right;
  if (x == p.x) return;
  at->SetPosition(vec2{x, p.y});
  if (RigidBody2D* body = character->rigidBody_) {
    if ((x > p.x && body->velocity.x < 0.0f) || (x < p.x && body->velocity.x > 0.0f)) body->velocity.x = 0.0f;
  }
}

bool FellOut(const Character* character, const LevelBox& box) {
  return character->transform && character->transform->globalPosition.y < box.min.y - kFallDepth;
}

// A body other than the player's own: it dies where it fell out, held at the edge.
void DropOut(Character* character, const LevelBox& box) {
  if (followMask && followMask->merged_ && followMask->currentBodyControl_ == character) followMask->Unmerge();
  const vec2 p = character->transform->globalPosition;
  character->transform->SetPosition(vec2{p.x, box.min.y});  // inside: a mask let go there stays in
  if (character->rigidBody_) character->rigidBody_->velocity = vec2{0.0f, 0.0f};
  if (character->HitPointsLeft() > 0.0f) character->TakeDirectDamage(character->HitPointsLeft());
}

void KeepMaskInside(Mask* mask, const LevelBox& box) {
  if (!mask || !mask->transform || mask->merged_) {
    maskOfLastClear = nullptr;
    return;
  }
  Transform* at = mask->transform;
  vec2 p = at->globalPosition;
  const vec2 clamped{std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
  const bool moved = clamped.x != p.x || clamped.y != p.y;
  p = clamped;
  if (InSolidTile(p)) {
    p = OutOfTheTile(p, maskOfLastClear == mask ? &maskLastClear : nullptr, box);
  } else {
    maskLastClear = p;
    maskOfLastClear = mask;
  }
  if (!moved && p.x == at->globalPosition.x && p.y == at->globalPosition.y) return;
  at->SetPosition(p);
  if (mask->maskBody_) mask->maskBody_->velocity = vec2{0.0f, 0.0f};
}

}  // namespace

LevelBox Current() {
  using namespace TilemapManager;
  LevelBox box;
  if (tilesX <= 0 || tilesY <= 0 || colliderSize.x <= 0.0f || colliderSize.y <= 0.0f) return box;
  box.min = offset;
  box.max = vec2{offset.x + tilesX * colliderSize.x, offset.y + tilesY * colliderSize.y + kHeadroom};
  box.valid = std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
              std::isfinite(box.max.y);
  return box;
}

void KeepBodiesInside() {
  const LevelBox box = Current();
  if (!box.valid) return;
  for (PlatformerCharacter* character : PlatformerCharacterList) {
    if (!character || !character->transform) continue;
    KeepBetweenWalls(character, box);
    if (!FellOut(character, box)) continue;
    if (auto* player = dynamic_cast<Player*>(character)) {
      player->ReturnToCheckpoint();
    } else {
      DropOut(character, box);
    }
  }
  KeepMaskInside(followMask, box);
}

void EndShotsOutside() {
  const LevelBox box = Current();
  if (!box.valid) return;
  for (Bullet* bullet : BulletList) {
    GameObject* object = bullet != nullptr ? bullet->owner : nullptr;
    if (object == nullptr || !object->isActive) continue;
    const vec2 at = object->transform.globalPosition;
    // Half a view beyond the box: a shot fired along its edge (the mask may fly there) flies on.
    if (at.x >= box.min.x - kShotMargin && at.x <= box.max.x + kShotMargin && at.y >= box.min.y - kShotMargin &&
        at.y <= box.max.y + kShotMargin)
      continue;
    object->SetActive(false, true);
  }
}

vec2 ClampViewCentre(const LevelBox& box, vec2 centre, float viewWidth, float viewHeight) {
  const float halfW = viewWidth * 0.5f, halfH = viewHeight * 0.5f;
  vec2 out = centre;
  if (box.max.x - box.min.x <= viewWidth) {
    out.x = (box.min.x + box.max.x) * 0.5f;
  } else {
    out.x = std::clamp(centre.x, box.min.x + halfW, box.max.x - halfW);
  }
  if (box.max.y - box.min.y <= viewHeight) {
    out.y = box.min.y + halfH;
  } else {
    out.y = std::clamp(centre.y, box.min.y + halfH, box.max.y - halfH);
  }
  return out;
}

float LeastZoom(const LevelBox& box, vec2 cover) {
  float widest = box.max.x - box.min.x, highest = box.max.y - box.min.y;
  if (cover.x > 0.0f) widest = std::min(widest, cover.x);
  if (cover.y > 0.0f) highest = std::min(highest, cover.y);
  if (widest <= 0.0f || highest <= 0.0f) return Camera::kMaxZoom;
  return std::min(Camera::kMaxZoom, std::max(Camera::kViewWidth / widest, Camera::kViewHeight / highest));
}

void FindBackdrops(const Transform* root) {
  backdropCover = vec2{0.0f, 0.0f};
  std::vector<const Transform*> pending{root};
  while (!pending.empty()) {
    const Transform* node = pending.back();
    pending.pop_back();
    if (node == nullptr) continue;
    for (const Transform* child : node->children) pending.push_back(child);
    if (node->owner == nullptr || node->owner->GetComponent<BackgroundParallaxScroller>() == nullptr) continue;
    // Centred on the view's centre plus the shared offset: an offset leaves that much less cover.
    const vec2 offset = BackgroundParallaxScroller::posOffset;
    const vec2 size{std::fabs(node->globalScale.x) - 2.0f * std::fabs(offset.x),
                    std::fabs(node->globalScale.y) - 2.0f * std::fabs(offset.y)};
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) continue;
    backdropCover.x = backdropCover.x > 0.0f ? std::min(backdropCover.x, size.x) : size.x;
    backdropCover.y = backdropCover.y > 0.0f ? std::min(backdropCover.y, size.y) : size.y;
  }
}

void ForgetBackdrops() { backdropCover = vec2{0.0f, 0.0f}; }

vec2 BackdropCover() { return backdropCover; }

void KeepCameraInside() {
  const LevelBox box = Current();
  if (!box.valid || Camera::zoom <= 0.0f) return;
  // Any mode may ask for more than the level shows (a locked area wider than the backdrops, a
  // zoom-out while the mask steers the boss): beyond it the view would be black.
  const float leastZoom = LeastZoom(box, backdropCover);
  if (Camera::zoom < leastZoom) Camera::zoom = leastZoom;
  const vec2 centre{-Camera::position.x, -Camera::position.y};
  const vec2 kept = ClampViewCentre(box, centre, Camera::kViewWidth / Camera::zoom, Camera::kViewHeight / Camera::zoom);
  if (kept.x == centre.x && kept.y == centre.y) return;
  Camera::SetPosition(-kept.x, -kept.y, Camera::position.z);
}

}  // namespace LevelBounds
