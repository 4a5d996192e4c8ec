#pragma once
#include "editor/editorwindow.h"

class GameObject;
class Transform;

// Drag source and drop targets of object and file rows.
class DragWidget {
 public:
  static void BeginGameObjectDrag(GameObject* object);
};

// The docked "Hierarchy": the scene's tree, the selection and the object clipboard.
class EditorHierarchyWindow : public EditorWindow, public DragWidget {
 public:
  EditorHierarchyWindow();
  ~EditorHierarchyWindow() override;
  void Update() override;
  void Draw() override;
};

extern bool hierarchyMouseReleased;
extern GameObject* hierarchyPressedObject;

bool DrawHierarchyNode(Transform* transform, int index, unsigned int colour, bool isRoot);
void ReparentSelectionOnto(GameObject* node);
void InsertSelectionAfter(GameObject* node, int index);
void InsertSelectionFirst(GameObject* node);
// Prefab drops: a copy of the prefab's root under, after or first in the node.
void InstantiatePrefabUnder(GameObject* node, const std::string& path);
void InstantiatePrefabAfter(GameObject* node, int index, const std::string& path);
void InstantiatePrefabFirst(GameObject* node, const std::string& path);
