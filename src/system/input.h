#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "system/mathutils.h"
#include "platform/window.h"

// Keyboard and mouse, polled once per fixed step. Two 256-byte snapshots by virtual-key code:
// the one read this step and the one read the step before; every reader compares the two.
// Mouse buttons are the virtual keys 1 (left), 2 (right) and 4 (middle).

// mouseWheelDelta (the last wheel message, cleared after every step) lives with the window
// procedure that writes it: system/window.h.

struct IntPoint {
  int32_t x = 0;
  int32_t y = 0;
};

enum class KeyBindingKind { Up = 0, Pressed = 1, Held = 2, Released = 3 };

struct KeyBinding {
  uint8_t key = 0;
  std::function<void()> callback;
  KeyBindingKind kind = KeyBindingKind::Pressed;
};

extern uint8_t* currentKeys;
extern uint8_t* previousKeys;
extern bool keyArrayParity;
extern bool inputHasFocus;
extern Platform::WindowHandle* inputWindow;  // the main window's handle, kept by Input::Initialize
extern IntPoint cursorPosition;   // client pixels, origin top-left, y down
extern IntPoint previousCursorPosition;
extern std::vector<KeyBinding> keyBindings;

namespace Input {

bool Load();
// Primes both arrays and starts following the keyboard and mouse events of the message pump.
bool Initialize(Platform::WindowHandle* windowHandle);
void Update();
void Clear();
void Unload();  // frees the arrays

// A key is down when its byte exceeds 15 (the toggle bit 0x01 alone is up).
inline bool IsDown(const uint8_t* keys, uint8_t key) { return keys && keys[key] > 15; }

// The shared key tests; all answer false while the main window lacks the focus.
bool IsKeyPressed(uint8_t key);
bool IsKeyReleased(uint8_t key);
bool IsKeyHeld(uint8_t key);
bool IsKeyUp(uint8_t key);
bool TestKey(uint8_t key, KeyBindingKind kind);

// The world position under a point in client pixels of the main window (written back into the
// point as well). Exact while the camera's roll is 0.
vec2 ScreenToWorld(vec2& point);
// The same mapping for a given client size and camera position (what ScreenToWorld uses).
vec2 ClientToWorld(vec2 point, int clientWidth, int clientHeight, vec2 cameraPosition);
// The camera position ScreenToWorld maps with; graphics installs it at start (the camera lives
// above this layer). None: the origin.
extern vec2 (*cameraPosition)();

}  // namespace Input

// The general inverse by cofactors (adjugate over determinant), in the element order of its
// input; a singular matrix gives non-finite values.
mat4 InvertMatrix4(const mat4& matrix);
