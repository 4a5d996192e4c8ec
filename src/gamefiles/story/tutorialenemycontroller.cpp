/*
 * Stages one enemy for the tutorial. OnInit finds it by name, takes it over from its own state
 * machine and hides it until Activate. Update then steps through Walking to the first waypoint,
 * Arrived with a single attack, and Done, where the enemy is watched and sent after the player
 * when near. Without an enemy, Activate and Update do nothing.
 */
#include "gamefiles/story/tutorialenemycontroller.h"

#include <cmath>

#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/characters/enemybody.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/characters/waypointdata.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "physics/rigidbody2d.h"
#include "system/errorlog.h"

namespace {
constexpr const char* kSource = "gamefiles\\tutorialenemycontroller";
}  // namespace

std::string TutorialEnemyController::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool TutorialEnemyController::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  waypointIndex_ = 0;
  state_ = Idle;
  walkLeft_ = false;
  return true;
}

void TutorialEnemyController::Fields(FieldVisitor& v) {
  v.Field("Waypoint names", waypointNames_);
  v.Field("Enemy name", enemyName_);
}

Component* TutorialEnemyController::Clone() { return new TutorialEnemyController(*this); }

void TutorialEnemyController::OnInit() {
  waypoints_.clear();
  for (const std::string& name : waypointNames_) {
    GameObject* obj = GameObject::Find(name);
    LogCriticalError(obj != nullptr, "EnemyController was given invalid name for waypoint", "obj", kSource);
    WaypointData* wp = obj ? obj->GetComponent<WaypointData>() : nullptr;
    LogCriticalError(wp != nullptr, "EnemyController was given waypoint with no WaypointData", "wp", kSource);
    // Pushed even when null, so that indices match waypointNames_.
    waypoints_.push_back(wp);
  }
  GameObject* enemyObj = GameObject::Find(enemyName_);
  LogCriticalError(enemyObj != nullptr, "EnemyController was given invalid name for enemy", "enemyObj", kSource);
  BasicEnemy* be = enemyObj ? enemyObj->GetComponent<BasicEnemy>() : nullptr;
  LogCriticalError(be != nullptr, "EnemyController was given enemy with no BasicEnemy", "be", kSource);
  enemy_ = be;
  if (enemy_ == nullptr) return;
  // With the external flag set and no current state, the enemy's movement is left to this
  // controller.
  enemy_->externallyDriven_ = true;
  enemy_->currentState_ = nullptr;
  enemyObj->SetActive(false, true);
}

void TutorialEnemyController::Activate() {
  if (enemy_ == nullptr) return;
  state_ = Walking;
  waypointIndex_ = 0;
  const bool hasWaypoint = !waypoints_.empty() && waypoints_[0] != nullptr;
  // The direction is chosen once, at the start: an enemy at x 500 with its waypoint at 300 walks
  // left. Equal positions or no waypoint give right.
  walkLeft_ = hasWaypoint && enemy_->transform->globalPosition.x > waypoints_[0]->transform->globalPosition.x;
  enemy_->owner->SetActive(true, true);
}

void TutorialEnemyController::Update() {
  if (enemy_ == nullptr) return;
  if (state_ == Walking) {
    // An empty waypoint list ends up here at once, and the attack follows on the next step.
    if (waypointIndex_ >= static_cast<int>(waypoints_.size())) {
      state_ = Arrived;  // no waypoint to walk to
      return;
    }
    WaypointData* waypoint = waypoints_[waypointIndex_];
    const bool reached = waypoint->reached_;
    waypoint->awaitedObject_ = enemy_->owner;
    if (!reached) {
      if (walkLeft_) {
        enemy_->MoveLeft();
      } else {
        enemy_->MoveRight();
      }
      return;
    }
    if (enemy_->rigidBody_) enemy_->rigidBody_->ignoreFriction = false;
    if (enemy_->state_ != 2 && enemy_->state_ != 3) enemy_->state_ = 0;
    state_ = Arrived;
  } else if (state_ == Arrived) {
    enemy_->StartAttack(1);
    // Leaving Arrived right away keeps the attack to a single start per activation.
    state_ = Done;
  } else if (state_ == Done) {
    WatchForTheBody();
  }
}

// No enemy counts as fallen, so a caller waiting for the fall is not held up. An inactive one
// counts too, which makes this true between OnInit and Activate as well.
bool TutorialEnemyController::CreatureFell() const {
  return enemy_ == nullptr || enemy_->dead_ || !enemy_->owner->isActive;
}

void TutorialEnemyController::WatchForTheBody() {
  if (enemy_->dead_ || enemy_->controlled_ || enemy_->faced_) return;
  // Looked up anew each time, so no pointer to the player is kept between steps.
  GameObject* bodyObject = GameObject::Find("Player");
  Player* body = bodyObject != nullptr ? bodyObject->GetComponent<Player>() : nullptr;
  if (body == nullptr) return;
  if (body->dead_ || body->respawning_) {
    // The body is down: the enemy stands where it is and waits for it to come back.
    if (enemy_->currentState_ == nullptr) return;
    // Clearing aggro_ lets the distance check further down run again once the body is back.
    enemy_->aggro_ = false;
    enemy_->targetGO_ = nullptr;
    enemy_->SwitchState(nullptr);
    EnemyBody::StopWalking(*enemy_);
    return;
  }
  if (enemy_->aggro_ || enemy_->frozen_ || !bodyObject->isActive) return;
  // A chase given up does not wander off: the tutorial waits for this enemy, so it stays in reach.
  if (enemy_->currentState_ == enemy_->patrolState_ && enemy_->currentState_ != nullptr) {
    enemy_->SwitchState(nullptr);
    EnemyBody::StopWalking(*enemy_);
  }
  const vec2 here = enemy_->transform->globalPosition;
  const vec2 there = bodyObject->transform.globalPosition;
  // The notice area is a box centred on the enemy, hence the halves: a width of 800 would reach
  // 400 to either side, edge included.
  if (std::fabs(there.x - here.x) > kNoticeWidth * 0.5f || std::fabs(there.y - here.y) > kNoticeHeight * 0.5f) return;
  EnemyBody::ChaseSighted(*enemy_, bodyObject);
}
