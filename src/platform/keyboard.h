#pragma once
#include <cstdint>

#include "platform/window.h"

union SDL_Event;

// Keyboard and mouse as the game reads them: one 256-byte array by Windows virtual-key code
// (down 0x80, up 0; readers test "byte > 15"), the main window's focus and the cursor in client
// pixels. The state follows the events the event pump has taken, as GetKeyboardState follows the
// messages a thread has processed; tests set it directly.
namespace Platform {

// Virtual-key codes the program names.
constexpr uint8_t kVkLeftButton = 0x01;
constexpr uint8_t kVkRightButton = 0x02;
constexpr uint8_t kVkMiddleButton = 0x04;
constexpr uint8_t kVkBack = 0x08;
constexpr uint8_t kVkTab = 0x09;
constexpr uint8_t kVkReturn = 0x0D;
constexpr uint8_t kVkShift = 0x10;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkMenu = 0x12;  // Alt
constexpr uint8_t kVkEscape = 0x1B;
constexpr uint8_t kVkSpace = 0x20;
constexpr uint8_t kVkLeft = 0x25;
constexpr uint8_t kVkUp = 0x26;
constexpr uint8_t kVkRight = 0x27;
constexpr uint8_t kVkDown = 0x28;
constexpr uint8_t kVkDelete = 0x2E;
constexpr uint8_t kVkF1 = 0x70;  // F1..F24 follow in order
constexpr uint8_t kVkLeftShift = 0xA0;
constexpr uint8_t kVkRightShift = 0xA1;
constexpr uint8_t kVkLeftControl = 0xA2;
constexpr uint8_t kVkRightControl = 0xA3;
constexpr uint8_t kVkLeftMenu = 0xA4;
constexpr uint8_t kVkRightMenu = 0xA5;
constexpr uint8_t kVkOemPlus = 0xBB;
constexpr uint8_t kVkOemMinus = 0xBD;
constexpr uint8_t kKeyDown = 0x80;

constexpr uint8_t VkFunctionKey(int number) { return static_cast<uint8_t>(kVkF1 + number - 1); }

// GetKeyboardState: copies the 256 key bytes. Latched: a key that went down and up again since
// the last read reads down now and up at the next read, so no short press is lost.
void ReadKeyboardState(uint8_t keys[256]);
// Drops the latched changes not yet read (while the window has no focus).
void ForgetPendingKeyChanges();
// Every key down now reads up until it is released (and pressed again): a key held through a
// scene change does not act in the new scene. Drops the latched changes too.
void LetGoOfHeldKeys();
// GetFocus() == window: the keyboard focus as the message pump last saw it.
bool WindowHasKeyboardFocus(WindowHandle window);
// GetCursorPos + ScreenToClient of the main window.
void ReadCursorPosition(int& x, int& y);
// Whether the pointer is over our window as its events tell (it left: no motion comes while it is
// elsewhere, unless a button holds it, so the last position is stale).
bool CursorInWindow();
// Whether the key (or mouse button) is down as the events left it, unlatched.
bool IsKeyHeldNow(uint8_t virtualKey);

// Keys are read by physical position (SDL scancodes, named as on a US keyboard): letters, digits
// and punctuation give the code of the key at that place on a QWERTY keyboard, whatever the
// layout prints on it. The player's bindings then move game keys: a bound scancode gives its
// action's code, and the default place of a moved key gives nothing while bindings apply.
struct KeyBinding {
  int scancode = 0;
  uint8_t virtualKey = 0;
};
void SetKeyBindings(const KeyBinding* bindings, int count);
// Off in the editor, whose shortcuts stay at their own keys.
void SetKeyBindingsEnabled(bool enabled);
// The code an SDL scancode gives now (0 for none).
uint8_t VirtualKeyFromScancode(int scancode);

// An event observer of the message pump; ignores what is not keyboard, mouse or focus.
void HandleKeyboardEvent(const SDL_Event& event);

// Direct access for start-up and tests.
void SetKeyState(uint8_t virtualKey, bool down);
// While enabled, every window counts as focused or not as given (logic tests have no window).
void SetKeyboardFocusOverride(bool enabled, bool focused);
void SetCursorPosition(int x, int y);
void ResetKeyboardState();  // every key up, cursor at (0, 0), no focus override

}  // namespace Platform
