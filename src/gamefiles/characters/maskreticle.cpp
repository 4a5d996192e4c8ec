/*
 * Places an aim marker on a head near the mask, turns it toward the aim and fades it in or out.
 * OnInit finds the mask and the image to fade, and without both of them Update does nothing. In
 * each step Update works out the alpha that the mask's mode asks for, then asks HeadInReach for a
 * target, and only with a target does it move the marker and let that alpha through. The rotation
 * comes last, and a step with no readable aim keeps the old one.
 */
#include "gamefiles/characters/maskreticle.h"

#include <algorithm>
#include <vector>

#include "components/renderer.h"
#include "gamefiles/characters/aimrotation.h"
#include "gamefiles/characters/character.h"
#include "gamefiles/characters/characterhooks.h"
#include "gamefiles/characters/mask.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "objects/serialization.h"
#include "system/controller.h"
#include "system/input.h"

namespace {
// Alpha gained or lost per Update, so a full fade takes about 20 steps.
constexpr float kFadeStep = 0.05f;
}  // namespace

std::string MaskReticle::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool MaskReticle::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void MaskReticle::Fields(FieldVisitor& v) { v.Field("Distance From Mask", distanceFromMask_); }

Component* MaskReticle::Clone() { return new MaskReticle(*this); }

void MaskReticle::OnInit() {
  if (GameObject* maskObject = GameObject::Find("Mask")) mask_ = maskObject->GetComponent<Mask>();
  if (owner->renderer != nullptr) owner->renderer->enabled = false;
  if (Transform* image = transform->FindByName("Image")) image_ = image->owner->GetComponent<Renderer>();
  if (image_ != nullptr && SceneIsTutorial()) image_->enabled = false;
}

// Walks the scene depth-first with an explicit stack; an inactive child is not pushed, so its
// whole subtree is left out.
GameObject* MaskReticle::HeadInReach() const {
  if (mask_ == nullptr || mask_->merged_ || mask_->dead_ || currentScene == nullptr ||
      currentScene->rootTransform == nullptr) {
    return nullptr;
  }
  const vec2 at = mask_->transform->globalPosition;
  GameObject* nearest = nullptr;
  // Squared distances spare a root: a reach of 3 starts the limit at 9, a head 2 across and 2 up
  // gives 8 and lowers the limit to 8, and one at 8.5 is then passed over.
  float nearestSquared = distanceFromMask_ * distanceFromMask_;
  std::vector<Transform*> pending{currentScene->rootTransform};
  while (!pending.empty()) {
    Transform* node = pending.back();
    pending.pop_back();
    for (Transform* child : node->children)
      if (child != nullptr && child->owner != nullptr && child->owner->isActive) pending.push_back(child);
    GameObject* head = node->owner;
    if (head == nullptr || !head->CompareTag("CharacterHead") || node->parent == nullptr) continue;
    GameObject* body = node->parent->owner;
    if (body == nullptr) continue;
    const Character* character = body->GetComponent<Character>();
    if (character == nullptr || !(character->maxHp_ > character->damageTaken_)) continue;
    const float dx = node->globalPosition.x - at.x, dy = node->globalPosition.y - at.y;
    if (dx * dx + dy * dy > nearestSquared) continue;
    nearestSquared = dx * dx + dy * dy;
    nearest = head;
  }
  return nearest;
}

void MaskReticle::Update() {
  if (mask_ == nullptr || image_ == nullptr) return;
  float alpha = modeAlpha_;
  if (mask_->mode_ == MaskOffence) {
    alpha = mask_->dead_ ? 0.0f : 1.0f;
  } else if (mask_->mode_ == MaskUtility) {
    const bool fireHeld = Input::IsKeyHeld(1) ||
                          (!controllers.empty() && controllers[0].held[ControllerInput::RightTrigger]);
    alpha = fireHeld ? std::min(1.0f, alpha + kFadeStep) : std::max(0.0f, alpha - kFadeStep);
  } else {
    alpha = 0.0f;
  }
  // Kept apart from the drawn alpha, so the fade goes on from its own value when a head comes back
  // into reach.
  modeAlpha_ = alpha;
  // Never left where the level began: on a head in reach, else hidden.
  GameObject* head = HeadInReach();
  if (head != nullptr) transform->SetPosition(head->transform.globalPosition);
  image_->colour_.w = head != nullptr ? alpha : 0.0f;

  vec2 aim{0.0f, 0.0f};
  float rawY = 0.0f;
  if (!AimRotation::ReadAim(mask_->transform->globalPosition, mask_->aimDirection_, aim, rawY)) return;
  transform->SetRotation(AimRotation::Degrees(*mask_, aim, rawY));
}
