/*
 * Polls the keyboard and cursor into shared globals, answers key tests by comparing two snapshots,
 * and maps client pixels to world positions through the inverted view-projection. Load allocates
 * the snapshots, Initialize primes them and keeps the window handle, and Update refills them in
 * turn before it runs the key bindings and reads the cursor; they have to be called in that order.
 * A step without keyboard focus reads nothing and turns the tests off through inputHasFocus.
 */
#include "system/input.h"

#include <cstring>
#include <new>

#include "platform/keyboard.h"
#include "platform/messages.h"
#include "system/inputdevice.h"
#include "system/window.h"

namespace {
// Owns both snapshots; currentKeys and previousKeys only point into these arrays.
uint8_t* keyArrays[2] = {nullptr, nullptr};

bool AnyKeyWentDown() {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int key = 1; key < 256; ++key) {
    if (Input::IsDown(currentKeys, uint8_t(key)) && !Input::IsDown(previousKeys, uint8_t(key))) return true;
  }
  return false;
}
}  // namespace

uint8_t* currentKeys = nullptr;
uint8_t* previousKeys = nullptr;
// Picks the array the next Update fills. From false, the first Update fills array 0 and compares
// it with array 1; the second does the reverse.
bool keyArrayParity = false;
bool inputHasFocus = true;
Platform::WindowHandle* inputWindow = nullptr;
IntPoint cursorPosition;
IntPoint previousCursorPosition;
std::vector<KeyBinding> keyBindings;

namespace Input {

vec2 (*cameraPosition)() = nullptr;

bool Load() {
  for (uint8_t*& keys : keyArrays) {
    // An existing array is kept, so a repeated Load does not leak; the () zeroes a new one, which
    // leaves its keys up.
    if (!keys) keys = new (std::nothrow) uint8_t[256]();
  }
  return keyArrays[0] && keyArrays[1];
}

bool Initialize(Platform::WindowHandle* windowHandle) {
  if (!keyArrays[0] || !keyArrays[1]) return false;
  // Both arrays take the state of the moment, so a key already down at the start reads as Held in
  // the first Update, not as Pressed.
  Platform::ReadKeyboardState(keyArrays[0]);
  Platform::ReadKeyboardState(keyArrays[1]);
  if (!windowHandle) return false;
  previousKeys = keyArrays[0];
  currentKeys = keyArrays[1];
  inputWindow = windowHandle;
  NoteInputDevice(InputDevice::KeyboardAndMouse);  // a fresh start names the keys
  Platform::AddEventObserver(Platform::HandleKeyboardEvent);
  return true;
}

void Update() {
  if (!inputWindow || !*inputWindow || !Platform::WindowHasKeyboardFocus(*inputWindow)) {
    // The snapshots stay as last read, so the first step after the focus returns compares with the
    // state from before it was lost.
    inputHasFocus = false;
    // What happened while away is not played back once the focus returns.
    Platform::ForgetPendingKeyChanges();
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
    // Callbacks run before the cursor is read and still see the last step's cursorPosition. They
    // must not add or remove bindings, which can invalidate this loop's iterators.
    if (TestKey(binding.key, binding.kind)) binding.callback();
  }

  previousCursorPosition = cursorPosition;
  int x = 0;
  int y = 0;
  Platform::ReadCursorPosition(x, y);
  cursorPosition = {x, y};
  const bool pointerMoved = cursorPosition.x != previousCursorPosition.x || cursorPosition.y != previousCursorPosition.y;
  if (AnyKeyWentDown() || pointerMoved || mouseWheelDelta != 0) NoteInputDevice(InputDevice::KeyboardAndMouse);
}

void Clear() {
  for (uint8_t* keys : keyArrays) {
    // The pointers keep referring to the zeroed arrays, so a key still held counts as Pressed
    // again in the next Update with focus.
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

// Bytes of 1, 129, 129 and 1 over four steps give Pressed in the second, Held in the third and
// Released in the fourth, as only values above 15 are down.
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

vec2 ClientToWorld(vec2 point, int clientWidth, int clientHeight, vec2 cameraPosition) {
  // Pixels become clip coordinates from -1 to 1 with y turned upward: in an 800 by 600 client,
  // (400, 150) gives nx = 0 and ny = 0.5. Neither size may be 0, which ScreenToWorld checks first.
  const float nx = point.x / static_cast<float>(clientWidth) * 2 - 1;
  const float ny = 1 - point.y / static_cast<float>(clientHeight) * 2;
  const mat4 n = InvertMatrix4(Mat4Multiply(ProjectionMatrix, ViewMatrix));
  // (nx, ny, 0, 1) against the inverse with rows and columns exchanged: the view's translation
  // does not enter here, the camera position is taken off instead.
  const float x = n.m[0][0] * nx + n.m[0][1] * ny + n.m[0][3];
  const float y = n.m[1][0] * nx + n.m[1][1] * ny + n.m[1][3];
  return {x - cameraPosition.x, y - cameraPosition.y};
}

vec2 ScreenToWorld(vec2& point) {
  int width = 0;
  int height = 0;
  if (!mainWindow || !Platform::GetClientSize(mainWindow->hwnd, width, height) || width <= 0 || height <= 0) {
    return point;  // no client area to map from
  }
  // The caller's variable now holds world units, so passing it in again would map it as if it were
  // pixels.
  point = ClientToWorld(point, width, height, cameraPosition ? cameraPosition() : vec2{0.0f, 0.0f});
  return point;
}

bool IsKeyPressed(uint8_t key) { return TestKey(key, KeyBindingKind::Pressed); }
bool IsKeyReleased(uint8_t key) { return TestKey(key, KeyBindingKind::Released); }
bool IsKeyHeld(uint8_t key) { return TestKey(key, KeyBindingKind::Held); }
bool IsKeyUp(uint8_t key) { return TestKey(key, KeyBindingKind::Up); }

}  // namespace Input

mat4 InvertMatrix4(const mat4& matrix) {
  float a[16];
  for (int i = 0; i < 16; ++i) a[i] = matrix.m[i / 4][i % 4];
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first four elements with the cofactors already computed. For the diagonal 2,
  // 2, 2, 1, inv[0] is 4 and the determinant is 2 * 4 = 8, so the first element becomes 0.5.
  const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  mat4 result;
  for (int i = 0; i < 16; ++i) result.m[i / 4][i % 4] = inv[i] / determinant;
  return result;
}
