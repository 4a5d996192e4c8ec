#include "ui/optionspage.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "objects/gameobject.h"
#include "objects/transform.h"
#include "platform/files.h"
#include "platform/imguibackend.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "system/errorlog.h"
#include "system/options.h"
#include "system/window.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/uipass.h"

namespace OptionsPage {
namespace {

bool open = false;
int waitingAction = -1;
bool observing = false;
bool keyTakenThisFrame = false;  // the key just bound must not press the button it was bound on
bool justOpened = false;
bool escapeCancelledWait = false;  // the Escape that ended a wait is not also one that closes the page
// The page's sizes against the window's: below 1 in a window too small for the page as drawn.
float pageScale = 1.0f;

// The page's height and width at scale 1 with some room, in pixels.
constexpr float kPageHeight = 720.0f;
constexpr float kPageWidth = 760.0f;

float Scaled(float pixels) { return pixels * pageScale; }

constexpr const char* kFontPath = "Resource Files\\Fonts\\Roboto-Medium.ttf";
struct WindowSize {
  int width, height;
  const char* label;
};
const WindowSize kWindowSizes[] = {
    {960, 540, "960 x 540"}, {1280, 720, "1280 x 720"}, {1600, 900, "1600 x 900"}, {1920, 1080, "1920 x 1080"}};

// The game's colours: night blue panels, sand text, the mask's teal for what is active.
void PushLook() {
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 10.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(Scaled(28.0f), Scaled(22.0f)));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(Scaled(12.0f), Scaled(12.0f)));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(Scaled(4.0f), Scaled(3.0f)));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.08f, 0.10f, 0.17f, 0.94f));
  ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(0.37f, 0.83f, 0.78f, 0.6f));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.95f, 0.90f, 0.81f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.18f, 0.23f, 0.36f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, ImVec4(0.24f, 0.30f, 0.46f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, ImVec4(0.26f, 0.34f, 0.50f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_SliderGrab, ImVec4(0.37f, 0.83f, 0.78f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, ImVec4(0.72f, 0.95f, 0.92f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_CheckMark, ImVec4(0.37f, 0.83f, 0.78f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.18f, 0.23f, 0.36f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.26f, 0.36f, 0.52f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.37f, 0.83f, 0.78f, 0.8f));
  ImGui::PushStyleColor(ImGuiCol_Header, ImVec4(0.26f, 0.36f, 0.52f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, ImVec4(0.30f, 0.42f, 0.60f, 1.0f));
  ImGui::PushStyleColor(ImGuiCol_PopupBg, ImVec4(0.10f, 0.13f, 0.21f, 0.98f));
  ImGui::PushStyleColor(ImGuiCol_NavHighlight, ImVec4(0.37f, 0.83f, 0.78f, 1.0f));
}
void PopLook() {
  ImGui::PopStyleColor(16);
  ImGui::PopStyleVar(5);
}

// The ImGui context, the page's font and the back ends; the editor shares the context.
bool EnsureGui() {
  if (!mainWindow) return false;
  if (!ImGui::GetCurrentContext()) {
    ImGui::CreateContext();
    static std::string iniPath;
    iniPath = Platform::NativePath(MakeDocumentsPath("imgui.ini"));
    ImGui::GetIO().IniFilename = iniPath.c_str();
  }
  ImGuiIO& io = ImGui::GetIO();
  // The editor's font first (it stays the default), the page's larger one after it; added only
  // while the atlas is not built yet.
  if (io.Fonts->Fonts.empty() && Platform::FileExists(kFontPath)) {
    io.Fonts->AddFontFromFileTTF(Platform::NativePath(kFontPath).c_str(), 16.0f);
    io.Fonts->AddFontFromFileTTF(Platform::NativePath(kFontPath).c_str(), 30.0f);
  }
  return Platform::StartImGuiBackends(mainWindow->hwnd, "#version 150");
}

ImFont* PageFont() {
  ImGuiIO& io = ImGui::GetIO();
  return io.Fonts->Fonts.Size > 1 ? io.Fonts->Fonts[1] : nullptr;
}

// Left and Right move the slider the keyboard rests on, without Space to take it first.
bool StepWithArrows(int& percent) {
  if (!ImGui::IsItemFocused() || ImGui::IsItemActive()) return false;
  int step = 0;
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_LeftArrow))) step = -5;
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_RightArrow))) step = 5;
  if (step == 0) return false;
  percent = std::clamp(percent + step, 0, 100);
  return true;
}

bool VolumeSlider(const char* label, int& percent) {
  // No typed value: Enter takes the slider for the arrows as Space does.
  const bool dragged = ImGui::SliderInt(label, &percent, 0, 100, "%d %%", ImGuiSliderFlags_NoInput);
  return StepWithArrows(percent) || dragged;
}

