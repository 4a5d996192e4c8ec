/*
 * Runs the credits page in stages. UpdateText shows the text, then fades the first picture into
 * Image2; UpdateCrossFade fades Image2 into Image3; UpdateScrolling rolls the credits, holds,
 * fades the logo and leaves. The flags finishing_, crossFading_ and scrolling_ select the stage,
 * and waitTimer_ is shared, so it is zeroed at each handover. Holding the advance input speeds up
 * the timers, the first fade-in and the roll.
 */
#include "gamefiles/story/creditscutscenepage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/sceneindices.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/programstate.h"
#include "ui/advanceinput.h"

namespace {
constexpr float kFastFactor = 10.0f;
// How far inside the picture's edge a rolling line fades in (and out at the top).
constexpr float kRollFade = 40.0f;
}  // namespace

std::string CreditsCutscenePage::Serialize() {
  return std::string(TypeName) + "\n" + WriteFieldsOf(*this) + CutscenePage::Serialize();
}

bool CreditsCutscenePage::Deserialize(std::istream& stream) {
  if (!ReadFieldsOf(stream, *this)) return false;
  std::string line;
  ReadValueLine(stream, line);
  if (line.size() > 256) line.resize(256);
  // The base class block is optional: if its type name does not follow, the page keeps its current
  // base values and still loads.
  if (line != CutscenePage::TypeName) return true;
  return CutscenePage::Deserialize(stream);
}

void CreditsCutscenePage::Fields(FieldVisitor& v) {
  v.Field("Image 2 Fade In Speed", image2FadeInSpeed_);
  v.Field("Image 2 Fade Out Speed", image2FadeOutSpeed_);
  v.Field("Image 3 Fade In Speed", image3FadeInSpeed_);
  v.Field("Credits Scroll Speed", scrollSpeed_);
  v.Field("Credits End Position", endPosition_);
  v.Field("End Pos Time", endPosTime_);
  v.Field("Logo Fade Out Speed", logoFadeOutSpeed_);
  v.Field("Change To Menu", changeToMenu_);
}

Component* CreditsCutscenePage::Clone() { return new CreditsCutscenePage(*this); }

void CreditsCutscenePage::OnInit() {
  CutscenePage::OnInit();
  image2Object_ = FindDescendant(transform, "Image2");
  image3Object_ = FindDescendant(transform, "Image3");
  // Both later pictures start hidden and fully transparent, so their fades begin from zero.
  for (GameObject* image : {image2Object_, image3Object_}) {
    ShowObject(image, false);
    SetAlphaOf(image, 0.0f);
  }
  // Cleared first so that a repeated init can't keep pointers to objects that are no longer found.
  logoRenderer_ = nullptr;
  scroller_ = nullptr;
  if (GameObject* scrolling = FindDescendant(transform, "Scrolling Stuff")) {
    scroller_ = &scrolling->transform;
    scrollerStartY_ = scroller_->globalPosition.y;
    if (GameObject* logo = FindDescendant(&scrolling->transform, "TamselLogo")) logoRenderer_ = logo->renderer;
  }
}

void CreditsCutscenePage::StartPage() {
  CutscenePage::StartPage();
  // Shown now but still at alpha 0, so nothing appears until the fades raise them.
  ShowObject(image2Object_, true);
  ShowObject(image3Object_, true);
}

void CreditsCutscenePage::Finish() { EndPage(); }

void CreditsCutscenePage::UpdateScrolling(float advance, bool fast) {
  waitTimer_ += advance;
  if (waitTimer_ < waitTime_ || !transform) return;
  // The block rolls up to where the whole page once went; the pictures keep to their frame.
  const float rise = scroller_ ? scroller_->globalPosition.y - scrollerStartY_ : 0.0f;
  // With the page at y 0 and an end position of 500, a block starting at -300 stops at 200.
  // Without a scroller the rise is 0.
  if (scroller_ && transform->globalPosition.y + rise < endPosition_) {
    // The scroll speed is a distance per call, not per second.
    scroller_->SetPosition(scroller_->globalPosition.x,
                           scroller_->globalPosition.y + scrollSpeed_ * (fast ? kFastFactor : 1.0f));
    ShowRollInsidePicture();
    endTimer_ = 0.0f;
    return;
  }
  endTimer_ += advance;
  if (endTimer_ < endPosTime_) return;
  // A missing logo counts as alpha 0, so any positive fade speed ends this stage at once.
  const float alpha = (logoRenderer_ ? logoRenderer_->GetColour().w : 0.0f) - logoFadeOutSpeed_;
  if (alpha >= 0.0f) {
    if (logoRenderer_) logoRenderer_->SetAlpha(alpha);
    return;
  }
  if (logoRenderer_) logoRenderer_->SetAlpha(0.0f);
  // Leaves by ending the page, or by requesting a restart into the title menu if the scene list is
  // long enough to hold it.
  if (!changeToMenu_) {
    Finish();
  } else if (sceneList.size() > kTitleMenuScene) {
    pendingSceneIndex = kTitleMenuScene;
    nextState = Restart;
  }
}

