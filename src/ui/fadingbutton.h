#pragma once
#include "ui/button.h"

class GameObject;
class Renderer;

// A button that fades a second sprite (child childId, or its own sprite) in while selected and
// out again afterwards; a running fade always finishes before the next one starts.
class FadingButton : public Button {
 public:
  static constexpr const char* TypeName = "class FadingButton";

  int childId = 0;
  Renderer* fadedRenderer_ = nullptr;
  GameObject* fadedObject_ = nullptr;
  float speed = 0.0f;  // alpha per second
  bool isFading_ = false;
  bool isFadingIn_ = false;

  FadingButton() = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnInspectorChanged() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void OnUIUpdate() override;
  void ResetHighlight() override;

 protected:
  FadingButton(const FadingButton&) = default;

 private:
  void ResolveFadedRenderer();
  void SetFadedColour(float alpha);
};
