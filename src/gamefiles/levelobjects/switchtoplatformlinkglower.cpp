/*
 * Drives the alpha of link sprites through three modes. A contact sets Touched, and Update raises
 * the alpha for one step and returns to FadeOut, so the glow lasts only while contacts keep
 * arriving. OnInit links the glower under a switch with those under its targets in both
 * directions, so either end can light the other. The switch's OnInit must run first, because it
 * fills targetObjects_.
 */
#include "gamefiles/levelobjects/switchtoplatformlinkglower.h"

#include <algorithm>

#include "components/renderer.h"
#include "gamefiles/levelobjects/switch.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "system/programstate.h"

std::string SwitchToPlatformLinkGlower::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool SwitchToPlatformLinkGlower::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  mode_ = FadeOut;
  glowTimer_ = 0.0f;
  return true;
}

void SwitchToPlatformLinkGlower::Fields(FieldVisitor& v) { v.Field("Fade speed", fadeSpeed_); }

Component* SwitchToPlatformLinkGlower::Clone() { return new SwitchToPlatformLinkGlower(*this); }

void SwitchToPlatformLinkGlower::OnInit() {
  Transform* parent = transform->parent;
  Switch* owningSwitch = nullptr;
  // A glower whose parent has no Switch finds nothing here; it gets its links from the switch's
  // side.
  if (parent != nullptr && parent->owner != nullptr) owningSwitch = parent->owner->GetComponent<Switch>();
  if (owningSwitch != nullptr) {
    for (GameObject* target : owningSwitch->targetObjects_) {
      if (target == nullptr) continue;
      for (Transform* child : target->transform.children) {
        if (child->owner == nullptr) continue;
        if (auto* glower = child->owner->GetComponent<SwitchToPlatformLinkGlower>()) {
          links_.push_back(glower);
          glower->links_.push_back(this);
          break;
        }
      }
    }
  }
  renderer_ = owner->GetComponent<Renderer>();
  // The sprite's own alpha becomes the ceiling of the glow, read before it is hidden below.
  fullAlpha_ = renderer_ ? renderer_->GetColour().w : 1.0f;
  alpha_ = 0.0f;
  if (renderer_) renderer_->SetAlpha(0.0f);
}

void SwitchToPlatformLinkGlower::OnCollide(CollisionInfo&) {
  if (mode_ == Timed) return;
  mode_ = Touched;
  for (SwitchToPlatformLinkGlower* link : links_) link->mode_ = Touched;
}

void SwitchToPlatformLinkGlower::Update() {
  const float dt = fixedDeltaTime;
  // At speed 2 and a 0.02 s step the alpha moves by 0.04, so going from 0 to 1 takes 25 updates.
  const float step = fadeSpeed_ * dt;
  if (mode_ == Touched) {
    alpha_ = std::min(alpha_ + step, fullAlpha_);
    mode_ = FadeOut;
  } else if (mode_ == FadeOut) {
    alpha_ = std::max(alpha_ - step, 0.0f);
    mode_ = FadeOut;
  } else {
    // Timed fades like FadeOut; what the timer adds is the span in which OnCollide is ignored.
    alpha_ = std::max(alpha_ - step, 0.0f);
    glowTimer_ += dt;
    if (glowTimer_ >= glowDuration_) mode_ = FadeOut;
  }
  if (renderer_) renderer_->SetAlpha(alpha_);
}

void SwitchToPlatformLinkGlower::StartTimedFade(float duration) {
  // The alpha is left alone, so the fade starts from whatever glow the touch had built up.
  mode_ = Timed;
  glowDuration_ = duration + 0.5f;
  glowTimer_ = 0.0f;
  for (SwitchToPlatformLinkGlower* link : links_) {
    link->mode_ = Timed;
    link->glowDuration_ = glowDuration_;
    link->glowTimer_ = 0.0f;
  }
}