// Opened from the keyboard, the page comes up with its first row lit: the first Down goes on
// from there, as on the game's menus.
void LightFirstRowForKeys() {
  if (!justOpened) return;
  justOpened = false;
  if (!keyboardHasMenu) return;
  ImGui::SetFocusID(ImGui::GetItemID(), ImGui::GetCurrentWindow());
  GImGui->NavDisableHighlight = false;
  GImGui->NavDisableMouseHover = true;
}

void DrawVolumes() {
  if (VolumeSlider("Music volume", options.musicVolume)) ApplyOptions();
  LightFirstRowForKeys();
  if (VolumeSlider("Effects volume", options.effectsVolume)) ApplyOptions();
}

void DrawWindowChoice() {
  if (ImGui::Checkbox("Fullscreen", &options.fullscreen)) ApplyWindowOptions();
  char current[32];
  std::snprintf(current, sizeof current, "%d x %d", options.windowWidth, options.windowHeight);
  if (options.fullscreen) ImGui::BeginDisabled();
  if (ImGui::BeginCombo("Window size", current)) {
    for (const WindowSize& size : kWindowSizes) {
      const bool chosen = size.width == options.windowWidth && size.height == options.windowHeight;
      if (ImGui::Selectable(size.label, chosen)) {
        options.windowWidth = size.width;
        options.windowHeight = size.height;
        ApplyWindowOptions();
      }
    }
    ImGui::EndCombo();
  }
  if (options.fullscreen) ImGui::EndDisabled();
}

void DrawKeys() {
  ImGui::TextUnformatted("Keys (by their place on the keyboard)");
  for (int action = 0; action < kGameActionCount; ++action) {
    ImGui::PushID(action);
    ImGui::TextUnformatted(GameActionName(static_cast<GameAction>(action)));
    ImGui::SameLine(Scaled(260.0f));
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(options.keys[action]));
    // One id whatever the caption says: the keyboard stays on the button while it waits.
    const std::string label = (waitingAction == action ? std::string("Press a key...") : std::string(name)) + "###key";
    if (ImGui::Button(label.c_str(), ImVec2(Scaled(240.0f), 0.0f)) && !keyTakenThisFrame) WaitForKey(action);
    ImGui::PopID();
  }
  if (ImGui::Button("Default keys")) {
    const Options defaults = DefaultOptions();
    for (int action = 0; action < kGameActionCount; ++action) options.keys[action] = defaults.keys[action];
    ApplyOptions();
  }
}

}  // namespace

void Open() {
  open = true;
  justOpened = true;
  waitingAction = -1;
  escapeCancelledWait = false;
  if (!observing) {
    Platform::AddEventObserver(HandleEvent);
    observing = true;
  }
}

void Close() {
  if (!open) return;
  open = false;
  waitingAction = -1;
  escapeCancelledWait = false;
  SaveOptions();
  // The editor shares the context: it keeps its own cursor and its keys.
  if (ImGui::GetCurrentContext()) {
    ImGui::GetIO().ConfigFlags &= ~(ImGuiConfigFlags_NoMouseCursorChange | ImGuiConfigFlags_NavEnableKeyboard);
  }
}

bool IsOpen() { return open; }

int WaitingAction() { return waitingAction; }

bool TakeEscapeThatCancelledWait() {
  const bool taken = escapeCancelledWait;
  escapeCancelledWait = false;
  return taken;
}

void WaitForKey(int action) { waitingAction = action >= 0 && action < kGameActionCount ? action : -1; }

void HandleEvent(const SDL_Event& event) {
  if (!open || waitingAction < 0 || event.type != SDL_KEYDOWN || event.key.repeat) return;
  const SDL_Scancode key = event.key.keysym.scancode;
  if (key == SDL_SCANCODE_UNKNOWN) return;
  // Escape leaves the key as it was (it also pauses, so it cannot be bound).
  if (key != SDL_SCANCODE_ESCAPE) {
    // A key already used by another action trades places with the one it takes.
    for (int other = 0; other < kGameActionCount; ++other) {
      if (other != waitingAction && options.keys[other] == key) options.keys[other] = options.keys[waitingAction];
    }
    options.keys[waitingAction] = key;
    ApplyOptions();
  } else {
    escapeCancelledWait = true;
  }
  waitingAction = -1;
  keyTakenThisFrame = true;
}

