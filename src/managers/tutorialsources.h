#pragma once

class FriendAI;
class GameObject;
class TutorialEnemyController;
class WaypointData;

// What the tutorial script reads and drives of the friendly walker, the waypoints and the enemy
// controllers, in one place.
bool FriendIsIdle(FriendAI* friendAI);
// The friend heads for its next waypoint: walk right when it lies right of the friend, else left.
void SendFriendToNextWaypoint(FriendAI* friendAI);
// Marks the awaited object and answers whether it has reached the waypoint.
bool WaypointReachedBy(WaypointData* waypoint, GameObject* awaited);
// Whether the object stands at or right of the waypoint (the tutorial's walk runs rightward).
bool PlayerPassedWaypoint(WaypointData* waypoint, GameObject* object);
void ActivateController(TutorialEnemyController* controller);
bool ControllerDone(TutorialEnemyController* controller);
