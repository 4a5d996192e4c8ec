/*
 * Runs the tutorial level as a state machine: Update does the work of the current phase_, and
 * EnterPhase moves to another. OnInit turns the saved names into pointers and starts the first
 * prompt, so it has to run before Update. In the practice phase each move is judged against
 * watch_, a snapshot that StartMove takes anew, and making one move starts the next. Two free
 * functions let other code ask whether the scene is a tutorial and hide the prompt during a pause.
 */
#include "managers/tutorialmanager.h"

#include <algorithm>

#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/characters/friendai.h"
#include "gamefiles/characters/mask.h"
#include "gamefiles/characters/player.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "gamefiles/characters/waypointdata.h"
#include "managers/tutorialsources.h"
#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/errorlog.h"
#include "system/programstate.h"
#include "components/fontrenderer.h"
#include "ui/cinematicbarshandler.h"
#include "ui/levelfadetransitor.h"
#include "ui/text.h"

namespace {

constexpr const char* kSource = "managers\\tutorialmanager";
constexpr const char* kPromptName = "Tutorial Prompt";
constexpr float kPromptMargin = 50.0f;  // each side, between the words and the box's ends

// A failed lookup still adds a null whenever LogCriticalError returns, so found[i] keeps belonging
// to names[i]. Users of these lists therefore check the entry as well as the index.
template <class T>
void FindAll(const std::vector<std::string>& names, std::vector<T*>& found, const char* noObject,
             const char* noComponent) {
  // Without this, a second initialisation would append to the old pointers.
  found.clear();
  for (const std::string& name : names) {
    GameObject* object = GameObject::Find(name);
    LogCriticalError(object != nullptr, noObject, "object", kSource);
    T* component = object ? object->GetComponent<T>() : nullptr;
    LogCriticalError(component != nullptr, noComponent, "component", kSource);
    found.push_back(component);
  }
}

}  // namespace

std::string TutorialManager::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

// Progress is not among the saved fields, so loading rewinds the script to its first phase, even
// when reading the fields failed.
bool TutorialManager::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  waypointIndex_ = 0;
  dialogueIndex_ = 0;
  controllerIndex_ = 0;
  phase_ = TutorialWaitForFriend;
  phaseTimer_ = 0.0f;
  stepGate_ = false;
  move_ = TutorialMoveWalk;
  promptTimer_ = 0.0f;
  bodyDown_ = false;
  strikeFormWanted_ = false;
  return ok;
}

void TutorialManager::Fields(FieldVisitor& v) {
  v.Field("End delay time", endDelayTime_);
  v.Field("Friend AI object", friendName_);
  v.Field("Waypoint names", waypointNames_);
  v.Field("Dialogue names", dialogueNames_);
  v.Field("Controller names", controllerNames_);
  v.Field("Friend talk time", friendTalkTime_);
  v.Field("Friend headstart time", friendHeadstartTime_);
  v.Field("Cinematic object name", barsName_);
}

Component* TutorialManager::Clone() { return new TutorialManager(*this); }

void TutorialManager::OnInit() {
  GameObject* friendObject = GameObject::Find(friendName_);
  LogCriticalError(friendObject != nullptr, "TutorialManager was given invalid name for friendAI", "friendObject", kSource);
  friend_ = friendObject ? friendObject->GetComponent<FriendAI>() : nullptr;
  LogCriticalError(friend_ != nullptr, "TutorialManager was given friend with no FriendAI", "friend_", kSource);
  GameObject* playerObject = GameObject::FindWithTag("Player");
  LogCriticalError(playerObject != nullptr, "No object tagged as Player in scene", "playerObject", kSource);
  player_ = playerObject ? playerObject->GetComponent<Player>() : nullptr;
  LogCriticalError(player_ != nullptr, "Object tagged as Player has no Player component", "player_", kSource);
  FindAll(waypointNames_, waypoints_, "TutorialManager was given invalid name for checkpoint",
          "TutorialManager was given waypoint with no WaypointData");
  FindAll(dialogueNames_, dialogues_, "TutorialManager was given invalid name for dialogue",
          "TutorialManager was given dailogue with no DialogueBox");
  FindAll(controllerNames_, controllers_, "TutorialManager was given invalid name for controller",
          "TutorialManager was given controller with no TutorialEnemyController");
  GameObject* barsObject = GameObject::Find(barsName_);
  LogCriticalError(barsObject != nullptr, "TutorialManager was given invalid name for cinematic object", "barsObject",
                   kSource);
  bars_ = barsObject ? barsObject->GetComponent<CinematicBarsHandler>() : nullptr;
  LogCriticalError(bars_ != nullptr, "TutorialManager was given cinematic object with no cinematic component", "bars_",
                   kSource);
  // The result is not needed here: the call is made for its message, and Update checks the indexes
  // itself.
  HasScriptData();
  // The prompt is optional: without one the moves are still waited for, only not shown.
  promptPanel_ = GameObject::Find(kPromptName);
  Transform* textNode = promptPanel_ ? promptPanel_->transform.FindByName("Text") : nullptr;
  promptText_ = textNode ? textNode->owner->GetComponent<Text>() : nullptr;
  // Taken before StartMove below can widen the box; otherwise a widened box would become the least
  // width.
  if (promptPanel_ != nullptr) promptLeastWidth_ = promptPanel_->transform.globalScale.x;
  if (promptText_ == nullptr)
    LogDebugConsole("TutorialManager found no \"Tutorial Prompt\" object with a Text child; the moves are not shown");
  // Comes last because it reads the player for the watch and writes into the prompt's text.
  StartMove(TutorialMoveWalk);
}

