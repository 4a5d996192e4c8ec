#pragma once
#include <vector>

class CameraController;
class CircleCollider;
class FieldVisitor;
class Mask;
class Player;
class TriggeredArea;

// The six follow settings: copied from a CameraObject at level init or from a
// CameraPropertiesController on contact; zero at program start.
struct CameraFollowSettings {
  float zoomBoundaryThreshold = 0.0f;  // body and mask close below this - 0.1, far above + 0.1
  float boundaryThreshold = 0.0f;      // fraction of a view beyond which the two are too far apart
  float maxZoom = 0.0f;                // zoom when the two are close, and when too far apart
  float originalMinZoom = 0.0f;        // written back into minZoom once a zoom goal is reached
  float minZoom = 0.0f;                // widest zoom of the free follow
  float zoomRate = 0.0f;               // zoom units per second
};
extern CameraFollowSettings cameraFollowSettings;

// Areas in registration order (every area but TriggeredArea joins in its OnInit).
extern std::vector<CameraController*> CameraControllerList;
extern CameraController* currentCameraArea;  // the area applied in the previous step
extern TriggeredArea* triggeredCameraArea;   // overrides everything while set
// The name the game code's side uses for the same area.
inline TriggeredArea*& activeTriggeredArea = triggeredCameraArea;
extern Mask* followMask;
extern Player* followPlayer;
extern CircleCollider* followMaskCollider;
// This step the player aims with a resting pointer (and a resting body, well in view): the free
// follow and the limited areas neither glide nor zoom, so the world under the pointer stays put.
extern bool cameraHeldForTheAim;

// The level's camera control, once per fixed step after the tile collisions.
void UpdateCameraFollow();
// Level init: the mask and player found by name; also hands the mask to every listed area.
void SetCameraFollowTargets(Mask* mask, Player* player);
// Level free: the list and the follow pointers emptied; the settings keep their values.
void ClearCameraFollow();

// The follow stops the player's body while body and mask are too far apart: its movement force
// is cancelled and its walk locked. Unlocking leaves a respawning player (animation 23) alone.
void LockPlayerMovement(Player* player);
void UnlockPlayerMovement(Player* player);

// The six settings' lines and inspector rows, labelled with their names, for the two classes
// that store them.
void FollowSettingFields(FieldVisitor& v, float& zoomBoundaryThreshold, float& boundaryThreshold,
                         float& maxZoom, float& originalMinZoom, float& minZoom, float& zoomRate);

// Moves the zoom one step toward a goal: in at `step`, out at half of it, only while the goal is
// more than 0.01 away. True when the goal counts as reached.
bool ZoomTowards(float goal, float step);
