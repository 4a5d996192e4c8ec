#pragma once

class BasicEnemy;
class Character;
class GameObject;
class RigidBody2D;

// What every walking-enemy state holds of its owner.
struct EnemyStatePartners {
  BasicEnemy* basicEnemyComponent_ = nullptr;
  Character* charComp_ = nullptr;
  RigidBody2D* rigidbodyComp_ = nullptr;
};

// Looks the partners up on parentObj and checks each with LogCriticalError in the order
// parentObj_, charComp_, rigidbodyComp_, basicEnemyComponent_; the reports name stateName
// ("EnemyAggroState"), sourceFile and the lines firstLine, +4, +8, +12.
EnemyStatePartners FindEnemyStatePartners(GameObject* parentObj, const char* stateName,
                                          const char* sourceFile, unsigned firstLine);
