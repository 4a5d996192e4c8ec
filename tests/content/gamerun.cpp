#include "content/gamerun.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "gamefiles/characters/mask.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "objects/tag.h"
#include "objects/gameobject.h"
#include "platform/random.h"
#include "system/mainloop.h"
#include "system/program.h"
#include "system/programstate.h"

namespace gamerun {

int frame = 0;
uint32_t msPerFrame = 17;
std::map<int, std::function<void()>> script;
std::function<void()> everyFrame;

namespace {

uint32_t fakeTicks = 1000;
std::vector<Tag> savedTags;  // the editor sorts the known tags; a run gives them back
MainLoopPlatform real;
std::string home;

// Other tests' windows on the same display move the real focus and pointer; only the script's
// own focus and mouse events (tagged) reach the program.
constexpr Sint32 kScriptTag = 0x7A5E;

int DropUntaggedEvents(void*, SDL_Event* event) {
  switch (event->type) {
    case SDL_WINDOWEVENT:
      if (event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event->window.event == SDL_WINDOWEVENT_ENTER || event->window.event == SDL_WINDOWEVENT_LEAVE) {
        return event->window.data1 == kScriptTag;
      }
      return 1;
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

void ScriptedDispatch(const Platform::Message& message) {
  fakeTicks += msPerFrame;
  real.dispatchMessage(message);
}

uint32_t FakeTicks() { return fakeTicks; }

}  // namespace

uint32_t MainWindowId() {
  // The newest window with the main window's title (earlier tests may have left hidden ones).
  uint32_t found = 0;
  for (uint32_t id = 1; id < 4096; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && std::string(SDL_GetWindowTitle(window)) == "Brellwick") found = id;
  }
  return found;
}

void PushKey(SDL_Keycode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = MainWindowId();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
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

void PushFocus() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = MainWindowId();
  event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  event.window.data1 = kScriptTag;
  SDL_PushEvent(&event);
}

void PushQuit() {
  // Closes the main window itself: SDL_QUIT closes the first window SDL made, which need not be
  // the main one when other tests left hidden windows behind. The loop quits at the frame's end.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = MainWindowId();
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  nextState = Quit;
}

SDL_Point ScreenOfWorld(float x, float y) {
  // The 1280 x 720 view fills the 1920 x 1080 screen: 1.5 pixels a unit.
  return SDL_Point{static_cast<int>(960.0f + x * 1.5f), static_cast<int>(540.0f - y * 1.5f)};
}

SDL_Point ScreenOfWorldNow(float x, float y) {
  // The camera position is the negated view translation; 1.5 screen pixels a unit at zoom 1.
  const float scale = Camera::zoom * 1.5f;
  return SDL_Point{static_cast<int>(960.0f + (x + Camera::position.x) * scale),
                   static_cast<int>(540.0f - (y + Camera::position.y) * scale)};
}

bool MergeMaskStep() {
  static int pressedAt = -100;
  if (pressedAt > frame) pressedAt = -100;  // left by an earlier run in this process
  GameObject* maskObject = GameObject::Find("Mask");
  GameObject* head = GameObject::Find("Head");
  Mask* mask = maskObject ? maskObject->GetComponent<Mask>() : nullptr;
  if (!mask || !head) return false;
  if (mask->merged_) return true;
  const vec2 target = head->transform.globalPosition;
  const SDL_Point p = ScreenOfWorldNow(target.x, target.y);
  const vec2 at = maskObject->transform.globalPosition;
  const float dx = at.x - target.x, dy = at.y - target.y;
  if (frame == pressedAt + 2) {
    PushMouse(p.x, p.y, false, true, SDL_BUTTON_RIGHT);
  } else if (frame > pressedAt + 3 && dx * dx + dy * dy < 30.0f * 30.0f) {
    PushMouse(p.x, p.y, true, false, SDL_BUTTON_RIGHT);
    pressedAt = frame;
  } else if (frame % 4 == 0) {
    // The pump takes one message a frame: the pointer moves only every fourth frame, so key
    // events pushed meanwhile are not held up behind a queue of moves.
    PushMouse(p.x, p.y, false, false);
  }
  return false;
}

void SaveShot(const std::string& name) {
  const char* folder = std::getenv("TAMSEL_SHOT");
  if (!folder) return;
  std::vector<unsigned char> pixels(1920 * 1080 * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1920, 1080, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  FILE* file = std::fopen((std::string(folder) + "/" + name + ".ppm").c_str(), "wb");
  if (!file) return;
  std::fprintf(file, "P6 1920 1080 255\n");
  for (int row = 1079; row >= 0; --row) std::fwrite(&pixels[row * 1920 * 3], 1, 1920 * 3, file);
  std::fclose(file);
}

int Run() {
  real = GameLoopPlatform();
  MainLoopPlatform scripted = real;
  scripted.peekMessage = ScriptedPeek;
  scripted.dispatchMessage = ScriptedDispatch;
  scripted.ticks = FakeTicks;
  return RunProgram(scripted);
}

void Reset() {
  frame = 0;
  msPerFrame = 17;
  script.clear();
  everyFrame = nullptr;
  savedTags = knownTags;
  // Enemies and effects draw from rand(): a fixed seed makes every run of a route the same run.
  Platform::SetClockSeedOverride(true, 20261226u);
  char pattern[] = "/tmp/tamsel-content-XXXXXX";
  home = mkdtemp(pattern);
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
}

void Cleanup() {
  script.clear();
  everyFrame = nullptr;
  // Nothing of the run stays for later tests: the event filter and the render layers.
  SDL_SetEventFilter(nullptr, nullptr);
  RenderManager::DestroyLayers();
  Platform::SetClockSeedOverride(false, 0);
  knownTags = savedTags;
  std::error_code ignored;
  if (!home.empty()) std::filesystem::remove_all(home, ignored);
  home.clear();
}

double ShareNotClearColour() {
  const int step = 16;
  int differing = 0, total = 0;
  unsigned char pixel[4] = {};
  glReadBuffer(GL_BACK);
  for (int y = 8; y < 1080; y += step) {
    for (int x = 8; x < 1920; x += step) {
      glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
      ++total;
      // The level clears to grey 0.5; anything else was drawn.
      if (std::abs(pixel[0] - 128) > 6 || std::abs(pixel[1] - 128) > 6 || std::abs(pixel[2] - 128) > 6) ++differing;
    }
  }
  return total > 0 ? static_cast<double>(differing) / total : 0.0;
}

}  // namespace gamerun
