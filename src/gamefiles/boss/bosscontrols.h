#pragma once
#include "gamefiles/boss/arenahint.h"
#include "system/mathutils.h"
#include "objects/component.h"

class Boss;
class GameObject;
class IKHandler;
class Mask;
class Transform;

// The glowing area next to the guarding boss: holding the merge input in it puts the mask on the
// boss's head, and the player then swings the boss's arm until letting go or being knocked off.
class BossControls : public Component {
 public:
  static constexpr const char* TypeName = "class BossControls";

  bool initialized_ = false;
  bool justReleased_ = false;
  bool controlling_ = false;
  bool merging_ = false;
  bool bossGuarding_ = false;
  IKHandler* armIK_ = nullptr;
  GameObject* maskObject_ = nullptr;
  Transform* maskTransform_ = nullptr;
  Mask* mask_ = nullptr;
  Boss* boss_ = nullptr;
  Transform* bossTransform_ = nullptr;
  Transform* ikHead_ = nullptr;
  float lerpSpeed_ = 0.0f;
  float controllerLerpSpeed_ = 0.0f;
  float fadeSpeed_ = 0.0f;
  float mergeTime_ = 0.0f;
  float timeBeforeKnockback_ = 0.0f;
  float mergeTimer_ = 0.0f;
  float controlTimer_ = 0.0f;
  vec2 aimTarget_{0.0f, 0.0f};
  vec2 headPosition_{0.0f, 0.0f};
  Transform* maskAttachPoint_ = nullptr;
  ArenaHint hint_;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // Ends the possession; with requestMove the boss goes back to its Move state.
  void Release(bool requestMove);
  // Stops a merge in progress (the boss left its guard or its Controlled state).
  void CancelMerge();

 private:
  void TakeControl();
  void Aim();
};
