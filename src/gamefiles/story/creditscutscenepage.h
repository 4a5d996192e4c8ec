#pragma once
#include "gamefiles/story/cutscenepage.h"

class Renderer;
class Transform;

// The last page: text, then a cross-fade from "Image" to "Image2" to "Image3", a scrolling
// credits block, the logo fading out, and the end of the cutscene or a return to the menu.
// Only the block ("Scrolling Stuff") rolls: the pictures stay inside their frame, and the rolling
// lines show only over the picture ("Image"), fading in at its lower edge and out at its upper.
// Holding Shift speeds the page up.
class CreditsCutscenePage : public CutscenePage {
 public:
  static constexpr const char* TypeName = "class CreditsCutscenePage";

  GameObject* image2Object_ = nullptr;
  GameObject* image3Object_ = nullptr;
  float image2FadeInSpeed_ = 0.0f;
  bool crossFading_ = false;
  float image2FadeOutSpeed_ = 0.0f;
  float image3FadeInSpeed_ = 0.0f;
  bool scrolling_ = false;
  float scrollSpeed_ = 0.0f;  // units per step
  float endPosition_ = 0.0f;  // the rise of the block, plus the page's own y
  float endPosTime_ = 0.0f;
  float endTimer_ = 0.0f;
  Transform* scroller_ = nullptr;  // "Scrolling Stuff"
  float scrollerStartY_ = 0.0f;
  Renderer* logoRenderer_ = nullptr;
  float logoFadeOutSpeed_ = 0.0f;  // alpha per step
  bool changeToMenu_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;
  void StartPage() override;

 private:
  void UpdateScrolling(float advance, bool fast);
  void ShowRollInsidePicture();
  void UpdateCrossFade(float advance);
  void UpdateText(float advance, bool fast);
  void Finish();
};
