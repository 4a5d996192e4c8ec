/*
 * Moves an object's scale, rotation and position on independent channels, each either swinging
 * about a rest value or running on continuously. OnInit samples the rest pose and clears the
 * phases; Update advances the phase of each swinging channel and sets the transform from the rest
 * value plus a wave. The speed of a channel serves both as the rate of its phase and as the size
 * of its swing.
 */
#include "gamefiles/levelobjects/transformanimator.h"

#include <imgui.h>

#include <cmath>

#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/fieldvisitor.h"
#include "system/programstate.h"

namespace {

// The index chosen in the combo is stored as the mode, so the order must match the mode values.
const char* const kModeNames[] = {"Sine", "Cosine", "Continuous"};

// Anything but cosine gives a sine; Update handles the continuous mode before it gets here.
float Wave(unsigned int mode, float phase) { return mode == TransformCosine ? std::cos(phase) : std::sin(phase); }

unsigned int CheckedMode(unsigned int mode, const char* channel) {
  // Relies on TransformContinuous being the highest valid value.
  if (mode <= TransformContinuous) return mode;
  LogDebugConsole(std::string("TransformAnimator: unknown ") + channel + " mode " + std::to_string(mode) +
                  ", using Sine");
  return TransformSine;
}

bool ModeCombo(const char* id, unsigned int& mode) {
  if (inspectorIdSuffix.empty()) return false;
  int choice = static_cast<int>(mode);
  ImGui::SetNextItemWidth(-1.0f);
  // The count of 3 must match kModeNames. ImGui does not show label text after "##", it only uses
  // it to tell the combos apart.
  if (!ImGui::Combo((std::string(id) + inspectorIdSuffix).c_str(), &choice, kModeNames, 3)) return false;
  mode = static_cast<unsigned int>(choice);
  return true;
}

}  // namespace

std::string TransformAnimator::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool TransformAnimator::Deserialize(std::istream& stream) {
  ReadFieldsOf(stream, *this);
  // Modes are stored as plain numbers, so each is checked before Update or the combo's name table
  // uses it.
  scaleMode_ = CheckedMode(scaleMode_, "scale");
  rotateMode_ = CheckedMode(rotateMode_, "rotate");
  translateMode_ = CheckedMode(translateMode_, "translate");
  return true;
}

// Each channel's speed shows while the channel is on; the modes are combos of their names, drawn
// by DrawInspector.
void TransformAnimator::Fields(FieldVisitor& v) {
  v.Field("Scale", scale_);
  v.Field("Rotate", rotate_);
  v.Field("Translate", translate_);
  v.Field("Scale mode", scaleMode_, {.inspected = false});
  v.Field("Rotate mode", rotateMode_, {.inspected = false});
  v.Field("Translate mode", translateMode_, {.inspected = false});
  v.Field("Scale speed / sec", scaleSpeed_, {.shownWhen = &scale_});
  v.Field("Rotate speed / sec", rotateSpeed_, {.shownWhen = &rotate_});
  v.Field("Acceleration", acceleration_, {.shownWhen = &translate_});
  v.Field("Initial Velocity", initialVelocity_, {.shownWhen = &translate_});
}

Component* TransformAnimator::Clone() { return new TransformAnimator(*this); }

void TransformAnimator::OnInit() {
  // The swing is laid around this pose, so the object has to be in place before the init.
  restPosition_ = transform->globalPosition;
  restScale_ = transform->globalScale;
  restRotation_ = transform->globalRotation;
  scalePhase_ = vec2{};
  rotatePhase_ = 0.0f;
  translatePhase_ = vec2{};
  // A re-initialised copy starts again with the velocity it first had.
  if (capturePending_) {
    // Update adds the acceleration into initialVelocity_ itself, so the starting value is kept
    // apart. From 3 with an acceleration of 1, two updates reach 5 and a new init returns to 3.
    savedInitialVelocity_ = initialVelocity_;
    capturePending_ = false;
  } else {
    initialVelocity_ = savedInitialVelocity_;
  }
}

void TransformAnimator::Update() {
  const float dt = fixedDeltaTime;
  if (scale_) {
    const vec2 s = scaleSpeed_;
    if (scaleMode_ == TransformContinuous) {
      transform->SetScale(transform->globalScale + s);
    } else {
      // A speed of 2 swings the scale by 2 either side of rest, with a full cycle in about 3.14 s.
      scalePhase_ = scalePhase_ + s * dt;
      // A sine sets out near the rest scale, a cosine near rest plus speed, so the cosine shows a
      // jump on the first update.
      transform->SetScale(Wave(scaleMode_, scalePhase_.x) * s.x + restScale_.x,
                          Wave(scaleMode_, scalePhase_.y) * s.y + restScale_.y);
    }
  }
  if (rotate_) {
    const float r = rotateSpeed_;
    if (rotateMode_ == TransformContinuous) {
      // Builds on the current rotation instead of the rest value: a speed of 90 and a 0.02 s step
      // add 1.8 per update.
      transform->SetRotation(transform->globalRotation + r * dt);
    } else {
      rotatePhase_ += r * dt;
      transform->SetRotation(Wave(rotateMode_, rotatePhase_) * r + restRotation_);
    }
  }
  if (translate_) {
    // Added before use, so the first step already moves with the velocity plus one acceleration.
    initialVelocity_ = initialVelocity_ + acceleration_;
    const vec2 v = initialVelocity_;
    if (translateMode_ == TransformContinuous) {
      transform->SetPosition(transform->globalPosition + v * dt);
    } else {
      // The velocity feeds both phase and swing, so a growing velocity makes the motion faster and
      // wider.
      translatePhase_ = translatePhase_ + v * dt;
      transform->SetPosition(Wave(translateMode_, translatePhase_.x) * v.x + restPosition_.x,
                             Wave(translateMode_, translatePhase_.y) * v.y + restPosition_.y);
    }
  }
  owner->AddDebugInfo("translate speed: ", acceleration_);
  owner->AddDebugInfo("Inital Vel: ", initialVelocity_);
}

void TransformAnimator::DrawInspector() {
  // Rows are picked by label, so these strings must equal the ones in Fields.
  bool changed = InspectFieldRowsOf(*this, {"Scale", "Scale speed / sec"});
  // The mode combo follows its channel's switch, as the speed row does through shownWhen.
  if (scale_) ModeCombo("##ScaleType", scaleMode_);
  if (!inspectorIdSuffix.empty()) ImGui::Separator();
  changed |= InspectFieldRowsOf(*this, {"Rotate", "Rotate speed / sec"});
  if (rotate_) ModeCombo("##RotateType", rotateMode_);
  if (!inspectorIdSuffix.empty()) ImGui::Separator();
  changed |= InspectFieldRowsOf(*this, {"Translate", "Initial Velocity", "Acceleration"});
  if (translate_) ModeCombo("##TranslateType", translateMode_);
  if (!inspectorIdSuffix.empty()) ImGui::Separator();
  if (changed) OnInspectorChanged();
}
