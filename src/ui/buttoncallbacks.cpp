/*
 * Holds the actions that buttons run by table index, and the page state those actions share with
 * Escape and the pad's Start. Most actions show or hide a page, or ask for another scene by
 * setting nextState and the pending scene. FindMenuPages has to run once a scene's UI root is in
 * place, since the page pointers refer to that scene's objects; a page the scene lacks stays null
 * and ShowPage ignores it. UpdatePauseInput picks one effect for each press.
 */
#include "ui/buttoncallbacks.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/sceneindices.h"
#include "objects/scenelist.h"
#include "objects/transform.h"
#include "platform/keyboard.h"
#include "system/config.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/programstate.h"
#include "components/fontrenderer.h"
#include "components/renderer.h"
#include "ui/button.h"
#include "ui/fadingbutton.h"
#include "ui/optionspage.h"
#include "ui/uipass.h"

GameObject* pausePage_ = nullptr;
GameObject* controlBodyPage_ = nullptr;
GameObject* controlFacePage_ = nullptr;
GameObject* controlControllerPage_ = nullptr;
GameObject* creditsPage_ = nullptr;
GameObject* winScreenPage_ = nullptr;
GameObject* areYouSurePage_ = nullptr;

// False while the pause page or the win screen holds the game; FindMenuPages sets it back for a
// new scene.
bool isGameRunning_ = true;
bool isHowToPlayOpen_ = false;

