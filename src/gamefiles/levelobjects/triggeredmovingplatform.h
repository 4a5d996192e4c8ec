#pragma once
#include "gamefiles/characters/rideable.h"
#include "gamefiles/levelobjects/triggerableinterface.h"

// Travels once between its start and "nextPos" per trigger and carries the body standing on it.
class TriggeredMovingPlatform : public Rideable, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class TriggeredMovingPlatform";

  bool moving_ = false;
  float timeToMove_ = 0.0f;  // "timeToMove", seconds per trip
  bool atStart_ = true;      // "atStart"
  vec2 stepVelocity_{0.0f, 0.0f};
  vec2 start_{0.0f, 0.0f};
  vec2 end_{0.0f, 0.0f};
  vec2 nextPos_{0.0f, 0.0f};  // "nextPos", world
  float tripTimer_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override;
  void LateUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  bool Trigger() override;
  bool IsAtStart() override { return atStart_; }
  float GetDuration() override { return timeToMove_; }

  // A lift with its own pad riding on it (a PlayerCollideSwitch child) comes back to its start
  // once it has stood empty this long at the far end: it must be there whenever the player comes
  // (a touch of the pad in passing sent it up for good).
  static constexpr float kEmptyLiftReturnDelay = 2.0f;
  bool CarriesItsOwnPad() const;

 protected:
  // The platform block with its type-name line, embedded by the subclasses.
  std::string PlatformBlock();
  bool ReadPlatformValues(std::istream& stream);
  bool ReadPlatformBlock(std::istream& stream);
};
