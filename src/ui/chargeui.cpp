/*
 * Mirrors one integer slot as an icon. Update polls the slot and passes a changed value to Show,
 * which picks the texture and switches a child object on or off. The slot, the renderer and the
 * child's animator are borrowed pointers that are not among the stored fields, so they have to be
 * set from outside.
 */
#include "ui/chargeui.h"

#include "components/animator.h"
#include "components/renderer.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"

std::string ChargeUI::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool ChargeUI::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void ChargeUI::Fields(FieldVisitor& v) {
  v.Field("Empty Charge Texture", emptyTexture_);
  v.Field("Offence Charge Texture", offenceTexture_);
  v.Field("Utility Charge Texture", utilityTexture_);
  v.Field("Defence Charge Texture", defenceTexture_);
  v.Field("Distance Between Icons", iconDistance_);
}

Component* ChargeUI::Clone() { return new ChargeUI(*this); }

// A state outside 0 to 6 changes nothing, and a missing renderer or child is skipped.
void ChargeUI::Show(int state) {
  Texture* textures[] = {offenceTexture_, utilityTexture_, defenceTexture_};
  GameObject* child = childAnimator_ ? childAnimator_->owner : nullptr;
  if (state >= 0 && state <= 2) {
    if (renderer_) renderer_->texture_ = textures[state];
    if (child) child->SetActive(false, true);
  } else if (state == 3) {
    if (renderer_) renderer_->texture_ = emptyTexture_;
    if (child) child->SetActive(false, true);
  } else if (state >= 4 && state <= 6) {
    // States 4 to 6 reuse the textures of 0 to 2 with the child shown: state 5 gives textures[1],
    // the utility one.
    if (renderer_) renderer_->texture_ = textures[state - 4];
    if (child) child->SetActive(true, true);
    // An animator already on state 0 is left alone, so its animation is not restarted.
    if (childAnimator_ && childAnimator_->pendingState != 0) {
      childAnimator_->pendingState = 0;
      childAnimator_->playing = true;
      childAnimator_->delayTimer = 0.0f;
    }
  }
}

void ChargeUI::Update() {
  if (!slot_ || *slot_ == shownState_) return;
  shownState_ = *slot_;
  Show(shownState_);
}
