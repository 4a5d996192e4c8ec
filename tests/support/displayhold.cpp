/*
 * Holds at most one connection: repeated calls do nothing, and without DISPLAY none is opened.
 */
#include "support/displayhold.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace {
Display* heldDisplay = nullptr;
}

void HoldDisplayOpen() {
  if (heldDisplay == nullptr && std::getenv("DISPLAY") != nullptr) heldDisplay = XOpenDisplay(nullptr);
}

void ReleaseDisplay() {
  if (heldDisplay != nullptr) XCloseDisplay(heldDisplay);
  heldDisplay = nullptr;
}
