/*
 * Tests the game's objects against the solid tiles and turns each hit into its consequence.
 * ResolveCollisions takes characters first, then the mask, then bullets, all with the fixed time
 * step. The hit flags that come back decide what follows: a hit below lands a character, while any
 * hit ends a bullet. The boss and patrolling enemies are also probed for what lies ahead, after
 * their own collision.
 */
#include "gamefiles/tilerules.h"

#include "components/environment/tilecollisions.h"
#include "components/environment/tilepass.h"
#include "components/soundplayer.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/boss/bossrock.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/enemypatrolstate.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/platformercharacter.h"
#include "gamefiles/combat/bullet.h"
#include "gamefiles/combat/flowerturretbullet.h"
#include "gamefiles/combat/maskoffencebullet.h"
#include "gamefiles/combat/playeroffencebullet.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "system/programstate.h"

namespace TilemapManager {
namespace {

constexpr int kLandState = 4;
// Landing counts only after more than this many seconds in the air: 0.3 calls OnLanded, 0.01 just
// resets the timer.
constexpr float kLandingHookAirTime = 0.02f;

// Nothing leaves BulletList here, so the loop over it keeps its indices and skips the object by
// its isActive flag.
void SwitchOff(GameObject* object) {
  object->isActive = false;
  object->isActiveSelf = false;
  for (Transform* child : object->transform.children)
    if (child->owner) child->owner->SetActive(false, false);
}

void LandOnTiles(PlatformerCharacter* character) {
  character->state_ = kLandState;
  character->grounded_ = true;
  // The air time must be read before the reset below, or the hook would not run.
  if (character->airborneTime_ > kLandingHookAirTime) character->OnLanded();
  character->airborneTime_ = 0.0f;
}

void ResolveCharacters(float dt) {
  // By index: a landing hook may add or remove characters.
  for (size_t i = 0; i < PlatformerCharacterList.size(); ++i) {
    PlatformerCharacter* character = PlatformerCharacterList[i];
    GameObject* object = character->owner;
    if (!object || !object->isActive) continue;
    const int flags = ResolveTileCollision(object, dt, character->collider_);
    if (flags & kTileHitBelow) LandOnTiles(character);
    if (object->name == "Boss") {
      if (Boss* boss = object->GetComponent<Boss>()) boss->tileContacts_ = ProbeAhead(object);
    }
    // "FacedEnemy" and "FacelessEnemy" turn at ledges and walls through their patrol state.
    if (object->name == "FacedEnemy" || object->name == "FacelessEnemy") {
      // The null test on patrolState_ keeps a null current state from matching it. The cast needs
      // patrolState_ to hold an EnemyPatrolState.
      BasicEnemy* enemy = object->GetComponent<BasicEnemy>();
      if (enemy && enemy->patrolState_ && enemy->currentState_ == enemy->patrolState_ &&
          ProbeAhead(object) != 0)
        static_cast<EnemyPatrolState*>(enemy->patrolState_)->TurnAround();
    }
  }
}

// The first matching component decides: turret bullets burst with a sound if they have a player
// for it, player and mask bullets vanish without an effect.
void EndBulletOnTile(GameObject* object) {
  const vec2 at = object->transform.globalPosition;
  if (object->GetComponent<FlowerTurretBullet>()) {
    VfxPlayerManager::PlayAt("CannonExplodeEffect", at, 0);
    if (SoundPlayer* sound = object->GetComponent<SoundPlayer>()) sound->Play(1);
    SwitchOff(object);
  } else if (object->GetComponent<PlayerOffenceBullet>() || object->GetComponent<MaskOffenceBullet>()) {
    SwitchOff(object);
  } else if (BossRock* rock = object->GetComponent<BossRock>()) {
    rock->Break();  // a rock breaks where it lands and stays active
  } else {
    VfxPlayerManager::PlayAt("UtilityBulletEffect", at, 0);
    SwitchOff(object);
  }
}

void ResolveBullets(float dt) {
  for (size_t i = 0; i < BulletList.size(); ++i) {
    GameObject* object = BulletList[i]->owner;
    if (!object || !object->isActive) continue;
    if (ResolveTileCollision(object, dt, object->GetComponent<Collider>()) != 0)
      EndBulletOnTile(object);
  }
}

}  // namespace

int ProbeAhead(GameObject* object) {
  Character* character = object ? object->GetComponent<Character>() : nullptr;
  if (!character) return 0;
  // A missing collider or one that is not a box gives null, so the object's own box is tried next.
  AABBCollider* box = dynamic_cast<AABBCollider*>(character->collider_);
  if (!box) box = object->GetComponent<AABBCollider>();
  if (!box) return 0;
  return ProbeAheadBox(box->worldMin, box->worldMax, character->facing_);
}

void ResolveCollisions() {
  const float dt = fixedDeltaTime;
  ResolveCharacters(dt);
  if (Mask::instance && Mask::instance->owner) {
    GameObject* mask = Mask::instance->owner;
    ResolveTileCollision(mask, dt, mask->GetComponent<Collider>());
  }
  ResolveBullets(dt);
}

}  // namespace TilemapManager
