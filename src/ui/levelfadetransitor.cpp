/*
 * Runs a full-screen fade as a state machine: Update advances alpha_ or timer_ by the fixed step
 * and hands alpha_ to the renderer at the end. The static calls EndLevel and CoverScreenForRespawn
 * change the state of the transitors in LevelFadeTransitorList, which OnInit joins and OnFree
 * leaves. The start and death fade-outs end in FadeIdle with the object deactivated, so both
 * static calls activate it again when they start a fade.
 */
#include "ui/levelfadetransitor.h"

#include <algorithm>

#include "components/animator.h"
#include "components/renderer.h"
#include "gamefiles/characters/player.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/programstate.h"
#include "ui/buttoncallbacks.h"


std::string LevelFadeTransitor::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool LevelFadeTransitor::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // The running state is not among the fields: alpha_ restarts from the loaded value, and the
  // death hold is fixed at 1 second.
  alpha_ = startAlpha_;
  timer_ = 0.0f;
  deathHoldTime_ = 1.0f;
  return ok;
}

void LevelFadeTransitor::Fields(FieldVisitor& v) {
  v.Field("Start alpha", startAlpha_);
  v.Field("Alpha start speed", startSpeed_);
  v.Field("Alpha end speed", endSpeed_);
  v.Field("Alpha reset in speed", resetInSpeed_);
  v.Field("Alpha reset out speed", resetOutSpeed_);
  v.Field("Start hold time", startHoldTime_);
  v.Field("End hold time", endHoldTime_);
}

Component* LevelFadeTransitor::Clone() { return new LevelFadeTransitor(*this); }

void LevelFadeTransitor::EditorInit() {
  if (Renderer* renderer = owner ? owner->GetComponent<Renderer>() : nullptr) renderer->visible_ = false;
}

void LevelFadeTransitor::OnInit() {
  if (!owner) return;
  renderer_ = owner->GetComponent<Renderer>();
  owner->SetActive(true, true);
  // A second OnInit must not register this transitor twice, or the list walks would visit it
  // twice.
  if (std::find(LevelFadeTransitorList.begin(), LevelFadeTransitorList.end(), this) == LevelFadeTransitorList.end()) {
    LevelFadeTransitorList.push_back(this);
  }
}

void LevelFadeTransitor::OnFree() {
  LevelFadeTransitorList.erase(std::remove(LevelFadeTransitorList.begin(), LevelFadeTransitorList.end(), this),
                               LevelFadeTransitorList.end());
}

void LevelFadeTransitor::EndLevel(bool showWinScreen) {
  for (LevelFadeTransitor* transitor : LevelFadeTransitorList) {
    transitor->showWinScreen_ = showWinScreen;
    // A request repeated every step (the tutorial's end delay asks until the scene changes) must
    // not restart the end fade, or its hold never runs out and the level never ends.
    if (transitor->state_ != FadeEndFadeIn && transitor->state_ != FadeEndHold) transitor->state_ = FadeEndFadeIn;
    if (transitor->owner) transitor->owner->SetActive(true, true);
  }
}

bool LevelFadeTransitor::CoverScreenForRespawn() {
  for (LevelFadeTransitor* fade : LevelFadeTransitorList) {
    // A transitor that is not black yet only starts its fade here, so the caller has to ask again
    // on later steps until one reaches 1.
    if (fade->state_ != FadeDeathFadeIn && fade->alpha_ < 1.0f) {
      fade->state_ = FadeDeathFadeIn;
      fade->owner->SetActive(true, true);
      continue;
    }
    if (fade->alpha_ < 1.0f) continue;
    // Finding a black transitor restarts its hold, so calls repeated every step would keep the
    // hold from running out. Transitors later in the list are not visited by this call.
    fade->timer_ = 0.0f;
    fade->alpha_ = 1.0f;
    fade->state_ = FadeDeathHold;
    return true;
  }
  return false;
}

void LevelFadeTransitor::Hide() {
  if (owner) owner->SetActive(false, true);
}

void LevelFadeTransitor::StartPlayerRespawns() {
  for (Player* player : PlayerList) {
    if (!player) continue;
    player->StartRespawnAnimation();  // its control input is ignored until the animation ends
  }
}

void LevelFadeTransitor::Update() {
  const float dt = fixedDeltaTime;
  switch (state_) {
    case FadeStartHold:
      timer_ += dt;
      if (timer_ >= startHoldTime_) {
        state_ = FadeStartFade;
        timer_ = 0.0f;
      }
      break;
    case FadeStartFade:
    case FadeDeathFadeOut:
      // Both fade-outs share this code and differ only in speed: at speed 0.5 and a step of 0.02,
      // alpha_ drops by 0.01 per step.
      alpha_ -= dt * (state_ == FadeStartFade ? startSpeed_ : resetOutSpeed_);
      if (alpha_ <= 0.0f) {
        alpha_ = 0.0f;
        Hide();
        state_ = FadeIdle;
      }
      break;
    case FadeDeathFadeIn:
      // No cap or state change here: CoverScreenForRespawn notices that alpha_ has reached 1, sets
      // it to exactly 1 and begins the hold.
      alpha_ += dt * resetInSpeed_;
      break;
    case FadeDeathHold:
      timer_ += dt;
      if (timer_ >= deathHoldTime_) {
        timer_ = 0.0f;
        // The respawn starts while alpha_ is still 1, before the fade-out uncovers the players.
        StartPlayerRespawns();
        state_ = FadeDeathFadeOut;
      }
      break;
    case FadeEndFadeIn:
      alpha_ += dt * endSpeed_;
      if (alpha_ >= 1.0f) {
        alpha_ = 1.0f;
        state_ = FadeEndHold;
      }
      break;
    case FadeEndHold:
      timer_ += dt;
      if (timer_ >= endHoldTime_) {
        timer_ = 0.0f;
        // showWinScreen_ holds the value of the latest EndLevel call, even one made during the
        // fade or this hold.
        if (showWinScreen_) ShowWinScreen();
        else GoToNextScene();
      }
      break;
    case FadeFinalFadeIn:
      alpha_ += dt * endSpeed_;
      break;
    default:
      break;
  }
  if (renderer_) renderer_->SetAlpha(alpha_);
}

void LevelFadeTransitor::DrawInspector() {
  // In the order the fade runs.
  if (InspectFieldsOf(*this, {"Start hold time", "Start alpha", "Alpha start speed", "Alpha reset in speed",
                              "Alpha reset out speed"}))
    OnInspectorChanged();
}
