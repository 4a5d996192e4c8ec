#include "managers/tutorialsources.h"

#include "gamefiles/characters/friendai.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "gamefiles/characters/waypointdata.h"
#include "objects/gameobject.h"

bool FriendIsIdle(FriendAI* friendAI) { return friendAI && friendAI->state_ == 0; }

void SendFriendToNextWaypoint(FriendAI* friendAI) {
  if (!friendAI) return;
  ++friendAI->waypointIndex_;
  // Past the last waypoint the friend walks left, as a waypoint at its own x would send it.
  const int command = friendAI->CommandTowardCurrentWaypoint();
  friendAI->command_ = command == FriendCommand::Stand ? FriendCommand::WalkLeft : command;
}

// The flag is read before the awaited object is set, as the enemy controller does.
bool WaypointReachedBy(WaypointData* waypoint, GameObject* awaited) {
  if (!waypoint) return false;
  const bool reached = waypoint->reached_;
  waypoint->awaitedObject_ = awaited;
  return reached;
}

bool PlayerPassedWaypoint(WaypointData* waypoint, GameObject* object) {
  if (!waypoint || !object) return false;
  return object->transform.globalPosition.x >= waypoint->owner->transform.globalPosition.x;
}

void ActivateController(TutorialEnemyController* controller) {
  if (controller) controller->Activate();
}

bool ControllerDone(TutorialEnemyController* controller) {
  return controller && controller->state_ == TutorialEnemyController::Done && controller->CreatureFell();
}