void CreditsCutscenePage::ShowRollInsidePicture() {
  if (!scroller_ || !imageObject_) return;
  const float middle = imageObject_->transform.globalPosition.y;
  const float half = imageObject_->transform.globalScale.y * 0.5f;
  // A work list walks all descendants, so nested lines fade on their own heights.
  std::vector<Transform*> pending(scroller_->children.begin(), scroller_->children.end());
  while (!pending.empty()) {
    Transform* line = pending.back();
    pending.pop_back();
    if (!line || !line->owner) continue;
    pending.insert(pending.end(), line->children.begin(), line->children.end());
    // A tall piece (the logo) counts from its edges, a line of text from its baseline.
    const float reach = line->owner->GetComponent<FontRenderer>() ? 0.0f : line->globalScale.y * 0.5f;
    const float inside = half - std::fabs(line->globalPosition.y - middle) - reach;
    SetAlphaOf(line->owner, std::clamp(inside / kRollFade, 0.0f, 1.0f));
  }
}

void CreditsCutscenePage::UpdateCrossFade(float advance) {
  waitTimer_ += advance;
  if (waitTimer_ < waitTime_) return;
  if (image2Object_) {
    // Fade speeds are alpha steps per call, and the fast input does not scale them here.
    const float alpha = AlphaOf(image2Object_) - image2FadeOutSpeed_;
    if (alpha < 0.0f) {
      SetAlphaOf(image2Object_, 0.0f);
      if (!image3Object_) Finish();
    } else {
      SetAlphaOf(image2Object_, alpha);
    }
  }
  if (image3Object_) {
    const float alpha = AlphaOf(image3Object_) + image3FadeInSpeed_;
    if (alpha > 1.0f) {
      SetAlphaOf(image3Object_, 1.0f);
      // The slower fade decides. Comparing with exactly 0 works because the branch above stores 0
      // once the fade-out overshoots.
      if (!image2Object_ || AlphaOf(image2Object_) == 0.0f) {
        scrolling_ = true;
        waitTimer_ = 0.0f;
      }
    } else {
      SetAlphaOf(image3Object_, alpha);
    }
  } else if (!image2Object_) {
    Finish();  // no pictures to cross-fade
  }
}

void CreditsCutscenePage::UpdateText(float advance, bool fast) {
  if (finishing_) {
    // Skips the picture fades and ends the page straight away.
    if (dontFadeOut_) {
      Finish();
      return;
    }
    if (imageObject_) {
      const float alpha = AlphaOf(imageObject_) - fadeOutSpeed_;
      if (alpha < 0.0f) {
        SetAlphaOf(imageObject_, 0.0f);
        if (!image2Object_) Finish();
      } else {
        SetAlphaOf(imageObject_, alpha);
      }
    }
    if (image2Object_) {
      const float alpha = AlphaOf(image2Object_) + image2FadeInSpeed_;
      if (alpha > 1.0f) {
        SetAlphaOf(image2Object_, 1.0f);
        // The cross-fade waits until the first picture has gone and Image2 is full.
        if (!imageObject_ || AlphaOf(imageObject_) == 0.0f) {
          crossFading_ = true;
          waitTimer_ = 0.0f;
        }
      } else {
        SetAlphaOf(image2Object_, alpha);
      }
    } else if (!imageObject_) {
      Finish();
    }
    return;
  }
  ShowAndAdvance(fadeInSpeed_ * (fast ? kFastFactor : 1.0f), advance);
}

void CreditsCutscenePage::Update() {
  if (!running_) return;
  const bool fast = AdvanceHeld();
  // A 0.02 step becomes 0.22 while held, 11 times as long, whereas the roll moves 10 times as far;
  // charTimer_ keeps the plain step.
  const float advance = fixedDeltaTime * (fast ? 1.0f + kFastFactor : 1.0f);
  charTimer_ += fixedDeltaTime;
  // Scrolling is tested first because crossFading_ is not cleared when scrolling_ is set.
  if (scrolling_) UpdateScrolling(advance, fast);
  else if (crossFading_) UpdateCrossFade(advance);
  else UpdateText(advance, fast);
}

void CreditsCutscenePage::DrawInspector() {
  bool changed = DrawPageInspector();
  changed |= InspectFieldsOf(*this);
  if (changed) OnInspectorChanged();
}