bool TutorialManager::HasScriptData() const {
  // Two waypoints, because the talk happens at the first and the creatures wake at the second.
  if (waypoints_.size() >= 2 && !dialogues_.empty() && !controllers_.empty()) return true;
  LogDebugConsole("TutorialManager needs at least two waypoints, one dialogue and one controller; the tutorial stays idle");
  return false;
}

// Closes the gate, so no further Update acts until LateUpdate has run. phaseTimer_ is not reset
// here: a timed phase sets it back to zero before it leaves, which is what the next timed phase
// counts from.
void TutorialManager::EnterPhase(int32_t phase) {
  phase_ = phase;
  stepGate_ = true;
}

// Asking has a side effect: WaypointReachedBy also names the player as the object the waypoint
// awaits. The flag is read before that, so the answer may come a step later and the question has
// to be repeated each step.
bool TutorialManager::PlayerReachedWaypoint() {
  if (waypointIndex_ >= waypoints_.size() || !player_) return false;
  return WaypointReachedBy(waypoints_[waypointIndex_], player_->owner);
}

Mask* TutorialManager::TheMask() const { return player_ ? player_->mask_ : nullptr; }

// The wish is stored even when there is no panel or nothing changes, because Update applies it
// again after a pause has hidden the panel.
void TutorialManager::ShowPrompt(bool shown) {
  promptWanted_ = shown;
  if (promptPanel_ != nullptr && promptPanel_->isActive != shown) promptPanel_->SetActive(shown, true);
}

// Used both to begin a move and to restart the same one after a respawn, so it resets everything
// the move is measured by.
void TutorialManager::StartMove(int32_t move) {
  move_ = move;
  promptTimer_ = 0.0f;
  if (player_ != nullptr) watch_ = WatchForMove(*player_, TheMask());
  // The mask is let go when its own lesson starts; TutorialMoveMade refuses the flight as long as
  // tutorialHeld_ is set.
  if (move == TutorialMoveFlyMask && TheMask() != nullptr) TheMask()->LeaveTutorialHold();
  // The form lesson leaves the body in whichever form it reached; the creatures are met striking.
  strikeFormWanted_ = move == TutorialMoveMeetCreatures;
  ShowPromptText();
}

// Rewritten only when it changes: the device used last may switch at any step.
void TutorialManager::ShowPromptText() {
  if (promptText_ == nullptr) return;
  const std::string text = TutorialMovePrompt(static_cast<TutorialMove>(move_));
  if (text == promptText_->value_) return;
  promptText_->value_ = text;
  // The new text is applied before the box is fitted, since the fit reads the font's line widths.
  promptText_->Apply();
  FitPromptBox();
}

// The box grows to the words' width with a margin; never below its width in the scene.
void TutorialManager::FitPromptBox() {
  FontRenderer* font = promptText_->fontRenderer_;
  if (promptPanel_ == nullptr || font == nullptr) return;
  float widest = 0.0f;
  for (float width : font->lineWidths) widest = std::max(widest, width);
  // Line widths are scaled to scene size first. A widest line of 300 at scale 1 wants 300 + 2 * 50
  // = 400; one of 200 wants 300, and a least width of 350 would win over that.
  const float wanted = widest * promptText_->owner->transform.globalScale.x + 2.0f * kPromptMargin;
  const float width = std::max(promptLeastWidth_, wanted);
  if (width == promptPanel_->transform.globalScale.x) return;
  promptPanel_->transform.SetScale(width, promptPanel_->transform.globalScale.y);
  promptText_->Apply();  // the panel's scale reaches its child: the words keep their own size
}

