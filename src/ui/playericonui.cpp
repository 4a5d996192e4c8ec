/*
 * Keeps a HUD icon's texture in step with a form number the player owns. OnInit finds the renderer
 * and the number's address; Update compares that number with the last value shown and sets a
 * texture on a change.
 */
#include "ui/playericonui.h"

#include "components/renderer.h"
#include "gamefiles/characters/player.h"
#include "objects/fieldvisitor.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "ui/hudsources.h"

// A value outside the textures is still stored: with four textures, going from 2 to 7 leaves
// picture 2 up, and going back to 2 sets it again.
void FollowWatchedValue(const int* watched, int& shown, Renderer* renderer, Texture* const* textures, int count) {
  if (!watched || *watched == shown) return;
  shown = *watched;
  if (renderer && shown >= 0 && shown < count) renderer->texture_ = textures[shown];
}

std::string PlayerIconUI::Serialize() { return std::string(TypeName) + "\n" + WriteFieldsOf(*this); }

bool PlayerIconUI::Deserialize(std::istream& stream) { return ReadFieldsOf(stream, *this); }

void PlayerIconUI::Fields(FieldVisitor& v) {
  v.Field("Base Player Texture Path", textures_[0]);
  v.Field("Offence Player Texture Path", textures_[1]);
  v.Field("Utility Player Texture Path", textures_[2]);
  v.Field("Defence Player Texture Path", textures_[3]);
}

Component* PlayerIconUI::Clone() { return new PlayerIconUI(*this); }

void PlayerIconUI::OnInit() {
  if (owner && !renderer_) renderer_ = owner->GetComponent<Renderer>();
  GameObject* object = GameObject::Find("Player");
  Player* player = object ? object->GetComponent<Player>() : nullptr;
  if (!player) return;
  watchedForm_ = HudSourceOf(player).form;
  // Matching the current form here means Update sets no texture until the form next changes.
  if (watchedForm_) shownForm_ = *watchedForm_;
}

void PlayerIconUI::Update() { FollowWatchedValue(watchedForm_, shownForm_, renderer_, textures_, kFormCount); }
