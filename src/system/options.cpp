/*
 * Keeps the player's options, reads and writes them as "name: value" lines, and hands them to the
 * sound, keyboard and window code. LoadOptions starts from the defaults, lets ParseOptions
 * overwrite what the file gives validly, and then calls ApplyOptions for volumes and keys. The
 * window settings wait for a separate ApplyWindowOptions, which needs the main window to exist.
 * SaveOptions writes to the path that LoadOptions stored.
 */
#include "system/options.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "system/debugconsole.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "system/soundsystem.h"
#include "system/window.h"

Options options = DefaultOptions();

namespace {

struct ActionRecord {
  const char* name;
  uint8_t virtualKey;
  SDL_Scancode defaultKey;
};

// The row index is the GameAction value, so the order has to match that enum. The names are also
// part of the file format: after a rename, old "Key ..." lines are no longer recognised.
const ActionRecord kActions[kGameActionCount] = {
    {"Move left", 'A', SDL_SCANCODE_A},
    {"Move right", 'D', SDL_SCANCODE_D},
    {"Jump", 'W', SDL_SCANCODE_W},
    {"Form action", Platform::kVkLeftShift, SDL_SCANCODE_LSHIFT},
    {"Next form", 'E', SDL_SCANCODE_E},
};

const char* const kMusic = "Music volume";
const char* const kEffects = "Effects volume";
const char* const kFullscreen = "Fullscreen";
const char* const kWindowSize = "Window size";

std::string Trim(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return std::string();
  const size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

// A whole decimal number in [low, high], nothing else on the line.
bool ReadNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
  // Nine digits at most keep the value at or below 999999999, which fits a 32-bit long, so strtol
  // cannot overflow. A sign fails the digit test below.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  const long number = std::strtol(text.c_str(), nullptr, 10);
  if (number < low || number > high) return false;
  value = static_cast<int32_t>(number);
  return true;
}

// Scancodes by SDL's names ("W", "Left Shift"), which do not depend on the layout.
SDL_Scancode ReadKey(const std::string& text) {
  if (text.empty()) return SDL_SCANCODE_UNKNOWN;
  return SDL_GetScancodeFromName(text.c_str());
}

// The key names are also wanted before SDL's video starts, so they come from SDL's own table.
std::string KeyName(int32_t scancode) {
  const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  return name ? name : "";
}

// Changes the target only when the whole value is valid; false means the line was not used.
bool ReadLine(const std::string& name, const std::string& value, Options& target) {
  if (name == kMusic) return ReadNumber(value, 0, 100, target.musicVolume);
  if (name == kEffects) return ReadNumber(value, 0, 100, target.effectsVolume);
  if (name == kFullscreen) {
    if (value != "yes" && value != "no") return false;
    target.fullscreen = value == "yes";
    return true;
  }
  if (name == kWindowSize) {
    const size_t x = value.find('x');
    if (x == std::string::npos) return false;
    int32_t width = 0, height = 0;
    // Both halves are read before either is stored: "1280x100" fails on the height and leaves the
    // old width too. "1280 x 720" also fails, because a space is not a digit.
    if (!ReadNumber(value.substr(0, x), 320, 16384, width) ||
        !ReadNumber(value.substr(x + 1), 200, 16384, height)) {
      return false;
    }
    target.windowWidth = width;
    target.windowHeight = height;
    return true;
  }
  for (int action = 0; action < kGameActionCount; ++action) {
    if (name != std::string("Key ") + kActions[action].name) continue;
    const SDL_Scancode key = ReadKey(value);
    // An unknown key name leaves the action on the key it had.
    if (key == SDL_SCANCODE_UNKNOWN) return false;
    target.keys[action] = key;
    return true;
  }
  return false;
}

}  // namespace

Options DefaultOptions() {
  Options defaults;
  for (int action = 0; action < kGameActionCount; ++action) defaults.keys[action] = kActions[action].defaultKey;
  return defaults;
}

const char* GameActionName(GameAction action) {
  return action >= 0 && action < kGameActionCount ? kActions[action].name : "";
}

