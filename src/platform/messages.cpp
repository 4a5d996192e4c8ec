#include "platform/messages.h"


#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>

#include "platform/nativewindow.h"

namespace Platform {
namespace {

std::deque<Message> postedMessages;
std::vector<EventObserver> eventObservers;

// Files of the drop in progress (between SDL_DROPBEGIN and SDL_DROPCOMPLETE).
std::vector<std::string> pendingDropFiles;
uint32_t pendingDropWindow = 0;
std::map<uintptr_t, std::vector<std::string>> drops;
uintptr_t nextDropId = 1;

// The dragged outer rectangle of the last resize, and the copy WM_SIZING's lParam points at
// while it is dispatched.
Rect pendingSizingRect;
Rect sizingRect;

intptr_t PackPoint(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<uint32_t>(x & 0xFFFF));
}

Message MakeMessage(WindowHandle window, uint32_t kind, uintptr_t wParam = 0, intptr_t lParam = 0) {
  Message message;
  message.window = window;
  message.message = kind;
  message.wParam = wParam;
  message.lParam = lParam;
  return message;
}

bool TranslateWindowEvent(const SDL_WindowEvent& event, Message& out) {
  NativeWindow* window = FindWindowBySdlId(event.windowID);
  if (!window) return false;
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      out = MakeMessage(window, WM_ERASEBKGND);
      return true;
    case SDL_WINDOWEVENT_MOVED:
      out = MakeMessage(window, WM_MOVING);
      return true;
    case SDL_WINDOWEVENT_RESIZED: {
      // Only a user drag of the sizing border should keep the aspect ratio; the borderless style
      // cannot be dragged and a maximised window is sized by the window manager.
      const Uint32 flags = SDL_GetWindowFlags(window->sdlWindow);
      if (!(flags & SDL_WINDOW_RESIZABLE) || (flags & SDL_WINDOW_MAXIMIZED)) return false;
      const Rect current = GetWindowRect(window);
      pendingSizingRect = {current.left, current.top, current.left + event.data1,
                           current.top + event.data2};
      out = MakeMessage(window, WM_SIZING, WMSZ_BOTTOMRIGHT);
      return true;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out = MakeMessage(window, WM_SIZE, 0, PackPoint(event.data1, event.data2));
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocusWindow(window);
      out = MakeMessage(window, WM_SETFOCUS);
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (GetFocusWindow() == window) SetFocusWindow(nullptr);
      out = MakeMessage(window, WM_KILLFOCUS);
      return true;
    case SDL_WINDOWEVENT_ENTER:
      out = MakeMessage(window, WM_MOUSEHOVER);
      return true;
    case SDL_WINDOWEVENT_LEAVE:
      out = MakeMessage(window, WM_MOUSELEAVE);
      return true;
    case SDL_WINDOWEVENT_CLOSE:
      out = MakeMessage(window, WM_CLOSE);
      return true;
    default:
      return false;
  }
}

uint32_t MouseButtonMessage(uint8_t button, bool down) {
  switch (button) {
    case SDL_BUTTON_LEFT: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case SDL_BUTTON_RIGHT: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case SDL_BUTTON_MIDDLE: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return WM_NULL;
  }
}

bool FinishDrop(Message& out) {
  NativeWindow* window = FindWindowBySdlId(pendingDropWindow);
  if (!window) window = FirstWindow();
  std::vector<std::string> files = std::move(pendingDropFiles);
  pendingDropFiles.clear();
  pendingDropWindow = 0;
  if (files.empty() || !window) return false;
  const uintptr_t drop = nextDropId++;
  drops[drop] = std::move(files);
  out = MakeMessage(window, WM_DROPFILES, drop);
  return true;
}

bool Translate(const SDL_Event& event, Message& out) {
  switch (event.type) {
    case SDL_QUIT: {
      WindowHandle main = FirstWindow();
      if (!main) return false;
      out = MakeMessage(main, WM_ENDSESSION);
      return true;
    }
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window, out);
    case SDL_MOUSEMOTION: {
      NativeWindow* window = FindWindowBySdlId(event.motion.windowID);
      if (!window) return false;
      out = MakeMessage(window, WM_MOUSEMOVE, 0, PackPoint(event.motion.x, event.motion.y));
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      NativeWindow* window = FindWindowBySdlId(event.button.windowID);
      const uint32_t kind = MouseButtonMessage(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
      if (!window || kind == WM_NULL) return false;
      out = MakeMessage(window, kind, 0, PackPoint(event.button.x, event.button.y));
      return true;
    }
    case SDL_MOUSEWHEEL: {
      NativeWindow* window = FindWindowBySdlId(event.wheel.windowID);
      if (!window) return false;
      const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      const bool vertical = event.wheel.y != 0;
      const int notches = (vertical ? event.wheel.y : event.wheel.x) * flip;
      const int delta = std::clamp(notches * 120, -32768, 32767);
      const uintptr_t wParam = static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16;
      out = MakeMessage(window, vertical ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL, wParam);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      NativeWindow* window = FindWindowBySdlId(event.key.windowID);
      if (!window) window = FirstWindow();
      if (!window) return false;
      out = MakeMessage(window, event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP);
      return true;
    }
    case SDL_TEXTINPUT: {
      NativeWindow* window = FindWindowBySdlId(event.text.windowID);
      if (!window) window = FirstWindow();
      if (!window) return false;
      out = MakeMessage(window, WM_CHAR);
      return true;
    }
    case SDL_DROPBEGIN:
      pendingDropFiles.clear();
      pendingDropWindow = event.drop.windowID;
      return false;
    case SDL_DROPFILE:
      if (event.drop.file) {
        pendingDropFiles.emplace_back(event.drop.file);
        SDL_free(event.drop.file);
      }
      pendingDropWindow = event.drop.windowID;
      return false;
    case SDL_DROPCOMPLETE:
      return FinishDrop(out);
    default:
      return false;
  }
}

void NotifyObservers(const SDL_Event& event) {
  for (EventObserver observer : std::vector<EventObserver>(eventObservers)) observer(event);
}

// A window system keeps one pending mouse move: the moves queued right behind this one become
// this one (newest position and buttons, summed distance), so nothing waits behind a run of them.
void MergeFollowingMotion(SDL_MouseMotionEvent& motion) {
  SDL_Event next;
  while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_MOUSEMOTION && next.motion.windowID == motion.windowID &&
         next.motion.which == motion.which) {
    if (SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) != 1) break;
    const int xrel = motion.xrel + next.motion.xrel;
    const int yrel = motion.yrel + next.motion.yrel;
    motion = next.motion;
    motion.xrel = xrel;
    motion.yrel = yrel;
  }
}

