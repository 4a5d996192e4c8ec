#pragma once
#include <cstdint>
#include <istream>
#include <string>

#include "objects/iserializable.h"

// The boss's moves. 0 to 3 are the inspector's choices; 5 to 7 are the scripted roars, which are
// never stored in a list (4 is not a type).
enum BossActionType : uint32_t {
  BossForwardSwing = 0,
  BossGuard = 1,
  BossThrowRock = 2,
  BossRoar = 3,
  BossPhaseChangeRoar = 5,
  BossIntroRoar = 6,
  BossRestartRoar = 7,
};

constexpr int kBossActionNameCount = 4;
extern const char* const BossActionNames[kBossActionNameCount];

// One move of the boss: what, how long its steps take, the damage of its hit zones and the rest
// after it.
class BossActionData : public ISerializable {
 public:
  uint32_t type = BossForwardSwing;
  float duration = 0.0f;
  float damage = 0.0f;
  float interval = 0.0f;

  BossActionData() = default;
  BossActionData(uint32_t type, float duration, float damage, float interval)
      : type(type), duration(duration), damage(damage), interval(interval) {}
  BossActionData(const BossActionData&) = default;
  BossActionData& operator=(const BossActionData&) = default;

  std::string Serialize() override;
  // A bad line is logged and leaves that value and the rest unchanged.
  bool Deserialize(std::istream& stream) override;
};

extern const BossActionData PhaseChangeRoar;
extern const BossActionData IntroRoar;
extern const BossActionData RestartRoar;
