#pragma once
#include <cstdint>

class FieldVisitor;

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
class BossActionData {
 public:
  uint32_t type = BossForwardSwing;
  float duration = 0.0f;
  float damage = 0.0f;
  float interval = 0.0f;

  BossActionData() = default;
  BossActionData(uint32_t type, float duration, float damage, float interval)
      : type(type), duration(duration), damage(damage), interval(interval) {}
};

// Its stored values, in file order (an attack list's record).
void BossActionFields(FieldVisitor& v, BossActionData& action);

extern const BossActionData PhaseChangeRoar;
extern const BossActionData IntroRoar;
extern const BossActionData RestartRoar;
