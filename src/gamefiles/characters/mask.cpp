/*
 * Runs the mask the player steers: free, it flies after the pointer or the right stick; merged, it
 * hangs as a child on a body whose control it has taken over. Update moves it and counts timers,
 * OnCollide gathers merge time and door contacts, and LateUpdate reads input, settles a deferred
 * hit and seats the mask on the face. Contact flags last from one collision pass to the next
 * Update, so that order matters. Mask and player draw on one pool of hit points, and the mode data
 * is kept outside the object.
 */
#include "gamefiles/characters/mask.h"

#include <algorithm>
#include <cmath>

#include "components/animator.h"
#include "gamefiles/characters/camerafollow.h"
#include "components/childkeyframeanimator.h"
#include "components/environment/tilecollisions.h"
#include "components/particle/particleemitter.h"
#include "components/renderer.h"
#include "gamefiles/characters/triggeredarea.h"
#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/characterhooks.h"
#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/cooldowndisplay.h"
#include "gamefiles/characters/maskreticle.h"
#include "gamefiles/characters/facepoints.h"
#include "gamefiles/characters/maskshield.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "gamefiles/combat/weapon.h"
#include "objects/fieldvisitor.h"
#include "ui/bosshpui.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/objectregistry.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "physics/aabbcollider.h"
#include "physics/collider.h"
#include "physics/collisioninfo.h"
#include "physics/rigidbody2d.h"
#include "system/controller.h"
#include "system/errorlog.h"
#include "system/input.h"
#include "system/window.h"
#include "system/programstate.h"
#include "components/soundplayer.h"

namespace {

// Hits of this amount or more show the large effect, and in TakeDamage they also make the mask
// flash.
constexpr float kBigHit = 10.0f;
// Raw stick reading up to which an axis counts as at rest, tested for each axis alone: 8689 still
// gives 0, 8690 counts in full.
constexpr int kStickDead = 8689;
// Turns a raw stick reading into a velocity before movementSpeed is applied: 16000 becomes 80.
constexpr float kStickScale = 200.0f;
constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kRightButton = 2;
constexpr uint8_t kShift = 0x10;
constexpr uint8_t kControl = 0x11;
constexpr uint8_t kLeftShift = 0xA0;
constexpr float kPointerSlack = 24.0f;  // a hand resting on the head, not a pixel hunt
// How long a called mask flies home before the pointer steers it again (a wall in the way).
constexpr float kHomeCallTime = 2.0f;

Controller* Pad() { return controllers.empty() ? nullptr : &controllers[0]; }
using Input::IsPadHeld;
using Input::IsPadPressed;
using Input::IsPadReleased;
// The test for an empty list comes first, so a true result also means that controllers[0] may be
// read. FlyFree and AimInPlace rely on that.
bool PadConnected() { return !controllers.empty() && Input::IsControllerConnected(); }

bool MergeInputHeld() { return Input::IsKeyHeld(kRightButton) || IsPadHeld(ControllerInput::RightShoulder); }
bool MergeInputPressed() { return Input::IsKeyPressed(kRightButton) || IsPadPressed(ControllerInput::RightShoulder); }
bool MergeInputReleased() { return Input::IsKeyReleased(kRightButton) || IsPadReleased(ControllerInput::RightShoulder); }
bool FireHeld() { return Input::IsKeyHeld(kLeftButton) || IsPadHeld(ControllerInput::RightTrigger); }

// Switches the whole object off, not just its animation. For the transform effect this is also
// what ends the refusal of mode switches, since TransformEffectShowing asks whether the object is
// active.
void Hide(Animator* animator) {
  if (animator != nullptr) animator->owner->SetActive(false, true);
}

// Counterpart of Hide: the object has to be made active again before its animation can show.
void RestartAnimator(Animator* animator, int state) {
  if (animator == nullptr) return;
  animator->owner->SetActive(true, true);
  animator->SwitchState(state);
  animator->Play();
}

}  // namespace

// Another mask may have registered itself in its OnInit since then; its pointer must stay.
Mask::~Mask() {
  if (instance == this) instance = nullptr;
}

// ---- Text and inspector ----

std::string Mask::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

// The runtime state is reset even when the read fails, and the result of the read is handed back
// afterwards.
bool Mask::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  shieldCooldownMax_ = 1.0f;
  ResetRuntime();
  return ok;
}

void Mask::Fields(FieldVisitor& v) {
  v.Field("Time Needed To Charge", timeNeededToCharge_);
  v.Field("Charge Animator Prefab", chargeAnimatorPrefab_, {.kind = kInspectTextBox});
  v.Field("Invulnerable Time", invulnerableTime_);
  v.Field("Time Needed To Merge", timeNeededToMerge_);
  v.Field("Offence Cooldown", offenceCooldown_);
  v.Field("Utility Cooldown", utilityCooldown_);
  v.Field("God Mode Damage Multiplier", godModeDamageMultiplier_);
  v.Field("Approach Radius", approachRadius_, {.inspected = false});
  v.Field("Disable Offence", disableOffence_);
  v.Field("Disable Utility", disableUtility_);
  v.Field("Disable Defence", disableDefence_);
  v.Field("HP Lerp Speed", hpLerpSpeed_);
  v.Field("Offence Trail Clr", offenceTrailColour_);
  v.Field("Utility Trail Clr", utilityTrailColour_);
  v.Field("Defence Trail Clr", defenceTrailColour_);
}

Component* Mask::Clone() { return new Mask(*this); }

void Mask::DrawInspector() { Component::DrawInspector(); }  // not Character's "Max Hp"

// ---- Lifecycle ----

void Mask::ResetRuntime() {
  // Without an owner the component pointers keep their values; the rest of the state is still
  // reset.
  if (owner != nullptr) {
    maskBody_ = owner->GetComponent<RigidBody2D>();
    weapon_ = owner->GetComponent<Weapon>();
    maskAnimator_ = owner->GetComponent<Animator>();
  }
  // OnInit looks the keyframer up again, so it has to run after a reset before the mask can be
  // bound to a body's animation.
  headKeyframer_ = nullptr;
  merged_ = false;
  justUnmerged_ = false;
  mode_ = MaskOffence;
  chargeTime_ = 0.0f;
  maskDamage_ = 0.0f;
  invulnerableTimer_ = 0.0f;
  frozen_ = false;
  tutorialHeld_ = false;
  headReticleShown_ = false;
  mergeLocked_ = false;
  headReticleTarget_ = nullptr;
  homeCalledFor_ = 0.0f;
  doorAtSide_ = false;
  upSwitch_ = MaskSwitch::Defence;
  downSwitch_ = MaskSwitch::Utility;
  if (trail_ != nullptr) trail_->isEmitting = true;
}

void Mask::Reset() {
  ResetCharacter();
  ResetRuntime();
  userInterface_ = nullptr;
}

namespace {
// Declared ahead because OnInit hands the function to the rigid body, while its definition needs
// the segment and head helpers further down.
bool MaskBodyCollidesWith(const Collider& own, const Collider& other);
}  // namespace