// One move at a time; the prompt waits while the dialogue still holds the player.
void TutorialManager::Practise() {
  // While the player is frozen the watch is renewed and the timer stands still, so nothing done
  // during the dialogue counts as the move.
  if (player_->frozen_) {
    ShowPrompt(false);
    watch_ = WatchForMove(*player_, TheMask());
    return;
  }
  ShowPrompt(true);
  promptTimer_ += fixedDeltaTime;
  // Until the least time is up the watch is renewed each step, which forgets early moves: a jump
  // begun and finished 0.3 seconds into a 0.5 second prompt has to be made again.
  if (promptTimer_ < TutorialMoveLeastShowTime(static_cast<TutorialMove>(move_))) {
    // A pointer moved while the prompt is read still counts once the time is up.
    const IntPoint pointerStart = watch_.pointerStart;
    watch_ = WatchForMove(*player_, TheMask());
    watch_.pointerStart = pointerStart;
    return;
  }
  if (!TutorialMoveMade(static_cast<TutorialMove>(move_), *player_, TheMask(), watch_)) return;
  // Relies on the order of TutorialMove: after TutorialMoveChangeForm (7) comes TutorialMoveWalkOn
  // (8). That one is ended by a waypoint, not by TutorialMoveMade, so the practice phase must be
  // left here.
  StartMove(move_ + 1);
  if (move_ == TutorialMoveWalkOn) EnterPhase(TutorialWalkPlayer);
}

// A body back from a death or a fall carries on the lesson it was on: the mask it had learnt to
// merge is on its head again and the lesson's prompt starts over.
void TutorialManager::ResumeAfterRespawn() {
  // The flag is raised on every step the body is down, and the part below then runs once, on the
  // first step it is back.
  if (player_->dead_ || player_->respawning_) {
    bodyDown_ = true;
    return;
  }
  if (!bodyDown_) return;
  bodyDown_ = false;
  Mask* mask = TheMask();
  Transform* head = player_->owner->transform.FindByName("Head");
  // Only lessons after the merge put the mask back on the head. During the flight, fire or merge
  // lesson this would do the player's work or undo the flight.
  if (mask != nullptr && !mask->merged_ && !mask->tutorialHeld_ && move_ > TutorialMoveMerge && head != nullptr)
    mask->Merge(head->owner);
  // A fresh watch is needed because the body has been moved: coming back more than 30 above the
  // old start height would otherwise pass as a jump. In the fight it also asks for the strike form
  // again.
  StartMove(move_);
}

// Tried each step until it takes: a form change still showing its effect refuses the next one.
void TutorialManager::TakeStrikeForm() {
  if (!strikeFormWanted_ || player_->dead_ || player_->respawning_) return;
  // The wish ends once the form is worn, or when the form is not enabled and asking again would be
  // pointless. While the body is down the wish is kept.
  if (player_->currentForm_ == FormOffence || !player_->FormEnabled(FormOffence)) {
    strikeFormWanted_ = false;
    return;
  }
  player_->SwitchToOffence();
}

