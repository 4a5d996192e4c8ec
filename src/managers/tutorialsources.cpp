#include "managers/tutorialsources.h"

#include "gamefiles/friendai.h"
#include "gamefiles/tutorialenemycontroller.h"
#include "gamefiles/waypointdata.h"

bool FriendIsIdle(FriendAI* friendAI) { return friendAI && friendAI->state_ == 0; }

void SendFriendToNextWaypoint(FriendAI* friendAI) {
  if (!friendAI) return;
  ++friendAI->waypointIndex_;
  // Past the last waypoint the friend walks left, as a waypoint at its own x would send it.
  const int command = friendAI->CommandTowardCurrentWaypoint();
  friendAI->command_ = command == FriendCommand::Stand ? FriendCommand::WalkLeft : command;
}

bool WaypointReachedBy(WaypointData* waypoint, GameObject* awaited) {
  if (!waypoint) return false;
  waypoint->awaitedObject_ = awaited;
  return waypoint->reached_;
}

void ActivateController(TutorialEnemyController* controller) {
  if (controller) controller->Activate();
}

bool ControllerDone(TutorialEnemyController* controller) {
  return controller && controller->state_ == TutorialEnemyController::Done;
}
