#include "ui/maskiconui.h"

#include "components/renderer.h"
#include "gamefiles/characters/mask.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "ui/hudsources.h"
#include "ui/playericonui.h"

std::string MaskIconUI::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(textures_[0], textures_[1], textures_[2]);
}

bool MaskIconUI::Deserialize(std::istream& stream) { return ReadFields(stream, textures_[0], textures_[1], textures_[2]); }

Component* MaskIconUI::Clone() { return new MaskIconUI(*this); }

void MaskIconUI::OnInit() {
  if (owner && !renderer_) renderer_ = owner->GetComponent<Renderer>();
  GameObject* object = GameObject::Find("Mask");
  Mask* mask = object ? object->GetComponent<Mask>() : nullptr;
  if (!mask) return;
  watchedMode_ = HudSourceOf(mask).mode;
  if (watchedMode_) shownMode_ = *watchedMode_;
}

void MaskIconUI::Update() { FollowWatchedValue(watchedMode_, shownMode_, renderer_, textures_, kModeCount); }

void MaskIconUI::DrawInspector() {
  bool changed = InspectTexture("Offence Mask Texture", textures_[0]);
  changed |= InspectTexture("Utility Mask Texture", textures_[1]);
  changed |= InspectTexture("Defence Mask Texture", textures_[2]);
  if (changed) OnInspectorChanged();
}
