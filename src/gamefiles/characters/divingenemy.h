#pragma once
#include <string>
#include <vector>

#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/platformercharacter.h"
#include "system/mathutils.h"
#include "objects/tag.h"

class BehaviourBaseState;
class CharacterAttackRegion;
class EnemyReturn;
class GameObject;
class Renderer;

// A second enemy body for the mask. It shares the walking enemy's text and animations but has no
// AI states and no sounds: it stands idle unless the player steers it.
class DivingEnemy : public ControllableCharacter, public PlatformerCharacter {
 public:
  static constexpr const char* TypeName = "class DivingEnemy";

  GameObject* targetGO_ = nullptr;
  Renderer* renderer_ = nullptr;
  bool aggro_ = false;
  bool busy_ = false;
  bool airborneAttack_ = false;
  bool canAttack_ = false;
  bool dead_ = false;
  float aggroTimer_ = 0.0f;
  float attackTimer_ = 0.0f;
  float hitCooldown_ = 0.0f;  // further hits are ignored while it runs
  float damage_ = 0.0f;
  float unusedFloat_ = 0.0f;
  float patrolRandomTimeMin_ = 0.0f;
  float patrolRandomTimeMax_ = 0.0f;
  float aggroCooldown_ = 0.0f;
  float walkSpeed_ = 0.0f;
  float chaseSpeed_ = 0.0f;
  float attackRange_ = 0.0f;
  float attackInterval_ = 0.0f;
  float attackDelay_ = 0.0f;
  float leftLimit_ = 0.0f;
  float rightLimit_ = 0.0f;
  CharacterAttackRegion* attackRegion_ = nullptr;
  std::vector<std::string> unusedStrings_;
  int previousAnimation_ = 0;
  int currentAnimation_ = 0;
  // Never created; the state switches run on none.
  BehaviourBaseState* currentState_ = nullptr;
  BehaviourBaseState* patrolState_ = nullptr;
  BehaviourBaseState* aggroState_ = nullptr;
  BehaviourBaseState* stunnedState_ = nullptr;
  BehaviourBaseState* dyingState_ = nullptr;
  int attackKind_ = 1;
  std::vector<Tag> targets_;
  bool playerFaceless_ = false;
  bool playerFaced_ = false;
  bool targetsPlayer_ = false;  // the targets name the Player: the inspector shows the faced pair
  EnemyReturn* return_ = nullptr;  // the object's EnemyReturn, which brings it back after death

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void LateUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override;
  void TakeDirectDamage(float amount) override;
  using Character::OnTargetSighted;
  void OnTargetSighted(GameObject* object, std::string tagName);

  void HandleControlInput() override;
  void Possess() override;
  void Release() override;

  void SetAnimationState(int index);
  // Alive again with full hit points, idle, faceless and unsteered (EnemyReturn places it).
  void Revive();

 private:
  void EnterDying();
  void FollowOneShotAnimations();
  void AddStateDebugLines();
};
