#pragma once
#include <functional>
#include <string>
#include <vector>

class GameObject;

// The named actions a Button runs, by index. Actions change scenes only by setting the pending
// scene and requesting the restart state, so the rest of the step runs to its end.

using ButtonCallback = std::function<void(const std::string& parameter)>;

struct ButtonCallbackEntry {
  ButtonCallback callback;  // empty for "None"
  std::string name;
  char nameCopy[128] = {};  // what the Button inspector lists
};

extern std::vector<ButtonCallbackEntry> ButtonCallbackTable;
void DestroyButtonCallbackTable();
// Pointers to the entries' name copies, in table order.
std::vector<const char*> GetButtonCallbackNames();
// The table entry's callable, or an empty one for an index outside the table.
ButtonCallback ButtonCallbackAt(int index);

// The menu pages of the current scene, found below the UI root at level init (none when missing).
extern GameObject* pausePage_;
extern GameObject* controlBodyPage_;
extern GameObject* controlFacePage_;
extern GameObject* controlControllerPage_;
extern GameObject* creditsPage_;
extern GameObject* winScreenPage_;
extern GameObject* areYouSurePage_;

extern bool isGameRunning_;    // while set the level runs its game passes
extern bool isHowToPlayOpen_;  // a control page is open; kept across level inits

// Neither the pause key nor focus loss pauses scenes 0 to 3, 5 and 12; a scene loaded by path
// (index -1) is pausable.
bool IsUnpausableScene(int sceneIndex);
// The current scene pauses: it may, and it has a pause page to show and resume from (the
// credits have none; stopped behind nothing they only went on at a second Escape).
bool CurrentScenePauses();

// The scene index the table's action at callbackIndex opens with that parameter, -1 for an
// action that opens no scene of its own.
int SceneOpenedBy(int callbackIndex, const std::string& parameter);

void FindMenuPages();
void UpdatePauseInput();
void ShowWinScreen();

// The table's actions.
namespace ButtonCallbacks {
void GoToLevel(const std::string& parameter);
void GoToEditor(const std::string& parameter);
void QuitGame(const std::string& parameter);
void ResumeGame(const std::string& parameter);
void BackToMenu(const std::string& parameter);
void HowToPlay(const std::string& parameter);
void Restart(const std::string& parameter);
void HowToPlay2(const std::string& parameter);
void CloseHowToPlay(const std::string& parameter);
void CloseCredits(const std::string& parameter);
void OpenCredits(const std::string& parameter);
void OpenAreYouSure(const std::string& parameter);
void CloseAreYouSure(const std::string& parameter);
void HowToPlay3(const std::string& parameter);
void SelectLevel(const std::string& parameter);
void GoToLevelSelect(const std::string& parameter);
// The scene after this one: from the boss arena's win page, the credits.
void RollCredits(const std::string& parameter);
}  // namespace ButtonCallbacks

// The leading integer of a text (leading blanks and a sign allowed), 0 when there is none.
int LeadingInteger(const std::string& text);
