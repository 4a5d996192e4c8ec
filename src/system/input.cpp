#include "system/input.h"

#include <cstring>
#include <new>

#include "platform/keyboard.h"

namespace {
uint8_t* keyArrays[2] = {nullptr, nullptr};
}

uint8_t* currentKeys = nullptr;
uint8_t* previousKeys = nullptr;
bool keyArrayParity = false;
bool inputHasFocus = true;
void* const* inputWindow = nullptr;
IntPoint cursorPosition;
IntPoint previousCursorPosition;
int16_t mouseWheelDelta = 0;
std::vector<KeyBinding> keyBindings;

namespace Input {

bool Load() {
  for (uint8_t*& keys : keyArrays) {
    if (!keys) keys = new (std::nothrow) uint8_t[256]();
  }
  return keyArrays[0] && keyArrays[1];
}

bool Initialize(void* const* windowHandle) {
  if (!keyArrays[0] || !keyArrays[1]) return false;
  Platform::ReadKeyboardState(keyArrays[0]);
  Platform::ReadKeyboardState(keyArrays[1]);
  if (!windowHandle) return false;
  previousKeys = keyArrays[0];
  currentKeys = keyArrays[1];
  inputWindow = windowHandle;
  return true;
}

void Update() {
  if (!inputWindow || !*inputWindow || !Platform::MainWindowHasFocus()) {
    inputHasFocus = false;
    return;
  }
  inputHasFocus = true;

  // The array read last step becomes the previous one without copying.
  const int fill = keyArrayParity ? 1 : 0;
  Platform::ReadKeyboardState(keyArrays[fill]);
  currentKeys = keyArrays[fill];
  previousKeys = keyArrays[1 - fill];
  keyArrayParity = !keyArrayParity;

  for (const KeyBinding& binding : keyBindings) {
    if (TestKey(binding.key, binding.kind)) binding.callback();
  }

  previousCursorPosition = cursorPosition;
  int x = 0;
  int y = 0;
  Platform::ReadCursorPosition(x, y);
  cursorPosition = {x, y};
}

void Clear() {
  for (uint8_t* keys : keyArrays) {
    if (keys) std::memset(keys, 0, 256);
  }
  keyArrayParity = false;
}

void Unload() {
  for (uint8_t*& keys : keyArrays) {
    delete[] keys;
    keys = nullptr;
  }
  currentKeys = previousKeys = nullptr;
}

bool TestKey(uint8_t key, KeyBindingKind kind) {
  if (!inputHasFocus || !currentKeys || !previousKeys) return false;
  const bool before = IsDown(previousKeys, key);
  const bool now = IsDown(currentKeys, key);
  switch (kind) {
    case KeyBindingKind::Up: return !before && !now;
    case KeyBindingKind::Pressed: return !before && now;
    case KeyBindingKind::Held: return before && now;
    case KeyBindingKind::Released: return before && !now;
  }
  return false;
}

bool IsKeyPressed(uint8_t key) { return TestKey(key, KeyBindingKind::Pressed); }
bool IsKeyReleased(uint8_t key) { return TestKey(key, KeyBindingKind::Released); }
bool IsKeyHeld(uint8_t key) { return TestKey(key, KeyBindingKind::Held); }
bool IsKeyUp(uint8_t key) { return TestKey(key, KeyBindingKind::Up); }

}  // namespace Input
