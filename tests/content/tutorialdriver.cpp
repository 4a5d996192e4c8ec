/*
 * Turns the prompt on screen into pushed input, spread over several calls of Step. The merge
 * prompt is served first, on every call. Otherwise a tapped key or mouse button still down is let
 * go before anything new, then an open talk, the fight and the prompt's own move follow in that
 * order. What is held lives in file-wide flags that outlast a run.
 */
#include "content/tutorialdriver.h"

#include <SDL.h>

#include <string>

#include "content/gamerun.h"
#include "content/scenelookup.h"
#include "gamefiles/characters/basicenemy.h"
#include "gamefiles/story/dialoguebox.h"
#include "gamefiles/story/tutorialenemycontroller.h"
#include "managers/tutorialmanager.h"
#include "managers/tutorialmoves.h"
#include "ui/text.h"

namespace tutorialdriver {

namespace {

using scenelookup::Object;
using scenelookup::Part;
using scenelookup::Where;

bool walking = false;
SDL_Keycode tapped = SDLK_UNKNOWN;  // a key down, let go on the next acting frame
bool leftDown = false, rightDown = false;

SDL_Point Beside() { return scenelookup::ScreenOf(Where("Player") + vec2{260.0f, 160.0f}); }

// Pushes only on a change, so repeated calls send no second key event.
void Walk(bool on) {
  if (walking == on) return;
  gamerun::PushKey(SDLK_d, on);
  walking = on;
}

// Sends only the press; Step spends a later acting frame on the release.
void Tap(SDL_Keycode key) {
  gamerun::PushKey(key, true);
  tapped = key;
}

// Walks up to the creature awake now and strikes it until it falls.
void Fight(const TutorialManager& manager) {
  const TutorialEnemyController* controller =
      manager.controllerIndex_ < manager.controllers_.size() ? manager.controllers_[manager.controllerIndex_] : nullptr;
  const BasicEnemy* creature = controller != nullptr ? controller->enemy_ : nullptr;
  if (creature == nullptr || creature->dead_ || controller->state_ != TutorialEnemyController::Done) {
    Walk(false);
    return;
  }
  const float ahead = creature->transform->globalPosition.x - Where("Player").x;
  // The distance is signed: at 120 ahead the body walks, at 90 it stops and then strikes, and a
  // creature behind it is struck at without turning.
  if (ahead > 100.0f) {
    Walk(true);
    return;
  }
  if (walking) {
    Walk(false);
    return;
  }
  Tap(SDLK_LSHIFT);
}

}  // namespace

std::string ShownPrompt() {
  GameObject* panel = Object("Tutorial Prompt");
  if (panel == nullptr || !panel->isActive) return std::string();
  Transform* text = panel->transform.FindByName("Text");
  Text* caption = text ? text->owner->GetComponent<Text>() : nullptr;
  return caption ? caption->value_ : std::string();
}

bool Shows(TutorialMove move) { return ShownPrompt() == TutorialMovePrompt(move); }

void Step() {
  static int lastFrame = 0;
  // A frame number that drops, say from 900 to 12, means a new run; a stale walking flag would
  // keep Walk from pressing the key.
  if (gamerun::frame < lastFrame) Release();  // left by an earlier run in this process
  lastFrame = gamerun::frame;
  // Merging moves the pointer itself, every frame.
  if (Shows(TutorialMoveMerge)) {
    if (!rightDown && gamerun::MergeMaskStep()) rightDown = true;
    return;
  }
  // Frames 12, 15 and 18 act, those between do nothing.
  if (gamerun::frame % 3 != 0) return;  // one message a frame: leave room between actions
  if (tapped != SDLK_UNKNOWN) {
    gamerun::PushKey(tapped, false);
    tapped = SDLK_UNKNOWN;
    return;
  }
  if (rightDown) {
    const SDL_Point at = scenelookup::ScreenOf(Where("Head"));
    gamerun::PushMouse(at.x, at.y, false, true, SDL_BUTTON_RIGHT);
    rightDown = false;
    return;
  }
  if (leftDown) {
    gamerun::PushMouse(Beside().x, Beside().y, false, true);
    leftDown = false;
    return;
  }
  DialogueBox* talk = Part<DialogueBox>("Talk 1");
  if (talk != nullptr && talk->IsOpen()) {
    // The walk ends first, and the tap follows on the next acting frame.
    if (walking) Walk(false);
    else Tap(SDLK_LSHIFT);
    return;
  }
  TutorialManager* manager = Part<TutorialManager>("Tutorial Manager");
  if (manager != nullptr && manager->phase_ == TutorialRunEnemies) {
    Fight(*manager);
    return;
  }
  if (Shows(TutorialMoveWalk) || Shows(TutorialMoveWalkOn)) {
    Walk(true);
    return;
  }
  Walk(false);
  // A tap repeats while its prompt stays: down on frame 12, up on 15, down again on 18.
  if (Shows(TutorialMoveJump)) Tap(SDLK_SPACE);
  else if (Shows(TutorialMoveStrike)) Tap(SDLK_LSHIFT);
  else if (Shows(TutorialMoveChangeForm)) Tap(SDLK_e);
  else if (Shows(TutorialMoveFlyMask)) gamerun::PushMouse(Beside().x, Beside().y, false, false);
  else if (Shows(TutorialMoveFire)) {
    gamerun::PushMouse(Beside().x, Beside().y, true, false);
    leftDown = true;
  } else if (Shows(TutorialMoveSwitchMode)) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = gamerun::MainWindowId();
    wheel.wheel.y = -1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&wheel);
  }
}

// Clears the flags without pushing any key up, so in the middle of a run the caller has to let go
// of the held keys itself.
void Release() {
  walking = leftDown = rightDown = false;
  tapped = SDLK_UNKNOWN;
}

}  // namespace tutorialdriver
