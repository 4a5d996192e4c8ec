#pragma once
#include <string>

#include "components/canplaysound.h"
#include "ui/buttoncallbacks.h"
#include "ui/interactableui.h"

class SoundPlayer;
class Texture;

// A clickable element: shows its Default or Hovered texture, plays "Hover" (0) and "Click" (1),
// runs the table callback at callbackIndex_ with parameter_, and hands the pad's selection to the
// buttons named in targetNames_ (Up, Right, Down, Left, 'A').
class Button : public InteractableUI, public CanPlaySound {
 public:
  static constexpr const char* TypeName = "class Button";
  static constexpr int kTargetCount = 5;

  SoundPlayer* soundPlayer_ = nullptr;
  Texture* defaultTexture_ = nullptr;
  Texture* hoveredTexture_ = nullptr;
  int callbackIndex_ = 0;
  ButtonCallback callback_;
  std::string parameter_;
  std::string targetNames_[kTargetCount];

  Button() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  void OnNormal() override;
  void OnClick() override;
  void OnHover() override;
  void OnEnter() override;
  void OnExit() override;
  void Select(bool selected) override;
  void Navigate(int direction) override;

  // Binds callback_ to the table entry at callbackIndex_ (empty outside the table).
  void BindCallback();

 protected:
  Button(const Button&) = default;
  // The Button fields after its class line, the trailing InteractableUI line and the binding.
  bool DeserializeButtonFields(std::istream& stream);
  void ShowTexture(Texture* texture);
  void PlaySound(int index);
  void DrawButtonInspector();
};
