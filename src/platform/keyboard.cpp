#include "platform/keyboard.h"

#include <SDL.h>

#include <cstring>

namespace Platform {
namespace {

uint8_t keyState[256] = {};  // as the events left it
// Changes not yet read, oldest first: each read takes at most one per key, so a press and its
// release that arrive between two reads are still seen, the press by one read and the release
// by the next.
constexpr int kMaxPendingChanges = 8;
struct PendingChanges {
  int count = 0;
  bool down[kMaxPendingChanges] = {};
};
PendingChanges pending[256];
bool reportedDown[256] = {};  // what the last read gave
// Keys that were down when the held keys were let go of: they read up until released.
bool heldBack[256] = {};
bool focusOverridden = false;
bool overrideFocused = false;
int cursorX = 0;
int cursorY = 0;
bool cursorInWindow = true;

// The named keys by symbol; letters and digits too, for PositionalVirtualKey's fallthrough only.
uint8_t VirtualKeyFromKeycode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint8_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint8_t>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return VkFunctionKey(1 + (key - SDLK_F1));
  if (key >= SDLK_F13 && key <= SDLK_F24) return VkFunctionKey(13 + (key - SDLK_F13));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<uint8_t>(0x61 + (key - SDLK_KP_1));
  switch (key) {
    case SDLK_BACKSPACE: return kVkBack;
    case SDLK_TAB: return kVkTab;
    case SDLK_RETURN: return kVkReturn;
    case SDLK_KP_ENTER: return kVkReturn;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return kVkEscape;
    case SDLK_SPACE: return kVkSpace;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return kVkLeft;
    case SDLK_UP: return kVkUp;
    case SDLK_RIGHT: return kVkRight;
    case SDLK_DOWN: return kVkDown;
    case SDLK_PRINTSCREEN: return 0x2C;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return kVkDelete;
    case SDLK_LGUI: return 0x5B;
    case SDLK_RGUI: return 0x5C;
    case SDLK_APPLICATION: return 0x5D;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    case SDLK_LSHIFT: return kVkLeftShift;
    case SDLK_RSHIFT: return kVkRightShift;
    case SDLK_LCTRL: return kVkLeftControl;
    case SDLK_RCTRL: return kVkRightControl;
    case SDLK_LALT: return kVkLeftMenu;
    case SDLK_RALT: return kVkRightMenu;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return kVkOemPlus;
    case SDLK_PLUS: return kVkOemPlus;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return kVkOemMinus;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
  }
}

// The code of the key at this place on a US keyboard; 0 when the place has no fixed meaning.
uint8_t PositionalVirtualKey(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<uint8_t>('A' + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<uint8_t>('1' + (code - SDL_SCANCODE_1));
  switch (code) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_MINUS: return kVkOemMinus;
    case SDL_SCANCODE_EQUALS: return kVkOemPlus;
    case SDL_SCANCODE_SEMICOLON: return 0xBA;
    case SDL_SCANCODE_COMMA: return 0xBC;
    case SDL_SCANCODE_PERIOD: return 0xBE;
    case SDL_SCANCODE_SLASH: return 0xBF;
    case SDL_SCANCODE_GRAVE: return 0xC0;
    case SDL_SCANCODE_LEFTBRACKET: return 0xDB;
    case SDL_SCANCODE_BACKSLASH: return 0xDC;
    case SDL_SCANCODE_RIGHTBRACKET: return 0xDD;
    case SDL_SCANCODE_APOSTROPHE: return 0xDE;
    // Keys whose SDL symbol is their character, not a code made from the scancode.
    case SDL_SCANCODE_RETURN: return kVkReturn;
    case SDL_SCANCODE_ESCAPE: return kVkEscape;
    case SDL_SCANCODE_BACKSPACE: return kVkBack;
    case SDL_SCANCODE_TAB: return kVkTab;
    case SDL_SCANCODE_SPACE: return kVkSpace;
    case SDL_SCANCODE_DELETE: return kVkDelete;
    default:
      // Function, arrow, modifier and the other named keys mean the same on every layout.
      return VirtualKeyFromKeycode(SDL_SCANCODE_TO_KEYCODE(code));
  }
}

KeyBinding bindings[16] = {};
int bindingCount = 0;
bool bindingsEnabled = true;

uint8_t VirtualKeyFromMouseButton(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return kVkLeftButton;
    case SDL_BUTTON_RIGHT: return kVkRightButton;
    case SDL_BUTTON_MIDDLE: return kVkMiddleButton;
    case SDL_BUTTON_X1: return 0x05;
    case SDL_BUTTON_X2: return 0x06;
    default: return 0;
  }
}

void QueueChange(uint8_t key, bool down) {
  PendingChanges& queue = pending[key];
  const bool last = queue.count > 0 ? queue.down[queue.count - 1] : reportedDown[key];
  if (down == last) return;  // key repeats and the like change nothing
  if (queue.count == kMaxPendingChanges) {
    // A flood between two reads: keep only where the key is now.
    queue.count = 0;
    if (down == reportedDown[key]) return;
  }
  queue.down[queue.count++] = down;
}

