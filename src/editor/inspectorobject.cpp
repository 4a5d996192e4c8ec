/*
 * Fills the inspector panel for whichever kind of object is selected and handles the switch from
 * one selection to the next. Each Model specialization forwards drawing to its object's own
 * inspector code and sets the shared title on selection. SetInspectorTarget runs the switch: the
 * old target is deselected and deleted before the new one is selected.
 */
#include "editor/inspectorobject.h"

#include <imgui.h>

#include "components/environment/tilemapeditor.h"
#include "components/environment/tilemapmanager.h"
#include "editor/inspectorwindow.h"
#include "graphics/material.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"

InspectorObject::Concept* InspectorTarget = nullptr;
std::string InspectorTitle = "Inspector";
bool InspectorScrollToTop = false;

namespace InspectorObject {

template <>
void Model<GameObject>::Draw() {
  if (object_) GameObjectInspector::Draw(object_);
}
template <>
void Model<GameObject>::OnSelect() { InspectorTitle = "Inspector (GameObject)"; }
template <>
void Model<GameObject>::OnDeselect() {}

template <>
void Model<Prefab>::Draw() {
  if (!object_) return;
  ImGui::Text("Prefab Name:");
  ImGui::TextUnformatted(object_->name.c_str());
  ImGui::Separator();
  // The prefab's root goes through the same drawing code as a selected GameObject.
  if (object_->root) GameObjectInspector::Draw(object_->root);
}
template <>
void Model<Prefab>::OnSelect() { InspectorTitle = "Inspector (Prefab)"; }
template <>
void Model<Prefab>::OnDeselect() {}

template <>
void Model<Texture>::Draw() {
  if (object_) object_->DrawInspector();
}
template <>
void Model<Texture>::OnSelect() { InspectorTitle = "Inspector (Texture)"; }
template <>
void Model<Texture>::OnDeselect() {}

template <>
void Model<Material>::Draw() {
  if (object_) object_->DrawInspector();
}
template <>
void Model<Material>::OnSelect() {
  InspectorTitle = "Inspector (Material)";
  if (object_) SelectMaterialForInspector(object_);
}
// Takes no material, so it has to run before the next material's OnSelect.
template <>
void Model<Material>::OnDeselect() { DeselectMaterialForInspector(); }

template <>
void Model<TilemapManagerTarget>::Draw() { TilemapManager::DrawInspector(); }
template <>
void Model<TilemapManagerTarget>::OnSelect() { InspectorTitle = "Tilemap Manager"; }
template <>
void Model<TilemapManagerTarget>::OnDeselect() {}

}  // namespace InspectorObject

void SetInspectorTarget(InspectorObject::Concept* target) {
  // Read before the delete below, which frees the model but not the object it points at.
  const void* shownBefore = InspectorTarget ? InspectorTarget->Subject() : nullptr;
  const std::string titleBefore = InspectorTitle;
  // With a null target no OnSelect follows, so this title stays.
  InspectorTitle = "Inspector";
  if (InspectorTarget) {
    InspectorTarget->OnDeselect();
    delete InspectorTarget;
  }
  InspectorTarget = target;
  if (InspectorTarget) InspectorTarget->OnSelect();
  const void* shownNow = InspectorTarget ? InspectorTarget->Subject() : nullptr;
  // A new Model on the same GameObject matches in both and keeps the scroll position; the title
  // separates targets whose subjects are both null.
  if (shownNow != shownBefore || InspectorTitle != titleBefore) InspectorScrollToTop = true;
}