namespace {

ButtonCallbackEntry MakeEntry(ButtonCallback callback, const char* name) {
  ButtonCallbackEntry entry;
  entry.callback = std::move(callback);
  entry.name = name;
  std::strncpy(entry.nameCopy, name, sizeof(entry.nameCopy) - 1);
  return entry;
}

std::vector<ButtonCallbackEntry> BuildTable() {
  using namespace ButtonCallbacks;
  // An entry's position is the callbackIndex_ that buttons save: "None" is 0, "Select level" 15.
  // New entries belong at the end, since inserting one would shift the meaning of saved buttons.
  std::vector<ButtonCallbackEntry> table;
  table.push_back(MakeEntry(nullptr, "None"));
  table.push_back(MakeEntry(GoToLevel, "GoToLevel"));
  table.push_back(MakeEntry(GoToEditor, "GoToEditor"));
  table.push_back(MakeEntry(QuitGame, "QuitGame"));
  table.push_back(MakeEntry(ResumeGame, "Resume Game"));
  table.push_back(MakeEntry(BackToMenu, "Back To Menu"));
  table.push_back(MakeEntry(HowToPlay, "How To Play"));
  // Qualified because the using directive also leaves the global enumerator Restart visible, which
  // would make the bare name ambiguous.
  table.push_back(MakeEntry(ButtonCallbacks::Restart, "Restart"));
  table.push_back(MakeEntry(HowToPlay2, "How To Play 2"));
  table.push_back(MakeEntry(CloseHowToPlay, "Close How To Play"));
  table.push_back(MakeEntry(CloseCredits, "Close Credits"));
  table.push_back(MakeEntry(OpenCredits, "Open Credits"));
  table.push_back(MakeEntry(OpenAreYouSure, "Open Are You Sure"));
  table.push_back(MakeEntry(CloseAreYouSure, "Close Are You Sure"));
  table.push_back(MakeEntry(HowToPlay3, "How To Play 3"));
  table.push_back(MakeEntry(SelectLevel, "Select level"));
  table.push_back(MakeEntry(GoToLevelSelect, "GoToLevelSelect"));
  table.push_back(MakeEntry(OpenOptions, "Open Options"));
  table.push_back(MakeEntry(RollCredits, "Roll Credits"));
  return table;
}

void ShowPage(GameObject* page, bool shown) {
  if (page) page->SetActive(shown, true);
}

GameObject* FindPage(const char* name) {
  if (!uiRoot_) return nullptr;
  Transform* found = uiRoot_->FindByName(name);
  return found ? found->owner : nullptr;
}

void RequestScene(int sceneIndex) {
  // The index is not checked here; each caller compares it with the size of sceneList first.
  pendingSceneIndex = sceneIndex;
  nextState = Restart;
}

// The menu's own buttons (the UI root's direct children) darkened while How To Play covers
// them, with the colours they go back to.
constexpr float kBehindPageShade = 0.45f;
// The pointers lead into live renderers, so entries must be restored or dropped before those
// components go.
std::vector<std::pair<vec4*, vec4>> shadedBehindPage;

void ShadeOne(vec4& colour) {
  shadedBehindPage.push_back({&colour, colour});
  // Only the colour darkens, 0.8 to 0.36 for example; alpha is kept.
  colour = {colour.x * kBehindPageShade, colour.y * kBehindPageShade, colour.z * kBehindPageShade, colour.w};
}

void ShadeMenuBehindPage(bool behind) {
  // Restoring first makes repeated calls harmless: shading twice would otherwise give 0.45 * 0.45
  // and record the dark colour as the original.
  for (auto& [colour, was] : shadedBehindPage) *colour = was;
  shadedBehindPage.clear();
  if (!behind || !uiRoot_) return;
  for (Transform* child : uiRoot_->children) {
    GameObject* object = child ? child->owner : nullptr;
    // Children without a Button, such as the pages themselves when they carry none, keep their
    // colours.
    if (!object || !object->GetComponent<Button>()) continue;
    if (Renderer* renderer = object->GetComponent<Renderer>()) ShadeOne(renderer->colour_);
    for (Transform* part : object->transform.children)
      if (part && part->owner)
        if (auto* caption = dynamic_cast<FontRenderer*>(part->owner->renderer)) ShadeOne(caption->textColor);
  }
}

void HideControlPages() {
  ShowPage(controlFacePage_, false);
  ShowPage(controlBodyPage_, false);
  ShowPage(controlControllerPage_, false);
  ShadeMenuBehindPage(false);
}

// A shown button of the menu's own that leads back to the title (the credits' "Menu").
bool BackToMenuButtonShown() {
  if (!uiRoot_) return false;
  for (Transform* child : uiRoot_->children) {
    GameObject* object = child ? child->owner : nullptr;
    const Button* button = object && object->isActive ? object->GetComponent<Button>() : nullptr;
    // Judged by destination rather than by name or label, so any active button whose callback
    // opens the title counts.
    if (button && SceneOpenedBy(button->callbackIndex_, button->parameter_) == kTitleMenuScene) return true;
  }
  return false;
}

bool PauseRequested() {
  // Escape counts on release, Start on press.
  const bool escapeReleased = Input::IsKeyReleased(Platform::kVkEscape);
  const bool startPressed = !controllers.empty() && controllers[0].pressed[ControllerInput::Start] != 0;
  return escapeReleased || startPressed;
}

}  // namespace

std::vector<ButtonCallbackEntry> ButtonCallbackTable = BuildTable();

// With the table empty, ButtonCallbackAt gives an empty callback and SceneOpenedBy gives -1 for
// any index.
void DestroyButtonCallbackTable() { ButtonCallbackTable.clear(); }

std::vector<const char*> GetButtonCallbackNames() {
  std::vector<const char*> names;
  // The pointers lead into the table's own entries, so they last only until the table is changed
  // or cleared.
  for (const ButtonCallbackEntry& entry : ButtonCallbackTable) names.push_back(entry.nameCopy);
  return names;
}

ButtonCallback ButtonCallbackAt(int index) {
  // An empty callback is a valid answer: Button::OnClick tests for it.
  if (index < 0 || static_cast<size_t>(index) >= ButtonCallbackTable.size()) return nullptr;
  return ButtonCallbackTable[index].callback;
}