// Finds the mask's partners by object name and gives player, reticle and shield a pointer back to
// this mask. Most partners may be missing and then stay null, which the methods below check; the
// collider is required.
void Mask::OnInit() {
  soundPlayer_ = owner->GetComponent<SoundPlayer>();
  if (RigidBody2D* body = owner->GetComponent<RigidBody2D>()) body->collidesWith = MaskBodyCollidesWith;
  if (GameObject* playerObject = GameObject::Find("Player")) {
    currentBody_ = homeBody_ = playerObject;
    homeBodyRigidBody_ = currentBodyRigidBody_ = playerObject->GetComponent<RigidBody2D>();
    player_ = playerObject->GetComponent<Player>();
    currentBodyControl_ = player_;
    if (player_ != nullptr) {
      player_->SetControllable(true);
      player_->mask_ = this;
    }
  }
  if (GameObject* reticleObject = GameObject::Find("MaskReticle")) {
    if (MaskReticle* reticle = reticleObject->GetComponent<MaskReticle>()) reticle->mask_ = this;
  }
  if (GameObject* shieldObject = GameObject::Find("MaskShield")) {
    if (MaskShield* shield = shieldObject->GetComponent<MaskShield>()) {
      shield->mask_ = this;
      shield_ = shield;
      shieldObject->transform.SetPosition(transform->globalPosition);
    }
  }
  if (Transform* found = transform->FindByName("Emitter")) emitter_ = found->owner->GetComponent<ParticleEmitter>();
  if (Transform* found = transform->FindByName("Trail")) trail_ = found->owner->GetComponent<ParticleEmitter>();
  instance = this;
  headKeyframer_ = owner->GetComponent<ChildKeyFrameAnimator>();

  // Works on a copy, so the prefab itself stays as loaded. The copy goes under the scene root, is
  // initialised while still active and is hidden after that.
  if (chargeAnimatorPrefab_ != nullptr && chargeAnimatorPrefab_->root != nullptr) {
    GameObject* copy = GameObject::Instantiate(chargeAnimatorPrefab_->root);
    if (currentScene != nullptr && currentScene->rootTransform != nullptr) currentScene->rootTransform->AddChild(copy);
    copy->Init();
    copy->SetActive(false, true);
    chargeAnimator_ = copy->GetComponent<Animator>();
  }

  // The third child is the merge marker. It moves to the scene root because it has to stay with a
  // body and not fly along with the mask.
  if (transform->children.size() >= 3) {
    GameObject* marker = transform->children[2]->owner;
    transform->RemoveChild(transform->children[2]);
    if (currentScene != nullptr && currentScene->rootTransform != nullptr) {
      currentScene->rootTransform->AddChild(marker);
    } else {
      marker->transform.parent = nullptr;
    }
    mergeMarker_ = marker->GetComponent<Animator>();
    if (mergeMarker_ != nullptr) mergeMarker_->SwitchState(3);
    marker->SetActive(false, true);
  }
  // Same index as above on purpose: taking the marker out moved the next child up. Of children A,
  // B, C and D, C became the marker and D now stands at index 2. The order of the children in the
  // scene therefore matters.
  if (transform->children.size() >= 3) {
    transformEffect_ = transform->children[2]->owner->GetComponent<Animator>();
    if (transformEffect_ != nullptr) {
      transformEffect_->SwitchState(1);
      Hide(transformEffect_);
    }
  }
  if (GameObject* bar = GameObject::Find("Inner Bar")) innerBar_ = bar->GetComponent<BossHPUI>();
  followLocked_ = false;

  // With offence disabled the mask starts in the first allowed mode, utility before defence. With
  // none allowed its object is switched off, until UnlockMode turns it on again.
  if (disableOffence_) {
    if (!disableUtility_) {
      mode_ = MaskUtility;
      SetWeaponType(WeaponMaskUtility);
      upSwitch_ = MaskSwitch::Offence;
      downSwitch_ = MaskSwitch::Defence;
    } else if (!disableDefence_) {
      mode_ = MaskDefence;
      SetWeaponType(WeaponNone);
      upSwitch_ = MaskSwitch::Utility;
      downSwitch_ = MaskSwitch::Defence;
    } else {
      owner->SetActive(false, true);
    }
    if (maskAnimator_ != nullptr) maskAnimator_->SwitchState(mode_);
  }
  LoadModeData();
  // Comes after LoadModeData, since that can still change mode_ and the trail has to match the
  // final mode.
  SetTrailColours(mode_ == MaskOffence ? offenceTrailColour_ : mode_ == MaskUtility ? utilityTrailColour_ : defenceTrailColour_);

  // In the tutorial the mask starts as a child of the player, frozen and held on the head. Both
  // flags stay set until LeaveTutorialHold, apart from a reset.
  if (SceneIsTutorial()) {
    frozen_ = true;
    tutorialHeld_ = true;
    GameObject* playerObj = transform->parent != nullptr ? transform->parent->owner : nullptr;
    LogCriticalError(playerObj != nullptr, "Mask is not a child of the player in the tutorial level", "playerObj", __FILE__, __LINE__);
    Player* playerComp = playerObj->GetComponent<Player>();
    LogCriticalError(playerComp != nullptr, "Mask's parent does not have a player component in the tutorial level", "playerComp", __FILE__, __LINE__);
    if (headKeyframer_ != nullptr) {
      headKeyframer_->BindAnimator(playerObj);
      headKeyframer_->currentState = playerComp->currentForm_;
    }
    if (userInterface_ != nullptr) userInterface_->SetMaskCooldown(0.0f);
  }
  if (GameObject* zoom = GameObject::Find("MaskMergeZoom")) {
    mergeZoomArea_ = zoom->GetComponent<TriggeredArea>();
    LogCriticalError(mergeZoomArea_ != nullptr, "Mask: Triggerable camera does not have TriggeredArea component", "mergeZoomArea_", __FILE__, __LINE__);
    // The camera's zoom area gets the same duration as the merge hold, so the two run over the
    // same time.
    mergeZoomArea_->duration = timeNeededToMerge_;
  }
  myCollider_ = owner->GetComponent<Collider>();
  LogCriticalError(myCollider_ != nullptr, "Mask: No collider component found", "myCollider_", __FILE__, __LINE__);
  // God mode sets the working cooldowns to 0; these copies are what SetGodMode puts back when it
  // is turned off.
  savedOffenceCooldown_ = offenceCooldown_;
  savedUtilityCooldown_ = utilityCooldown_;
}

void Mask::OnFree() {
  charged_ = false;
  dead_ = false;
  mergeHeld_ = false;
}

void Mask::OnUnload() {
  // A merged mask is a child of the body it sits on. It is taken out of that body and put back
  // under the scene root; a free mask is left where it is.
  if (!merged_ || transform->parent == nullptr) return;
  transform->parent->RemoveChild(transform);
  if (currentScene != nullptr && currentScene->rootTransform != nullptr) {
    currentScene->rootTransform->AddChild(owner);
  }
}

// ---- Helpers ----

void Mask::PlaySound(int index) {
  // The index is checked against the loaded entries, so a mask with fewer sounds stays silent
  // instead of reading past the list.
  if (soundPlayer_ != nullptr && index >= 0 && index < static_cast<int>(soundPlayer_->entries_.size())) {
    soundPlayer_->Play(index);
  }
}

int Mask::WeaponTypeOfMask() const { return weapon_ != nullptr ? weapon_->weaponType_ : WeaponNone; }

void Mask::SetWeaponType(int type) {
  if (weapon_ != nullptr) weapon_->weaponType_ = type;
}

// What is left for player and mask together: with maxHp_ 100, 30 taken by the player and 20 by the
// mask, 50 remain. Damage to either one therefore brings the end nearer for both.
float Mask::HitPointsOfPool() const {
  if (player_ == nullptr) return -maskDamage_;
  return player_->maxHp_ - player_->damageTaken_ - maskDamage_;
}

// Both ends of the trail share the colour; just the alpha differs, 0 at the start colour and the
// given value at the end colour.
void Mask::SetTrailColours(const vec4& colour) {
  if (trail_ == nullptr) return;
  trail_->startTrailColor = vec4{colour.x, colour.y, colour.z, 0.0f};
  trail_->endTrailColor = colour;
}

bool Mask::TransformEffectShowing() const {
  return transformEffect_ != nullptr && transformEffect_->owner->isActive;
}

// A switch has to wait until the last one's effect is over. Update hides the finished effect, and
// that opens the way for the next switch.
bool Mask::SwitchRefused() const { return TransformEffectShowing() || VfxPlayerManager::IsPlaying("MaskInEffect"); }

// The mask's own merge zoom does not count: if it did, HandleInput would stop reading the very
// button that is being held for the merge.
bool Mask::OtherAreaActive() const {
  return activeTriggeredArea != nullptr && activeTriggeredArea != mergeZoomArea_;
}

void Mask::Vibrate() {
  if (Controller* pad = Pad()) {
    pad->vibrationEnabled = true;
    pad->vibrationTime = 0.1;
  }
}

