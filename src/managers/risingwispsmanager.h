#pragma once
#include <vector>

#include "managers/ambientfields.h"
#include "managers/manager.h"

class Prefab;
class RisingWispComponent;

// Sends pooled wisps up from a line "X length" wide at its position to a random height between
// "Min Y distance" and "Max Y distance" above it, each in a random render layer.
class RisingWispsManager : public Manager<RisingWispComponent> {
 public:
  static constexpr const char* TypeName = "class RisingWispsManager";

  AmbientGeneration generation_{100};
  float maxYDistance_ = 200.0f;   // "Max Y distance"
  std::vector<Prefab*> prefabs_;  // "Prefabs"
  float minYDistance_ = 100.0f;   // "Min Y distance"
  float maxSpeed_ = 500.0f;       // "Max fall speed" (the rising speed)
  float minSpeed_ = 100.0f;       // "Min fall speed"
  float minFadeTime_ = 0.5f;      // "Min fade time"
  float maxFadeTime_ = 1.0f;      // "Max fade time"
  int maxRenderLayer_ = -5;       // "Max render layer" (never chosen itself)
  int minRenderLayer_ = -10;      // "Min render layer"
  float preloadTime_ = 0.0f;      // "Preload time", used up at level start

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
  void Preload();
};
