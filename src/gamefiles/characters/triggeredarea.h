#pragma once
#include "gamefiles/characters/lockedarea.h"

// A locked view that a switch shows for "Duration" seconds, wherever the body is.
class TriggeredArea : public LockedArea {
 public:
  static constexpr const char* TypeName = "class TriggeredArea";

  float duration = 0.0f;  // "Duration", seconds
  float timeLeft_ = 0.0f;

  TriggeredArea() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void Apply() override;

  // What a switch does to show the area: the time starts anew and the area takes over.
  void Activate();

 protected:
  TriggeredArea(const TriggeredArea&) = default;
};
