#pragma once
#include <string>

#include "gamefiles/characters/character.h"
#include "gamefiles/characters/persistentmodedata.h"
#include "system/mathutils.h"
#include "components/canplaysound.h"

class Animator;
class BossHPUI;
class CooldownDisplay;
class ChildKeyFrameAnimator;
class ControllableCharacter;
class MaskShield;
class ParticleEmitter;
class Player;
class Prefab;
class RigidBody2D;
class SoundPlayer;
class Transform;
class TriggeredArea;
class Weapon;

enum MaskMode : int { MaskOffence = 0, MaskUtility = 1, MaskDefence = 2 };

// The player's detachable face: flies, aims, fires in three modes, shields and merges with bodies.
// It has no hit points of its own; its damage comes off the player's pool.
class Mask : public Character, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Mask";

  // Sound slots.
  enum Sound : int { SoundPulse = 0, SoundTransform, SoundUtilityFire, SoundMerge, SoundHit,
                     SoundDeath, SoundUnmerge, SoundPickup };

  // Settings.
  float timeNeededToCharge_ = 0.0f;        // stored and shown only
  Prefab* chargeAnimatorPrefab_ = nullptr;
  float invulnerableTime_ = 0.0f;
  float timeNeededToMerge_ = 0.0f;
  float offenceCooldown_ = 0.0f;
  float utilityCooldown_ = 0.0f;           // stored, zeroed by god mode; no shot reads it
  float godModeDamageMultiplier_ = 0.0f;
  float approachRadius_ = 0.0f;            // no inspector field
  bool disableOffence_ = false;
  bool disableUtility_ = false;
  bool disableDefence_ = false;
  float hpLerpSpeed_ = 0.0f;
  vec4 offenceTrailColour_{1.0f, 1.0f, 1.0f, 1.0f};
  vec4 utilityTrailColour_{1.0f, 1.0f, 1.0f, 1.0f};
  vec4 defenceTrailColour_{1.0f, 1.0f, 1.0f, 1.0f};

  // Runtime state.
  SoundPlayer* soundPlayer_ = nullptr;
  RigidBody2D* maskBody_ = nullptr;
  RigidBody2D* homeBodyRigidBody_ = nullptr;
  GameObject* homeBody_ = nullptr;
  Player* player_ = nullptr;
  GameObject* currentBody_ = nullptr;
  RigidBody2D* currentBodyRigidBody_ = nullptr;
  ControllableCharacter* currentBodyControl_ = nullptr;
  vec2 aimDirection_{1.0f, 0.0f};
  bool merged_ = false;
  bool mergeInputHeld_ = false;  // this step's merge button, for the camera to hold still by
  bool justUnmerged_ = false;
  int mode_ = MaskOffence;
  float chargeTime_ = 0.0f;
  bool charging_ = false;
  bool charged_ = false;
  float maskDamage_ = 0.0f;
  Weapon* weapon_ = nullptr;
  MaskShield* shield_ = nullptr;
  float invulnerableTimer_ = 0.0f;
  bool frozen_ = false;
  // In the tutorial the mask waits on the body's head until the tutorial lets it fly.
  bool tutorialHeld_ = false;
  float mergeTimer_ = 0.0f;
  bool mergeHeld_ = false;
  bool mergeContact_ = false;
  bool dead_ = false;
  bool godMode_ = false;
  bool unmergeArmed_ = false;
  bool mergeLocked_ = false;
  float homeCalledFor_ = 0.0f;  // seconds the mask still flies home to be put on
  // The box of a door the mask was pressed against side-on in the last collision pass.
  bool doorAtSide_ = false;
  vec2 doorMin_{0.0f, 0.0f}, doorMax_{0.0f, 0.0f};
  float shotTimer_ = 0.0f;
  float shieldTimer_ = 0.0f;
  float shieldCooldownMax_ = 1.0f;
  float savedOffenceCooldown_ = 0.0f;
  float savedUtilityCooldown_ = 0.0f;
  MaskSwitch upSwitch_ = MaskSwitch::Defence;
  MaskSwitch downSwitch_ = MaskSwitch::Utility;
  Animator* maskAnimator_ = nullptr;
  Animator* chargeAnimator_ = nullptr;
  Animator* mergeMarker_ = nullptr;
  Animator* transformEffect_ = nullptr;
  ChildKeyFrameAnimator* headKeyframer_ = nullptr;
  Transform* pendingHitSource_ = nullptr;
  float pendingHitDamage_ = 0.0f;
  ParticleEmitter* emitter_ = nullptr;
  ParticleEmitter* trail_ = nullptr;
  TriggeredArea* mergeZoomArea_ = nullptr;
  Collider* myCollider_ = nullptr;
  int headReticleSlot_ = -1;
  GameObject* headReticleTarget_ = nullptr;
  bool headReticleShown_ = false;
  BossHPUI* innerBar_ = nullptr;
  bool dieEffect2Played_ = false;
  bool followLocked_ = false;
  CooldownDisplay* userInterface_ = nullptr;

  static inline Mask* instance = nullptr;  // the live mask
  static inline float savedZoom = 1.0f;    // camera zoom kept while the merge input is held
  static inline bool zoomSaved = false;

  ~Mask() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void OnUnload() override;
  void Update() override;
  void LateUpdate() override;
  void HandleInput() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override;
  void TakeDirectDamage(float amount) override;

  void Merge(GameObject* head);
  // The free mask is aimed at this body's head: the body does not stop it on the way there.
  bool HeadingForHeadOf(const GameObject& body) const;
  // A worn mask keeps to the face of its body's current frame (the face moves as the body walks,
  // jumps and strikes), as does the mask the tutorial holds on the head; a body whose sheet has no
  // face points keeps the head point it merged at.
  void SitOnFace();
  void Unmerge();
  // The tutorial lets the mask off the head: it flies as in every other level.
  void LeaveTutorialHold();
  void SwitchToOffence();
  void SwitchToUtility();
  void SwitchToDefence();
  void RunSwitch(MaskSwitch which);
  void RestoreHealth(float amount);  // -1: full
  void UnlockMode(int mode);
  void StartInvulnerability(float seconds);
  void Kill();
  void Knockback(vec2 direction, float force, float duration);
  void Stop();
  void SetDead(bool dead);
  void SetGodMode(bool on);

  void SaveModeData();
  void LoadModeData();
  static void ResetModeData();

  void PlaySound(int index);
  int WeaponTypeOfMask() const;
  void SetWeaponType(int type);
  float HitPointsOfPool() const;  // the player's pool as the mask sees it

 private:
  void ResetRuntime();
  void ApplyMode(int mode, int weaponType, MaskSwitch up, MaskSwitch down, const vec4& colour);
  void SetTrailColours(const vec4& colour);
  bool TransformEffectShowing() const;
  bool SwitchRefused() const;
  bool ModeDisabled(int mode) const;
  // The three SwitchTo... functions share this; mode is a MaskMode.
  void SwitchToMode(int mode);
  bool OtherAreaActive() const;
  vec2 CursorWorld() const;
  void FlyFree();
  // The pointer as the free flight heads for it: past a door's end by less than the mask's half
  // height, it is moved clear of that end so that the mask slides round the corner.
  vec2 PastDoorCorner(vec2 cursor, vec2 here) const;
  void NoteDoorAtSide(const CollisionInfo& info);
  void AimInPlace();
  void FireShot();
  void RaiseShield();
  void HandleModeInput();
  void HandleFireInput();
  void HandleMergeZoom(bool mergeInputHeld);
  bool LineOfSightClear(GameObject* body) const;
  // The press of the merge button with the pointer on the own head puts the mask on: it flies
  // home and goes on as it arrives (waiting for the two to touch took several tries).
  void MergeHomeUnderPointer();
  GameObject* OwnHead(vec2& centre, vec2& size) const;
  bool PointerOnOwnHead() const;
  void StopMergeHold();
  void ResolvePendingHit();
  void Die(float amount, bool playDeathSounds);
  void EndWithTheBody();
  void Vibrate();
  void HideHeadReticle();
  void EaseBarLeft(float damage);
  void FillBarLeft();
};
