/*
 * Slides two bars over the view and back, driven by mode_, which other code sets to start a move.
 * Update advances a percentage for each bar, returns mode_ to idle once both have reached their
 * ends, and places the bars from those percentages. OnInit must have found the bars and the HUD
 * among the neighbouring transforms first; a missing one is skipped.
 */
#include "ui/cinematicbarshandler.h"

#include <cmath>

#include "graphics/camera.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"
#include "ui/userinterface.h"

namespace {
// In percent of the view height, not in world units.
constexpr float kArrivalTolerance = 0.001f;

// A missing bar counts as arrived, so the other one can end the move alone.
bool Arrived(const GameObject* bar, float percent, float target) {
  return !bar || std::fabs(percent - target) <= kArrivalTolerance;
}
}  // namespace

std::string CinematicBarsHandler::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool CinematicBarsHandler::Deserialize(std::istream& stream) {
  const bool ok = ReadFieldsOf(stream, *this);
  // The progress and the bar pointers are not stored, so they are cleared even when reading fails;
  // OnInit finds the bars again.
  upperPercent_ = 0.0f;
  lowerPercent_ = 0.0f;
  upperBar_ = nullptr;
  lowerBar_ = nullptr;
  return ok;
}

void CinematicBarsHandler::Fields(FieldVisitor& v) {
  v.Field("Upper bar percentage", upperTargetPercent_);
  v.Field("Lower bar percentage", lowerTargetPercent_);
  v.Field("Upper bar rate", upperRate_);
  v.Field("Lower bar rate", lowerRate_);
}

Component* CinematicBarsHandler::Clone() { return new CinematicBarsHandler(*this); }

void CinematicBarsHandler::OnInit() {
  if (!transform) return;
  const auto& children = transform->children;
  if (children.size() >= 2 && children[1]) lowerBar_ = children[1]->owner;
  if (!children.empty() && children[0]) upperBar_ = children[0]->owner;
  hud_ = nullptr;
  // With several matching siblings the last one becomes the HUD.
  if (transform->parent)
    for (Transform* sibling : transform->parent->children)
      if (sibling && sibling->owner && sibling->owner->GetComponent<UserInterface>()) hud_ = sibling->owner;
}

void CinematicBarsHandler::Update() {
  if (mode_ == BarsIdle || !transform) return;
  const float h = Camera::kViewHeight / Camera::zoom;
  const float w = Camera::kViewWidth / Camera::zoom;
  const float dt = fixedDeltaTime;
  if (mode_ == BarsMoveIn) {
    upperPercent_ += dt * upperRate_;
    if (upperPercent_ > upperTargetPercent_) {
      upperPercent_ = upperTargetPercent_;
      // A bar that waits at its target passes it again on each step and is clamped back, so the
      // move ends with whichever bar arrives last.
      if (Arrived(lowerBar_, lowerPercent_, lowerTargetPercent_)) mode_ = BarsIdle;
    }
    lowerPercent_ += dt * lowerRate_;
    if (lowerPercent_ > lowerTargetPercent_) {
      lowerPercent_ = lowerTargetPercent_;
      if (Arrived(upperBar_, upperPercent_, upperTargetPercent_)) mode_ = BarsIdle;
    }
    if (upperBar_) upperBar_->transform.SetScale(w, h);
    if (lowerBar_) lowerBar_->transform.SetScale(w, h);
  } else if (mode_ == BarsMoveOut) {
    upperPercent_ -= dt * upperRate_;
    if (upperPercent_ < 0.0f) {
      upperPercent_ = 0.0f;
      if (Arrived(lowerBar_, lowerPercent_, 0.0f)) mode_ = BarsIdle;
    }
    lowerPercent_ -= dt * lowerRate_;
    if (lowerPercent_ < 0.0f) {
      lowerPercent_ = 0.0f;
      if (Arrived(upperBar_, upperPercent_, 0.0f)) mode_ = BarsIdle;
    }
  }
  const vec2 centre = transform->globalPosition;
  // With h = 1000, 0 percent puts the bar's centre 1000 above the view's, just out of sight; 10
  // percent puts it 900 above, so the bar covers the top 100. The lower bar mirrors this. This
  // also runs on the step that turned mode_ idle, which sets the final position.
  if (upperBar_) upperBar_->transform.SetPosition(centre.x, centre.y + h - h * upperPercent_ / 100.0f);
  if (lowerBar_) lowerBar_->transform.SetPosition(centre.x, centre.y - h + h * lowerPercent_ / 100.0f);
  const bool barsOut = upperPercent_ <= 0.0f && lowerPercent_ <= 0.0f;
  // SetActive is called only on a change, not on each step of the move.
  if (hud_ && hud_->isActiveSelf != barsOut) hud_->SetActive(barsOut, true);
}