// Adds the hit to the bar as a share of the full pool and starts the easing: 25 damage of 100 adds
// 0.25. The check on maxHp_ also keeps the division from running on 0.
void Mask::EaseBarLeft(float damage) {
  if (innerBar_ == nullptr || player_ == nullptr || player_->maxHp_ <= 0.0f) return;
  innerBar_->fullPercentLeft_ += damage / player_->maxHp_;
  innerBar_->leftRate_ = hpLerpSpeed_;
  innerBar_->leftAnimating_ = 1.0f;
}

// For a death the bar jumps to its end: both shares become 1 and the easing is turned off, so no
// earlier hit goes on moving it.
void Mask::FillBarLeft() {
  if (innerBar_ == nullptr) return;
  innerBar_->fullPercentLeft_ = innerBar_->partialPercentLeft_ = 1.0f;
  innerBar_->leftAnimating_ = 0.0f;
}

// The names and the pools are parallel lists, so the position of "MaskReticle" in the one picks
// the pool in the other. headReticleSlot_ is the place within that pool, negative when there is
// none. The slot is kept after hiding; the test for an active object makes further calls do
// nothing.
void Mask::HideHeadReticle() {
  VfxPlayerManager* effects = VfxPlayerManager::instance;
  if (effects == nullptr || headReticleSlot_ < 0) return;
  for (size_t entry = 0; entry < effects->names_.size(); ++entry) {
    if (effects->names_[entry] != "MaskReticle" || entry >= VfxPlayerManager::objectPools.size()) continue;
    std::vector<GameObject*>& pool = VfxPlayerManager::objectPools[entry];
    if (headReticleSlot_ < static_cast<int>(pool.size()) && pool[headReticleSlot_]->isActive) {
      pool[headReticleSlot_]->SetActive(false, true);
    }
    return;
  }
}

