#pragma once
#include <cstdint>

#include "objects/component.h"

class GameObject;
class Text;

// One page of a cutscene: its "Text" child typed out letter by letter and its "Image" child
// faded in, then faded out when the player goes on (or by itself after "Wait Time").
class CutscenePage : public Component {
 public:
  static constexpr const char* TypeName = "class CutscenePage";

  GameObject* textObject_ = nullptr;
  GameObject* imageObject_ = nullptr;
  Text* text_ = nullptr;
  int32_t shownChars_ = 0;
  int32_t totalChars_ = 0;
  float textSpeed_ = 0.0f;  // seconds per character
  float charTimer_ = 0.0f;
  bool finishing_ = false;
  bool usePrevTexture_ = false;
  bool dontFadeOut_ = false;
  float fadeInSpeed_ = 0.0f;   // alpha per step
  float fadeOutSpeed_ = 0.0f;  // alpha per step
  bool autoChangePage_ = false;
  float waitTime_ = 0.0f;
  float waitTimer_ = 0.0f;
  bool running_ = false;
  float readTimer_ = 0.0f;  // how long the whole text has shown
  // A page turns only after its whole text has shown this long: keys still being struck as a
  // level ends would otherwise turn the next scene's pages unread.
  static constexpr float kLeastReadTime = 1.5f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  virtual void StartPage();

  bool TextComplete() const { return shownChars_ >= totalChars_; }
  bool CanTurn() const { return TextComplete() && readTimer_ >= kLeastReadTime; }

 protected:
  bool DrawPageInspector();
  void ShowCharacters(int32_t count);
  // The typewriter: as many characters as the timer allows.
  void TypeCharacters();
  // The page while it shows: the image fades in by fadeIn, the text types out, and the page
  // finishes after "Wait Time" (counted in waitStep per step) or when the advance key is let go
  // (the first release completes the text; one after the least read time ends the page).
  void ShowAndAdvance(float fadeIn, float waitStep);
  void EndPage();
};

// Helpers shared by the pages.
float AlphaOf(GameObject* object);
void SetAlphaOf(GameObject* object, float alpha);
void ShowObject(GameObject* object, bool shown);
GameObject* FindDescendant(Transform* transform, const char* name);
