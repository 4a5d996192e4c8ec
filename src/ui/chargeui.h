/*
 * Declares an icon component that redraws only when the integer it watches differs from the last
 * one shown.
 */
#pragma once
#include "objects/component.h"

class Animator;
class Renderer;
class Texture;

// One icon of the body's charge row, following one charge slot.
class ChargeUI : public Component {
 public:
  static constexpr const char* TypeName = "class ChargeUI";

  int index_ = 0;
  int shownState_ = 3;  // ChargeSlotState: empty
  // Borrowed and not stored by Fields; while it is null, Update leaves the icon as it is.
  int* slot_ = nullptr;
  Renderer* renderer_ = nullptr;
  Texture* emptyTexture_ = nullptr;
  Texture* offenceTexture_ = nullptr;
  Texture* utilityTexture_ = nullptr;
  Texture* defenceTexture_ = nullptr;
  Animator* childAnimator_ = nullptr;
  float iconDistance_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void Update() override;
  void Fields(FieldVisitor& visitor) override;

  void Show(int state);
};
