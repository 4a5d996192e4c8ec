#pragma once
#include <string>
#include <vector>

#include "objects/component.h"

class BasicEnemy;
class WaypointData;

// Keeps a named enemy hidden until the tutorial activates it, then walks it to its first
// waypoint and makes it attack once. States: 0 idle, 1 walking, 2 arrived, 3 done. Once done the
// enemy notices a body that comes near (as a walker's line of sight does in the later levels) and
// comes at it; it stands where it is while the body is down or out of its sight.
class TutorialEnemyController : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialEnemyController";

  enum State : int { Idle = 0, Walking = 1, Arrived = 2, Done = 3 };

  BasicEnemy* enemy_ = nullptr;
  std::string enemyName_;                  // "Enemy name"
  std::vector<WaypointData*> waypoints_;
  std::vector<std::string> waypointNames_; // "Waypoint names"
  int waypointIndex_ = 0;
  int state_ = Idle;
  bool walkLeft_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;

  void Activate();
  // Fallen, faded out or never found: the tutorial may go on.
  bool CreatureFell() const;

  // The area around the enemy in which it notices the body: a walker's line of sight.
  static constexpr float kNoticeWidth = 560.0f;
  static constexpr float kNoticeHeight = 220.0f;

 private:
  void WatchForTheBody();
};
