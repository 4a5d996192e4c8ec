#pragma once
#include <string>

union SDL_Event;

// The options page over the title menu or the pause page: volumes, window mode and size, and the
// keys. Every change is applied at once; closing it (Back or Escape) writes options.txt.
namespace OptionsPage {

void Open();
void Close();
bool IsOpen();
// Draws the page (a Dear ImGui frame of its own) over the level's picture; nothing while closed.
void Draw();

// The action waiting for its new key (-1 for none): the next key pressed takes it, Escape keeps
// the old one.
int WaitingAction();
// True once after Escape ended a wait for a key: the pause input then leaves the page open.
bool TakeEscapeThatCancelledWait();
void WaitForKey(int action);
// What the page reads of the event pump: the key for a waiting action.
void HandleEvent(const SDL_Event& event);

}  // namespace OptionsPage

// The button callback of the title menu's and the pause page's "Options" button.
namespace ButtonCallbacks {
void OpenOptions(const std::string&);
}

class GameObject;
// Gives a loaded scene its "Options" button: on the title menu beside the editor's button, on a
// pause page below its last button (the panel grows to hold it). A copy of the button next to it,
// left out of saves: the scene files stay as the editor wrote them.
void AddOptionsButtons(GameObject* sceneRoot);
