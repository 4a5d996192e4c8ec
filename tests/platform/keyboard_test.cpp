/*
 * Feeds hand-made SDL events to the keyboard layer and reads back its table of 256 key bytes,
 * indexed by Windows virtual key code. The state outlives a test, so each one resets it before
 * sending events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/keyboard.h"

namespace {

// Takes a fresh snapshot on each call, so it shows the effect of the event just handled.
uint8_t KeyByte(uint8_t key) {
  uint8_t keys[256];
  Platform::ReadKeyboardState(keys);
  return keys[key];
}

// Goes straight to the handler and not through SDL's queue, so no window or event pump is needed.
void SendKey(SDL_Keycode sym, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);  // as a real keyboard sends
  Platform::HandleKeyboardEvent(event);
}

TEST(PlatformKeyboard, KeysMapToVirtualCodes) {
  Platform::ResetKeyboardState();
  struct Case {
    SDL_Keycode sym;
    uint8_t vk;
  };
  // Letters and digits use their upper-case ASCII codes, so SDLK_a is expected at 'A'; the other
  // keys have codes of their own.
  const Case cases[] = {{SDLK_a, 'A'},          {SDLK_z, 'Z'},           {SDLK_0, '0'},
                        {SDLK_9, '9'},          {SDLK_F1, 0x70},         {SDLK_F9, 0x78},
                        {SDLK_ESCAPE, 0x1B},    {SDLK_RETURN, 0x0D},     {SDLK_MINUS, 0xBD},
                        {SDLK_EQUALS, 0xBB},    {SDLK_SPACE, 0x20},      {SDLK_LEFT, 0x25}};
  for (const Case& c : cases) {
    SendKey(c.sym, true);
    EXPECT_EQ(KeyByte(c.vk), Platform::kKeyDown) << c.sym;
    SendKey(c.sym, false);
    EXPECT_EQ(KeyByte(c.vk), 0) << c.sym;
  }
}

TEST(PlatformKeyboard, EitherSideHoldsTheSharedModifier) {
  Platform::ResetKeyboardState();
  SendKey(SDLK_LSHIFT, true);
  SendKey(SDLK_RSHIFT, true);
  EXPECT_EQ(KeyByte(Platform::kVkShift), Platform::kKeyDown);
  SendKey(SDLK_LSHIFT, false);
  // The shared code stays down until both sides are up, while the left key's own code clears at
  // once.
  EXPECT_EQ(KeyByte(Platform::kVkShift), Platform::kKeyDown);
  EXPECT_EQ(KeyByte(Platform::kVkLeftShift), 0);
  SendKey(SDLK_RSHIFT, false);
  EXPECT_EQ(KeyByte(Platform::kVkShift), 0);
  SendKey(SDLK_RCTRL, true);
  EXPECT_EQ(KeyByte(Platform::kVkControl), Platform::kKeyDown);
  EXPECT_EQ(KeyByte(Platform::kVkRightControl), Platform::kKeyDown);
  Platform::ResetKeyboardState();
}

TEST(PlatformKeyboard, MouseAndFocusEvents) {
  Platform::ResetKeyboardState();
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_RIGHT;
  event.button.x = 12;
  event.button.y = 34;
  Platform::HandleKeyboardEvent(event);
  EXPECT_EQ(KeyByte(Platform::kVkRightButton), Platform::kKeyDown);
  int x = 0, y = 0;
  Platform::ReadCursorPosition(x, y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);

  // SDL_Event is a union, so the mouse fields are wiped before the same memory is used for a
  // window event.
  event = {};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Platform::HandleKeyboardEvent(event);
  EXPECT_EQ(KeyByte(Platform::kVkRightButton), 0);  // let go while away: up
  Platform::ResetKeyboardState();
}

}  // namespace
