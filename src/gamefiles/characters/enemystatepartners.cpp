/*
 * Collects the components an enemy state works with and passes the result of each lookup to the
 * error log. A null parent ends the search early; a missing component does not end it here and
 * leaves its pointer null.
 */
#include "gamefiles/characters/enemystatepartners.h"

#include <string>

#include "gamefiles/characters/basicenemy.h"
#include "objects/gameobject.h"
#include "physics/rigidbody2d.h"
#include "system/errorlog.h"

namespace {

// Called on success as well: ok decides, and the text is built either way, such as
// "EnemyDyingState::Initialize failed! charComp_ is nullptr".
void Check(bool ok, const char* stateName, const char* member, const char* sourceFile,
           unsigned line) {
  const std::string message =
      std::string(stateName) + "::Initialize failed! " + member + " is nullptr";
  LogCriticalError(ok, message.c_str(), member, sourceFile, line);
}

}  // namespace

EnemyStatePartners FindEnemyStatePartners(GameObject* parentObj, const char* stateName,
                                          const char* sourceFile, unsigned firstLine) {
  EnemyStatePartners partners;
  Check(parentObj != nullptr, stateName, "parentObj_", sourceFile, firstLine);
  if (parentObj == nullptr) return partners;
  partners.charComp_ = parentObj->GetComponent<Character>();
  // The reported line is derived from the caller's number: 36 gives 40 here, then 44 and 48.
  Check(partners.charComp_ != nullptr, stateName, "charComp_", sourceFile, firstLine + 4);
  partners.rigidbodyComp_ = parentObj->GetComponent<RigidBody2D>();
  Check(partners.rigidbodyComp_ != nullptr, stateName, "rigidbodyComp_", sourceFile,
        firstLine + 8);
  partners.basicEnemyComponent_ = parentObj->GetComponent<BasicEnemy>();
  Check(partners.basicEnemyComponent_ != nullptr, stateName, "basicEnemyComponent_", sourceFile,
        firstLine + 12);
  return partners;
}