// Skips leading spaces, takes one sign and stops at the first non-digit: " -12abc" gives -12, and
// "abc" gives 0.
int LeadingInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Held one past the largest int, so a long negative number can still reach -2147483648; the
    // positive case is cut to 2147483647 at the end. Resetting on every digit also keeps the long
    // long from overflowing.
    if (value > 2147483647LL) value = 2147483648LL;  // saturate rather than overflow
  }
  if (negative) value = -value;
  if (value > 2147483647LL) value = 2147483647LL;
  return static_cast<int>(value);
}

bool IsUnpausableScene(int sceneIndex) {
  switch (sceneIndex) {
    case kOpeningScene: case kTitleMenuScene: case kLevelSelectScene: case kIntroScene:
    case kForestGateScene: case kBeforeTheBossScene:
      return true;
    default: return false;
  }
}

int SceneOpenedBy(int callbackIndex, const std::string& parameter) {
  if (callbackIndex < 0 || static_cast<size_t>(callbackIndex) >= ButtonCallbackTable.size()) return -1;
  // Matched by name, so these strings must stay equal to the ones in BuildTable. Callbacks that
  // open no fixed scene fall through to -1.
  const std::string& name = ButtonCallbackTable[callbackIndex].name;
  if (name == "GoToLevel") return kIntroScene;
  if (name == "GoToLevelSelect") return kLevelSelectScene;
  if (name == "Back To Menu") return kTitleMenuScene;
  if (name == "Select level") {
    // Parameter "2" means scene 5. The sum is done in long long because the parsed number may
    // already be the largest int. SelectLevel uses the same offset, so the two must change
    // together.
    const long long scene = static_cast<long long>(LeadingInteger(parameter)) + 3;
    return scene >= 0 && scene < static_cast<long long>(sceneList.size()) ? static_cast<int>(scene) : -1;
  }
  return -1;
}

bool CurrentScenePauses() { return !IsUnpausableScene(currentSceneIndex) && pausePage_ != nullptr; }

void FindMenuPages() {
  // Each lookup overwrites the last scene's pointer, with null when the page is absent.
  pausePage_ = FindPage("Pause");
  controlBodyPage_ = FindPage("Control Body");
  controlFacePage_ = FindPage("Control Face");
  controlControllerPage_ = FindPage("Control Controller");
  creditsPage_ = FindPage("Credits");
  winScreenPage_ = FindPage("Win Screen");
  areYouSurePage_ = FindPage("Are you sure");
  shadedBehindPage.clear();  // the last scene's colours went with it
  isGameRunning_ = true;
}

void UpdatePauseInput() {
  // The branches below run from the topmost layer down and each one returns, so a press that
  // closes a page does not also pause the game.
  if (!PauseRequested()) return;
  if (OptionsPage::IsOpen()) {
    if (!OptionsPage::TakeEscapeThatCancelledWait()) OptionsPage::Close();  // back to the page it was opened from
    return;
  }
  if (isHowToPlayOpen_) {
    HideControlPages();
    isHowToPlayOpen_ = false;
    return;
  }
  // Escape closes the open page as its Close (or No) button would.
  for (GameObject* page : {areYouSurePage_, creditsPage_}) {
    // The confirmation page is tried first; with both open, one press closes it and leaves the
    // credits.
    if (page && page->isActive) {
      ShowPage(page, false);
      return;
    }
  }
  // Level select has no page to close: Escape is its Back button.
  if (currentSceneIndex == kLevelSelectScene) {
    ButtonCallbacks::BackToMenu("");
    return;
  }
  // The title has nothing to pause: Escape asks to quit, as its Quit button does.
  if (currentSceneIndex == kTitleMenuScene && areYouSurePage_) {
    ButtonCallbacks::OpenAreYouSure("");
    return;
  }
  // A scene with nothing to pause that offers the way back (the credits): Escape takes it, so
  // the keyboard reaches what only the pointer could.
  if (!pausePage_ && BackToMenuButtonShown()) {
    ButtonCallbacks::BackToMenu("");
    return;
  }
  if (!CurrentScenePauses()) return;
  // The same input both pauses and resumes, going by the current state; resuming goes through the
  // button's own action.
  if (isGameRunning_) {
    isGameRunning_ = false;
    ShowPage(pausePage_, true);
  } else {
    ButtonCallbacks::ResumeGame("");
  }
}