// Besides halting the body, frozen_ makes HandleInput and OnCollide return early and keeps Update
// from steering.
void Mask::Stop() {
  if (maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
  frozen_ = true;
}

void Mask::SetDead(bool dead) {
  dead_ = dead;
  if (dead && maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
}

// Uses one timed force for each axis: direction (0.6, 0.8) with force 1000 gives 600 sideways and
// 800 upward. Both slots restart at 0 elapsed time, so a new push replaces the running one instead
// of adding to it.
void Mask::Knockback(vec2 direction, float force, float duration) {
  if (maskBody_ == nullptr) return;
  TimedForce* forces = maskBody_->forceRecord.forces;
  forces[0].active = true;
  forces[0].force = vec2{direction.x * force, 0.0f};
  forces[0].elapsed = 0.0f;
  forces[0].duration = duration;
  forces[1].active = true;
  forces[1].force = vec2{0.0f, direction.y * force};
  forces[1].elapsed = 0.0f;
  forces[1].duration = duration;
  // The mask looks along the push.
  if (force != 0.0f) aimDirection_ = vec2{direction.x * force, direction.y * force};
}

// Turning it off restores the cooldowns saved at the end of OnInit, so OnInit has to have run
// before that.
void Mask::SetGodMode(bool on) {
  godMode_ = on;
  if (on) {
    if (weapon_ != nullptr) weapon_->damageMultiplier_ = godModeDamageMultiplier_;
    offenceCooldown_ = 0.0f;
    utilityCooldown_ = 0.0f;
  } else {
    if (weapon_ != nullptr) weapon_->damageMultiplier_ = 1.0f;
    offenceCooldown_ = savedOffenceCooldown_;
    utilityCooldown_ = savedUtilityCooldown_;
  }
}

// ---- Modes ----

void Mask::RunSwitch(MaskSwitch which) {
  switch (which) {
    case MaskSwitch::Offence: SwitchToOffence(); break;
    case MaskSwitch::Utility: SwitchToUtility(); break;
    case MaskSwitch::Defence: SwitchToDefence(); break;
    case MaskSwitch::None: break;
  }
}

// Sets the whole mode at once: weapon, picture, sound, trail and the two modes the wheel leads to.
// Player forms count one above mask modes, so mode 1 belongs to form 2; the player is switched
// just when its form differs.
void Mask::ApplyMode(int mode, int weaponType, MaskSwitch up, MaskSwitch down, const vec4& colour) {
  upSwitch_ = up;
  downSwitch_ = down;
  mode_ = mode;
  SetWeaponType(weaponType);
  if (maskAnimator_ != nullptr) maskAnimator_->SwitchState(mode);
  // The restarted effect makes SwitchRefused true, so this line also sets the pause before the
  // next switch.
  RestartAnimator(transformEffect_, 0);
  PlaySound(SoundTransform);
  if (player_ != nullptr && player_->currentForm_ != mode + 1) {
    if (mode == MaskOffence) player_->SwitchToOffence();
    if (mode == MaskUtility) player_->SwitchToUtility();
    if (mode == MaskDefence) player_->SwitchToDefence();
  }
  SetTrailColours(colour);
}

void Mask::SwitchToOffence() { SwitchToMode(MaskOffence); }

void Mask::SwitchToUtility() {
  if (shield_ != nullptr && shield_->up_) shield_->Lower();
  SwitchToMode(MaskUtility);
}

void Mask::SwitchToDefence() { SwitchToMode(MaskDefence); }

bool Mask::ModeDisabled(int mode) const {
  if (mode == MaskOffence) return disableOffence_;
  if (mode == MaskUtility) return disableUtility_;
  return disableDefence_;
}

// Refused while a switch shows. A disabled mode hands the switch on to the third mode (neither
// the asked one nor the current one) when that one is allowed.
void Mask::SwitchToMode(int mode) {
  if (SwitchRefused()) return;
  if (ModeDisabled(mode)) {
    // Nothing to hand on when the current mode is the asked one or lies outside the three.
    if (mode_ == mode || mode_ < MaskOffence || mode_ > MaskDefence) return;
    // The sum of the three modes less the asked and the current one leaves the remaining one:
    // utility asked for while in offence gives defence. That mode is tested before the call, so
    // the hand-on goes one level deep and cannot circle.
    const int third = MaskOffence + MaskUtility + MaskDefence - mode - mode_;
    if (ModeDisabled(third)) return;
    if (third == MaskOffence) SwitchToOffence();
    else if (third == MaskUtility) SwitchToUtility();
    else SwitchToDefence();
    return;
  }
  if (mode_ == mode) return;
  if (mode == MaskOffence)
    ApplyMode(MaskOffence, WeaponMaskOffence, MaskSwitch::Defence, MaskSwitch::Utility, offenceTrailColour_);
  else if (mode == MaskUtility)
    ApplyMode(MaskUtility, WeaponMaskUtility, MaskSwitch::Offence, MaskSwitch::Defence, utilityTrailColour_);
  else
    ApplyMode(MaskDefence, WeaponNone, MaskSwitch::Utility, MaskSwitch::Offence, defenceTrailColour_);
}

// Offence is also switched to, while utility and defence just become selectable. An unknown mode
// returns before the sound. The object is made active because OnInit switches off a mask without
// an allowed mode.
void Mask::UnlockMode(int mode) {
  if (mode == MaskOffence) {
    disableOffence_ = false;
    SwitchToOffence();
  } else if (mode == MaskUtility) {
    disableUtility_ = false;
  } else if (mode == MaskDefence) {
    disableDefence_ = false;
  } else {
    return;
  }
  if (!owner->isActive) owner->SetActive(true, true);
  PlaySound(SoundPickup);
}

// ---- Step ----

vec2 Mask::CursorWorld() const { return AimRotation::CursorWorld(); }

// Drops the progress toward a merge completely: the next hold counts from 0. While mergeLocked_ is
// set the emitter is left as it is.
void Mask::StopMergeHold() {
  if (emitter_ != nullptr && !mergeLocked_) emitter_->isEmitting = false;
  mergeTimer_ = 0.0f;
  mergeHeld_ = false;
  Hide(chargeAnimator_);
}

void Mask::FlyFree() {
  if (maskBody_ == nullptr) return;
  // A velocity already waiting on the body is not overwritten by steering; just the facing below
  // is still updated.
  if (!maskBody_->hasPendingVelocity) {
    vec2 velocity{0.0f, 0.0f};
    if (PadConnected()) {
      const auto& stick = controllers[0].state.gamepad;
      const int x = std::abs(stick.thumbRX) > kStickDead ? stick.thumbRX : 0;
      const int y = std::abs(stick.thumbRY) > kStickDead ? stick.thumbRY : 0;
      velocity = vec2{x / kStickScale, y / kStickScale};
    } else {
      vec2 centre{}, size{};
      // A home call puts the centre of the own head in place of the pointer for as long as it
      // runs. Without a usable head the pointer goes on steering.
      const bool home = homeCalledFor_ > 0.0f && OwnHead(centre, size) != nullptr;
      const vec2 here = transform->globalPosition;
      const vec2 cursor = home ? centre : PastDoorCorner(CursorWorld(), here);
      const vec2 d{cursor.x - here.x, cursor.y - here.y};
      const float length = std::sqrt(d.x * d.x + d.y * d.y);
      if (length > approachRadius_) {
        // The approach radius is taken off the distance: 100 away with a radius of 20 gives a
        // velocity of length 80. The mask slows down as it comes nearer and stops at the radius
        // instead of shaking around the pointer.
        velocity = vec2{d.x - d.x / length * approachRadius_, d.y - d.y / length * approachRadius_};
      } else {
        aimDirection_ = d;
      }
    }
    velocity = vec2{velocity.x * maskBody_->movementSpeed.x, velocity.y * maskBody_->movementSpeed.y};
    // Holding fire in these two modes pins the mask in place, for a charged utility shot or for
    // the shield.
    if ((mode_ == MaskUtility || mode_ == MaskDefence) && FireHeld()) velocity = vec2{0.0f, 0.0f};
    maskBody_->SetVelocityXY(velocity.x, velocity.y);
    // A standing mask keeps its last aim, so a shot still has a direction when there is no
    // movement.
    if (velocity.x != 0.0f || velocity.y != 0.0f) aimDirection_ = velocity;
  }
  const vec2 scale = transform->globalScale;
  // The sign of the x scale is the facing and its amount the size, so the amount is taken first.
  // An aim with x at exactly 0 faces the negative side.
  transform->SetScale(aimDirection_.x > 0.0f ? std::fabs(scale.x) : -std::fabs(scale.x), scale.y);
}

// Bends the target so that the mask can round the end of a door it is pressed against. It applies
// when the door lies between mask and pointer; otherwise the pointer is returned as it came.
vec2 Mask::PastDoorCorner(vec2 cursor, vec2 here) const {
  const AABBCollider* box = dynamic_cast<const AABBCollider*>(myCollider_);
  if (!doorAtSide_ || box == nullptr) return cursor;
  // Left of the door, "beyond" means past its left edge; from the other side it means past its
  // right edge.
  const bool beyond = here.x < doorMin_.x ? cursor.x > doorMin_.x : cursor.x < doorMax_.x;
  if (!beyond) return cursor;
  // A door's box reaches a little past its logs: a pointer just over (or under) the drawn end
  // held the mask hanging on the corner.
  const float halfHeight = (box->worldMax.y - box->worldMin.y) * 0.5f;
  // Half the mask's height lets its box pass the end, and the extra unit keeps the two from
  // touching.
  const float clear = halfHeight + 1.0f;
  // With the door's top at 100 and a half height of 10, a pointer at 95 is raised to 111, while
  // one at 200 stays. A pointer at the middle of the door is not changed, so the door still stops
  // the mask there.
  if (cursor.y > doorMax_.y - halfHeight) cursor.y = std::max(cursor.y, doorMax_.y + clear);
  else if (cursor.y < doorMin_.y + halfHeight) cursor.y = std::min(cursor.y, doorMin_.y - clear);
  return cursor;
}

// Remembers a door for the next FlyFree. The mask must stand beside it and overlap it in height;
// resting on top or hanging below does not count, as there is no corner to get around. Update
// clears the note after use.
void Mask::NoteDoorAtSide(const CollisionInfo& info) {
  if (info.trigger || info.self != myCollider_) return;
  const AABBCollider* own = dynamic_cast<const AABBCollider*>(info.self);
  const AABBCollider* door = dynamic_cast<const AABBCollider*>(info.other);
  if (own == nullptr || door == nullptr || !info.other->owner->CompareTag("Door")) return;
  const bool besideIt = own->worldMax.x <= door->worldMin.x || own->worldMin.x >= door->worldMax.x;
  const bool alongIt = own->worldMax.y > door->worldMin.y && own->worldMin.y < door->worldMax.y;
  if (!besideIt || !alongIt) return;
  doorAtSide_ = true;
  doorMin_ = door->worldMin;
  doorMax_ = door->worldMax;
}

void Mask::AimInPlace() {
  if (PadConnected()) {
    const auto& stick = controllers[0].state.gamepad;
    const int x = std::abs(stick.thumbRX) > kStickDead ? stick.thumbRX : static_cast<int>(aimDirection_.x * kStickScale);
    const int y = std::abs(stick.thumbRY) > kStickDead ? stick.thumbRY : static_cast<int>(aimDirection_.y * kStickScale);
    aimDirection_ = vec2{static_cast<float>(x / 200), static_cast<float>(y / 200)};
  } else {
    const vec2 cursor = CursorWorld();
    const vec2 here = transform->globalPosition;
    const vec2 d{cursor.x - here.x, cursor.y - here.y};
    // With the pointer exactly on the mask there is no direction, so the last aim is kept.
    if (d.x != 0.0f || d.y != 0.0f) aimDirection_ = d;
  }
  if (maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
}

// One step of the mask. The timers and contact flags come first, then the effects that have run
// out, then the movement, and last the cooldown display. A dead or frozen mask leaves before the
// movement.
void Mask::Update() {
  const float dt = fixedDeltaTime;
  if (merged_ && maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
  if (dead_) {
    if (shield_ != nullptr) shield_->Lower();
    // The second death effect waits for the first to end, and its flag keeps it from starting
    // again in later steps.
    if (!dieEffect2Played_ && !VfxPlayerManager::IsPlaying("MaskDieEffect1")) {
      dieEffect2Played_ = true;
      VfxPlayerManager::PlayAt("MaskDieEffect2", transform->globalPosition, 0);
    }
    if (owner->renderer != nullptr) {
      vec4 colour = owner->renderer->colour_;
      // The picture fades by 0.05 a step, so from full alpha it is gone after about 20 steps.
      colour.w = std::max(0.0f, colour.w - 0.05f);
      owner->renderer->colour_ = colour;
    }
  } else {
    if (shotTimer_ > 0.0f) shotTimer_ -= dt;
    if (shieldTimer_ > 0.0f) shieldTimer_ -= dt;
    if (invulnerableTimer_ > 0.0f) invulnerableTimer_ -= dt;
    if (homeCalledFor_ > 0.0f) homeCalledFor_ -= dt;
    owner->AddDebugInfo("Controllable", !frozen_);
    // Until this point the flag blocked a new merge, so the mask cannot go straight back onto the
    // body it has just left.
    justUnmerged_ = false;
    // OnCollide has to set mergeHeld_ anew in each collision pass, because this method clears it
    // near its end. A step without contact arrives here with the flag down, and the gathered merge
    // time is lost.
    if (mergeHeld_) {
      if (MergeInputReleased() || !mergeContact_) {
        mergeTimer_ = 0.0f;
        mergeHeld_ = false;
        Hide(chargeAnimator_);
      }
      mergeContact_ = false;
    } else {
      StopMergeHold();
    }
    // A reticle shown by OnCollide outlasts one Update; at the next one it is hidden and its
    // target forgotten. If the mask still touches the head, the collision pass that follows shows
    // it again, so it disappears soon after contact ends.
    if (headReticleShown_) {
      headReticleShown_ = false;
    } else {
      HideHeadReticle();
      headReticleTarget_ = nullptr;
    }
  }
  if (mergeMarker_ != nullptr) {
    // The marker is hidden once its animation has ended. While it plays it keeps to the home body,
    // unless followLocked_ pins it.
    if (!mergeMarker_->playing) {
      mergeMarker_->SwitchState(3);
      Hide(mergeMarker_);
    } else if (!followLocked_ && homeBody_ != nullptr) {
      mergeMarker_->owner->transform.SetPosition(homeBody_->transform.globalPosition);
    }
  }
  if (transformEffect_ != nullptr && !transformEffect_->playing) {
    transformEffect_->SwitchState(1);
    Hide(transformEffect_);
  }
  if (dead_ || frozen_ || VfxPlayerManager::IsPlaying("MaskInEffect")) {
    // The note must be dropped on this way out too, or an old door would bend the first flight
    // after a freeze.
    doorAtSide_ = false;
    return;
  }
  // While another camera area is active the mask stands still and can just turn toward the pointer
  // or stick.
  if (OtherAreaActive()) {
    if (maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
    AimInPlace();
  } else if (!merged_) {
    FlyFree();
  } else {
    AimInPlace();
  }
  doorAtSide_ = false;  // the coming collision pass says afresh
  mergeHeld_ = false;
  if (userInterface_ == nullptr) return;
  float fill = 0.0f;
  if (mode_ == MaskDefence) {
    // Share of the cooldown still to run: 0.5 of 2 seconds gives 0.25. The test of the total
    // prevents a division by 0, which matters below as well, since god mode sets offenceCooldown_
    // to 0.
    fill = shieldTimer_ > 0.0f && shieldCooldownMax_ > 0.0f ? shieldTimer_ / shieldCooldownMax_ : 0.0f;
  } else {
    fill = shotTimer_ > 0.0f && offenceCooldown_ > 0.0f ? shotTimer_ / offenceCooldown_ : 0.0f;
  }
  userInterface_->SetMaskCooldown(fill);
}

// ---- Input ----

void Mask::HandleMergeZoom(bool mergeInputHeld) {
  if (mergeInputHeld && !merged_) {
    // The zoom is saved once for each hold, and not while the camera is still zooming back: a
    // value from halfway would then be taken as the normal zoom.
    if (!zoomSaved && !Camera::smoothZoomOut) {
      savedZoom = Camera::zoom;
      zoomSaved = true;
    }
    if (!Camera::smoothZoomIn && !Camera::smoothZoomOut) {
      Camera::smoothZoomIn = true;
      // A small push inward: a saved zoom of 0.5 gives a target of 0.58.
      Camera::smoothZoomTarget = savedZoom + 0.08f;
      Camera::smoothZoomRate = 0.2f;
    }
  } else if (!mergeInputHeld && zoomSaved) {
    Camera::smoothZoomIn = false;
    zoomSaved = false;
    if (!Camera::smoothZoomOut) {
      Camera::smoothZoomTarget = savedZoom;
      Camera::smoothZoomRate = 0.2f;
      Camera::smoothZoomOut = true;
    }
    if (mergeZoomArea_ != nullptr && activeTriggeredArea == mergeZoomArea_) activeTriggeredArea = nullptr;
  }
}

void Mask::HandleModeInput() {
  if (TransformEffectShowing()) return;
  if (!PadConnected()) {
    // The wheel follows the two neighbours that the current mode has set, so what up and down mean
    // changes with each switch.
    if (mouseWheelDelta > 0) RunSwitch(upSwitch_);
    if (mouseWheelDelta < 0) RunSwitch(downSwitch_);
    return;
  }
  if (!IsPadPressed(ControllerInput::LeftShoulder)) return;
  int next = mode_;
  // The shoulder button goes round from offence to utility to defence and back, and steps over a
  // disabled mode.
  if (mode_ == MaskOffence) next = disableUtility_ ? MaskDefence : MaskUtility;
  else if (mode_ == MaskUtility) next = disableDefence_ ? MaskOffence : MaskDefence;
  else next = disableOffence_ ? MaskUtility : MaskOffence;
  if (next == MaskOffence) { SwitchToOffence(); if (player_) player_->SwitchToOffence(); }
  if (next == MaskUtility) { SwitchToUtility(); if (player_) player_->SwitchToUtility(); }
  if (next == MaskDefence) { SwitchToDefence(); if (player_) player_->SwitchToDefence(); }
}

void Mask::RaiseShield() {
  if (shield_ != nullptr) shield_->Raise();
}

void Mask::FireShot() {
  const vec2 here = transform->globalPosition;
  // The hook receives a point to shoot at, not a direction, so the aim is added to the mask's
  // position. With no hook set, no shot is made.
  if (characterHooks.fireBullet) characterHooks.fireBullet(transform, vec2{here.x + aimDirection_.x, here.y + aimDirection_.y});
}

void Mask::HandleFireInput() {
  if (Input::IsKeyReleased(kShift) || Input::IsKeyReleased(kLeftButton) ||
      IsPadReleased(ControllerInput::RightShoulder) || !charging_) {
    chargeTime_ = 0.0f;
    charged_ = false;
    if (!mergeHeld_) Hide(chargeAnimator_);
  }
  charging_ = false;
  if (mode_ == MaskDefence && shield_ != nullptr) {
    // The shield follows the button: letting go lowers it, and holding raises it once its cooldown
    // is over. The up_ test keeps a held button from raising it again in each step.
    if (!FireHeld()) {
      if (shield_->up_) shield_->Lower();
    } else if (shieldTimer_ <= 0.0f && !shield_->up_) {
      RaiseShield();
    }
  }
  // Offence fires at the press. The timer set here must run down in Update before another press
  // counts.
  if (mode_ == MaskOffence && (Input::IsKeyPressed(kLeftButton) || IsPadPressed(ControllerInput::RightTrigger)) &&
      shotTimer_ <= 0.0f) {
    PlaySound(SoundPulse);
    FireShot();
    shotTimer_ = offenceCooldown_;
  }
  // Utility fires when the button is let go. As long as it is held, FlyFree keeps the mask in
  // place, so the shot starts from where the mask was stopped.
  if (mode_ == MaskUtility && (Input::IsKeyReleased(kLeftButton) || IsPadReleased(ControllerInput::RightTrigger)) &&
      shotTimer_ <= 0.0f) {
    PlaySound(SoundUtilityFire);
    FireShot();
    shotTimer_ = offenceCooldown_;
  }
  // Key combinations: with control and left shift held, 1 clears the damage of mask and player,
  // and 3 kills.
  if (Input::IsKeyHeld(kControl) && Input::IsKeyHeld(kLeftShift)) {
    if (Input::IsKeyPressed('1')) {
      maskDamage_ = 0.0f;
      if (player_ != nullptr) player_->damageTaken_ = 0.0f;
    }
    if (Input::IsKeyPressed('3')) Kill();
  }
}

// The own head's box: its collider's, else its drawing's (the drawing is the whole body's size).
GameObject* Mask::OwnHead(vec2& centre, vec2& size) const {
  // The head is looked up under the home body, not the current one, so the result is the same
  // whatever body the mask last wore. When it is missing or inactive, centre and size are left as
  // the caller set them.
  Transform* headTransform = homeBody_ != nullptr ? homeBody_->transform.FindByName("Head") : nullptr;
  GameObject* head = headTransform != nullptr ? headTransform->owner : nullptr;
  if (head == nullptr || !head->isActive) return nullptr;
  const AABBCollider* box = dynamic_cast<const AABBCollider*>(head->collider);
  size = box != nullptr ? vec2{box->worldMax.x - box->worldMin.x, box->worldMax.y - box->worldMin.y}
                        : vec2{std::fabs(head->transform.globalScale.x), std::fabs(head->transform.globalScale.y)};
  centre = box != nullptr ? vec2{(box->worldMin.x + box->worldMax.x) * 0.5f, (box->worldMin.y + box->worldMax.y) * 0.5f}
                          : head->transform.globalPosition;
  return head;
}

// The box is widened by the slack on each side: a head 40 wide accepts the pointer up to 20 + 24 =
// 44 from its centre. With a pad connected there is no pointer to test.
bool Mask::PointerOnOwnHead() const {
  vec2 centre{}, size{};
  if (PadConnected() || OwnHead(centre, size) == nullptr) return false;
  const vec2 cursor = CursorWorld();
  return std::fabs(cursor.x - centre.x) <= size.x * 0.5f + kPointerSlack &&
         std::fabs(cursor.y - centre.y) <= size.y * 0.5f + kPointerSlack;
}

// A press of the merge button with the pointer on the own head calls the mask home: it flies to
// the head and goes on when it arrives, also when the button was let go on the way (a quick click
// with the mask far off used to do nothing). Held, the pointer resting on the head does the same.
void Mask::MergeHomeUnderPointer() {
  // Comes before the early return below, so that a call cannot outlive a merge, a freeze or a
  // death and pull the mask home later.
  if (merged_ || dead_ || frozen_) homeCalledFor_ = 0.0f;
  if (merged_ || justUnmerged_ || mergeLocked_ || homeBody_ == nullptr) return;
  // Each new press decides afresh: on the head it starts the call, anywhere else it cancels a
  // running one.
  if (MergeInputPressed()) homeCalledFor_ = PointerOnOwnHead() ? kHomeCallTime : 0.0f;
  const bool called = homeCalledFor_ > 0.0f;
  if (!called && !(MergeInputHeld() && PointerOnOwnHead())) return;
  vec2 centre{}, size{};
  GameObject* head = OwnHead(centre, size);
  if (head == nullptr) return;
  const vec2 at = head->transform.globalPosition;
  const vec2 here = transform->globalPosition;
  // FlyFree stops the mask at the approach radius, so the reach has to be greater than that or the
  // mask would hover without merging. A radius of 20 and a head of 40 by 50 give 20 + 50 + 24 =
  // 94.
  const float reach = std::max(approachRadius_, 0.0f) + std::max(size.x, size.y) + kPointerSlack;
  const float dx = here.x - at.x, dy = here.y - at.y;
  // Squares are compared, which saves the root. The line of sight is tested last because it walks
  // through tagged objects and tiles.
  if (dx * dx + dy * dy > reach * reach || !LineOfSightClear(homeBody_)) return;
  homeCalledFor_ = 0.0f;
  PlaySound(SoundMerge);
  Merge(head);
  // Put on after the button was let go: the next release takes it off again.
  if (!MergeInputHeld()) unmergeArmed_ = true;
  Vibrate();
}

void Mask::HandleInput() {
  mergeInputHeld_ = false;
  if (frozen_ || OtherAreaActive()) return;
  mergeInputHeld_ = MergeInputHeld();
  // Taken before the home merge, so a release in the same step cannot count against a mask that
  // was put on just now.
  const bool wasMerged = merged_;
  MergeHomeUnderPointer();
  HandleMergeZoom(MergeInputHeld());
  if (wasMerged && merged_ && MergeInputReleased()) {
    // The release that ends the merging hold just arms; the next one takes the mask off. Hold,
    // merge, let go, then press and let go again: the second release unmerges. Unmerge clears the
    // flag for the next time.
    if (unmergeArmed_) {
      Unmerge();
    } else {
      unmergeArmed_ = true;
    }
  }
  HandleModeInput();
  HandleFireInput();
}

// Input comes first because it can merge or unmerge the mask, and SitOnFace has to work with the
// result of that. A dead mask takes no input, but a waiting hit is still cleared.
void Mask::LateUpdate() {
  if (!dead_) HandleInput();
  ResolvePendingHit();
  SitOnFace();
}

void Mask::SitOnFace() {
  // Worn, or held on the head while the tutorial waits for its flight.
  GameObject* body = merged_ ? currentBody_ : tutorialHeld_ && transform->parent ? transform->parent->owner : nullptr;
  // The face position is local to the body, so it makes sense just while the mask is that body's
  // child.
  if (body == nullptr || transform->parent != &body->transform) return;
  // An enabled keyframer moves the mask by itself; setting the position here as well would work
  // against it.
  if (headKeyframer_ != nullptr && headKeyframer_->enabled) return;
  const Animator* animator = body->GetComponent<Animator>();
  const Renderer* renderer = body->renderer;
  vec2 face{0.0f, 0.0f};
  // If no face point is found for this frame, the mask keeps its last local position, at first the
  // one Merge gave it.
  if (animator == nullptr || renderer == nullptr ||
      !FacePoints::Of(renderer->texture_, animator->framesX, animator->framesY, animator->currentFrame, face))
    return;
  transform->SetLocalPosition(face);
  transform->UpdateWorldMatrix();
}

// Settles a hit that TakeDamage put off because the shield was touched. It is decided here whether
// the source stood on the side the shield faces.
void Mask::ResolvePendingHit() {
  if (pendingHitSource_ == nullptr) return;
  bool blocked = false;
  if (shield_ != nullptr && shield_->touchedThisStep_) {
    const vec2 here = transform->globalPosition;
    const vec2 from = pendingHitSource_->globalPosition;
    // A negative dot product means that the source lies in front of the shield. With the mask at
    // 0, the aim (1, 0) and the source at x = 10, the result is -10 and the hit is blocked; from x
    // = -10 it is 10 and goes through.
    blocked = (here.x - from.x) * shield_->aim_.x + (here.y - from.y) * shield_->aim_.y < 0.0f;
  }
  const float damage = pendingHitDamage_;
  // Cleared before the damage is dealt, and passed on without a source: TakeDamage would otherwise
  // put the same hit off again. For the same reason a hit that gets through gives no knockback.
  pendingHitSource_ = nullptr;
  pendingHitDamage_ = 0.0f;
  if (!blocked) TakeDamage(damage, nullptr, true);
}

// ---- Merging ----

namespace {

// Slab test of the segment from `from` to `to` against the box lo..hi.
bool SegmentHitsBox(vec2 from, vec2 to, vec2 lo, vec2 hi) {
  // t0 to t1 is the part of the segment inside the slabs tested so far. From (0, 0) to (10, 0), a
  // box with x from 4 to 6 leaves 0.4 to 0.6; as soon as the range is empty, the box is missed.
  float t0 = 0.0f, t1 = 1.0f;
  const float d[2] = {to.x - from.x, to.y - from.y};
  const float p[2] = {from.x, from.y};
  const float low[2] = {lo.x, lo.y};
  const float high[2] = {hi.x, hi.y};
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this slab there is nothing to divide by: the start lies either between its two
    // sides or outside for the whole length.
    if (d[axis] == 0.0f) {
      if (p[axis] < low[axis] || p[axis] > high[axis]) return false;
      continue;
    }
    float a = (low[axis] - p[axis]) / d[axis];
    float b = (high[axis] - p[axis]) / d[axis];
    // A segment running in the negative direction meets the high side first.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

// The head a body can be taken over by: its child tagged "CharacterHead" with a box.
const AABBCollider* HeadBoxOf(const GameObject& body) {
  // Looks at direct children and takes the first one that fits; a tagged head without a box is
  // passed over.
  for (Transform* child : body.transform.children) {
    GameObject* head = child != nullptr ? child->owner : nullptr;
    if (head == nullptr || !head->isActive || !head->CompareTag("CharacterHead")) continue;
    if (const AABBCollider* box = dynamic_cast<const AABBCollider*>(head->collider)) return box;
  }
  return nullptr;
}

// The mask's body asks this before it bounces off another collider.
bool MaskBodyCollidesWith(const Collider& own, const Collider& other) {
  // In doubt the answer is to collide. The mask passes through a body just when it is heading for
  // that body's head.
  const Mask* mask = own.owner != nullptr ? own.owner->GetComponent<Mask>() : nullptr;
  return mask == nullptr || other.owner == nullptr || !mask->HeadingForHeadOf(*other.owner);
}

}  // namespace

bool Mask::LineOfSightClear(GameObject* body) const {
  const vec2 from = transform->globalPosition;
  const vec2 to = body->transform.globalPosition;
  // A shut door stops a take-over as it stops the mask's flight; an open vine has its box off.
  for (const char* tagName : {"TriggeredMovingPlatform", "Obstacle", "Door"}) {
    // Boxes that are switched off, on inactive objects or of another collider type do not block
    // the view.
    for (GameObject* object : objectsByTag[Tag(tagName)]) {
      AABBCollider* box = object != nullptr ? dynamic_cast<AABBCollider*>(object->collider) : nullptr;
      if (box == nullptr || !object->isActive || !box->enabled) continue;
      if (SegmentHitsBox(from, to, box->worldMin, box->worldMax)) return false;
    }
  }
  return !TilemapManager::RayCastSegment(from, to);
}

// A body's head sits on its top, partly inside its box, and the box is the wider: a mask that
// bounced off the body could only reach the head from above. So while the player aims the free
// mask at a head (the pointer on it, or the stick pointing through it), its body lets the mask
// through; aimed anywhere else, the body still stops the mask.
bool Mask::HeadingForHeadOf(const GameObject& body) const {
  // The player's own body is left out and goes on stopping the mask. A mask that cannot merge
  // right now does not pass through anything either.
  if (merged_ || justUnmerged_ || frozen_ || dead_ || body.name == "Player") return false;
  const AABBCollider* head = HeadBoxOf(body);
  if (head == nullptr) return false;
  constexpr float kHeadAimSlack = 16.0f;  // the drawn head reaches a little past its box
  // The free mask stops at the approach radius from the pointer, so a pointer that far from the
  // head still counts as aimed at it.
  const float grow = std::max(approachRadius_, 0.0f) + kHeadAimSlack;
  const vec2 lo{head->worldMin.x - grow, head->worldMin.y - grow};
  const vec2 hi{head->worldMax.x + grow, head->worldMax.y + grow};
  if (!PadConnected()) {
    const vec2 cursor = CursorWorld();
    return cursor.x >= lo.x && cursor.x <= hi.x && cursor.y >= lo.y && cursor.y <= hi.y;
  }
  const float length = std::hypot(aimDirection_.x, aimDirection_.y);
  if (length <= 0.0f) return false;
  constexpr float kStickReach = 400.0f;
  const vec2 from = transform->globalPosition;
  // A stick gives a direction but no distance, so the aim is drawn out to a fixed length: (3, 4)
  // has length 5 and reaches to (240, 320) from the mask.
  const vec2 to{from.x + aimDirection_.x / length * kStickReach, from.y + aimDirection_.y / length * kStickReach};
  return SegmentHitsBox(from, to, lo, hi);
}

// Two ways to merge meet here. Another character's head needs the button held for
// timeNeededToMerge_ with a clear line to the body, while the player's own head takes a single
// press. Doors are noted before the head test, since a door would not get past it.
void Mask::OnCollide(CollisionInfo& info) {
  if (frozen_ || info.other == nullptr || info.other->owner == nullptr) return;
  if (!merged_ && !justUnmerged_) owner->AddDebugInfo("MergeTime", mergeTimer_);
  if (!merged_) NoteDoorAtSide(info);
  GameObject* head = info.other->owner;
  if (!head->CompareTag("CharacterHead")) return;
  GameObject* body = head->transform.parent != nullptr ? head->transform.parent->owner : nullptr;
  if (body == nullptr || merged_ || justUnmerged_) return;

  if (body->name != "Player") {
    if (MergeInputHeld()) {
      if (!LineOfSightClear(body)) {
        // Something between mask and body ends the hold; the time gathered so far does not count
        // later.
        StopMergeHold();
      } else {
        // Grows by one step for each contact: 0.5 seconds at a step of 0.02 take 25 steps of
        // touching.
        mergeTimer_ += fixedDeltaTime;
        mergeHeld_ = mergeContact_ = true;
        if (mergeTimer_ >= timeNeededToMerge_) {
          StopMergeHold();
          PlaySound(SoundMerge);
          Merge(head);
          return;
        }
        if (emitter_ != nullptr) {
          emitter_->target = &head->transform;
          if (!emitter_->isPlaying) emitter_->isEmitting = true;
        }
      }
    } else if (!mergeLocked_ && emitter_ != nullptr && emitter_->isPlaying) {
      StopMergeHold();
    }
  }
  // One reticle at a time: while a target is set, a second head that is touched gets none. A body
  // without hit points left is not marked.
  if (!headReticleShown_ && headReticleTarget_ == nullptr) {
    Character* character = body->GetComponent<Character>();
    if (character != nullptr && character->maxHp_ > character->damageTaken_) {
      headReticleShown_ = true;
      headReticleSlot_ = VfxPlayerManager::PlayOn("MaskReticle", &head->transform, 0);
      headReticleTarget_ = head;
    }
  }
  if (body->name == "Player" && MergeInputPressed() && LineOfSightClear(body)) {
    PlaySound(SoundMerge);
    Merge(head);
    Vibrate();
  }
}

void Mask::Merge(GameObject* head) {
  // The refusals come before anything is changed, so a failed merge leaves the mask and the
  // earlier body as they were.
  if (mergeLocked_ || head == nullptr || head->transform.parent == nullptr) return;
  GameObject* body = head->transform.parent->owner;
  ControllableCharacter* control = body->GetComponent<ControllableCharacter>();
  if (control == nullptr) return;
  Camera::Shake(5.0f, 0.5f, Decaying);
  if (body != currentBody_) {
    if (currentBodyRigidBody_ != nullptr) currentBodyRigidBody_->SetVelocity(vec2{0.0f, 0.0f});
    currentBody_ = body;
  }
  // The earlier body gives up control before the new one is possessed. When both are the same
  // body, it is released and taken again.
  if (currentBodyControl_ != nullptr) {
    currentBodyControl_->SetControllable(false);
    currentBodyControl_->Release();
  }
  currentBodyRigidBody_ = body->GetComponent<RigidBody2D>();
  currentBodyControl_ = control;
  control->Possess();
  merged_ = true;
  if (headKeyframer_ != nullptr) {
    if (body->name == "Player") {
      headKeyframer_->BindAnimator(body);
      if (player_ != nullptr) headKeyframer_->currentState = player_->currentForm_;
    } else if (body->name == "FacelessEnemy") {
      headKeyframer_->BindAnimator(body);
      headKeyframer_->currentState = 4;
    }
  }
  if (maskAnimator_ != nullptr) maskAnimator_->playing = false;
  const vec2 scale = transform->globalScale;
  // The mask takes over the body's facing while its size stays the same.
  transform->SetScale(control->facing_ < 0.0f ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y);
  // The mask leaves its old parent first, so it is not listed under two of them. The local
  // position can be set just after the new parent is in place, because it is measured from there;
  // SitOnFace then refines it.
  if (transform->parent != nullptr) transform->parent->RemoveChild(transform);
  transform->parent = nullptr;
  body->transform.AddChild(owner);
  transform->SetLocalPosition(head->transform.localPosition);
  transform->UpdateWorldMatrix();
  control->SetControllable(true);
  if (maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
  if (mergeMarker_ != nullptr) {
    mergeMarker_->owner->transform.SetPosition(body->transform.globalPosition);
    RestartAnimator(mergeMarker_, mode_);
  }
  if (trail_ != nullptr) trail_->ClearParticles();
}

void Mask::LeaveTutorialHold() {
  // Outside the tutorial hold this does nothing, so a second call cannot take a worn mask off.
  if (!tutorialHeld_) return;
  tutorialHeld_ = false;
  frozen_ = false;
  // Held on the head it was a merged mask in all but name: leave as an unmerge does.
  merged_ = true;
  currentBody_ = homeBody_;
  currentBodyControl_ = player_;
  Unmerge();
  if (GameObject* reticleObject = GameObject::Find("MaskReticle")) {
    MaskReticle* reticle = reticleObject->GetComponent<MaskReticle>();
    if (reticle != nullptr && reticle->image_ != nullptr) reticle->image_->enabled = true;
  }
}

void Mask::Unmerge() {
  // Played before currentBody_ goes back to the home body, since the effect belongs at the body
  // being left.
  if (currentBody_ != nullptr) VfxPlayerManager::PlayAt("UnmergeEffect", currentBody_->transform.globalPosition, 0);
  PlaySound(SoundUnmerge);
  if (currentBodyControl_ != nullptr) {
    // This also switches off the player when the mask sat on the own body; the call further down
    // gives control back in both cases.
    currentBodyControl_->SetControllable(false);
    currentBodyControl_->Release();
  }
  currentBodyRigidBody_ = homeBodyRigidBody_;
  currentBodyControl_ = player_;
  currentBody_ = homeBody_;
  merged_ = false;
  justUnmerged_ = true;
  unmergeArmed_ = false;
  if (transform->parent != nullptr) {
    transform->parent->RemoveChild(transform);
    transform->parent = nullptr;
    if (currentScene != nullptr && currentScene->rootTransform != nullptr) {
      currentScene->rootTransform->AddChild(owner);
    }
  }
  if (player_ != nullptr) player_->SetControllable(true);
  // While bound, the keyframer changed rotation, picture offset and scale. The captured values are
  // put back after the mask has left the body, because they are local values. A keyframer without
  // a bound animator has nothing to restore.
  if (headKeyframer_ != nullptr && headKeyframer_->boundAnimator != nullptr) {
    transform->SetLocalRotation(headKeyframer_->capturedRotation);
    if (owner->renderer != nullptr) owner->renderer->uvOffset_ = headKeyframer_->capturedUV;
    transform->SetLocalScale(headKeyframer_->capturedScale);
    headKeyframer_->enabled = false;
  }
  if (maskAnimator_ != nullptr) maskAnimator_->playing = true;
  if (trail_ != nullptr) trail_->isEmitting = true;
}

// ---- Damage ----

void Mask::RestoreHealth(float amount) {
  // Exactly -1 stands for a full repair of the mask: it also undoes the fade of the picture and
  // lets the second death effect play again. dead_ is not touched; that is up to SetDead.
  if (amount == -1.0f) {
    maskDamage_ = 0.0f;
    if (owner->renderer != nullptr) owner->renderer->colour_.w = 1.0f;
    dieEffect2Played_ = false;
    return;
  }
  maskDamage_ -= amount;
}

// Sets the timer together with the flashing. Smaller hits set the timer alone in TakeDamage, so
// they protect without a flash.
void Mask::StartInvulnerability(float seconds) {
  if (maskAnimator_ != nullptr) maskAnimator_->Flash(seconds);
  invulnerableTimer_ = seconds;
}

// The body falls with the mask: its death pose this step, and both stop.
void Mask::EndWithTheBody() {
  if (player_ != nullptr) {
    // The state count is checked before the switch, as an animator may have fewer states than the
    // death pose needs.
    if (player_->animator_ != nullptr && player_->animator_->stateCount > Player::AnimDeath) {
      player_->animator_->SwitchState(Player::AnimDeath);
    }
    player_->animState_ = Player::AnimDeath;
    player_->animChosenThisStep_ = true;
    player_->dead_ = true;
  }
  if (maskBody_ != nullptr) maskBody_->SetVelocity(vec2{0.0f, 0.0f});
  dead_ = true;
  Stop();
}

// The common end of a deadly hit: the effects start where the mask is, and then mask and player
// stop together. The caller decides about the death sounds.
void Mask::Die(float amount, bool playDeathSounds) {
  const vec2 here = transform->globalPosition;
  VfxPlayerManager::PlayAt(amount >= kBigHit ? "HitEffect" : "SmallHitEffect", here, 0);
  VfxPlayerManager::PlayAt("MaskDieEffect1", here, 0);
  if (playDeathSounds) {
    PlaySound(SoundDeath);
    if (player_ != nullptr) player_->PlaySound(Player::SoundDeath);
  }
  EndWithTheBody();
}

// Damage to a free mask. While it is merged it takes none here, and the body it last controlled
// cannot hurt it.
void Mask::TakeDamage(float amount, GameObject* source, bool) {
  if (godMode_ || dead_ || merged_) return;
  if (source != nullptr && source == currentBody_) return;
  // Whether the shield was on the right side is not settled yet, so the hit waits for
  // ResolvePendingHit. Invulnerability is tested after this and thus applies when the hit comes
  // back.
  if (source != nullptr && shield_ != nullptr && shield_->touchedThisStep_) {
    pendingHitSource_ = &source->transform;
    pendingHitDamage_ = amount;
    return;
  }
  if (invulnerableTimer_ > 0.0f) return;
  const float left = HitPointsOfPool();
  if (amount >= left) {
    PlaySound(SoundHit);
    // Brings the pool to exactly 0: with maxHp_ 100 and 30 taken by the player, the mask's share
    // becomes 70, however hard the hit was.
    maskDamage_ = player_ != nullptr ? player_->maxHp_ - player_->damageTaken_ : maskDamage_ + left;
    FillBarLeft();
    Die(amount, true);
    Vibrate();
    return;
  }
  if (amount <= 0.0f) return;
  PlaySound(SoundHit);
  VfxPlayerManager::PlayAt(amount >= kBigHit ? "HitEffect" : "SmallHitEffect", transform->globalPosition, 0);
  maskDamage_ += amount;
  EaseBarLeft(amount);
  invulnerableTimer_ = invulnerableTime_;
  if (amount >= kBigHit) StartInvulnerability(invulnerableTime_);
  if (source != nullptr) {
    const vec2 d{transform->globalPosition.x - source->transform.globalPosition.x,
                 transform->globalPosition.y - source->transform.globalPosition.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // With source and mask at the same point there is no direction; the zero vector avoids a
    // division by 0 and gives no push.
    const vec2 direction = length > 0.0f ? vec2{d.x / length, d.y / length} : vec2{0.0f, 0.0f};
    Knockback(direction, 1000.0f, 0.2f);
  }
  Vibrate();
}

// Passes by the shield, the invulnerable time and the merged state, so it also reaches a worn
// mask. In return it gives no knockback and no invulnerable time.
void Mask::TakeDirectDamage(float amount) {
  if (godMode_ || dead_) return;
  PlaySound(SoundHit);
  const float left = HitPointsOfPool();
  if (amount >= left) {
    // Just what is left is added, so the pool ends at 0 and not below.
    maskDamage_ += left;
    EaseBarLeft(left);
    Die(amount, false);
  } else if (amount > 0.0f) {
    maskDamage_ += amount;
    EaseBarLeft(amount);
  }
  Vibrate();
}

// Ends the mask at once, without asking for god mode or invulnerability. A share of maxHp_ uses up
// the pool whatever the player has taken.
void Mask::Kill() {
  PlaySound(SoundHit);
  VfxPlayerManager::PlayAt("HitEffect", transform->globalPosition, 0);
  VfxPlayerManager::PlayAt("MaskDieEffect1", transform->globalPosition, 0);
  if (player_ != nullptr) maskDamage_ = player_->maxHp_;
  FillBarLeft();
  EndWithTheBody();
  Vibrate();
}

// ---- Mode data ----

void Mask::SaveModeData() {
  using namespace PersistentModeData;
  // The four values belong together and are read back by LoadModeData; a new one has to be added
  // to both and to ResetModeData.
  maskValues[MaskModeKey] = mode_;
  maskSwitches[MaskUpSwitchKey] = upSwitch_;
  maskSwitches[MaskDownSwitchKey] = downSwitch_;
  weaponTypes[MaskWeaponKey] = WeaponTypeOfMask();
}

void Mask::LoadModeData() {
  using namespace PersistentModeData;
  const int mode = maskValues[MaskModeKey];
  // A stored value outside the three modes falls back to offence.
  mode_ = mode >= MaskOffence && mode <= MaskDefence ? mode : MaskOffence;
  // None means that no neighbour was stored; the one already set then stays.
  if (maskSwitches[MaskUpSwitchKey] != MaskSwitch::None) upSwitch_ = maskSwitches[MaskUpSwitchKey];
  if (maskSwitches[MaskDownSwitchKey] != MaskSwitch::None) downSwitch_ = maskSwitches[MaskDownSwitchKey];
  const int type = weaponTypes[MaskWeaponKey];
  SetWeaponType(type >= 0 && type <= WeaponNone ? type : WeaponNone);
  // Skipped when the animator is already heading for this state, so its animation does not start
  // over.
  if (maskAnimator_ != nullptr && maskAnimator_->pendingState != mode_) {
    maskAnimator_->SwitchState(mode_);
    maskAnimator_->Play();
  }
}

void Mask::ResetModeData() {
  using namespace PersistentModeData;
  // The same starting values as in ResetRuntime for the mode and the two switches; they have to be
  // changed together.
  maskValues[MaskModeKey] = MaskOffence;
  maskSwitches[MaskUpSwitchKey] = MaskSwitch::Defence;
  maskSwitches[MaskDownSwitchKey] = MaskSwitch::Utility;
  weaponTypes[MaskWeaponKey] = WeaponMaskOffence;
}
