#pragma once
#include <string>
#include <vector>

#include "gamefiles/levelobjects/triggerableinterface.h"
#include "objects/component.h"

class Collider;
class GameObject;
class Mask;
class Player;
class Renderer;

// A text panel. In world space it shows while something touches it (Shift closes it until the
// body has left it) or for "Display Time" after a trigger; in screen space it is sized to its
// text and centred just under the HUD row (covering neither the HUD nor the speakers below),
// freezes the player while open and closes on Shift, Space, Enter, a click or the pad's left
// trigger or A, opening its next page when it has one. The message's "{keys|pad}" groups show
// the words of the device used last (ui/devicewords.h).
class DialogueBox : public Component, public TriggerableInterface {
 public:
  static constexpr const char* TypeName = "class DialogueBox";

  std::string message_;
  GameObject* textObject_ = nullptr;
  Player* player_ = nullptr;
  Mask* mask_ = nullptr;
  bool isScreenSpace_ = false;
  float displayTime_ = 0.0f;
  float displayTimer_ = 0.0f;
  bool openedThisStep_ = false;
  bool touched_ = false;
  bool dismissed_ = false;  // a touch box closed with Shift, until the body leaves it
  Collider* collider_ = nullptr;
  Renderer* renderer_ = nullptr;
  std::vector<GameObject*> childObjects_;
  bool hasNextPage_ = false;
  std::string nextPageName_;
  TriggerableInterface* nextPage_ = nullptr;
  float textBaseScale_ = 0.5f;  // the text's own scale at zoom 1
  int wordsDevice_ = -1;        // the InputDevice whose words show, -1 before any

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // Opens a closed box (true) or closes an open one (false).
  bool Trigger() override;
  bool IsAtStart() override;
  float GetDuration() override { return 0.0f; }

  bool IsOpen() const;
  // Screen space: the text with a margin round it, centred on the view, its top just under the
  // HUD row (and the upper cinematic bar).
  void PlaceOnScreen();
  // The message's words for the device used last, put in the text when that device changed.
  void ShowWords();

 private:
  void ShowPieces(bool shown);
  // Screen space: the body, the mask and the enemies get back what opening froze (Player::Freeze
  // with true): the mask's stop flag unless the tutorial holds it, the player's frozen flag
  // cleared and its input blocked for the step, the enemies unfrozen.
  void ReleaseCharacters();
};
