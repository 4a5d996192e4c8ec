#pragma once
#include "editor/editorwindow.h"
#include "system/mathutils.h"

class Component;
class GameObject;

// The docked "Inspector": its ImGui name follows the kind of target it shows.
class EditorInspectorWindow : public EditorWindow {
 public:
  EditorInspectorWindow();
  ~EditorInspectorWindow() override;
  void Draw() override;
  std::string GetName() const override;
};

namespace GameObjectInspector {
void Draw(GameObject* object);
}

void DrawComponentList(Component* component);
void DeleteComponentCallback();
// The header of a component: its type name after the first blank.
std::string ComponentHeaderText(const std::string& typeName);

extern bool showGlobalTransform;
extern bool gizmoKeysEnabled;
extern vec2 editorPivot;
extern bool inspectorTransformRecorded;
extern bool layerChanged;
extern bool addComponentOpen;
extern Component* pendingComponentDeletion;
