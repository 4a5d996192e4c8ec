#include "content/playharness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "gamefiles/characters/camerafollow.h"
#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "objects/scenelist.h"
#include "physics/aabbcollider.h"
#include "physics/rigidbody2d.h"
#include "platform/keyboard.h"
#include "system/input.h"
#include "components/environment/tilemapmanager.h"

namespace playharness {

namespace {

using scenelookup::Object;
using scenelookup::Part;

constexpr uint32_t kMsPerFrame = 34;  // two fixed steps a frame, as a level drawing at 30 fps
// ms between pointer moves: a 125 Hz mouse; TAMSEL_PLAY_MOTION_MS changes it for a look at
// faults behind the motion backlog.
float MotionInterval() {
  const char* text = std::getenv("TAMSEL_PLAY_MOTION_MS");
  const float value = text ? std::strtof(text, nullptr) : 0.0f;
  return std::isfinite(value) && value > 0.0f ? value : 8.0f;
}
constexpr int kFirstFrame = 14;          // the level is loaded at frame 3 and settled by then
constexpr int kOutsideFrames = 2000 / kMsPerFrame;
constexpr float kTouchMargin = 48.0f;   // how near a damage source counts as touching
constexpr size_t kFaultsOfAKind = 3;

struct HeldKey {
  SDL_Keycode key;
  uint8_t vk;
  int releaseAt;
};

// The keys a player of the How To Play page uses, with the code the game reads for each.
struct KeyChoice {
  SDL_Keycode key;
  uint8_t vk;
  int weight;
};
const KeyChoice kKeys[] = {{SDLK_d, 'D', 30}, {SDLK_a, 'A', 22}, {SDLK_SPACE, 0x20, 14}, {SDLK_w, 'W', 4},
                           {SDLK_e, 'E', 6},  {SDLK_LSHIFT, 0x10, 8}};

struct Box {
  vec2 min, max;
};

constexpr float kHeadroom = 360.0f;  // above the top row, where jumps and the mask may go
constexpr float kFallDepth = 64.0f;  // below the bottom row the body has fallen out

// The level: its tilemap's extent with headroom above. None for a level without tiles.
bool LevelArea(Box& area) {
  using namespace TilemapManager;
  if (tilesX <= 0 || tilesY <= 0) return false;
  area.min = offset;
  area.max = vec2{offset.x + tilesX * colliderSize.x, offset.y + tilesY * colliderSize.y + kHeadroom};
  return true;
}

bool InSolidTile(vec2 point) {
  using namespace TilemapManager;
  if (colliderSize.x <= 0.0f || colliderSize.y <= 0.0f) return false;
  return IsSolid(static_cast<int>(std::floor((point.x - offset.x) / colliderSize.x)),
                 static_cast<int>(std::floor((point.y - offset.y) / colliderSize.y)));
}

Box BoxOf(GameObject* object) {
  if (auto* box = dynamic_cast<AABBCollider*>(object->collider)) return {box->worldMin, box->worldMax};
  const vec2 p = object->transform.globalPosition, s = object->transform.globalScale;
  const vec2 half{std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f};
  return {p - half, p + half};
}

bool Near(const Box& a, vec2 point, float margin) {
  return point.x >= a.min.x - margin && point.x <= a.max.x + margin && point.y >= a.min.y - margin &&
         point.y <= a.max.y + margin;
}

// Anything that may hurt the body or the mask, near either of them.
bool DamageSourceNear(vec2 body, vec2 mask) {
  static const char* const kHurts[] = {"Enemy", "EnemyAttack", "Hazard", "Poison", "EnemyBullet", "Bullet",
                                       "Rock", "Boss", "BossHitZone", "Forward Swing Hit Zone", "Core"};
  for (const char* name : kHurts) {
    auto found = objectsByTag.find(Tag(name));
    if (found == objectsByTag.end()) continue;
    for (GameObject* object : found->second) {
      if (!object || !object->isActive) continue;
      const Box box = BoxOf(object);
      if (Near(box, body, kTouchMargin + 40.0f) || Near(box, mask, kTouchMargin)) return true;
    }
  }
  return false;
}

// Hazards and enemies a death can be had on.
std::vector<GameObject*> DeathPlaces() {
  std::vector<GameObject*> places;
  for (const char* name : {"Hazard", "Enemy", "Poison"}) {
    auto found = objectsByTag.find(Tag(name));
    if (found == objectsByTag.end()) continue;
    for (GameObject* object : found->second)
      if (object && object->isActive && object->collider) places.push_back(object);
  }
  return places;
}

class Session {
 public:
  explicit Session(const Run& run) : run_(run), random_(run.seed) {}

