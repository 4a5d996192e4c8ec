#include "content/gamerun.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gamefiles/characters/mask.h"
#include "gamefiles/story/cutscenemanager.h"
#include "graphics/camera.h"
#include "objects/gameobject.h"
#include "objects/scenelist.h"
#include "platform/random.h"
#include "support/teststate.h"
#include "system/config.h"
#include "system/programstate.h"

namespace gamerun {

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
std::string home;
SDL_Point windowSize{kScreenWidth, kScreenHeight};

// A sixth of the screen each way (320 x 180): a window pixel is four world units, close enough
// for every aim, and the software drawing, which costs by the pixel, does a 36th of the work.
// Pictures for a look are taken at full size.
SDL_Point WindowSizeForRun() {
  if (std::getenv("TAMSEL_SHOT")) return {kScreenWidth, kScreenHeight};
  return {kScreenWidth / 6, kScreenHeight / 6};
}

// What a first start would write, with the window size of the run.
bool WriteConfig(const std::string& homeFolder) {
  const std::filesystem::path folder = std::filesystem::path(homeFolder) / "Documents" / "Tamsel";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  Config start;
  start.windowWidth = windowSize.x;
  start.windowHeight = windowSize.y;
  start.level = 4;
  std::ofstream file(folder / "config.txt", std::ios::binary);
  file << FormatConfig(start);
  file.close();
  return !file.fail();
}

// The nearest window pixel, never past the window's last one.
int ScreenToWindow(int value, int window, int screen) {
  return std::clamp((value * window + screen / 2) / screen, 0, window - 1);
}

}  // namespace

void PushMouse(int x, int y, bool buttonDown, bool buttonUp, uint8_t button) {
  programrun::PushMouse(ScreenToWindow(x, windowSize.x, kScreenWidth), ScreenToWindow(y, windowSize.y, kScreenHeight),
                        buttonDown, buttonUp, button);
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

void SaveShot(const std::string& name) { programrun::SaveShot(name); }

int Run() { return programrun::Run(); }

void Reset() {
  programrun::Reset();
  // Enemies and effects draw from rand(): a fixed seed makes every run of a route the same run.
  Platform::SetClockSeedOverride(true, 20261226u);
  home = MakeTestSubfolder();
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DOCUMENTS_DIR");
  unsetenv("XDG_CONFIG_HOME");
  windowSize = WindowSizeForRun();
  // Without its config.txt the program opens the full screen: pointer pixels then map one to one.
  if (!WriteConfig(home)) windowSize = {kScreenWidth, kScreenHeight};
}

void LoadSceneAt(int sceneIndex) {
  script[2] = [] { PushFocus(); };
  script[3] = [sceneIndex] {
    pendingSceneIndex = sceneIndex;
    nextState = Restart;
  };
}

void Cleanup() {
  script.clear();
  everyFrame = nullptr;
  // Nothing of the run stays for later tests: the event filter, the render layers, the tags.
  programrun::EndRun();
  Platform::SetClockSeedOverride(false, 0);
  std::error_code ignored;
  if (!home.empty()) std::filesystem::remove_all(home, ignored);
  home.clear();
}

double ShareOfPicture(ScreenArea area, int stepX, int stepRow,
                      const std::function<bool(const unsigned char* rgba)>& counts) {
  const int width = windowSize.x, height = windowSize.y;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int counted = 0, total = 0;
  for (int y = std::max(area.fromRow, 0); y < std::min(area.toRow, kScreenHeight); y += stepRow) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, kScreenWidth); x += stepX) {
      const size_t row = static_cast<size_t>(y * height / kScreenHeight), column = x * width / kScreenWidth;
      ++total;
      if (counts(&pixels[(row * width + column) * 4])) ++counted;
    }
  }
  return total > 0 ? static_cast<double>(counted) / total : 0.0;
}

programrun::Rgb PictureAt(int x, int y) {
  const int glRow = kScreenHeight - 1 - y;
  return programrun::LastPicturePixel(x * windowSize.x / kScreenWidth, glRow * windowSize.y / kScreenHeight);
}

double ShareNotClearColour() {
  // The level clears to black; anything else was drawn.
  return ShareOfPicture({8, 8, kScreenWidth, kScreenHeight}, 16, 16, [](const unsigned char* pixel) {
    return pixel[0] > 6 || pixel[1] > 6 || pixel[2] > 6;
  });
}

double LeastDrawnShareOfScene() {
  GameObject* cutscene = GameObject::Find("Cutscene");
  return cutscene != nullptr && cutscene->GetComponent<CutsceneManager>() != nullptr ? 0.15 : 0.5;
}

}  // namespace gamerun
