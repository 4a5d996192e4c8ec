#pragma once
#include <string>

#include "editor/editorwindow.h"
#include "system/soundidentifiers.h"

// Renames and resizes the classes' sound identifier lists; writes them out when destroyed.
class SoundIdentifiersWindow : public EditorPopupWindow {
 public:
  SoundIdentifiersWindow();
  ~SoundIdentifiersWindow() override;
  void Draw() override;
};

// Resizes a list to a count of at least 1; new identifiers are "No id".
void ResizeSoundIdentifiers(SoundIdentifierList& list, int count);
void DrawSoundIdentifierPanel(const char* typeName, SoundIdentifierList& list);
