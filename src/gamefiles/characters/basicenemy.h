#pragma once
#include <string>
#include <vector>

#include "gamefiles/characters/controllablecharacter.h"
#include "gamefiles/characters/platformercharacter.h"
#include "system/mathutils.h"
#include "objects/tag.h"
#include "components/canplaysound.h"

class BehaviourBaseState;
class CharacterAttackRegion;
class GameObject;
class Renderer;
class SoundPlayer;

// Animator states of the walking enemies.
namespace EnemyAnimation {
enum : int { Idle = 0, Walk, Death, ForwardAttack, UpwardAttack, Jump, Fall, Land };
// The animation a walking enemy's movement state asks for, or -1 to keep the current one.
int ForMovement(int platformerState, int previousAnimation, int attackKind);
}

// Sound slots of BasicEnemy.
namespace EnemySound {
enum : int { Attack = 0, Hit, Death, HitEffect };
}

// The walking enemy: patrols, chases what its line of sight reports, attacks through a child
// CharacterAttackRegion, dies with a fade and can be possessed and steered by the mask.
class BasicEnemy : public ControllableCharacter, public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class BasicEnemy";

  SoundPlayer* soundPlayer_ = nullptr;
  GameObject* targetGO_ = nullptr;
  Renderer* renderer_ = nullptr;
  bool aggro_ = false;
  bool busy_ = false;
  bool airborneAttack_ = false;
  bool canAttack_ = false;
  bool dead_ = false;
  bool frozen_ = false;  // set by the player's freeze, cleared by the dialogue box
  vec2 deathPosition_{0.0f, 0.0f};
  float patrolPauseLength_ = 0.0f;
  float patrolPauseTimer_ = 0.0f;
  float aggroTimer_ = 0.0f;
  float attackTimer_ = 0.0f;
  float damage_ = 0.0f;
  float unusedFloat_ = 0.0f;  // kept with the text; nothing reads it
  float patrolRandomTimeMin_ = 0.0f;
  float patrolRandomTimeMax_ = 0.0f;
  float aggroCooldown_ = 0.0f;
  float walkSpeed_ = 0.0f;
  float chaseSpeed_ = 0.0f;
  float attackRange_ = 0.0f;
  float attackInterval_ = 0.0f;
  float attackDelay_ = 0.0f;
  float leftLimit_ = 0.0f;  // world x; 0 means no limit
  float rightLimit_ = 0.0f;
  CharacterAttackRegion* attackRegion_ = nullptr;
  std::vector<std::string> unusedStrings_;  // kept with the text; nothing reads it
  int previousAnimation_ = 0;
  int currentAnimation_ = 0;
  BehaviourBaseState* currentState_ = nullptr;
  BehaviourBaseState* patrolState_ = nullptr;
  BehaviourBaseState* aggroState_ = nullptr;
  BehaviourBaseState* stunnedState_ = nullptr;
  BehaviourBaseState* dyingState_ = nullptr;
  int attackKind_ = 1;  // 1 forward, 0 upward
  std::vector<Tag> targets_;
  bool playerFaceless_ = false;
  bool playerFaced_ = false;
  bool targetsPlayer_ = false;  // the targets name the Player: the inspector shows the faced pair
  bool externallyDriven_ = false;  // the tutorial drives it; no AI state
  vec2 post_{0.0f, 0.0f};          // where it stood when the level began
  // Seconds after a return to the post in which sightings are dropped: the collision pass of the
  // respawn's step still holds the boxes from before the body and the enemy were moved, so the
  // body seemed to stand beside the enemy and was chased from the checkpoint at once.
  float blindAfterReturn_ = 0.0f;

  BasicEnemy() = default;
  ~BasicEnemy() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override;
  void TakeDirectDamage(float amount) override;
  // The line of sight reports the sighted object with its tag name.
  using Character::OnTargetSighted;
  void OnTargetSighted(GameObject* object, std::string tagName);

  void HandleControlInput() override;
  void Possess() override;
  void Release() override;

  void StartAttack(int kind);
  void SetAnimationState(int index);
  void Provoke(GameObject* source);
  // Back where it stood when the level began, patrolling, chasing nothing: a body that comes
  // back at a checkpoint is not handed to the enemy that chased it there. A dead, steered or
  // externally driven enemy stays as it is.
  void ReturnToPost();
  void SwitchState(BehaviourBaseState* next);
  void PlaySound(int index);
  float HitPoints() const { return maxHp_ - damageTaken_; }
  bool HasTarget(const std::string& tagName) const;

 private:
  BasicEnemy(const BasicEnemy&) = default;
  void DeleteStates();
  void EnterDying();
  void FadeOut();
  void FollowOneShotAnimations();
};

// Every live walking enemy in order of OnInit; the player's freeze and the dialogue box walk it.
extern std::vector<BasicEnemy*> BasicEnemyList;
