/*
 * Edits the sound identifier lists in place, one panel for each table, so changes apply at once.
 * They are saved when the window is destroyed.
 */
#include "editor/soundidentifierswindow.h"

#include <imgui.h>

#include <algorithm>

#include "objects/inspectorwidgets.h"

void ResizeSoundIdentifiers(SoundIdentifierList& list, int count) {
  list.resize(static_cast<size_t>(std::max(count, 1)), "No id");
}

void DrawSoundIdentifierPanel(const char* typeName, SoundIdentifierList& list) {
  ImGui::TextUnformatted(typeName);
  SetInspectorIdSuffix(typeName);
  int count = static_cast<int>(list.size());
  DrawIntField("Number of identifiers", count, 2);
  // The rows use the size from before the edit, and the resize comes last: going from 3 to 5 draws
  // three rows now and five in the next frame.
  const size_t shown = list.size();
  for (size_t j = 0; j < shown; ++j) InspectString(("Identifier " + std::to_string(j + 1)).c_str(), list[j]);
  ImGui::Separator();
  // The suffix is shared, so it is cleared before other inspector fields are drawn.
  inspectorIdSuffix.clear();
  ResizeSoundIdentifiers(list, count);
}

SoundIdentifiersWindow::SoundIdentifiersWindow() : EditorPopupWindow("Sound identifiers editor", true, 0) {}

SoundIdentifiersWindow::~SoundIdentifiersWindow() { SaveSoundIdentifiers(); }

void SoundIdentifiersWindow::Draw() {
  for (const SoundIdentifierTable& table : soundIdentifierTables) {
    DrawSoundIdentifierPanel(table.typeName, *table.identifiers);
    // The window shows NextLevelArea's one list a second time, after LogDoor's.
    if (table.identifiers == &logDoorSoundIdentifiers)
      DrawSoundIdentifierPanel("class NextLevelArea", nextLevelAreaSoundIdentifiers);
  }
}
