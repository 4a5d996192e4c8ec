/*
 * Checks the options text in both directions: FormatOptions output must survive ParseOptions
 * unchanged, and a line that cannot be used must be reported without altering any option.
 */
#include "system/options.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OptionsFile, WritesEveryOptionAndReadsItBack) {
  Options set = DefaultOptions();
  set.musicVolume = 35;
  set.effectsVolume = 0;
  set.fullscreen = false;
  set.windowWidth = 1600;
  set.windowHeight = 900;
  set.keys[Jump] = SDL_SCANCODE_SPACE;
  set.keys[FormAction] = SDL_SCANCODE_RSHIFT;
  const std::string text = FormatOptions(set);
  EXPECT_EQ(text,
            "Music volume: 35\nEffects volume: 0\nFullscreen: no\nWindow size: 1600x900\n"
            "Key Move left: A\nKey Move right: D\nKey Jump: Space\nKey Form action: Right Shift\n"
            "Key Next form: E\n");
  // Starts from the defaults, so the changed values can only come from the text.
  Options read = DefaultOptions();
  std::vector<std::string> problems;
  ParseOptions(text, read, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(FormatOptions(read), text);
}

TEST(OptionsFile, ABadLineIsNamedAndKeepsTheDefault) {
  // Covers values out of range, values of the wrong kind, a size without height, unknown keys,
  // actions and options, a line without a colon, and a number too large for 64 bits.
  const std::vector<std::string> badLines = {
      "Music volume: 101", "Music volume: -5", "Effects volume: loud", "Fullscreen: maybe",
      "Window size: 1280", "Window size: 10x10", "Key Jump: NoSuchKey", "Key Fly: W",
      "Colour: blue", "just text", "Music volume: 99999999999999999999"};
  const Options defaults = DefaultOptions();
  for (const std::string& line : badLines) {
    Options read = DefaultOptions();
    std::vector<std::string> problems;
    ParseOptions("# a comment\n\n" + line + "\n", read, problems);
    ASSERT_EQ(problems.size(), 1u) << line;
    EXPECT_EQ(problems[0], "options.txt line 3 is not used: " + line);
    EXPECT_EQ(FormatOptions(read), FormatOptions(defaults)) << line;
  }
}

}  // namespace