uint8_t GameActionVirtualKey(GameAction action) {
  return action >= 0 && action < kGameActionCount ? kActions[action].virtualKey : 0;
}

// Options without a valid line keep the value the target came with, and of two valid lines for the
// same option the later wins.
void ParseOptions(const std::string& text, Options& target, std::vector<std::string>& problems) {
  int number = 0;
  for (const std::string& line : Platform::SplitLines(text)) {
    // Blank and comment lines are counted too, so a reported number matches the line in the file.
    ++number;
    if (Trim(line).empty() || Trim(line)[0] == '#') continue;
    const size_t colon = line.find(':');
    // A line without a colon gets an empty name, which matches no option, and so ends up among the
    // problems.
    const std::string name = colon == std::string::npos ? std::string() : Trim(line.substr(0, colon));
    const std::string value = colon == std::string::npos ? std::string() : Trim(line.substr(colon + 1));
    if (!ReadLine(name, value, target)) {
      problems.push_back("options.txt line " + std::to_string(number) + " is not used: " + line);
    }
  }
}

// Has to write exactly the labels and forms that ReadLine accepts. The text comes from the options
// alone, so comments and unused lines of a loaded file do not survive a save.
std::string FormatOptions(const Options& source) {
  std::ostringstream out;
  out << kMusic << ": " << source.musicVolume << '\n';
  out << kEffects << ": " << source.effectsVolume << '\n';
  out << kFullscreen << ": " << (source.fullscreen ? "yes" : "no") << '\n';
  out << kWindowSize << ": " << source.windowWidth << 'x' << source.windowHeight << '\n';
  for (int action = 0; action < kGameActionCount; ++action) {
    out << "Key " << kActions[action].name << ": " << KeyName(source.keys[action]) << '\n';
  }
  return out.str();
}

void LoadOptions(const std::string& path) {
  options = DefaultOptions();
  // Set after the defaults, because that assignment replaces the whole struct, path included.
  options.path = path;
  std::string text;
  if (Platform::FileExists(path) && Platform::ReadFile(path, text)) {
    std::vector<std::string> problems;
    ParseOptions(text, options, problems);
    for (const std::string& problem : problems) {
      LogDebugConsole(problem);
      std::printf("%s\n", problem.c_str());
    }
  }
  // Runs without a file as well, so the default volumes and keys still take effect.
  ApplyOptions();
}

bool SaveOptions() {
  std::string error;
  if (Platform::WriteTextFileAtomic(options.path, FormatOptions(options), &error)) return true;
  const std::string message = "Could not save " + options.path + ": " + error;
  LogDebugConsole(message);
  std::printf("%s\n", message.c_str());
  return false;
}

void ApplyOptions() {
  if (fmodSystem) {
    // Dividing by 100.0f turns a percentage into a fraction, 70 into 0.7; an integer division
    // would give 0 for everything below 100.
    fmodSystem->SetGroupVolume(Platform::SoundGroup::Music, options.musicVolume / 100.0f);
    fmodSystem->SetGroupVolume(Platform::SoundGroup::Effects, options.effectsVolume / 100.0f);
  }
  Platform::KeyBinding bindings[kGameActionCount];
  for (int action = 0; action < kGameActionCount; ++action) {
    // Ties the chosen physical key to the action's fixed virtual key. With Jump moved to another
    // key, the binding still names 'W', so code that tests the virtual key need not know the
    // choice.
    bindings[action] = {options.keys[action], kActions[action].virtualKey};
  }
  Platform::SetKeyBindings(bindings, kGameActionCount);
}

void ApplyWindowOptions() {
  if (!mainWindow || !Platform::IsWindow(mainWindow->hwnd)) return;
  if (options.fullscreen) {
    // ToggleFullscreen is called only from windowed mode, since a toggle in fullscreen would leave
    // it.
    if (!mainWindow->fullscreen) ToggleFullscreen();
    return;
  }
  // A window of the chosen size, framed, in the middle of the desktop (fitted to it).
  ShowWindowed(options.windowWidth, options.windowHeight);
}
