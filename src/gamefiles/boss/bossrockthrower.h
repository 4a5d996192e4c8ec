#pragma once
#include "objects/component.h"

class Renderer;
class Transform;

// Throws a volley of three rocks from its spawn point toward points stacked above its target.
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