  void EveryFrame();
  Report report;

 private:
  void Fault(const std::string& kind, const std::string& what);
  float Seconds() const { return (gamerun::frame - kFirstFrame) * kMsPerFrame / 1000.0f; }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  float UniformF(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  void PressKey(SDL_Keycode key, uint8_t vk, int frames);
  void ReleaseDueKeys(bool all);
  void ChooseKeys();
  void MovePointer(Player* player);
  void ChoosePointerGoal(Player* player);
  void MaybeClick();
  void MaybeDie(Player* player);
  void MaybeWalkOffAnEdge(Player* player);
  void Check(Player* player, Mask* mask);
  void CheckKeysArrived();
  void CheckRespawnProbe(Player* player, Mask* mask);

  Run run_;
  std::mt19937 random_;
  std::vector<HeldKey> held_;
  std::vector<std::pair<uint8_t, int>> awaitingKeys_;  // (vk, frame it may act in) to be seen down
  std::map<uint8_t, int> releasedAt_;                  // frame of each key's last release
  std::map<std::string, size_t> faultCounts_;
  vec2 pointer_{960.0f, 540.0f}, pointerGoal_{960.0f, 540.0f};
  bool pointerOnHead_ = false;
  int pointerGoalUntil_ = 0;
  float motionDebt_ = 0.0f;
  int nextKeyAt_ = 0;
  int nextClickAt_ = 0;
  int rightReleaseAt_ = -1, leftReleaseAt_ = -1;
  int nextDeathAt_ = 0;
  int nextEdgeAt_ = 0;
  int forceDeathAt_ = -1;
  int lastStrikeAt_ = -1000;
  int harnessHurtUntil_ = -1;  // health may fall without a source: the harness took it
  int outsideFor_ = 0;
  float lastPool_ = -1.0f;
  bool wasBusy_ = false;  // dead or respawning in the last frame
  int probeStart_ = -1;   // frame the respawn probe let go of the keys
  int probeFrame_ = -1;   // frame the probe's D was seen down; -2 pushed, not yet seen
  float probeX_ = 0.0f;
  bool probeLeft_ = false;  // an enemy stands against the body's right: the probe walks left
  int startScene_ = -1;
  bool ended_ = false;
};

void Session::Fault(const std::string& kind, const std::string& what) {
  std::vector<std::string>& list = kind == "key late"     ? report.lateKeys
                                   : kind == "own strike" ? report.ownStrikeHurts
                                                          : report.faults;
  if (++faultCounts_[kind] > kFaultsOfAKind) {
    if (faultCounts_[kind] == kFaultsOfAKind + 1) list.push_back("(more of " + kind + " not listed)");
    return;
  }
  char at[32];
  std::snprintf(at, sizeof at, "%.2f s: ", Seconds());
  list.push_back(std::string(at) + kind + ": " + what);
}

void Session::PressKey(SDL_Keycode key, uint8_t vk, int frames) {
  for (const HeldKey& h : held_)
    if (h.key == key) return;
  gamerun::PushKey(key, true);
  held_.push_back({key, vk, gamerun::frame + std::max(frames, 1)});
  // A press right behind its own release is the next frame's: a key changes once a frame.
  auto released = releasedAt_.find(vk);
  const bool behindItsRelease = released != releasedAt_.end() && released->second == gamerun::frame;
  awaitingKeys_.push_back({vk, gamerun::frame + (behindItsRelease ? 1 : 0)});
  ++report.keyPresses;
}

void Session::ReleaseDueKeys(bool all) {
  for (auto it = held_.begin(); it != held_.end();) {
    if (all || gamerun::frame >= it->releaseAt) {
      gamerun::PushKey(it->key, false);
      releasedAt_[it->vk] = gamerun::frame;
      awaitingKeys_.erase(std::remove_if(awaitingKeys_.begin(), awaitingKeys_.end(),
                                         [&](const auto& a) { return a.first == it->vk; }),
                          awaitingKeys_.end());
      it = held_.erase(it);
    } else {
      ++it;
    }
  }
}

void Session::ChooseKeys() {
  if (gamerun::frame < nextKeyAt_) return;
  int total = 0;
  for (const KeyChoice& k : kKeys) total += k.weight;
  int pick = Uniform(0, total - 1);
  for (const KeyChoice& k : kKeys) {
    if (pick < k.weight) {
      if (k.vk == 0x10 && std::getenv("TAMSEL_PLAY_NO_SHIFT")) break;
      PressKey(k.key, k.vk, Uniform(100, 600) / static_cast<int>(kMsPerFrame));
      break;
    }
    pick -= k.weight;
  }
  // Often the next key comes while this one is still down (walk and jump together).
  nextKeyAt_ = gamerun::frame + Uniform(0, 450) / static_cast<int>(kMsPerFrame) + 1;
}

void Session::ChoosePointerGoal(Player* player) {
  if (gamerun::frame < pointerGoalUntil_) return;
  pointerGoalUntil_ = gamerun::frame + Uniform(300, 1500) / static_cast<int>(kMsPerFrame);
  pointerOnHead_ = false;
  const int kind = Uniform(0, 9);
  if (kind < 3 && player) {
    pointerOnHead_ = true;  // toward the own head, to put the mask back on
  } else if (kind < 6 && player) {
    const vec2 body = player->transform->globalPosition;
    const SDL_Point p = gamerun::ScreenOfWorldNow(body.x + UniformF(-300.0f, 300.0f), body.y + UniformF(-150.0f, 250.0f));
    pointerGoal_ = {static_cast<float>(p.x), static_cast<float>(p.y)};
  } else {
    pointerGoal_ = {UniformF(0.0f, 1919.0f), UniformF(0.0f, 1079.0f)};
  }
}

void Session::MovePointer(Player* player) {
  ChoosePointerGoal(player);
  if (pointerOnHead_) {
    if (GameObject* head = Object("Head")) {
      const SDL_Point p = gamerun::ScreenOfWorldNow(head->transform.globalPosition.x, head->transform.globalPosition.y);
      pointerGoal_ = {static_cast<float>(p.x), static_cast<float>(p.y)};
    }
  }
  motionDebt_ += kMsPerFrame;
  const float interval = MotionInterval();
  while (motionDebt_ >= interval) {
    motionDebt_ -= interval;
    // A hand eases toward its goal, with a little tremor.
    pointer_.x += (pointerGoal_.x - pointer_.x) * 0.12f + UniformF(-1.5f, 1.5f);
    pointer_.y += (pointerGoal_.y - pointer_.y) * 0.12f + UniformF(-1.5f, 1.5f);
    pointer_.x = std::clamp(pointer_.x, 0.0f, 1919.0f);
    pointer_.y = std::clamp(pointer_.y, 0.0f, 1079.0f);
    gamerun::PushMouse(static_cast<int>(pointer_.x), static_cast<int>(pointer_.y), false, false);
  }
}

void Session::MaybeClick() {
  const int x = static_cast<int>(pointer_.x), y = static_cast<int>(pointer_.y);
  if (leftReleaseAt_ >= 0 && gamerun::frame >= leftReleaseAt_) {
    gamerun::PushMouse(x, y, false, true, SDL_BUTTON_LEFT);
    leftReleaseAt_ = -1;
  }
  if (rightReleaseAt_ >= 0 && gamerun::frame >= rightReleaseAt_) {
    gamerun::PushMouse(x, y, false, true, SDL_BUTTON_RIGHT);
    rightReleaseAt_ = -1;
  }
  if (gamerun::frame < nextClickAt_) return;
  nextClickAt_ = gamerun::frame + Uniform(200, 1800) / static_cast<int>(kMsPerFrame);
  const int kind = Uniform(0, 9);
  if (kind < 5 && leftReleaseAt_ < 0) {
    gamerun::PushMouse(x, y, true, false, SDL_BUTTON_LEFT);
    leftReleaseAt_ = gamerun::frame + Uniform(80, 500) / static_cast<int>(kMsPerFrame) + 1;
  } else if (kind < 8 && rightReleaseAt_ < 0) {
    gamerun::PushMouse(x, y, true, false, SDL_BUTTON_RIGHT);
    rightReleaseAt_ = gamerun::frame + Uniform(150, 900) / static_cast<int>(kMsPerFrame) + 1;
  } else {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = gamerun::MainWindowId();
    wheel.wheel.y = Uniform(0, 1) ? 1 : -1;
    SDL_PushEvent(&wheel);
  }
}

void Session::MaybeDie(Player* player) {
  if (forceDeathAt_ >= 0 && gamerun::frame >= forceDeathAt_) {
    // The place did not kill (an enemy turned away, a hazard between hits): the harness does.
    forceDeathAt_ = -1;
    if (!player->dead_ && !player->respawning_ && !player->frozen_) {
      harnessHurtUntil_ = gamerun::frame + 30;
      player->TakeDirectDamage(player->HitPointsOfPool());
    }
  }
  // A body held by a dialogue or a pickup walks onto no hazard.
  if (gamerun::frame < nextDeathAt_ || player->dead_ || player->respawning_ || player->frozen_) return;
  nextDeathAt_ = gamerun::frame + Uniform(9000, 18000) / static_cast<int>(kMsPerFrame);
  if (std::getenv("TAMSEL_PLAY_TRACE")) std::fprintf(stderr, "%.2f s: death at a hazard, pool %.1f\n", Seconds(), player->HitPointsOfPool());
  harnessHurtUntil_ = gamerun::frame + 1500 / static_cast<int>(kMsPerFrame);
  // One touch of the place takes what is left of the pool.
  player->damageTaken_ = std::max(player->damageTaken_, player->HitPointsOfPool() + player->damageTaken_ - 1.0f);
  const std::vector<GameObject*> places = DeathPlaces();
  if (places.empty()) {
    player->TakeDirectDamage(player->HitPointsOfPool());
    return;
  }
  forceDeathAt_ = gamerun::frame + 1000 / static_cast<int>(kMsPerFrame);
  GameObject* place = places[Uniform(0, static_cast<int>(places.size()) - 1)];
  const Box box = BoxOf(place);
  player->transform->SetPosition(vec2{(box.min.x + box.max.x) * 0.5f, box.max.y + 10.0f});
  if (player->rigidBody_) player->rigidBody_->velocity = {0.0f, 0.0f};
}

void Session::MaybeWalkOffAnEdge(Player* player) {
  if (gamerun::frame < nextEdgeAt_ || player->dead_ || player->respawning_ || player->frozen_) return;
  nextEdgeAt_ = gamerun::frame + Uniform(12000, 20000) / static_cast<int>(kMsPerFrame);
  Box box;
  if (!LevelArea(box)) return;
  // The far left or right of the level, and a long walk on toward the edge.
  const bool left = Uniform(0, 1) == 0;
  const vec2 p = player->transform->globalPosition;
  player->transform->SetPosition(vec2{left ? box.min.x + 90.0f : box.max.x - 90.0f, p.y + 40.0f});
  ReleaseDueKeys(true);
  PressKey(left ? SDLK_a : SDLK_d, left ? 'A' : 'D', 1500 / static_cast<int>(kMsPerFrame));
  nextKeyAt_ = gamerun::frame + 1500 / static_cast<int>(kMsPerFrame);
}

// What the game's last step read (a read of the platform's state would take the latched
// changes from the game).
bool DownForTheGame(uint8_t vk) { return Input::IsDown(currentKeys, vk); }

void Session::CheckKeysArrived() {
  if (DownForTheGame(0x10)) lastStrikeAt_ = gamerun::frame;  // Shift down: the body strikes
  for (auto it = awaitingKeys_.begin(); it != awaitingKeys_.end();) {
    if (DownForTheGame(it->first)) {
      it = awaitingKeys_.erase(it);
    } else if (gamerun::frame - it->second >= 1) {
      // Its frame's steps should have seen it down.
      Fault("key late", "key " + std::to_string(it->first) + " pushed a frame ago is not down");
      it = awaitingKeys_.erase(it);
    } else {
      ++it;
    }
  }
}

// Whether an enemy's body stands against the body's right side: the body cannot walk through it,
// as a player sees (a brute that followed the body to a checkpoint waits there after its respawn).
bool EnemyAgainstTheRight(Player* player) {
  constexpr float kAgainst = 24.0f;  // the walker's faced collider reaches past its box
  const Box body = BoxOf(player->owner);
  auto found = objectsByTag.find(Tag("Enemy"));
  if (found == objectsByTag.end()) return false;
  for (GameObject* object : found->second) {
    if (!object || !object->isActive || !object->collider) continue;
    const Box box = BoxOf(object);
    const bool level = box.max.y > body.min.y && box.min.y < body.max.y;
    if (level && box.min.x >= body.min.x && box.min.x <= body.max.x + kAgainst) return true;
  }
  return false;
}

// The colliders the body's box touches or nearly touches, for a fault's line.
std::string ThingsBeside(Player* player) {
  const Box body = BoxOf(player->owner);
  char own[64];
  std::snprintf(own, sizeof own, ", body x %.1f to %.1f", body.min.x, body.max.x);
  std::string names = own;
  for (auto& [tag, objects] : objectsByTag)
    for (GameObject* object : objects) {
      if (!object || !object->isActive || !object->collider || object == player->owner) continue;
      const Box box = BoxOf(object);
      if (box.max.x < body.min.x - 40.0f || box.min.x > body.max.x + 40.0f || box.max.y < body.min.y - 8.0f ||
          box.min.y > body.max.y + 8.0f)
        continue;
      char at[96];
      std::snprintf(at, sizeof at, " x %.1f to %.1f", box.min.x, box.max.x);
      names += ", beside " + object->name + at;
    }
  return names;
}

void Session::CheckRespawnProbe(Player* player, Mask* mask) {
  const bool busy = player->dead_ || player->respawning_;
  if (wasBusy_ && !busy && probeFrame_ < 0 && probeStart_ < 0) {
    ++report.respawns;
    // Back: let go of everything, then hold D, as a player does at once.
    ReleaseDueKeys(true);
    probeStart_ = gamerun::frame;
  } else if (probeStart_ >= 0 && probeFrame_ == -1) {
    bool anyDown = false;
    for (const KeyChoice& k : kKeys) anyDown |= DownForTheGame(k.vk);
    // The releases reach the game first.
    if (!anyDown || gamerun::frame - probeStart_ > 15) {
      probeLeft_ = EnemyAgainstTheRight(player);
      PressKey(probeLeft_ ? SDLK_a : SDLK_d, probeLeft_ ? 'A' : 'D', 12);
      nextKeyAt_ = gamerun::frame + 13;
      probeFrame_ = -2;  // pressed, not seen down yet
      probeX_ = player->transform->globalPosition.x;
    }
  } else if (probeFrame_ == -2 && DownForTheGame(probeLeft_ ? 'A' : 'D')) {
    probeFrame_ = gamerun::frame;  // D down: the frame's steps walk
    probeX_ = player->transform->globalPosition.x;
  } else if (probeFrame_ >= 0 && gamerun::frame - probeFrame_ == 1) {
    // D was down for this frame's two steps.
    const float moved = (player->transform->globalPosition.x - probeX_) * (probeLeft_ ? -1.0f : 1.0f);
    // A body that glided on into an enemy after the push is held by it, not frozen.
    const bool heldByAnEnemy = !probeLeft_ && EnemyAgainstTheRight(player);
    if (moved <= 0.0f && !player->dead_ && !player->respawning_ && !heldByAnEnemy) {
      Fault("frozen after respawn", std::string(probeLeft_ ? "held A" : "held D") +
                                        " for two steps, body moved " + std::to_string(moved) +
                                        " (locked " + std::to_string(player->movementLocked) + ", controlled " +
                                        std::to_string(player->controlled_) + ", frozen " +
                                        std::to_string(player->frozen_) + ", area " +
                                        std::to_string(activeTriggeredArea != nullptr) + ", mask " +
                                        std::to_string(mask ? mask->transform->globalPosition.x - probeX_ : 0.0f) +
                                        " from the body" + ThingsBeside(player) + ")");
    }
    probeFrame_ = -1;
    probeStart_ = -1;
  }
  if (probeFrame_ == -2 && probeStart_ >= 0 && gamerun::frame - probeStart_ > 60) {
    Fault("key late", "D of the respawn probe not down two seconds after its push");
    probeFrame_ = -1;
    probeStart_ = -1;
  }
  if (player->dead_ && !wasBusy_) {
    ++report.deaths;
    forceDeathAt_ = -1;
  }
  wasBusy_ = busy;
}

void Session::Check(Player* player, Mask* mask) {
  CheckKeysArrived();
  Box box;
  const bool bounded = LevelArea(box);
  const vec2 body = player->transform->globalPosition;
  const vec2 maskAt = mask && mask->transform ? mask->transform->globalPosition : body;
  if (bounded) {
    const bool outside = body.x < box.min.x - 1.0f || body.x > box.max.x + 1.0f ||
                         body.y < box.min.y - kFallDepth - 2.0f;
    outsideFor_ = outside && !player->respawning_ ? outsideFor_ + 1 : 0;
    if (outsideFor_ == kOutsideFrames) {
      Fault("out of the level", "body at (" + std::to_string(body.x) + ", " + std::to_string(body.y) +
                                    ") outside for 2 s");
    }
    const bool maskOutside = maskAt.x < box.min.x - 1.0f || maskAt.x > box.max.x + 1.0f ||
                             maskAt.y < box.min.y - 1.0f || maskAt.y > box.max.y + 1.0f;
    // A mask carried by something (the boss holds it in its fight) goes where its carrier goes.
    const Transform* carrier = mask ? mask->transform->parent : nullptr;
    const bool flying = carrier == nullptr || carrier->parent == nullptr;
    if (mask && !mask->merged_ && flying && (maskOutside || InSolidTile(maskAt))) {
      Fault(maskOutside ? "mask out of the level" : "mask in a wall",
            "mask at (" + std::to_string(maskAt.x) + ", " + std::to_string(maskAt.y) + "), box (" +
                std::to_string(box.min.x) + ", " + std::to_string(box.min.y) + ") to (" + std::to_string(box.max.x) +
                ", " + std::to_string(box.max.y) + ")" + (mask->frozen_ ? ", frozen" : "") + (mask->dead_ ? ", dead" : ""));
    }
  }
  const float pool = player->HitPointsOfPool();
  if (lastPool_ >= 0.0f && pool < lastPool_ - 0.001f && gamerun::frame > harnessHurtUntil_ &&
      !DamageSourceNear(body, maskAt)) {
    const bool ownStrike = gamerun::frame - lastStrikeAt_ <= 20 && player->currentForm_ == FormOffence;
    Fault(ownStrike ? "own strike" : "hurt by nothing", "health " + std::to_string(lastPool_) + " -> " + std::to_string(pool) + " at (" +
                                 std::to_string(body.x) + ", " + std::to_string(body.y) + "), mask (" +
                                 std::to_string(maskAt.x) + ", " + std::to_string(maskAt.y) + ")" +
                                 (mask && mask->merged_ ? " worn" : " free"));
  }
  if (lastPool_ >= 0.0f && pool < lastPool_ - 0.001f && std::getenv("TAMSEL_PLAY_TRACE")) {
    for (auto& [tag, objects] : objectsByTag)
      for (GameObject* object : objects)
        if (object && object->isActive && (Near(BoxOf(object), body, 150.0f) || Near(BoxOf(object), maskAt, 150.0f)))
          std::fprintf(stderr, "  near the hurt: %s (%s)\n", object->name.c_str(), tag.name.c_str());
  }
  lastPool_ = pool;
  CheckRespawnProbe(player, mask);
}

void Session::EveryFrame() {
  const int f = gamerun::frame;
  if (ended_ || f < kFirstFrame) return;
  report.frames = f - kFirstFrame;
  if (startScene_ < 0) startScene_ = currentSceneIndex;
  if (currentSceneIndex != startScene_ || Seconds() >= run_.seconds) {
    report.reachedEnd = Seconds() >= run_.seconds && currentSceneIndex == startScene_;
    ReleaseDueKeys(true);
    gamerun::PushQuit();
    ended_ = true;
    return;
  }
  Player* player = Part<Player>("Player");
  Mask* mask = Part<Mask>("Mask");
  if (!player || !player->transform) return;  // a level without a body: only the clock runs
  if (nextDeathAt_ == 0) {
    nextDeathAt_ = f + Uniform(4000, 12000) / static_cast<int>(kMsPerFrame);
    nextEdgeAt_ = f + Uniform(6000, 16000) / static_cast<int>(kMsPerFrame);
  }
  Check(player, mask);
  if (std::getenv("TAMSEL_PLAY_TRACE") && f % 15 == 0) {
    std::fprintf(stderr, "%.2f s: at (%.0f, %.0f) dead %d respawning %d locked %d frozen %d controlled %d anim %d probe %d\n",
                 Seconds(), player->transform->globalPosition.x, player->transform->globalPosition.y, player->dead_,
                 player->respawning_, player->movementLocked, player->frozen_, player->controlled_, player->animState_,
                 probeFrame_);
    if (mask) std::fprintf(stderr, "  mask at (%.0f, %.0f) merged %d frozen %d dead %d, camera at (%.0f, %.0f)\n",
                           mask->transform->globalPosition.x, mask->transform->globalPosition.y, mask->merged_,
                           mask->frozen_, mask->dead_, -Camera::position.x, -Camera::position.y);
  }
  ReleaseDueKeys(false);
  if (probeStart_ < 0) {
    MaybeDie(player);
    MaybeWalkOffAnEdge(player);
    ChooseKeys();
  }
  MaybeClick();
  MovePointer(player);
}

}  // namespace

Report Play(const Run& run) {
  gamerun::msPerFrame = kMsPerFrame;
  gamerun::LoadSceneAt(run.sceneIndex);
  Session session(run);
  gamerun::everyFrame = [&session] { session.EveryFrame(); };
  const int code = gamerun::Run();
  gamerun::everyFrame = nullptr;
  if (code != 0) session.report.faults.push_back("the program ended with code " + std::to_string(code));
  return session.report;
}

float SecondsFromEnvironment(float fallback) {
  const char* text = std::getenv("TAMSEL_PLAY_SECONDS");
  const float value = text ? std::strtof(text, nullptr) : 0.0f;
  return std::isfinite(value) && value > 0.0f ? value : fallback;
}

int SeedsFromEnvironment(int fallback) {
  const char* text = std::getenv("TAMSEL_PLAY_SEEDS");
  const long value = text ? std::strtol(text, nullptr, 10) : 0;
  return value > 0 && value < 10000 ? static_cast<int>(value) : fallback;
}

}  // namespace playharness
