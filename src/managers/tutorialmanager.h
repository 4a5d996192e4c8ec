#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "managers/tutorialmoves.h"
#include "objects/component.h"

class CinematicBarsHandler;
class DialogueBox;
class FriendAI;
class GameObject;
class Mask;
class Player;
class TutorialEnemyController;
class Text;
class WaypointData;

enum TutorialPhase : int32_t {
  TutorialWaitForFriend = 0,
  TutorialWaitForPlayer = 1,
  TutorialFriendTalk = 2,
  TutorialFriendHeadStart = 3,
  TutorialWalkPlayer = 4,
  TutorialRunEnemies = 5,
  TutorialEndDelay = 6,
  TutorialPractice = 7,  // between the head start and the walk on
};

// Scripts the tutorial level: the friend leads to a waypoint, talks when the player catches up,
// walks on with a head start; then the player is asked for each move in turn (a prompt at the
// top of the view, waiting for the move), walks on to the next waypoint, the tutorial enemies
// wake one after another, and the level fades out after the last one.
class TutorialManager : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialManager";

  FriendAI* friend_ = nullptr;
  std::string friendName_;
  std::vector<WaypointData*> waypoints_;
  std::vector<std::string> waypointNames_;
  std::vector<DialogueBox*> dialogues_;
  std::vector<std::string> dialogueNames_;
  std::vector<TutorialEnemyController*> controllers_;
  std::vector<std::string> controllerNames_;
  CinematicBarsHandler* bars_ = nullptr;
  std::string barsName_;
  Player* player_ = nullptr;
  uint32_t waypointIndex_ = 0;
  uint32_t dialogueIndex_ = 0;
  uint32_t controllerIndex_ = 0;
  int32_t phase_ = TutorialWaitForFriend;
  float phaseTimer_ = 0.0f;
  float friendTalkTime_ = 0.0f;
  float friendHeadstartTime_ = 0.0f;
  float endDelayTime_ = 0.0f;
  bool stepGate_ = false;
  // The prompt: the scene's "Tutorial Prompt" panel and the Text of its child.
  GameObject* promptPanel_ = nullptr;
  Text* promptText_ = nullptr;
  float promptLeastWidth_ = 0.0f;  // the box's width in the scene; widened for a longer prompt
  bool promptWanted_ = false;  // shown by the script; a pause hides it for a while
  int32_t move_ = TutorialMoveWalk;
  float promptTimer_ = 0.0f;  // how long the current move's prompt has shown
  TutorialMoveWatch watch_;
  bool bodyDown_ = false;  // dead or coming back at a checkpoint since the last step
  bool strikeFormWanted_ = false;  // the fight's prompt names the strike: the body takes its form

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void LateUpdate() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  void EnterPhase(int32_t phase);
  bool PlayerReachedWaypoint();
  Mask* TheMask() const;
  void StartMove(int32_t move);
  void ShowPromptText();
  void FitPromptBox();
  void ShowPrompt(bool shown);
  void Practise();
  void ResumeAfterRespawn();
  void TakeStrikeForm();
  // False (with a debug-console message) when the script's lists are too short for it.
  bool HasScriptData() const;
};

// Whether the scene now loaded is a tutorial level: one of its objects carries a TutorialManager.
// The rules that hold only there (a frozen mask, no reticle) ask this, not the scene's place in
// the scene list, which the editor's scene manager may reorder.
bool CurrentSceneIsTutorial();

// The prompt box is wider than the pause panel drawn over it: while the game is paused it is
// hidden whole (an empty frame would show at the panel's sides); the script shows it again on
// its next step.
void HideTutorialPromptWhilePaused();
