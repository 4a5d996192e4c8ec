/*
 * Takes one cloud through fade-in, a pulsing life and a fade-out, one step per Update, and then
 * sets it up to begin again. The phase is held in fadingIn_, fadingOut_ and the timers, while the
 * alpha lives in the renderer's colour and is read back each step. OnInit has to find that
 * renderer first; without one, alpha reads as 0 and setting it does nothing.
 */
#include "gamefiles/levelobjects/poisoncloud.h"

#include <algorithm>

#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "platform/random.h"
#include "system/programstate.h"

std::string PoisonCloud::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool PoisonCloud::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  return true;
}

void PoisonCloud::Fields(FieldVisitor& v) {
  v.Field("Min Alpha", minAlpha_);
  v.Field("Max Alpha", maxAlpha_);
  v.Field("Alpha Increment", alphaIncrement_);
  v.Field("Fade Out Duration", fadeOutDuration_);
  v.Field("Min Scale", minScale_);
  v.Field("Max Scale", maxScale_);
  v.Field("Scale Step", scaleStep_, {.inspected = false});
}

Component* PoisonCloud::Clone() { return new PoisonCloud(*this); }

float PoisonCloud::Alpha() const { return renderer_ ? renderer_->colour_.w : 0.0f; }

void PoisonCloud::SetAlpha(float alpha) {
  if (renderer_) renderer_->SetAlpha(alpha);
}

void PoisonCloud::OnInit() {
  renderer_ = owner->GetComponent<Renderer>();
  fadingIn_ = true;
  fadingOut_ = false;
  lifeTimer_ = 0.0f;
  // A random first direction keeps neighbouring clouds from all pulsing together.
  alphaRising_ = static_cast<float>(Platform::Random()) / 32767.0f <= 0.5f;
  fadeOutTimer_ = fadeOutDuration_;
  SetAlpha(0.0f);
  fadeInTarget_ = minAlpha_ + static_cast<float>(Platform::Random()) / 32767.0f * (maxAlpha_ - minAlpha_);
}

void PoisonCloud::Breathe() {
  vec2 s = transform->globalScale;
  if (scaleGrowing_) {
    s = s + scaleStep_;
    // Turns only once both axes are past their limits, so one may overshoot for a while. With a
    // maximum of (2, 3) and steps of 0.5, (2.5, 3) is kept, and the next (3, 3.5) snaps back to
    // (2, 3).
    if (s.x > maxScale_.x && s.y > maxScale_.y) {
      transform->SetScale(maxScale_);
      scaleGrowing_ = false;
    } else {
      transform->SetScale(s);
    }
  } else {
    s = s - scaleStep_;
    if (s.x < minScale_.x && s.y < minScale_.y) {
      transform->SetScale(minScale_);
      scaleGrowing_ = true;
    } else {
      transform->SetScale(s);
    }
  }
}

void PoisonCloud::Update() {
  const float dt = fixedDeltaTime;
  const float a = alphaIncrement_;
  // The fade-in counts toward the life. A lifeTime_ of 0 goes straight to the fade-out.
  if (lifeTimer_ < lifeTime_ && !fadingOut_) {
    lifeTimer_ += dt;
    if (fadingIn_) {
      const float alpha = Alpha() + a;
      SetAlpha(alpha);
      if (alpha >= fadeInTarget_) fadingIn_ = false;
      // The size holds still during the fade-in; breathing starts with the pulsing.
      return;
    }
    float alpha = Alpha();
    if (alphaRising_) {
      alpha += a;
      if (alpha > maxAlpha_) {
        alpha = maxAlpha_;
        alphaRising_ = false;
      }
    } else {
      alpha -= a;
      if (alpha < minAlpha_) {
        alpha = minAlpha_;
        alphaRising_ = true;
      }
    }
    SetAlpha(alpha);
    Breathe();
    return;
  }
  // Entered once per cycle. The timer must restart here, because OnInit leaves it at the full
  // duration.
  if (!fadingOut_) {
    fadingOut_ = true;
    fadeOutTimer_ = 0.0f;
  }
  fadeOutTimer_ += dt;
  if (fadeOutTimer_ < fadeOutDuration_) {
    // The slope comes from alphaIncrement_ and the length from fadeOutDuration_: alpha 0.5 at
    // 0.125 per step reaches 0 after 4 steps and stays there.
    SetAlpha(std::max(Alpha() - a, 0.0f));
    Breathe();
  } else {
    // Rearms the cycle for the next Update; fadeInTarget_ keeps the value drawn in OnInit.
    fadingIn_ = true;
    fadingOut_ = false;
    lifeTimer_ = 0.0f;
  }
}

void PoisonCloud::DrawInspector() {
  if (InspectFieldsOf(*this, {"Min Alpha", "Max Alpha", "Min Scale", "Max Scale"})) OnInspectorChanged();
}