// Taken from SDL's queue but left for a later frame, oldest first: served before SDL's queue.
std::deque<SDL_Event> waiting;

// The next event to translate: the oldest waiting one, else the queue's head (a pointer move with
// the moves queued right behind it).
bool TakeNextEvent(SDL_Event& event) {
  if (!waiting.empty()) {
    event = waiting.front();
    waiting.pop_front();
    return true;
  }
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return false;
  if (event.type == SDL_MOUSEMOTION) MergeFollowingMotion(event.motion);
  return true;
}

// What a frame took of each key and button since its input began. A frame takes each of them
// once: a second change (a release behind its press, a press behind its release) waits for the
// next frame with whatever follows of the same key, while other keys go on. So a press and its
// release never share a frame, none is lost, and no key waits behind another key's taps.
struct FrameChange {
  bool button = false;
  int32_t code = 0;  // scancode (symbol when there is none) or mouse button
  bool down = false;
  bool waits = false;  // a later change of it waits for the next frame
};
struct FrameInput {
  std::vector<FrameChange> changes;
  bool wheelTurned = false;  // the wheel keeps one delta a frame: later turns wait
  bool keyWaits = false;     // characters follow their keys
  bool buttonWaits = false;  // pointer moves follow a click, so it lands where it was made
  bool done = false;         // the frame met what ends its input
  std::vector<SDL_Event> left;  // events it leaves for the next frame, in order
};
FrameInput frameInput;

bool IsFrameInput(uint32_t type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

// The key or button an event changes; false for events that change none.
bool ChangeOf(const SDL_Event& event, FrameChange& change) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      change.button = false;
      change.code = event.key.keysym.scancode != SDL_SCANCODE_UNKNOWN ? event.key.keysym.scancode : event.key.keysym.sym;
      change.down = event.type == SDL_KEYDOWN;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      change.button = true;
      change.code = event.button.button;
      change.down = event.type == SDL_MOUSEBUTTONDOWN;
      return true;
    default:
      return false;
  }
}

FrameChange* FindFrameChange(const FrameChange& change) {
  for (FrameChange& taken : frameInput.changes)
    if (taken.button == change.button && taken.code == change.code) return &taken;
  return nullptr;
}

bool IsModifier(const FrameChange& change) {
  return !change.button && change.code >= SDL_SCANCODE_LCTRL && change.code <= SDL_SCANCODE_RGUI;
}

// Records what an event taken this frame changed.
void NoteFrameInput(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) frameInput.wheelTurned = true;
  FrameChange change;
  if (ChangeOf(event, change) && !FindFrameChange(change)) frameInput.changes.push_back(change);
}

enum class Admission { Take, Leave, End };

