#include "ui/playericonui.h"

#include "components/renderer.h"
#include "gamefiles/characters/player.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "ui/hudsources.h"

void FollowWatchedValue(const int* watched, int& shown, Renderer* renderer, Texture* const* textures, int count) {
  if (!watched || *watched == shown) return;
  shown = *watched;
  if (renderer && shown >= 0 && shown < count) renderer->texture_ = textures[shown];
}

std::string PlayerIconUI::Serialize() {
  return std::string(TypeName) + "\n" + WriteFields(textures_[0], textures_[1], textures_[2], textures_[3]);
}

bool PlayerIconUI::Deserialize(std::istream& stream) {
  return ReadFields(stream, textures_[0], textures_[1], textures_[2], textures_[3]);
}

Component* PlayerIconUI::Clone() { return new PlayerIconUI(*this); }

void PlayerIconUI::OnInit() {
  if (owner && !renderer_) renderer_ = owner->GetComponent<Renderer>();
  GameObject* object = GameObject::Find("Player");
  Player* player = object ? object->GetComponent<Player>() : nullptr;
  if (!player) return;
  watchedForm_ = HudSourceOf(player).form;
  if (watchedForm_) shownForm_ = *watchedForm_;
}

void PlayerIconUI::Update() { FollowWatchedValue(watchedForm_, shownForm_, renderer_, textures_, kFormCount); }

void PlayerIconUI::DrawInspector() {
  bool changed = InspectTexture("Base Player Texture Path", textures_[0]);
  changed |= InspectTexture("Offence Player Texture Path", textures_[1]);
  changed |= InspectTexture("Utility Player Texture Path", textures_[2]);
  changed |= InspectTexture("Defence Player Texture Path", textures_[3]);
  if (changed) OnInspectorChanged();
}
