/*
 * A Manager of GameObject that adds no fields; forward declaring GameObject is enough here.
 */
#pragma once
#include "managers/manager.h"

class GameObject;

class PrefabSpawner : public Manager<GameObject> {
 public:
  static constexpr const char* TypeName = "class PrefabSpawner";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
};
