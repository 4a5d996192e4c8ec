#pragma once
#include "objects/component.h"

class Button;
class FontRenderer;
class Renderer;

// Greys out a level-select button whose level lies beyond the highest level reached; the button
// still works, and "Select level" refuses the scene. Selected (by the keys, the pad or the
// pointer) a locked button lights up half way: the selection shows, and still reads as locked,
// and the scene's "Locked Note" text (when it has one) tells when the level opens.
class LevelLocker : public Component {
 public:
  static constexpr const char* TypeName = "class LevelLocker";

  bool locked_ = false;
  Button* button_ = nullptr;
  Renderer* renderer_ = nullptr;
  FontRenderer* caption_ = nullptr;
  bool noteShown_ = false;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;

 private:
  std::string NoteLine() const;
  void ShowNote(bool selected);
};
