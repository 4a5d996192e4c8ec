#include "gamefiles/levelobjects/checkpoint.h"

#include "components/animator.h"
#include "gamefiles/boss/boss.h"
#include "gamefiles/characters/enemyreturn.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/collider.h"
#include "system/errorlog.h"

std::string Checkpoint::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool Checkpoint::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void Checkpoint::Fields(FieldVisitor& v) {
  v.Field("Start Activated", activated_);
  v.Field("Respawn Offset", respawnOffset_);
  v.Field("Float speed", floatSpeed_);
  v.Field("Float distance", floatDistance_);
  v.Field("Fixed Respawn Pos", fixedRespawnPos_);
  v.Field("Player Pos", playerPos_, {.shownWhen = &fixedRespawnPos_});
  v.Field("Mask Pos", maskPos_, {.shownWhen = &fixedRespawnPos_});
}

Component* Checkpoint::Clone() { return new Checkpoint(*this); }

void Checkpoint::OnInit() {
  GameObject* playerObject = GameObject::Find("Player");
  if (playerObject) player = playerObject->GetComponent<Player>();
  LogCriticalError(player != nullptr, "Checkpoint::OnInit failed! player is nullptr", "player",
                   "gamefiles\\checkpoint");
  GameObject* maskObject = GameObject::Find("Mask");
  if (maskObject) mask = maskObject->GetComponent<Mask>();
  LogCriticalError(mask != nullptr, "Checkpoint::OnInit failed! mask is nullptr", "mask", "gamefiles\\checkpoint");
  if (GameObject* bossObject = GameObject::FindWithTag("Boss")) {
    if (Boss* found = bossObject->GetComponent<Boss>()) boss = found;
  }
  // A level without the objects keeps the statics of a previous level; their objects are gone.
  if (!fixedRespawnPos_ && playerObject && maskObject) {
    playerRespawnPos = playerObject->transform.globalPosition;
    maskRespawnPos = maskObject->transform.globalPosition;
    maskBesideBody = maskRespawnPos - playerRespawnPos;
  }
  handled_ = false;
  animator_ = owner->GetComponent<Animator>();
  MeetTheWornBodyToo();
}

void Checkpoint::MeetTheWornBodyToo() {
  Collider* collider = owner->collider;
  if (collider == nullptr) return;
  const Tag worn(kWornBodyTag);
  for (const Tag& tag : collider->tags)
    if (tag.name == worn.name) return;
  collider->tags.push_back(worn);
  collider->OnInit();  // counts the tags again and registers the new pair
}

void Checkpoint::Update() {
  owner->AddDebugInfo("Activated: ", activated_);
  owner->AddDebugInfo("Mask respawn pos: ", maskRespawnPos);
  owner->AddDebugInfo("Player respawn pos: ", playerRespawnPos);
}

void Checkpoint::OnCollide(CollisionInfo& info) {
  GameObject* other = info.other ? info.other->owner : nullptr;
  if (other == nullptr || (other->name != "Player" && other->name != "FacedCollider") || player == nullptr) return;
  if (handled_) return;
  if (!activated_) {
    if (fixedRespawnPos_) {
      playerRespawnPos = playerPos_;
      maskRespawnPos = maskPos_;
    } else {
      playerRespawnPos = transform->globalPosition + respawnOffset_;
      // Beside the body as at the level's start: where the mask flew when the body touched the
      // checkpoint may be far off, and a respawn there leaves the body out of view and locked.
      maskRespawnPos = playerRespawnPos + maskBesideBody;
    }
    activated_ = true;
    if (animator_) animator_->QueueState(1);
    VfxPlayerManager::PlayAt("CheckpointEffect", transform->globalPosition, 0);
  }
  player->RestoreHealth();
  handled_ = true;
}

bool Checkpoint::MoveToRespawn() {
  if (player == nullptr) return false;
  if (mask == nullptr) return true;
  player->transform->SetPosition(playerRespawnPos);
  mask->transform->SetPosition(maskRespawnPos);
  // A cut to the body: a camera gliding back from where the body died carries the pointer's world
  // point with it, the mask flew there, and the follow held the body back as too far from it.
  Camera::SetPosition(-playerRespawnPos.x, -playerRespawnPos.y, Camera::position.z);
  player->movementLocked = false;
  player->RestoreHealth();
  EnemyReturn::AtBodyRespawn();
  if (boss != nullptr) boss->ResetFight();
  return true;
}

void Checkpoint::ClearStatics() {
  player = nullptr;
  mask = nullptr;
  boss = nullptr;
}
