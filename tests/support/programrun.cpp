#include "support/programrun.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gamefiles/characters/persistentmodedata.h"
#include "graphics/renderlayer.h"
#include "objects/tag.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "system/shell/mainloop.h"
#include "system/shell/program.h"
#include "system/programstate.h"

namespace programrun {

int frame = 0;
uint32_t msPerFrame = 17;
std::map<int, std::function<void()>> script;
std::function<void()> everyFrame;

namespace {

uint32_t fakeTicks = 1000;
MainLoopPlatform real;
std::vector<Tag> savedTags;  // the editor sorts the known tags; a run gives them back
uint32_t mainWindowId = 0;   // found once a run: the search walks every window id

constexpr Sint32 kScriptTag = 0x7A5E;
constexpr Uint8 kScriptKeyTag = 0x5E;  // a key event has no spare field wider than a byte

// A scripted run takes its input from the script alone. The X server is shared with whatever else
// runs on the display: its focus, pointer and key events, and the exposes other programs' windows
// cause by opening or raising over ours, would reach the pump at times no script fixes (an expose
// ends a frame's input, so every key queued behind it acts a frame late). Scripts push what they
// need tagged.
int DropUntaggedEvents(void*, SDL_Event* event) {
  switch (event->type) {
    case SDL_WINDOWEVENT:
      switch (event->window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_TAKE_FOCUS:
        case SDL_WINDOWEVENT_ENTER:
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_EXPOSED:
          return event->window.data1 == kScriptTag;
        default:
          return 1;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event->key.padding2 == kScriptKeyTag;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      return 0;  // scripts push keys, never text
    case SDL_MOUSEMOTION:
      return event->motion.which == static_cast<Uint32>(kScriptTag);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event->button.which == static_cast<Uint32>(kScriptTag);
    default:
      return 1;
  }
}

bool ScriptedPeek(Platform::Message& message) {
  if (++frame == 1) SDL_SetEventFilter(DropUntaggedEvents, nullptr);
  auto step = script.find(frame);
  if (step != script.end()) step->second();
  if (everyFrame) everyFrame();
  return real.peekMessage(message);
}

int tickedFrame = -1;

// A frame takes msPerFrame however many messages it dispatches.
void ScriptedDispatch(const Platform::Message& message) {
  if (tickedFrame != frame) fakeTicks += msPerFrame;
  tickedFrame = frame;
  real.dispatchMessage(message);
}

uint32_t FakeTicks() { return fakeTicks; }

}  // namespace

void Reset() {
  // A key an earlier run pressed and never released stays down in the platform's key state.
  Platform::ResetKeyboardState();
  Platform::ForgetHeldEvents();
  // Steps an earlier test let go would show as an extra performance line.
  droppedSteps = 0;
  // A run starts as a fresh program does: no mask mode or form carried from an earlier run's level
  // (a mode an earlier test switched to made the next one's shots utility shots).
  PersistentModeData::maskValues.clear();
  PersistentModeData::maskSwitches.clear();
  PersistentModeData::playerValues.clear();
  PersistentModeData::playerActions.clear();
  PersistentModeData::weaponTypes.clear();
  frame = 0;
  msPerFrame = 17;
  script.clear();
  everyFrame = nullptr;
  savedTags = knownTags;
}

int Run() {
  mainWindowId = 0;
  tickedFrame = -1;
  real = GameLoopPlatform();
  MainLoopPlatform scripted = real;
  scripted.peekMessage = ScriptedPeek;
  scripted.dispatchMessage = ScriptedDispatch;
  scripted.ticks = FakeTicks;
  scripted.frameDone = nullptr;  // simulated time: no frame waits for the real clock
  return RunProgram(scripted);
}

void EndRun() {
  SDL_SetEventFilter(nullptr, nullptr);
  RenderManager::DestroyLayers();
  knownTags = savedTags;
}

uint32_t MainWindowId() {
  if (mainWindowId != 0 && SDL_GetWindowFromID(mainWindowId)) return mainWindowId;
  uint32_t found = 0;
  for (uint32_t id = 1; id < 4096; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && std::string(SDL_GetWindowTitle(window)) == "Brellwick") found = id;
  }
  mainWindowId = found;
  return found;
}

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = MainWindowId();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(key);  // as a real keyboard sends
  event.key.padding2 = kScriptKeyTag;
  SDL_PushEvent(&event);
}

void PushMouse(int x, int y, bool buttonDown, bool buttonUp, uint8_t button) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = MainWindowId();
  motion.motion.which = kScriptTag;
  motion.motion.x = x;
  motion.motion.y = y;
  SDL_PushEvent(&motion);
  if (!buttonDown && !buttonUp) return;
  SDL_Event press{};
  press.type = buttonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  press.button.windowID = MainWindowId();
  press.button.which = kScriptTag;
  press.button.button = button;
  press.button.state = buttonDown ? SDL_PRESSED : SDL_RELEASED;
  press.button.x = x;
  press.button.y = y;
  SDL_PushEvent(&press);
}

void PushWindowEvent(uint8_t kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = MainWindowId();
  event.window.event = kind;
  event.window.data1 = kScriptTag;
  SDL_PushEvent(&event);
}

void PushFocus() { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }

void PushQuitEvent() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

SDL_Point WindowSize() {
  SDL_Point size{0, 0};
  if (SDL_Window* window = SDL_GetWindowFromID(MainWindowId())) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

Rgb LastPicturePixel(int x, int y) {
  unsigned char pixel[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return {pixel[0], pixel[1], pixel[2]};
}

void SaveShot(const std::string& name) {
  const char* folder = std::getenv("TAMSEL_SHOT");
  if (!folder) return;
  const SDL_Point size = WindowSize();
  if (size.x <= 0 || size.y <= 0) return;
  std::vector<unsigned char> pixels(static_cast<size_t>(size.x) * size.y * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  FILE* file = std::fopen((std::string(folder) + "/" + name + ".ppm").c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6 %d %d 255\n", size.x, size.y);
  for (int row = size.y - 1; row >= 0; --row) std::fwrite(&pixels[static_cast<size_t>(row) * size.x * 3], 1, size.x * 3, file);
  std::fclose(file);
}

}  // namespace programrun
