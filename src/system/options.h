#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The player's options, kept in options.txt beside config.txt (whose lines stay as they are):
// "<name>: <value>" lines, any order; an unknown name or a bad value is reported in the debug
// console and keeps the default.

// The keyboard actions a player can move, read by physical key position (SDL scancodes), so an
// AZERTY keyboard plays with the keys where a QWERTY one has W, A, S and D.
enum GameAction : int32_t { MoveLeft = 0, MoveRight, Jump, FormAction, NextForm, kGameActionCount };

struct Options {
  int32_t musicVolume = 100;    // percent
  int32_t effectsVolume = 100;  // percent
  bool fullscreen = true;       // the borderless window over the whole screen, as always
  int32_t windowWidth = 1280;   // the window when not fullscreen
  int32_t windowHeight = 720;
  int32_t keys[kGameActionCount] = {};  // SDL scancodes; see DefaultOptions
  std::string path;  // where LoadOptions read from and SaveOptions writes to
};

extern Options options;

Options DefaultOptions();
// The action's name in the file and on the options page ("Move left").
const char* GameActionName(GameAction action);
// The key code the game's logic reads for the action (its default key's virtual-key code).
uint8_t GameActionVirtualKey(GameAction action);

// Reads text over `target`; each line that cannot be used adds a message to `problems`.
void ParseOptions(const std::string& text, Options& target, std::vector<std::string>& problems);
std::string FormatOptions(const Options& source);

// Reads the file (a missing one gives the defaults), keeps the path, applies the options.
void LoadOptions(const std::string& path);
// Writes options to its path; false (with the reason in the debug console) when it cannot.
bool SaveOptions();
// Volumes to the mixer and keys to the keyboard layer. The window mode is applied by
// ApplyWindowOptions once a window exists.
void ApplyOptions();
void ApplyWindowOptions();
