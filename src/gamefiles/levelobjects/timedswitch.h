#pragma once
#include "gamefiles/levelobjects/switch.h"

// Opens its first target for "Duration To Be Opened" seconds, then triggers it back. Animator
// states: 0 opened, 1 to 5 the count-down, 6 closing, 7 idle.
class TimedSwitch : public Switch {
 public:
  static constexpr const char* TypeName = "class TimedSwitch";

  float durationOpen_ = 0.0f;  // "Duration To Be Opened"
  float openTimer_ = 0.0f;
  bool running_ = false;       // the timer was restarted and has not run out yet

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void OnTargetTriggered() override;

 private:
  void RestartTimer();
  void StartGlow();
  void Close();
};
