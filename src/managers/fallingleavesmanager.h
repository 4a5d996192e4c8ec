#pragma once
#include "managers/ambientfields.h"
#include "managers/manager.h"

class FallingLeafComponent;
class Prefab;

// Drops pooled leaves from a line "X length" wide at its position; they end "Y distance" below.
class FallingLeavesManager : public Manager<FallingLeafComponent> {
 public:
  static constexpr const char* TypeName = "class FallingLeavesManager";

  AmbientGeneration generation_{500};
  float yDistance_ = 200.0f;     // "Y distance"
  Prefab* leafPrefab_ = nullptr; // "Leaf prefab"
  int maxFallSpeed_ = 500;       // "Max fall speed"
  int minFallSpeed_ = 100;       // "Min fall speed"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void EditorDraw() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void Attempt();
};
