#include "gamefiles/boss/bossactiondata.h"

#include "objects/serialization.h"

const char* const BossActionNames[kBossActionNameCount] = {"Forward Swing", "Guard", "Throw Rock",
                                                           "Roar"};

const BossActionData PhaseChangeRoar{BossPhaseChangeRoar, 3.0f, 0.0f, 0.0f};
const BossActionData IntroRoar{BossIntroRoar, 3.0f, 0.0f, 0.0f};
const BossActionData RestartRoar{BossRestartRoar, 3.0f, 0.0f, 0.0f};

std::string BossActionData::Serialize() { return WriteFields(type, duration, damage, interval); }

bool BossActionData::Deserialize(std::istream& stream) {
  return ReadFields(stream, type, duration, damage, interval);
}
