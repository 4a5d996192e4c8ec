#pragma once
#include <vector>

#include "managers/ambientfields.h"
#include "managers/manager.h"

class BackgroundButterflyComponent;
class Prefab;

// Launches pooled butterflies across a span that starts at its position: "X length" wide and
// "Y distance" deep below it.
class BackgroundButterfliesManager : public Manager<BackgroundButterflyComponent> {
 public:
  static constexpr const char* TypeName = "class BackgroundButterfliesManager";

  AmbientGeneration generation_{250};
  float yDistance_ = 200.0f;     // "Y distance"
  std::vector<Prefab*> prefabs_; // "Prefabs"
  int maxSpeed_ = 500;           // "Max speed"
  int minSpeed_ = 100;           // "Min speed"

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
