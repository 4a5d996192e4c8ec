/*
 * Keeps the editor's ImGui windows in three lists (docked, popup, modal) and updates and draws the
 * open ones in that order. The layout text gives rectangles as fractions of the client area, which
 * become pixels through the stored client size, so a resize recomputes them. Drawing also decides
 * EditorInputCaptured, from the open popups and modals. The shared questions are not drawn where
 * they are asked: asking fills the one choice or error window and marks it open, and the next
 * DrawEditorWindows shows it and runs the chosen callback.
 */
#include "editor/editorwindow.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include <cstdlib>

#include "editor/editorstate.h"
#include "system/debugconsole.h"
#include "platform/files.h"

// The lists own their windows: DeleteEditorWindows deletes what they hold, so a window belongs on
// one list, once.
std::vector<EditorWindow*> DockedWindowList;
std::vector<EditorPopupWindow*> PopupWindowList;
std::vector<EditorModalWindow*> ModalWindowList;
// While these two are null, a question or an error asked for is silently dropped.
EditorChoiceModalWindow* ChoiceModal = nullptr;
EditorErrorModalWindow* ErrorModal = nullptr;
EditorLayoutValues EditorLayout;
// Rectangles computed while the client size is zero come out empty; ResizeEditorWindows computes
// the docked ones again.
int editorClientWidth = 0;
int editorClientHeight = 0;

EditorWindow::EditorWindow(const std::string& name, bool open, bool fixedPlacement, int flags)
    : isOpen_(open), fixedPlacement_(fixedPlacement), name_(name), windowFlags_(flags) {}

// ImGui tells windows apart by name, so two of one name would draw into the same window. The first
// keeps the plain name and later ones get their index: "Files", "Files1", "Files2".
std::string EditorWindow::GetName() const {
  return nameIndex_ == 0 ? name_ : name_ + std::to_string(nameIndex_);
}

// A popup starts closed and has no fixed place: DrawEditorWindows finds one each time it opens.
EditorPopupWindow::EditorPopupWindow(const std::string& name, bool capturesInput, int flags)
    : EditorWindow(name, false, false, flags), capturesInput_(capturesInput) {}

EditorChoiceModalWindow::EditorChoiceModalWindow()
    : EditorModalWindow("Choice", true, kResizeWindowFlags) {}

EditorErrorModalWindow::EditorErrorModalWindow()
    : EditorModalWindow("Error", true, kResizeWindowFlags) {}

