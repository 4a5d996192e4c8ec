#pragma once
#include "objects/component.h"
#include "components/canplaysound.h"

class Player;
class SoundPlayer;

// The level exit: the masked player, or two contacts in one step, end the level once.
class NextLevelArea : public Component, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class NextLevelArea";

  SoundPlayer* soundPlayer_ = nullptr;
  bool handOver_ = false;  // "Hand over": the win screen instead of the next scene
  float delay_ = 1.0f;     // "Delay", stored only
  bool fired_ = false;
  Player* foundPlayer_ = nullptr;
  bool contactSeen_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;
};
