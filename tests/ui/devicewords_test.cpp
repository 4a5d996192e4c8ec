/*
 * Checks that text with {keys|pad} groups is resolved to the words of the device in use.
 */
#include "ui/devicewords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DeviceWords, EachGroupShowsTheSideOfTheDevice) {
  struct Case {
    std::string text, keys, pad;
  };
  // An empty side leaves nothing, a group without a bar serves both devices, and an unclosed brace
  // stays as typed. The split literals keep the C and A after \x7f from being read as further hex
  // digits.
  const Case cases[] = {
      {"{Shift|A} closes this.", "Shift closes this.", "A closes this."},
      {"Hold {the right button|RB} over a head, then {E|LB}.", "Hold the right button over a head, then E.",
       "Hold RB over a head, then LB."},
      {"No device words.", "No device words.", "No device words."},
      {"{Space|}", "Space", ""},
      {"{both}", "both", "both"},
      {"An open { with no end|pad", "An open { with no end|pad", "An open { with no end|pad"},
      {"Line one\x7f{Click|A}", "Line one\x7f" "Click", "Line one\x7f" "A"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordsForDevice(c.text, InputDevice::KeyboardAndMouse), c.keys) << c.text;
    EXPECT_EQ(WordsForDevice(c.text, InputDevice::Pad), c.pad) << c.text;
  }
}

}  // namespace
