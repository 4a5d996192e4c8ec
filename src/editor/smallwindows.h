#pragma once
#include <string>

#include "editor/editorwindow.h"
#include "system/mathutils.h"

struct FileEntry;

// Behind the other windows over the scene view: middle-button panning, wheel zoom, prefab drops.
class BackgroundWindow : public EditorWindow {
 public:
  BackgroundWindow();
  void Update() override;
  void Draw() override;
  vec2 panDelta_{0.0f, 0.0f};
};

class EditorDebugWindow : public EditorWindow {
 public:
  EditorDebugWindow();
  void Draw() override;
};

// Reserves the part of the screen where the scene shows.
class EditorSceneWindow : public EditorWindow {
 public:
  EditorSceneWindow();
};

class EditorPreferenceWindow : public EditorPopupWindow {
 public:
  EditorPreferenceWindow();
  void Draw() override;
  float zoomEdit_ = 1.0f;
};

class EditorNewSceneWindow : public EditorPopupWindow {
 public:
  EditorNewSceneWindow();
  void Draw() override;
  std::string sceneName_;
};

class EditorSaveAsWindow : public EditorPopupWindow {
 public:
  EditorSaveAsWindow();
  void Draw() override;
  std::string sceneName_;
};

// "Save As": asks before another scene file is replaced.
bool StartSaveAs(const std::string& name);

class EditorSceneManagerWindow : public EditorPopupWindow {
 public:
  EditorSceneManagerWindow();
  void Draw() override;
};

class EditorHistoryWindow : public EditorPopupWindow {
 public:
  EditorHistoryWindow();
  void Draw() override;
};

// Scene list drops: only paths holding ".scn".
bool InsertSceneAtTop(const FileEntry& file);
bool InsertSceneAfter(const FileEntry& file, int index);
bool AppendScene(const FileEntry& file);
void ExportSceneConfigCallback();

// The "OK" of the new-scene window: refuses a name that would leave the scene folder (false,
// reason shown), asks before an existing scene is replaced and about unsaved changes, then makes
// the scene.
bool StartNewScene(const std::string& name);