// Asks for the popup again on each draw while isOpen_ is set. The title bar's close button clears
// isOpen_ through the pointer passed to ImGui, so closing that way runs no callback.
void EditorChoiceModalWindow::Draw() {
  ImGui::OpenPopup(popupId_.c_str());
  // EndPopup is due only after BeginPopupModal returned true, hence the early return.
  if (!ImGui::BeginPopupModal(popupId_.c_str(), &isOpen_, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::TextUnformatted(message_.c_str());
  ImGui::Separator();
  const bool threeWay = !cancelLabel_.empty();
  // Cleared first, so an answer that this pass does not draw keeps a zero rectangle.
  for (WindowRect& rect : answerRects_) rect = {};
  // Draws one answer and handles its click. The slot is fixed by meaning (0 yes, 1 no, 2 cancel),
  // not by drawing order, so answerRects_ reads the same when No comes first.
  auto answer = [this](const std::string& label, const std::function<void()>& onChosen, bool focus, int slot) {
    // A button reports its click on release, usually frames after the press. That is why the
    // double click is remembered in a member: by now ImGui no longer reports it.
    const bool chosen = ImGui::Button(label.c_str(), ImVec2(120, 0)) && !pressWasDoubleClick_;
    const ImVec2 min = ImGui::GetItemRectMin(), size = ImGui::GetItemRectSize();
    answerRects_[slot] = {min.x, min.y, size.x, size.y};
    if (focus) ImGui::SetItemDefaultFocus();
    if (!chosen) return;
    // Copied first: the callback may ask the next question through this same window.
    std::function<void()> callback = onChosen;
    ImGui::CloseCurrentPopup();
    // Must come before the callback: if that asks again, AskChoice sets isOpen_ to true, and
    // clearing it afterwards would close the new question.
    isOpen_ = false;
    if (callback) callback();
  };
  // The second press of a double click began on what asked (an OK under the pointer): it answers
  // nothing. A question whose safe answer is No also puts No first, where that OK was.
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) pressWasDoubleClick_ = ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
  // Only the two-answer form changes its order; with three answers yes stays first and the focus
  // goes to cancel.
  if (!threeWay && defaultNo_) {
    answer("No", onNo_, true, 1);
    ImGui::SameLine();
    answer("Yes", onYes_, false, 0);
  } else {
    // ImGui hides what follows "##" but counts it in the button's identity, so two answers with
    // equal labels still work as separate buttons.
    answer(threeWay ? yesLabel_ + "##yes" : "Yes", onYes_, !threeWay && !defaultNo_, 0);
    ImGui::SameLine();
    answer(threeWay ? noLabel_ + "##no" : "No", onNo_, !threeWay && defaultNo_, 1);
  }
  // Skipped once an answer above has closed the question. Cancel has no callback, so it only
  // closes.
  if (threeWay && isOpen_) {
    ImGui::SameLine();
    answer(cancelLabel_ + "##cancel", nullptr, true, 2);
  }
  ImGui::EndPopup();
}

// Works like the choice window with a single button, which closes it and calls nothing back.
void EditorErrorModalWindow::Draw() {
  ImGui::OpenPopup(popupId_.c_str());
  if (!ImGui::BeginPopupModal(popupId_.c_str(), &isOpen_, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::TextUnformatted(message_.c_str());
  ImGui::Separator();
  ImGui::SetItemDefaultFocus();
  const float width = ImGui::GetWindowWidth();
  // A quarter of the width on each side centres the button: in a window 400 wide it starts at 100
  // and is 200 wide.
  ImGui::SetCursorPosX(width * 0.25f);
  if (ImGui::Button(buttonLabel_.c_str(), ImVec2(width * 0.5f, 0))) {
    ImGui::CloseCurrentPopup();
    isOpen_ = false;
  }
  ImGui::EndPopup();
}

namespace {

// Called before the window is added, so the count is the new window's own index: 0 for the first
// of a name. It compares name_ without the number, and stops at 255 so that it fits nameIndex_
// rather than wrapping round to 0.
template <class List>
uint8_t CountSameName(const List& list, const std::string& name) {
  int count = 0;
  for (auto* window : list)
    if (window->name_ == name) ++count;
  return static_cast<uint8_t>(count > 255 ? 255 : count);
}

// Fractions to pixels: x = 0.25 in a client 1600 wide gives 400. The menu bar is not included;
// drawing adds its height.
WindowRect Absolute(const WindowRect& relative) {
  const float w = static_cast<float>(editorClientWidth);
  const float h = static_cast<float>(editorClientHeight);
  return {relative.x * w, relative.y * h, relative.w * w, relative.h * h};
}

// The number starting at the column, as strtof reads it; false when there is none.
bool ReadNumberAt(const std::string& line, size_t column, float& value) {
  if (column >= line.size()) return false;
  const char* start = line.c_str() + column;
  char* end = nullptr;
  // strtof skips leading blanks and stops at the first character that does not fit, so text after
  // the number does no harm.
  value = std::strtof(start, &end);
  return end != start;
}

// Reads "0.25, 0.5" as two numbers, the second from just after the comma. On failure the first may
// already be written, so callers read into locals and copy only on success.
bool ReadPairAt(const std::string& line, size_t column, float& first, float& second) {
  if (!ReadNumberAt(line, column, first)) return false;
  const size_t comma = line.find(',', column);
  return comma != std::string::npos && ReadNumberAt(line, comma + 1, second);
}

void ReportLayout(const std::string& message) {
  LogDebugConsole(std::string("EditorConfig.ini: ") + message);
}

// Position, Size and Show lines of one window block, taken by their place.
void ApplyWindowBlock(EditorWindow* window, const std::vector<std::string>& lines) {
  if (lines.size() < 3) {
    ReportLayout("the block of \"" + window->name_ + "\" has fewer than three lines");
    return;
  }
  WindowRect rect;
  // The columns skip the label before the numbers without checking it, so the order of the lines
  // and the width of their labels are part of the format. A bad pair leaves the window as it was.
  if (!ReadPairAt(lines[0], 14, rect.x, rect.y) || !ReadPairAt(lines[1], 10, rect.w, rect.h)) {
    ReportLayout("the Position or Size of \"" + window->name_ + "\" is not a pair of numbers");
    return;
  }
  window->relativeRect_ = rect;
  window->absoluteRect_ = Absolute(rect);
  // Only the exact text "1" shows the window; a trailing blank already hides it. The length test
  // comes first because substr throws when it starts past the end.
  const bool show = lines[2].size() > 9 && lines[2].substr(9) == "1";
  // A question or an error opens only with its title and text: shown from the layout it would
  // open a popup without a name.
  const auto* modal = dynamic_cast<const EditorModalWindow*>(window);
  if (show && modal && modal->popupId_.empty()) {
    ReportLayout("\"" + window->name_ + "\" opens only with a question or an error: its Show = 1 is ignored");
    return;
  }
  window->isOpen_ = show;
}

}  // namespace

void AddDockedWindow(EditorWindow* window) {
  window->nameIndex_ = CountSameName(DockedWindowList, window->name_);
  DockedWindowList.push_back(window);
}

// Each list numbers on its own, so a docked window and a popup may share a full name;
// FindEditorWindow then returns the docked one.
void AddPopupWindow(EditorPopupWindow* window) {
  window->nameIndex_ = CountSameName(PopupWindowList, window->name_);
  PopupWindowList.push_back(window);
}

void AddModalWindow(EditorModalWindow* window) {
  window->nameIndex_ = CountSameName(ModalWindowList, window->name_);
  ModalWindowList.push_back(window);
}

// The shared pointers are cleared along with the lists, so a question asked later returns early
// instead of writing to a deleted window.
void DeleteEditorWindows() {
  for (EditorWindow* window : DockedWindowList) delete window;
  for (EditorPopupWindow* window : PopupWindowList) delete window;
  for (EditorModalWindow* window : ModalWindowList) delete window;
  DockedWindowList.clear();
  PopupWindowList.clear();
  ModalWindowList.clear();
  ChoiceModal = nullptr;
  ErrorModal = nullptr;
}

// Offsets and sizes are fractions, but menuOffset is in pixels. With a client of 1600 x 900,
// offset (0.25, 0), size (0.5, 0.75) and menuOffset 20, the view is at (400, 20) and 800 x 675.
WindowRect SceneViewRect() {
  const float width = static_cast<float>(editorClientWidth), height = static_cast<float>(editorClientHeight);
  WindowRect rect{width * EditorLayout.sceneOffset[0], height * EditorLayout.sceneOffset[1] + EditorLayout.menuOffset,
                  width * EditorLayout.sceneSize[0], height * EditorLayout.sceneSize[1]};
  // Without a layout the whole client area below the menu bar is the view.
  if (rect.w <= 0.0f || rect.h <= 0.0f) rect = {0.0f, EditorLayout.menuOffset, width, height - EditorLayout.menuOffset};
  return rect;
}

namespace {

// The shared area in square pixels; rectangles that only touch give 0.
float Overlap(const WindowRect& a, const WindowRect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

}  // namespace

WindowRect OpeningRect(float width, float height, const std::vector<WindowRect>& open) {
  const WindowRect view = SceneViewRect();
  // A window larger than the view is cut to it, and the lower bound of 1 keeps a collapsed view
  // from giving a negative size.
  const float w = std::min(width, std::max(view.w, 1.0f)), h = std::min(height, std::max(view.h, 1.0f));
  const float centreX = view.x + (view.w - w) * 0.5f, centreY = view.y + (view.h - h) * 0.5f;
  WindowRect best{centreX, centreY, w, h};
  float bestCover = -1.0f, bestDistance = 0.0f;
  constexpr int kSteps = 8;
  // Ten values each way, the centre and nine grid steps, make 100 candidates. In a view 800 wide,
  // a window 400 wide moves by (800 - 400) / 8 = 50 pixels a step, so each candidate stays inside.
  for (int i = -1; i <= kSteps; ++i) {
    for (int j = -1; j <= kSteps; ++j) {
      // The centre first (-1), then a grid over the view.
      const WindowRect candidate{i < 0 ? centreX : view.x + (view.w - w) * static_cast<float>(i) / kSteps,
                                 j < 0 ? centreY : view.y + (view.h - h) * static_cast<float>(j) / kSteps, w, h};
      float cover = 0.0f;
      // Summed per window, so a spot where two open windows overlap counts twice and is avoided
      // more strongly.
      for (const WindowRect& other : open) cover += Overlap(candidate, other);
      const float dx = candidate.x - centreX, dy = candidate.y - centreY;
      const float distance = dx * dx + dy * dy;
      // The negative bestCover lets the first candidate, the exact centre, in. Covers within half
      // a square pixel count as equal, so rounding does not decide and the distance does. With
      // nothing open the centre has cover 0 and distance 0, and no later candidate beats it.
      if (bestCover < 0.0f || cover < bestCover - 0.5f || (cover < bestCover + 0.5f && distance < bestDistance)) {
        best = candidate;
        bestCover = cover;
        bestDistance = distance;
      }
    }
  }
  return best;
}

void DrawEditorWindows() {
  bool captured = false;
  for (EditorWindow* window : DockedWindowList) {
    if (!window->isOpen_) continue;
    if (window->fixedPlacement_) {
      const WindowRect& rect = window->absoluteRect_;
      // Set on every draw, so a docked window goes back to its layout place whatever the user
      // does.
      ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y + EditorLayout.menuOffset), ImGuiCond_Always);
      ImGui::SetNextWindowSize(ImVec2(rect.w, rect.h), ImGuiCond_Always);
    }
    // The background lies over the whole scene view and takes no input: the scene shows through.
    int flags = window->windowFlags_;
    // The test needs the exact flag set, so the extra flag goes into the local copy; stored in
    // windowFlags_ it would make this test fail next time.
    if (flags == kBackgroundWindowFlags) {
      ImGui::SetNextWindowBgAlpha(0.0f);
      flags |= ImGuiWindowFlags_NoTitleBar;  // its strip would lie over the other windows' title bars
    }
    ImGui::Begin(window->GetName().c_str(), nullptr, flags);
    window->Draw();
    ImGui::End();
  }
  // Indexed: a window's Draw may open another one, but never adds to the lists.
  std::vector<WindowRect> openRects;
  // Takes the present places of popups already showing, since the user may have moved them. Those
  // opening now have no place yet and join the list once placed, so two opening together do not
  // land on each other.
  for (EditorPopupWindow* window : PopupWindowList) {
    if (!window->isOpen_ || !window->wasOpen_) continue;
    if (const ImGuiWindow* shown = ImGui::FindWindowByName(window->GetName().c_str()))
      openRects.push_back({shown->Pos.x, shown->Pos.y, shown->Size.x, shown->Size.y});
  }
  for (size_t i = 0; i < PopupWindowList.size(); ++i) {
    EditorPopupWindow* window = PopupWindowList[i];
    // Forgetting wasOpen_ here makes the next opening look for a new place. A popup closed and
    // reopened between two draws is not noticed and stays where it was.
    if (!window->isOpen_) {
      window->wasOpen_ = false;
      continue;
    }
    if (!window->wasOpen_) {
      // Each opening places it anew; while open the user may move and resize it.
      const WindowRect rect = OpeningRect(window->openWidth_, window->openHeight_, openRects);
      ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
      ImGui::SetNextWindowSize(ImVec2(rect.w, rect.h), ImGuiCond_Always);
      window->wasOpen_ = true;
      openRects.push_back(rect);
    }
    ImGui::Begin(window->GetName().c_str(), &window->isOpen_, window->windowFlags_);
    window->Draw();
    ImGui::End();
    captured |= window->capturesInput_;
  }
  for (size_t i = 0; i < ModalWindowList.size(); ++i) {
    EditorModalWindow* window = ModalWindowList[i];
    if (!window->isOpen_) continue;
    if (window->popupId_.empty()) {  // never given a title: ImGui refuses a popup without a name
      window->isOpen_ = false;
      continue;
    }
    const WindowRect view = SceneViewRect();
    // Set before Draw because the modal begins its own popup there, and ImGui applies this to the
    // next window begun. The pivot of 0.5 centres it, and only on appearing, so it can be dragged
    // afterwards.
    ImGui::SetNextWindowPos(ImVec2(view.x + view.w * 0.5f, view.y + view.h * 0.5f), ImGuiCond_Appearing,
                            ImVec2(0.5f, 0.5f));
    window->Draw();
    captured |= window->capturesInput_;
  }
  // Written once at the end: a window that reads it inside its Draw sees the result of the
  // previous pass.
  EditorInputCaptured = captured;
}

// isOpen_ is read when a window's turn comes, so one opened by an earlier Update is updated in the
// same pass.
void UpdateEditorWindows() {
  for (size_t i = 0; i < DockedWindowList.size(); ++i)
    if (DockedWindowList[i]->isOpen_) DockedWindowList[i]->Update();
  for (size_t i = 0; i < PopupWindowList.size(); ++i)
    if (PopupWindowList[i]->isOpen_) PopupWindowList[i]->Update();
  for (size_t i = 0; i < ModalWindowList.size(); ++i)
    if (ModalWindowList[i]->isOpen_) ModalWindowList[i]->Update();
}

// Compares the full name with its number: "Files1" finds the second "Files" of a list. Null when
// nothing matches.
EditorWindow* FindEditorWindow(const std::string& name) {
  for (EditorWindow* window : DockedWindowList)
    if (window->GetName() == name) return window;
  for (EditorPopupWindow* window : PopupWindowList)
    if (window->GetName() == name) return window;
  for (EditorModalWindow* window : ModalWindowList)
    if (window->GetName() == name) return window;
  return nullptr;
}

void ResizeEditorWindows(int width, int height) {
  editorClientWidth = width;
  editorClientHeight = height;
  // Only docked windows keep a pixel rectangle for drawing; popups and modals take their place
  // from the client size when they open.
  for (EditorWindow* window : DockedWindowList) window->absoluteRect_ = Absolute(window->relativeRect_);
}

// Calls the virtual Close on closed popups too, so an override must bear that. Modals are on their
// own list and stay open.
void CloseAllPopups() {
  for (EditorPopupWindow* window : PopupWindowList) window->Close();
}

// Reads three layout lines by position, then blocks headed "[name]". A block takes effect at the
// empty line that ends it.
bool ApplyEditorLayoutText(const std::string& text) {
  const std::vector<std::string> lines = Platform::SplitLines(text);
  if (lines.size() < 3) {
    ReportLayout("the three layout lines are missing");
    return false;
  }
  float single = 0.0f, a = 0.0f, b = 0.0f;
  // A value that cannot be read is reported and keeps its former setting, and reading goes on.
  // Only missing layout lines or an unknown window name give false.
  if (ReadNumberAt(lines[0], 16, single)) EditorLayout.menuOffset = single;
  else ReportLayout("\"Menu Offset\" is not a number");
  if (ReadPairAt(lines[1], 18, a, b)) {
    EditorLayout.sceneOffset[0] = a;
    EditorLayout.sceneOffset[1] = b;
  } else {
    ReportLayout("\"Scene Offset\" is not a pair of numbers");
  }
  if (ReadPairAt(lines[2], 16, a, b)) {
    EditorLayout.sceneSize[0] = a;
    EditorLayout.sceneSize[1] = b;
  } else {
    ReportLayout("\"Scene Size\" is not a pair of numbers");
  }
  EditorWindow* current = nullptr;
  std::vector<std::string> block;
  for (size_t i = 3; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '[') {
      // Drops the first and last character: "[Files1]" gives "Files1". A lone "[" is caught first,
      // as size() - 2 would wrap to a huge length.
      const std::string name = line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
      current = FindEditorWindow(name);
      if (!current) {
        ReportLayout("no editor window is named \"" + name + "\"");
        // Stops at an unknown name, but the blocks already applied stay in force.
        return false;
      }
      block.clear();
    } else if (line.empty()) {
      if (current) ApplyWindowBlock(current, block);
      block.clear();
    } else {
      block.push_back(line);
    }
  }
  return true;
}

bool LoadEditorLayout(const std::string& path) {
  std::string text;
  if (!Platform::ReadFile(path, text)) return false;
  return ApplyEditorLayoutText(text);
}

// There is one choice window, so a new question replaces one still waiting, callbacks included.
// The labels are set again here because AskThreeWay may have changed them.
void AskChoice(const std::string& title, const std::string& message, std::function<void()> onYes,
               std::function<void()> onNo, bool defaultNo) {
  if (!ChoiceModal) return;
  ChoiceModal->isOpen_ = true;
  ChoiceModal->onYes_ = std::move(onYes);
  ChoiceModal->onNo_ = std::move(onNo);
  ChoiceModal->message_ = message;
  ChoiceModal->SetTitle(title);
  ChoiceModal->yesLabel_ = "Yes";
  ChoiceModal->noLabel_ = "No";
  ChoiceModal->defaultNo_ = defaultNo;
  // The empty cancel label is what makes Draw offer two answers instead of three.
  ChoiceModal->cancelLabel_.clear();
}

void AskThreeWay(const std::string& title, const std::string& message, const std::string& yesLabel,
                 std::function<void()> onYes, const std::string& noLabel, std::function<void()> onNo,
                 const std::string& cancelLabel) {
  if (!ChoiceModal) return;
  // Must run before the labels are set, since AskChoice resets all three.
  AskChoice(title, message, std::move(onYes), std::move(onNo));
  ChoiceModal->yesLabel_ = yesLabel;
  ChoiceModal->noLabel_ = noLabel;
  ChoiceModal->cancelLabel_ = cancelLabel;
}

void ShowEditorError(const std::string& title, const std::string& message,
                     const std::string& buttonLabel) {
  if (!ErrorModal) return;
  ErrorModal->isOpen_ = true;
  ErrorModal->message_ = message;
  ErrorModal->buttonLabel_ = buttonLabel;
  // Without a title popupId_ stays empty, and DrawEditorWindows would close the window unseen.
  ErrorModal->SetTitle(title);
}
