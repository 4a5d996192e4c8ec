#pragma once
#include <vector>

#include "objects/component.h"
#include "objects/tag.h"

class ControllableCharacter;

// An area on a child object of an enemy that reports touching objects with one of the enemy's
// "Targets" tags to the enemy.
class AILineOfSight : public Component {
 public:
  static constexpr const char* TypeName = "class AILineOfSight";

  ControllableCharacter* parentCharacter_ = nullptr;
  const std::vector<Tag>* targets_ = nullptr;  // the parent BasicEnemy's "Targets"

  std::string Serialize() override;
  // Reads nothing; takes the parent's character and its target list.
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;

 private:
  void FindParent();
};
