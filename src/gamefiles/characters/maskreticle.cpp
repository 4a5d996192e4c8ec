#include "gamefiles/characters/maskreticle.h"

#include <algorithm>

#include "components/renderer.h"
#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/mask.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "managers/tutorialmanager.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/controller.h"
#include "system/input.h"

namespace {
constexpr float kFadeStep = 0.05f;
}  // namespace

std::string MaskReticle::Serialize() { return std::string(TypeName) + "\n" + WriteFields(distanceFromMask_); }

bool MaskReticle::Deserialize(std::istream& stream) { return ReadFields(stream, distanceFromMask_); }

Component* MaskReticle::Clone() { return new MaskReticle(*this); }

void MaskReticle::DrawInspector() {
  if (InspectFloat("Distance From Mask", distanceFromMask_)) OnInspectorChanged();
}

void MaskReticle::OnInit() {
  if (GameObject* maskObject = GameObject::Find("Mask")) mask_ = maskObject->GetComponent<Mask>();
  if (owner->renderer != nullptr) owner->renderer->enabled = false;
  if (Transform* image = transform->FindByName("Image")) image_ = image->owner->GetComponent<Renderer>();
  if (image_ != nullptr && CurrentSceneIsTutorial()) image_->enabled = false;
}

void MaskReticle::Update() {
  if (mask_ == nullptr || image_ == nullptr) return;
  float alpha = image_->colour_.w;
  if (mask_->mode_ == MaskOffence) {
    alpha = mask_->dead_ ? 0.0f : 1.0f;
  } else if (mask_->mode_ == MaskUtility) {
    const bool fireHeld = Input::IsKeyHeld(1) ||
                          (!controllers.empty() && controllers[0].held[ControllerInput::RightTrigger]);
    alpha = fireHeld ? std::min(1.0f, alpha + kFadeStep) : std::max(0.0f, alpha - kFadeStep);
  } else {
    alpha = 0.0f;
  }
  image_->colour_.w = alpha;

  vec2 aim{0.0f, 0.0f};
  float rawY = 0.0f;
  if (!AimRotation::ReadAim(mask_->transform->globalPosition, mask_->aimDirection_, aim, rawY)) return;
  transform->SetRotation(AimRotation::Degrees(*mask_, aim, rawY));
}
