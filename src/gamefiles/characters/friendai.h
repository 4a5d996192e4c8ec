#pragma once
#include <string>
#include <vector>

#include "gamefiles/characters/platformercharacter.h"
#include "components/canplaysound.h"

class Renderer;
class SoundPlayer;
class WaypointData;

// Commands of the friendly walker.
namespace FriendCommand {
enum : int { Stand = 0, WalkLeft, WalkRight, JumpOnce, Dead };
}

// The tutorial's friendly walker: follows a route of named waypoints and carries out the action
// of each one it reaches.
class FriendAI : public PlatformerCharacter, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class FriendAI";

  SoundPlayer* soundPlayer_ = nullptr;
  std::vector<WaypointData*> waypoints_;
  std::vector<std::string> waypointNames_;
  int waypointIndex_ = 0;  // the waypoint the walker heads for
  int command_ = FriendCommand::Stand;
  int previousCommand_ = FriendCommand::Stand;  // resumed after a jump
  Renderer* renderer_ = nullptr;
  float fadeSpeed_ = 0.0f;  // alpha lost per second in the death fade

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void TakeDamage(float amount, GameObject* source, bool forwardToMask) override;

  // Command toward the current waypoint (walk right when it lies right of the walker).
  int CommandTowardCurrentWaypoint() const;
};