void Draw() {
  if (!open || !EnsureGui()) return;
  // The game draws its own cursor; ImGui must not bring the system one back over it. The arrows
  // walk the page as they walk the game's menus.
  ImGuiIO& io = ImGui::GetIO();
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange | ImGuiConfigFlags_NavEnableKeyboard;
  Platform::ImGuiBackendsNewFrame();
  // Enter presses the lit button as Space does, as on the game's menus.
  if (ImGui::IsKeyDown(io.KeyMap[ImGuiKey_Enter]) || ImGui::IsKeyDown(io.KeyMap[ImGuiKey_KeyPadEnter])) {
    io.NavInputs[ImGuiNavInput_Activate] = 1.0f;
  }
  ImGui::NewFrame();
  const ImVec2 screen = io.DisplaySize;
  // The whole page shows in a small window: nothing cut off below Back.
  pageScale = std::clamp(std::min(screen.y / kPageHeight, screen.x / kPageWidth), 0.25f, 1.0f);
  PushLook();
  if (ImFont* font = PageFont()) ImGui::PushFont(font);
  ImGui::SetNextWindowPos(ImVec2(screen.x * 0.5f, screen.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(Scaled(720.0f), 0.0f), ImGuiCond_Always);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                 ImGuiWindowFlags_NoSavedSettings;
  if (ImGui::Begin("Options", nullptr, flags)) {
    // 1.8: the editor built the atlas first, without the page's font.
    ImGui::SetWindowFontScale((PageFont() ? 1.0f : 1.8f) * pageScale);
    ImGui::TextUnformatted("Options");
    ImGui::Separator();
    ImGui::PushItemWidth(Scaled(360.0f));
    DrawVolumes();
    DrawWindowChoice();
    ImGui::PopItemWidth();
    ImGui::Separator();
    DrawKeys();
    ImGui::Separator();
    if (ImGui::Button("Back", ImVec2(Scaled(160.0f), 0.0f))) {
      Close();
      Platform::LetGoOfHeldKeys();  // the press that closed the page is not one for the menu under it
    }
  }
  ImGui::End();
  keyTakenThisFrame = false;
  if (PageFont()) ImGui::PopFont();
  PopLook();
  ImGui::Render();
  Platform::ImGuiBackendsRender();
}

}  // namespace OptionsPage

namespace ButtonCallbacks {
void OpenOptions(const std::string&) { OptionsPage::Open(); }
}  // namespace ButtonCallbacks

namespace {

int CallbackIndex(const char* name) {
  for (size_t i = 0; i < ButtonCallbackTable.size(); ++i) {
    if (ButtonCallbackTable[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// The first button below `object` bound to the named callback.
GameObject* FindButtonBoundTo(GameObject* object, int callbackIndex) {
  if (!object) return nullptr;
  if (Button* button = object->GetComponent<Button>(); button && button->callbackIndex_ == callbackIndex) return object;
  for (Transform* child : object->transform.children) {
    if (GameObject* found = FindButtonBoundTo(child ? child->owner : nullptr, callbackIndex)) return found;
  }
  return nullptr;
}

void AddCopyAsOptions(GameObject* model, vec2 offset) {
  Transform* parent = model->transform.parent;
  if (!parent || !parent->owner) return;
  GameObject* copy = GameObject::Instantiate(model);
  if (!copy) return;
  copy->name = "Options";
  copy->excludeFromSave = true;
  Button* button = copy->GetComponent<Button>();
  if (button) {
    button->callbackIndex_ = CallbackIndex("Open Options");
    button->BindCallback();
  }
  for (Transform* child : copy->transform.children) {
    Text* caption = child && child->owner ? child->owner->GetComponent<Text>() : nullptr;
    if (!caption) continue;
    caption->value_ = "Options";
    caption->fontRenderer_ = nullptr;  // the copy's own renderer, not the model's
    caption->Apply();
  }
  parent->owner->transform.AddChild(copy);
  copy->transform.SetPosition(copy->transform.globalPosition + offset);  // the caption follows
}

// The panel's header band (panel_small: 70 of its 340 px from the face's top, 10 px in): its
// line moves down as the panel grows. A caption's position is its baseline, so it sits half its
// capitals' height under the band's middle.
void PlaceInHeader(Transform* title, const Transform* panel) {
  constexpr float kBandMiddle = 45.0f / 340.0f;
  constexpr float kHalfCapitals = 15.0f;
  const float top = panel->globalPosition.y + panel->globalScale.y * 0.5f;
  title->SetPosition(title->globalPosition.x, top - panel->globalScale.y * kBandMiddle - kHalfCapitals);
}

}  // namespace

void AddOptionsButtons(GameObject* sceneRoot) {
  if (!sceneRoot || CallbackIndex("Open Options") < 0) return;
  if (GameObject* editor = FindButtonBoundTo(sceneRoot, CallbackIndex("GoToEditor"))) {
    // The title menu: Editor and Quit sit in the lower corners; Options between them.
    AddCopyAsOptions(editor, {-editor->transform.globalPosition.x, 0.0f});
  }
  Transform* pauseTransform = sceneRoot->transform.FindByName("Pause");
  GameObject* pause = pauseTransform ? pauseTransform->owner : nullptr;
  if (GameObject* menu = FindButtonBoundTo(pause, CallbackIndex("Back To Menu"))) {
    AddCopyAsOptions(menu, {0.0f, -90.0f});
    if (Transform* panel = pause->transform.FindByName("Panel")) {
      const vec2 scale = panel->globalScale;
      panel->SetScale(scale.x, scale.y + 80.0f);
      panel->SetPosition(panel->globalPosition.x, panel->globalPosition.y - 40.0f);
      if (Transform* title = pause->transform.FindByName("Title")) PlaceInHeader(title, panel);
    }
  }
}
