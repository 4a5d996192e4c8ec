#pragma once
#include "objects/component.h"

class Mask;
class Renderer;

class GameObject;

// The aim marker: a bracket on the living head nearest the flying mask within "Distance From
// Mask", turned toward where the mask aims and faded by mode; hidden with no head in reach.
class MaskReticle : public Component {
 public:
  static constexpr const char* TypeName = "class MaskReticle";

  Mask* mask_ = nullptr;
  float distanceFromMask_ = 0.0f;  // "Distance From Mask": the reach in which a head is marked
  Renderer* image_ = nullptr;      // of the descendant "Image"
  float modeAlpha_ = 0.0f;         // the alpha the mode asks for, shown only on a head in reach

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;

  // The head (tagged "CharacterHead", its body alive) nearest the flying mask within "Distance
  // From Mask", or null (also while the mask rides a body or is dead).
  GameObject* HeadInReach() const;
};
