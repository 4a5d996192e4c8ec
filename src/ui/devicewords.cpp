/*
 * Copies a text and replaces each brace group by the side meant for one device, in a single pass
 * from left to right.
 */
#include "ui/devicewords.h"

std::string WordsForDevice(const std::string& text, InputDevice device) {
  std::string words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    const size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
    if (close == std::string::npos) break;
    // For the pad, "Press {E|A} now" becomes "Press " here, then "A", and the tail " now" is added
    // at the end.
    words += text.substr(at, open - at);
    const std::string group = text.substr(open + 1, close - open - 1);
    const size_t bar = group.find('|');
    if (bar == std::string::npos)
      words += group;  // one side only: both devices read it
    else
      words += device == InputDevice::Pad ? group.substr(bar + 1) : group.substr(0, bar);
    at = close + 1;
  }
  return words + text.substr(at);
}