void SetLive(uint8_t key, bool down) {
  keyState[key] = down ? kKeyDown : 0;
  if (heldBack[key]) {
    if (down) return;  // a key repeat of a key let go of is no press
    heldBack[key] = false;
  }
  QueueChange(key, down);
}

// Either side's Shift, Ctrl or Alt also holds the shared code.
void UpdateSharedModifier(uint8_t shared, uint8_t left, uint8_t right) {
  SetLive(shared, ((keyState[left] | keyState[right]) & kKeyDown) != 0);
}

void ForgetChanges() {
  for (int key = 0; key < 256; ++key) {
    pending[key].count = 0;
    reportedDown[key] = keyState[key] != 0 && !heldBack[key];
  }
}

}  // namespace

void SetKeyBindings(const KeyBinding* newBindings, int count) {
  bindingCount = 0;
  for (int i = 0; i < count && bindingCount < 16; ++i) bindings[bindingCount++] = newBindings[i];
}

void SetKeyBindingsEnabled(bool enabled) { bindingsEnabled = enabled; }

uint8_t VirtualKeyFromScancode(int scancode) {
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return 0;
  const uint8_t positional = PositionalVirtualKey(static_cast<SDL_Scancode>(scancode));
  if (!bindingsEnabled) return positional;
  for (int i = 0; i < bindingCount; ++i) {
    if (bindings[i].scancode == scancode) return bindings[i].virtualKey;
  }
  // A game key the player moved away from here: this key no longer plays it.
  for (int i = 0; i < bindingCount; ++i) {
    if (bindings[i].virtualKey == positional) return 0;
  }
  return positional;
}

void ForgetPendingKeyChanges() { ForgetChanges(); }

void LetGoOfHeldKeys() {
  for (int key = 0; key < 256; ++key) {
    pending[key].count = 0;
    heldBack[key] = keyState[key] != 0;
    reportedDown[key] = false;
  }
}

void ReadKeyboardState(uint8_t keys[256]) {
  for (int key = 0; key < 256; ++key) {
    PendingChanges& queue = pending[key];
    if (queue.count > 0) {
      reportedDown[key] = queue.down[0];
      for (int i = 1; i < queue.count; ++i) queue.down[i - 1] = queue.down[i];
      --queue.count;
    } else {
      reportedDown[key] = keyState[key] != 0 && !heldBack[key];
    }
    keys[key] = reportedDown[key] ? kKeyDown : 0;
  }
}

bool WindowHasKeyboardFocus(WindowHandle window) {
  if (focusOverridden) return overrideFocused;
  return window && GetFocusWindow() == window;
}

void ReadCursorPosition(int& x, int& y) {
  x = cursorX;
  y = cursorY;
}

bool CursorInWindow() { return cursorInWindow; }

bool IsKeyHeldNow(uint8_t virtualKey) { return keyState[virtualKey] != 0; }

void SetKeyState(uint8_t virtualKey, bool down) {
  if (virtualKey == 0) return;
  SetLive(virtualKey, down);
  UpdateSharedModifier(kVkShift, kVkLeftShift, kVkRightShift);
  UpdateSharedModifier(kVkControl, kVkLeftControl, kVkRightControl);
  UpdateSharedModifier(kVkMenu, kVkLeftMenu, kVkRightMenu);
}

void SetKeyboardFocusOverride(bool enabled, bool focused) {
  focusOverridden = enabled;
  overrideFocused = focused;
}

void SetCursorPosition(int x, int y) {
  cursorX = x;
  cursorY = y;
}

void ResetKeyboardState() {
  std::memset(keyState, 0, sizeof keyState);
  std::memset(heldBack, 0, sizeof heldBack);
  ForgetChanges();
  focusOverridden = false;
  overrideFocused = false;
  cursorX = 0;
  cursorY = 0;
  cursorInWindow = true;
}

void HandleKeyboardEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // An event made without a scancode (by another program) is read by its symbol.
      SetKeyState(event.key.keysym.scancode != SDL_SCANCODE_UNKNOWN
                      ? VirtualKeyFromScancode(event.key.keysym.scancode)
                      : VirtualKeyFromKeycode(event.key.keysym.sym),
                  event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      SetKeyState(VirtualKeyFromMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      SetCursorPosition(event.button.x, event.button.y);
      cursorInWindow = true;
      break;
    case SDL_MOUSEMOTION:
      SetCursorPosition(event.motion.x, event.motion.y);
      cursorInWindow = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_ENTER) cursorInWindow = true;
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) cursorInWindow = false;
      // Keys let go while another window has the focus never reach us: count them as up.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        std::memset(keyState, 0, sizeof keyState);
        std::memset(heldBack, 0, sizeof heldBack);
        for (PendingChanges& queue : pending) queue.count = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace Platform
