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

// The waypoints' reached flags and the controllers' states arrive with the tutorial pieces; until
// then nothing is reached, so the script waits for the player.
bool WaypointReachedBy(WaypointData*, GameObject*) { return false; }

void ActivateController(TutorialEnemyController*) {}

bool ControllerDone(TutorialEnemyController*) { return false; }
