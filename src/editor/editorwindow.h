#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every editor window: docked (fixed place, no close button), popup (floating, closable) or
// modal (opens an ImGui modal popup itself).
struct WindowRect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

class EditorWindow {
 public:
  EditorWindow(const std::string& name, bool open, bool fixedPlacement, int flags);
  virtual ~EditorWindow() = default;
  virtual void Update() {}
  virtual void Draw() {}
  virtual std::string GetName() const;

  WindowRect relativeRect_;
  WindowRect absoluteRect_;
  bool isOpen_ = false;
  bool fixedPlacement_ = false;
  std::string name_;
  uint8_t nameIndex_ = 0;
  int windowFlags_ = 0;
};

class EditorPopupWindow : public EditorWindow {
 public:
  EditorPopupWindow(const std::string& name, bool capturesInput, int flags);
  virtual void Close() { isOpen_ = false; }
  bool capturesInput_ = true;
  // The size it opens at (pixels; within the scene view), so its content shows from the start.
  float openWidth_ = 420.0f;
  float openHeight_ = 320.0f;
  bool wasOpen_ = false;
};

class EditorModalWindow : public EditorPopupWindow {
 public:
  using EditorPopupWindow::EditorPopupWindow;
  void SetTitle(const std::string& title) { popupId_ = title + "##" + name_; }
  std::string popupId_;
};

class EditorChoiceModalWindow : public EditorModalWindow {
 public:
  EditorChoiceModalWindow();
  void Draw() override;
  std::string message_ = "Are you sure?";
  std::string yesLabel_ = "Yes";
  std::string noLabel_ = "No";
  std::function<void()> onYes_;
  std::function<void()> onNo_;
  // A question whose safe answer is "No" puts the default focus there.
  bool defaultNo_ = false;
  // With a cancel label the question has three answers, shown under their labels; cancel (also
  // the title bar's close) is the default and does nothing.
  std::string cancelLabel_;
  // Where yes, no and cancel were last drawn, in client pixels (x, y, w, h; zero when not shown).
  WindowRect answerRects_[3] = {};
  bool pressWasDoubleClick_ = false;
};

class EditorErrorModalWindow : public EditorModalWindow {
 public:
  EditorErrorModalWindow();
  void Draw() override;
  std::string message_;
  std::string buttonLabel_;
};

struct EditorLayoutValues {
  float menuOffset = 0.0f;
  float sceneOffset[2] = {0.0f, 0.0f};
  float sceneSize[2] = {0.0f, 0.0f};
};

// The scene view in client pixels, from the layout and the stored client size.
WindowRect SceneViewRect();
// Where a window of the given size opens: inside the scene view, centred on it unless that covers
// windows already open; then where it covers the least of them, nearest the centre.
WindowRect OpeningRect(float width, float height, const std::vector<WindowRect>& open);

// ImGui window flag sets of the editor's windows.
constexpr int kDockedWindowFlags = 0x3126;
constexpr int kBackgroundWindowFlags = 0xC3226;
constexpr int kResizeWindowFlags = 0x20000;

extern std::vector<EditorWindow*> DockedWindowList;
extern std::vector<EditorPopupWindow*> PopupWindowList;
extern std::vector<EditorModalWindow*> ModalWindowList;
extern EditorChoiceModalWindow* ChoiceModal;
extern EditorErrorModalWindow* ErrorModal;
extern EditorLayoutValues EditorLayout;
extern int editorClientWidth;
extern int editorClientHeight;

constexpr const char* kEditorLayoutPath = "Resource Files\\Config\\EditorConfig.ini";

// Appends the window to its list, numbering it after the windows of the same name there.
void AddDockedWindow(EditorWindow* window);
void AddPopupWindow(EditorPopupWindow* window);
void AddModalWindow(EditorModalWindow* window);
// The fixed set of windows, in their fixed order.
void CreateEditorWindows();
void DeleteEditorWindows();

void DrawEditorWindows();
void UpdateEditorWindows();
EditorWindow* FindEditorWindow(const std::string& name);
template <class T>
T* FindPopupWindow() {
  for (EditorPopupWindow* window : PopupWindowList)
    if (T* found = dynamic_cast<T*>(window)) return found;
  return nullptr;
}
void ResizeEditorWindows(int width, int height);
void CloseAllPopups();
bool LoadEditorLayout(const std::string& path);
// The layout from the text of EditorConfig.ini (what LoadEditorLayout reads from the file).
bool ApplyEditorLayoutText(const std::string& text);

// The two shared questions: a yes/no choice and a message with one button.
void AskChoice(const std::string& title, const std::string& message, std::function<void()> onYes,
               std::function<void()> onNo = nullptr, bool defaultNo = false);
// Three answers: the first two run their callbacks, the third cancels.
void AskThreeWay(const std::string& title, const std::string& message, const std::string& yesLabel,
                 std::function<void()> onYes, const std::string& noLabel, std::function<void()> onNo,
                 const std::string& cancelLabel);
void ShowEditorError(const std::string& title, const std::string& message,
                     const std::string& buttonLabel);
