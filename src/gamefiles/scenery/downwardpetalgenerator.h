#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Prefab;
class TriggeredMovingPlatform;

// Hangs a column of alternating flower and stalk pieces under a rising platform; the pieces
// show only above the ground line and open or close as they rise or sink.
class DownwardPetalGenerator : public Component {
 public:
  static constexpr const char* TypeName = "class DownwardPetalGenerator";

  Prefab* bloomingPrefab_ = nullptr;  // "Blooming prefab"
  Prefab* stalkPrefab_ = nullptr;     // "Stalk prefab"
  TriggeredMovingPlatform* platform_ = nullptr;
  vec2 offset_{0.0f, 0.0f};  // "Offset"
  float ySpacing_ = 1.0f;    // "Y spacing"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Reset() override;
  void OnInit() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
};
