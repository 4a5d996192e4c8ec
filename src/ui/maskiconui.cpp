/*
 * Keeps a pointer to the mask's mode and on each Update hands it to FollowWatchedValue with the
 * last shown mode, the renderer and the three textures.
 */
#include "ui/maskiconui.h"

#include "components/renderer.h"
#include "gamefiles/characters/mask.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "ui/hudsources.h"
#include "ui/playericonui.h"

std::string MaskIconUI::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool MaskIconUI::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void MaskIconUI::Fields(FieldVisitor& v) {
  v.Field("Offence Mask Texture", textures_[0]);
  v.Field("Utility Mask Texture", textures_[1]);
  v.Field("Defence Mask Texture", textures_[2]);
}

Component* MaskIconUI::Clone() { return new MaskIconUI(*this); }

void MaskIconUI::OnInit() {
  if (owner && !renderer_) renderer_ = owner->GetComponent<Renderer>();
  GameObject* object = GameObject::Find("Mask");
  Mask* mask = object ? object->GetComponent<Mask>() : nullptr;
  // Without a mask, watchedMode_ and shownMode_ keep the values they had.
  if (!mask) return;
  watchedMode_ = HudSourceOf(mask).mode;
  // Starts from the mask's present mode rather than 0, so that only a later change differs from
  // it.
  if (watchedMode_) shownMode_ = *watchedMode_;
}

void MaskIconUI::Update() { FollowWatchedValue(watchedMode_, shownMode_, renderer_, textures_, kModeCount); }
