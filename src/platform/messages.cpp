#include "platform/messages.h"

#include <optional>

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

bool IsKeyboardEvent(uint32_t type) { return type >= SDL_KEYDOWN && type <= SDL_TEXTINPUT; }

bool KeyboardEventIsNext() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && IsKeyboardEvent(next.type);
}

// A move held back while the key queued right behind it goes first: a pointer at 125 Hz must not
// make a press wait a frame (and the frame a move skips) behind it.
std::optional<SDL_Event> heldMotion;

// The next event to translate: a key that follows a held move, else the held move (with the moves
// queued behind it), else the queue's head.
bool TakeNextEvent(SDL_Event& event) {
  if (heldMotion && !KeyboardEventIsNext()) {
    event = *heldMotion;
    heldMotion.reset();
    MergeFollowingMotion(event.motion);
    return true;
  }
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) {
    if (!heldMotion) return false;
    event = *heldMotion;
    heldMotion.reset();
    return true;
  }
  if (event.type != SDL_MOUSEMOTION) return true;
  MergeFollowingMotion(event.motion);
  if (heldMotion || !KeyboardEventIsNext()) return true;
  heldMotion = event;
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
}

}  // namespace

void ForgetHeldMotion() { heldMotion.reset(); }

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
