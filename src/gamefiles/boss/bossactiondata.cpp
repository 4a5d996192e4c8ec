/*
 * Holds the move names for the inspector, the three scripted roars and the function that passes a
 * move's stored values to a visitor.
 */
#include "gamefiles/boss/bossactiondata.h"

#include "objects/fieldvisitor.h"

// Indexed by action type, so the order has to follow BossActionType from 0 to 3.
const char* const BossActionNames[kBossActionNameCount] = {"Forward Swing", "Guard", "Throw Rock",
                                                           "Roar"};

const BossActionData PhaseChangeRoar{BossPhaseChangeRoar, 3.0f, 0.0f, 0.0f};
const BossActionData IntroRoar{BossIntroRoar, 3.0f, 0.0f, 0.0f};
const BossActionData RestartRoar{BossRestartRoar, 3.0f, 0.0f, 0.0f};

void BossActionFields(FieldVisitor& v, BossActionData& action) {
  v.Field("Type", action.type, {.inspected = false});
  v.Field("Duration", action.duration, {.inspected = false});
  v.Field("Damage", action.damage, {.inspected = false});
  v.Field("Interval", action.interval, {.inspected = false});
}