void ShowWinScreen() {
  isGameRunning_ = false;
  ShowPage(winScreenPage_, true);
}

namespace ButtonCallbacks {

void GoToLevel(const std::string&) {
  if (sceneList.size() > kIntroScene) RequestScene(kIntroScene);
}

void GoToEditor(const std::string&) { nextState = Editor; }

void QuitGame(const std::string&) { nextState = Quit; }

void ResumeGame(const std::string&) {
  // Set before the page test, so the game runs again even in a scene without a pause page.
  isGameRunning_ = true;
  if (!pausePage_) return;
  ShowPage(pausePage_, false);
  for (Transform* child : pausePage_->transform.children) {
    if (!child || !child->owner) continue;
    // Only the page's direct children are reset.
    if (FadingButton* button = child->owner->GetComponent<FadingButton>()) button->ResetHighlight();
  }
}

void BackToMenu(const std::string&) {
  if (sceneList.size() > kTitleMenuScene) RequestScene(kTitleMenuScene);
}

void HowToPlay(const std::string&) {
  // The first page shown depends on the input device: the controller page with a pad connected,
  // the body page without. HowToPlay2 and HowToPlay3 switch to the others, and each sets all three
  // pages, so one stays shown whichever was open before.
  if (Input::IsControllerConnected()) {
    ShowPage(controlControllerPage_, true);
    ShowPage(controlFacePage_, false);
    ShowPage(controlBodyPage_, false);
  } else {
    ShowPage(controlFacePage_, false);
    ShowPage(controlBodyPage_, true);
    ShowPage(controlControllerPage_, false);
  }
  // Shading happens on opening only; HideControlPages undoes it on closing.
  if (!isHowToPlayOpen_) ShadeMenuBehindPage(true);
  isHowToPlayOpen_ = true;
}

void Restart(const std::string&) {
  pendingSceneIndex = currentSceneIndex;
  // Unlike RequestScene, this also passes the scene's path, left empty when no scene is current.
  pendingScenePath = currentScene ? currentScene->path : std::string();
  // The global qualifier is needed because the bare name means this function here.
  nextState = ::Restart;
}

void HowToPlay2(const std::string&) {
  ShowPage(controlBodyPage_, false);
  ShowPage(controlFacePage_, true);
  ShowPage(controlControllerPage_, false);
}

void CloseHowToPlay(const std::string&) {
  // Hiding the pages also gives the menu its colours back; the flag then lets the next opening
  // shade it again.
  HideControlPages();
  isHowToPlayOpen_ = false;
}

void CloseCredits(const std::string&) { ShowPage(creditsPage_, false); }
void OpenCredits(const std::string&) { ShowPage(creditsPage_, true); }
void OpenAreYouSure(const std::string&) { ShowPage(areYouSurePage_, true); }
void CloseAreYouSure(const std::string&) { ShowPage(areYouSurePage_, false); }

void HowToPlay3(const std::string&) {
  ShowPage(controlBodyPage_, false);
  ShowPage(controlFacePage_, false);
  ShowPage(controlControllerPage_, true);
}

void SelectLevel(const std::string& parameter) {
  const long long scene = static_cast<long long>(LeadingInteger(parameter)) + 3;
  // config.level is the highest scene index that may be chosen: at 5, parameter "2" opens scene 5
  // and "3" does nothing. Negative results and scenes past the list are refused too.
  if (scene <= config.level && scene < static_cast<long long>(sceneList.size()) && scene >= 0) {
    RequestScene(static_cast<int>(scene));
  }
}

void GoToLevelSelect(const std::string&) {
  if (sceneList.size() > kLevelSelectScene) RequestScene(kLevelSelectScene);
}

void RollCredits(const std::string&) {
  isGameRunning_ = true;  // the next scene starts running, not paused behind a page
  GoToNextScene();
}

}  // namespace ButtonCallbacks