// Whether a queued event joins this frame, waits for the next while later ones may join, or ends
// the frame's input. A modifier that waits holds everything behind it back: Ctrl, then Ctrl
// again, then S is Ctrl+S in the next frame, not S now.
Admission Admit(const SDL_Event& event) {
  if (!IsFrameInput(event.type)) return Admission::End;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return frameInput.buttonWaits ? Admission::Leave : Admission::Take;
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
      return frameInput.keyWaits ? Admission::Leave : Admission::Take;
    case SDL_MOUSEWHEEL:
      return frameInput.wheelTurned ? Admission::Leave : Admission::Take;
    default:
      break;
  }
  FrameChange change;
  if (!ChangeOf(event, change)) return Admission::Take;
  FrameChange* taken = FindFrameChange(change);
  if (taken == nullptr || (!taken->waits && taken->down == change.down)) return Admission::Take;
  taken->waits = true;
  (change.button ? frameInput.buttonWaits : frameInput.keyWaits) = true;
  return IsModifier(change) ? Admission::End : Admission::Leave;
}

// The events left this frame go back ahead of what is still waiting.
void CloseFrameInput() {
  frameInput.done = true;
  waiting.insert(waiting.begin(), frameInput.left.begin(), frameInput.left.end());
  frameInput.left.clear();
}

}  // namespace

void ForgetHeldEvents() {
  waiting.clear();
  frameInput = FrameInput{};
}

bool PeekFrameInput(Message& message) {
  if (frameInput.done || !postedMessages.empty() || !SDL_WasInit(SDL_INIT_EVENTS)) return false;
  // A waiting quit goes first in the next frame.
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) {
    CloseFrameInput();
    return false;
  }
  SDL_Event event;
  while (TakeNextEvent(event)) {
    const Admission admission = Admit(event);
    if (admission != Admission::Take) {
      frameInput.left.push_back(event);
      if (admission == Admission::End) break;
      continue;
    }
    NoteFrameInput(event);
    NotifyObservers(event);
    if (Translate(event, message)) return true;
  }
  CloseFrameInput();
  return false;
}

void EndFrameInput() {
  if (!frameInput.done) CloseFrameInput();
  frameInput = FrameInput{};
}

bool QuitRequested() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_PumpEvents();
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return true;
  SDL_Event events[64];
  const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  for (int i = 0; i < count; ++i)
    if (events[i].window.event == SDL_WINDOWEVENT_CLOSE) return true;
  return false;
}

bool PeekMessage(Message& message) {
  if (!postedMessages.empty()) {
    message = postedMessages.front();
    postedMessages.pop_front();
    return true;
  }
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    message = MakeMessage(FirstWindow(), WM_PAINT);
    return true;
  }
  SDL_PumpEvents();
  SDL_Event event;
  // The end of the session goes before whatever input is still queued.
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1) {
    NotifyObservers(event);
    if (Translate(event, message)) return true;
  }
  while (TakeNextEvent(event)) {
    NoteFrameInput(event);
    NotifyObservers(event);
    if (Translate(event, message)) return true;
  }
  // A drop whose completion never came still reaches the window.
  if (!pendingDropFiles.empty() && FinishDrop(message)) return true;
  message = MakeMessage(FirstWindow(), WM_PAINT);
  return true;
}

intptr_t DispatchMessage(const Message& message) {
  if (!IsWindow(message.window)) return 0;
  if (message.message != WM_SIZING) {
    return message.window->procedure(message.window, message.message, message.wParam,
                                     message.lParam);
  }
  sizingRect = pendingSizingRect;
  const Rect before = GetWindowRect(message.window);
  const intptr_t result = message.window->procedure(
      message.window, WM_SIZING, message.wParam, reinterpret_cast<intptr_t>(&sizingRect));
  if (sizingRect.left != before.left || sizingRect.top != before.top ||
      sizingRect.right != before.right || sizingRect.bottom != before.bottom) {
    SetWindowBounds(message.window, sizingRect.left, sizingRect.top,
                    sizingRect.right - sizingRect.left, sizingRect.bottom - sizingRect.top);
  }
  return result;
}

intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (!IsWindow(window)) return 0;
  return window->procedure(window, message, wParam, lParam);
}

intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == WM_CLOSE || message == WM_ENDSESSION) DestroyWindow(window);
  return 0;
}

void PostQuitMessage(int exitCode) {
  postedMessages.push_back(MakeMessage(nullptr, WM_QUIT, static_cast<uintptr_t>(exitCode)));
}

std::vector<std::string> DragQueryFiles(uintptr_t drop) {
  auto found = drops.find(drop);
  return found == drops.end() ? std::vector<std::string>{} : found->second;
}

void DragFinish(uintptr_t drop) { drops.erase(drop); }

void AddEventObserver(EventObserver observer) {
  if (observer && std::find(eventObservers.begin(), eventObservers.end(), observer) ==
                      eventObservers.end()) {
    eventObservers.push_back(observer);
  }
}

void RemoveEventObserver(EventObserver observer) {
  eventObservers.erase(std::remove(eventObservers.begin(), eventObservers.end(), observer),
                       eventObservers.end());
}

}  // namespace Platform