void TutorialManager::Update() {
  // A missing friend or player idles the whole script; the code below uses player_ without
  // checking it again.
  if (stepGate_ || !friend_ || !player_) return;
  ResumeAfterRespawn();
  // Follows the respawn check, which may raise the wish for the strike form in this same step.
  TakeStrikeForm();
  ShowPromptText();
  ShowPrompt(promptWanted_);  // back after a pause hid it
  // Indexes are checked here too: data with too few entries leaves the script idle, not crashing.
  switch (phase_) {
    // This phase and the next can alternate: the friend standing still opens the wait for the
    // player, and a friend who moves again before the player arrives leads back here.
    case TutorialWaitForFriend:
      ShowPrompt(!player_->frozen_);
      if (FriendIsIdle(friend_)) EnterPhase(TutorialWaitForPlayer);
      break;
    case TutorialWaitForPlayer:
      ShowPrompt(!player_->frozen_);
      if (PlayerReachedWaypoint()) {
        if (dialogueIndex_ >= dialogues_.size()) return;
        player_->Freeze(false);
        ShowPrompt(false);
        // A null dialogue is passed over and the talk phase still runs, since friendTalkTime_ sets
        // its length, not the dialogue's end.
        if (dialogues_[dialogueIndex_]) dialogues_[dialogueIndex_]->Trigger();
        if (bars_) bars_->mode_ = BarsMoveIn;
        EnterPhase(TutorialFriendTalk);
      } else if (!FriendIsIdle(friend_)) {
        EnterPhase(TutorialWaitForFriend);
      }
      break;
    case TutorialFriendTalk:
      // The time is tested before it is advanced, so a talk time of 0 still lasts one step: 0 <= 0
      // adds a tick, and the next step moves on.
      if (phaseTimer_ <= friendTalkTime_) {
        phaseTimer_ += fixedDeltaTime;
        // Repeated on every step of the talk, so the player stays halted throughout.
        player_->SetAnimationState(0);
        player_->StopMoving();
      } else {
        // The script's waypoint index and the friend's own are separate counters and have to
        // advance together.
        ++waypointIndex_;
        ++dialogueIndex_;
        SendFriendToNextWaypoint(friend_);
        phaseTimer_ = 0.0f;
        EnterPhase(TutorialFriendHeadStart);
      }
      break;
    case TutorialFriendHeadStart:
      if (phaseTimer_ <= friendHeadstartTime_) {
        phaseTimer_ += fixedDeltaTime;
      } else {
        phaseTimer_ = 0.0f;
        if (bars_) bars_->mode_ = BarsMoveOut;  // the view opens for the player's own moves
        // The walk lesson ends here by phase, as TutorialMoveMade does not answer true for it.
        StartMove(TutorialMoveJump);
        EnterPhase(TutorialPractice);
      }
      break;
    case TutorialPractice:
      Practise();
      break;
    case TutorialWalkPlayer:
      // The player walks on alone; a body already past the waypoint counts as there.
      ShowPrompt(!player_->frozen_);
      // The waypoint question comes first so that the player is registered there on each step,
      // even when the position alone decides.
      if (PlayerReachedWaypoint() ||
          (waypointIndex_ < waypoints_.size() && PlayerPassedWaypoint(waypoints_[waypointIndex_], player_->owner))) {
        if (controllerIndex_ >= controllers_.size()) return;
        ActivateController(controllers_[controllerIndex_]);
        StartMove(TutorialMoveMeetCreatures);
        EnterPhase(TutorialRunEnemies);
      }
      break;
    case TutorialRunEnemies:
      ShowPrompt(!player_->frozen_);
      // Controllers run one after another. With two of them, the first one's end raises the index
      // to 1 and wakes the second; the second's end raises it to 2, the list's size, and starts
      // the end delay.
      if (controllerIndex_ < controllers_.size() && ControllerDone(controllers_[controllerIndex_])) {
        ++controllerIndex_;
        if (controllerIndex_ < controllers_.size()) ActivateController(controllers_[controllerIndex_]);
        else EnterPhase(TutorialEndDelay);
      }
      break;
    case TutorialEndDelay:
      if (phaseTimer_ <= endDelayTime_) phaseTimer_ += fixedDeltaTime;
      else LevelFadeTransitor::EndLevel(false);
      break;
    default:
      break;
  }
}

// Opens the gate that EnterPhase closed, so the new phase gets its first Update after this.
void TutorialManager::LateUpdate() { stepGate_ = false; }

void TutorialManager::DrawInspector() {
  if (InspectFieldsOf(*this, {"Friend AI object", "Waypoint names", "Dialogue names", "Controller names",
                              "Cinematic object name", "Friend talk time", "Friend headstart time"}))
    OnInspectorChanged();
}

bool CurrentSceneIsTutorial() {
  if (currentScene == nullptr || currentScene->rootTransform == nullptr) return false;
  // Without recursion: a scene may nest deeper than the stack reaches.
  std::vector<const Transform*> pending{currentScene->rootTransform};
  while (!pending.empty()) {
    const Transform* node = pending.back();
    pending.pop_back();
    if (node->owner != nullptr && node->owner->GetComponent<TutorialManager>() != nullptr) return true;
    // Null children are left out here, which is why the node taken from the list can be used
    // unchecked.
    for (const Transform* child : node->children)
      if (child != nullptr) pending.push_back(child);
  }
  return false;
}

// Finds the panel by name, so it needs no manager. promptWanted_ is left untouched, and that is
// what lets Update bring the prompt back.
void HideTutorialPromptWhilePaused() {
  GameObject* prompt = GameObject::Find(kPromptName);
  if (prompt != nullptr && prompt->isActive) prompt->SetActive(false, true);
}
