#pragma once
#include "objects/component.h"

class Renderer;
class Transform;

// Throws a volley of three rocks from its spawn point whose arcs pass through the body (its target
// point when the scene has no body), each a little higher than the last.
class BossRockThrower : public Component {
 public:
  static constexpr const char* TypeName = "class BossRockThrower";

  Transform* spawnPoint_ = nullptr;
  Transform* targetPoint_ = nullptr;
  Renderer* renderer_ = nullptr;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;

  void ThrowRocks();
};
