/*
 * Flies a shell that drops smoke puffs at set distances and ends at its range or on contact.
 * OnInit prepares the puffs, Launch hides those of the previous flight and starts again at the
 * first, and Update places them in order as distance adds up. smokes_ and nextPuffIndex_ tie these
 * together: puffs below the index belong to the current or last flight. OnCollide deals damage,
 * shows the explosion and frees the shell for another shot.
 */
#include "gamefiles/combat/flowerturretbullet.h"

#include "components/animator.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/combat/smoketrail.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "system/programstate.h"
#include "components/soundplayer.h"

namespace {
// Puffs a single shell may own; a larger count in a file is taken as this many.
constexpr unsigned int kMaxSmokes = 256;
}

std::string FlowerTurretBullet::Serialize() { return std::string(TypeName) + "\n" + BulletFields() + WriteFieldsOf(*this); }

bool FlowerTurretBullet::Deserialize(std::istream& stream) {
  const bool ok = ReadBulletFields(stream) && ReadFieldsOf(stream, *this);
  if (maxNumOfSmokes_ > kMaxSmokes) maxNumOfSmokes_ = kMaxSmokes;
  Register();
  return ok;
}

// The lines after the bullet's own.
void FlowerTurretBullet::Fields(FieldVisitor& v) {
  v.Field("Smoke Trail Prefab", smokeTrailPrefab_, {.kind = kInspectTextBox});
  v.Field("Max Num of Smokes", maxNumOfSmokes_);
  v.Field("Dist Between Smoke", distBetweenSmoke_);
}

Component* FlowerTurretBullet::Clone() {
  FlowerTurretBullet* copy = new FlowerTurretBullet(*this);
  copy->smokes_.clear();  // each shell makes its own puffs
  copy->RegisterCopy();
  return copy;
}

void FlowerTurretBullet::PlaySound(int index) {
  if (soundPlayer_ != nullptr) soundPlayer_->Play(index);
}

void FlowerTurretBullet::OnInit() {
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  smokes_.clear();
  GameObject* templateObject = smokeTrailPrefab_ != nullptr ? smokeTrailPrefab_->root : nullptr;
  if (templateObject == nullptr) return;
  for (unsigned int i = 0; i < maxNumOfSmokes_; ++i) {
    GameObject* puff = GameObject::Instantiate(templateObject);
    // Puffs hang from the scene's root, not from the shell, so they stay behind while it flies on.
    if (currentScene != nullptr && currentScene->rootTransform != nullptr) {
      currentScene->rootTransform->AddChild(puff);
    }
    puff->Init();
    SmokeTrail* smoke = puff->GetComponent<SmokeTrail>();
    if (smoke == nullptr) {
      // Without its SmokeTrail the copy would never hide itself again.
      puff->SetActive(false, true);
      continue;
    }
    smokes_.push_back(smoke);
  }
}

void FlowerTurretBullet::Launch(Transform* shooter, vec2 target, float damageMultiplier) {
  if (shooter == nullptr) return;
  // The world matrix's translation includes the rotation of the shooter's parents.
  const vec2 from{shooter->worldMatrix.m[0][2], shooter->worldMatrix.m[1][2]};
  PrepareLaunch(shooter, from, target, damageMultiplier, false);
  // Must run before nextPuffIndex_ is reset below: with 3 puffs used, elements 0 to 2 are hidden
  // and the rest were not shown.
  for (unsigned int i = 0; i < nextPuffIndex_ && i < smokes_.size(); ++i) {
    smokes_[i]->owner->SetActive(false, true);
  }
  owner->SetActive(true, true);
  distanceSinceLastPuff_ = 0.0f;
  nextPuffIndex_ = 0;
  PlaySound(0);
}

void FlowerTurretBullet::Update() {
  const vec2 positionBefore = transform->globalPosition;
  const float step = fixedDeltaTime * speed_;
  distanceTravelled_ += step;
  distanceSinceLastPuff_ += step;
  // Reaching the range exactly ends the flight; the rest of this step still runs and can leave one
  // last puff.
  if (range_ != -1.0f && range_ <= distanceTravelled_) Deactivate();
  // With a step of 12 and a spacing of 50, the counter reads 60 on the fifth step, a puff appears
  // and the surplus 10 is dropped. smokes_ can be shorter than the maximum when copies lacked a
  // SmokeTrail, hence both bounds.
  if (distanceSinceLastPuff_ >= distBetweenSmoke_ && nextPuffIndex_ < maxNumOfSmokes_ &&
      nextPuffIndex_ < smokes_.size()) {
    GameObject* puff = smokes_[nextPuffIndex_]->owner;
    puff->SetActive(true, true);
    puff->transform.SetPosition(positionBefore);
    // SmokeTrail::Update hides a puff whose animation is not playing, so it has to be restarted
    // with each use.
    if (Animator* animator = puff->GetComponent<Animator>()) animator->Play();
    ++nextPuffIndex_;
    distanceSinceLastPuff_ = 0.0f;
  }
}

void FlowerTurretBullet::OnCollide(CollisionInfo& info) {
  if (info.other == nullptr || !owner->isActive) return;
  GameObject* other = info.other->owner;
  // A shield takes no damage here but still sets off the explosion below, as does an object
  // without a Character.
  if (other != nullptr && other->name != "MaskShield") {
    if (Character* character = FindHitCharacter(other)) {
      if (other->name == "Mask") {
        Mask* mask = other->GetComponent<Mask>();
        if (mask != nullptr && mask->merged_) return;  // passes the merged mask silently
      }
      character->TakeDamage(damageDealt_, nullptr, true);
      Deactivate();
    }
  }
  VfxPlayerManager::PlayAt("CannonExplodeEffect", transform->globalPosition, 0);
  PlaySound(1);
  Deactivate();
}

void FlowerTurretBullet::DrawInspector() {
  Bullet::DrawInspector();
  if (InspectFieldsOf(*this)) OnInspectorChanged();
}
