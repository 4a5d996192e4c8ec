#include "managers/tutorialsources.h"

#include "gamefiles/friendai.h"
#include "gamefiles/tutorialenemycontroller.h"
#include "gamefiles/waypointdata.h"

// The friend's route, the waypoints' reached flags and the controllers' states arrive with the
// characters and the tutorial pieces; until then the friend counts as standing and nothing is
// reached, so the script waits in its first phases.
bool FriendIsIdle(FriendAI* friendAI) { return friendAI && friendAI->state_ == 0; }

void SendFriendToNextWaypoint(FriendAI*) {}

bool WaypointReachedBy(WaypointData*, GameObject*) { return false; }

void ActivateController(TutorialEnemyController*) {}

bool ControllerDone(TutorialEnemyController*) { return false; }
