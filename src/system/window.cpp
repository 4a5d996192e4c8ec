/*
 * Creates the program's window, switches it between full screen and a decorated window, and does
 * the rectangle arithmetic for both and for drag resizing. Load registers the class Create uses
 * and reads windowProcedure as it does so, so a procedure installed later does not reach the
 * classes. Create records the window in the shared list but does not set mainWindow, which the
 * mode switches work on and do nothing without. FitToDesktop and KeepAspectRatio depend on their
 * arguments alone.
 */
#include "system/window.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/messages.h"
#include "system/options.h"
#include "system/programstate.h"

std::vector<Window*> windows;
Window* mainWindow = nullptr;
float windowAspectRatio = 0.5625f;
int16_t mouseWheelDelta = 0;
Platform::WindowProcedure windowProcedure = nullptr;
void (*windowSized)(int width, int height) = nullptr;

namespace {

const char* const kIconPath = "Resource Files\\Icon.png";

// Truncation toward zero that stays inside int for any float.
int TruncateToInt(float value) {
  // NaN passes through clamp unchanged, and converting it to int is undefined, so it is caught
  // first.
  if (std::isnan(value)) return 0;
  const float limit = 2147483520.0f;  // the largest float below 2^31
  return static_cast<int>(std::clamp(value, -limit, limit));
}

}  // namespace

bool Window::Load() {
  if (!Platform::StartVideo()) return false;
  const Platform::WindowProcedure procedure = windowProcedure ? windowProcedure : Platform::DefWindowProc;
  const bool main = Platform::RegisterWindowClass("Window", procedure, Platform::CursorShape::Arrow);
  const bool child =
      Platform::RegisterWindowClass("Child Window", procedure, Platform::CursorShape::Cross);
  // Both registrations have run by now, so a failure of the first does not skip the second.
  return main && child;
}

Window* Window::Create(int x, int y, int width, int height, const std::string& title) {
  auto* window = new Window();
  Platform::WindowOptions options;
  options.borderless = true;
  window->hwnd = Platform::CreateWindow("Window", title, x, y, width, height, options);
  if (!window->hwnd) {
    // The record has not reached the shared list yet, so deleting it leaves no stale pointer
    // behind.
    delete window;
    return nullptr;
  }
  Platform::SetWindowIconFromPng(window->hwnd, kIconPath);
  // The stored size may be another screen's: the window never reaches past the desktop it opens on.
  Platform::Rect desktop;
  if (Platform::GetUsableBounds(window->hwnd, desktop)) {
    const Platform::Rect fitted = FitToDesktop({x, y, x + width, y + height}, desktop);
    if (fitted.left != x || fitted.top != y || fitted.right != x + width || fitted.bottom != y + height) {
      Platform::SetWindowBounds(window->hwnd, fitted.left, fitted.top, fitted.right - fitted.left,
                                fitted.bottom - fitted.top);
    }
  }
  Platform::ShowMaximized(window->hwnd);
  window->className = "Window";
  window->title = title;
  window->fullscreen = true;
  windows.push_back(window);
  // The listener and the ratio both get the requested size, not the fitted one: 1600 by 900 gives
  // 0.5625.
  if (windowSized) windowSized(width, height);
  // A zero width would make the ratio infinite; the sizing rule then keeps the default.
  if (width != 0) windowAspectRatio = static_cast<float>(height) / static_cast<float>(width);
  return window;
}

void Window::Destroy(Window* window) {
  // The pointer leaves the list and mainWindow before the delete, so neither global is left
  // pointing at freed memory.
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
  if (mainWindow == window) mainWindow = nullptr;
  delete window;
}

Platform::Rect FitToDesktop(Platform::Rect wanted, Platform::Rect desktop) {
  const int desktopWidth = desktop.right - desktop.left, desktopHeight = desktop.bottom - desktop.top;
  if (desktopWidth <= 0 || desktopHeight <= 0) return wanted;
  // At least one pixel each way, so a reversed rectangle cannot cause a division by zero below.
  int width = std::max(1, wanted.right - wanted.left), height = std::max(1, wanted.bottom - wanted.top);
  if (width > desktopWidth || height > desktopHeight) {
    // The smaller ratio makes both sides fit: 2560 by 1440 on a 1920 by 1040 desktop takes 0.722,
    // not 0.75, and becomes 1849 by 1040.
    const double scale = std::min(static_cast<double>(desktopWidth) / width, static_cast<double>(desktopHeight) / height);
    width = std::clamp(static_cast<int>(std::lround(width * scale)), 1, desktopWidth);
    height = std::clamp(static_cast<int>(std::lround(height * scale)), 1, desktopHeight);
  }
  // The size is at most the desktop's by now, so the upper bound is never below the lower one, as
  // clamp requires.
  const int left = std::clamp(wanted.left, desktop.left, desktop.right - width);
  const int top = std::clamp(wanted.top, desktop.top, desktop.bottom - height);
  return {left, top, left + width, top + height};
}

namespace {

// Callers must have checked mainWindow. The whole screen from 0, 0 stands in when the usable
// bounds cannot be read.
Platform::Rect UsableDesktop() {
  Platform::Rect desktop;
  if (Platform::GetUsableBounds(mainWindow->hwnd, desktop)) return desktop;
  int width = 0, height = 0;
  if (Platform::GetScreenSize(width, height)) desktop = {0, 0, width, height};
  return desktop;
}

void FillDesktop() {
  const Platform::Rect desktop = UsableDesktop();
  if (desktop.right > desktop.left && desktop.bottom > desktop.top) {
    Platform::SetWindowBounds(mainWindow->hwnd, desktop.left, desktop.top, desktop.right - desktop.left,
                              desktop.bottom - desktop.top);
  }
  Platform::ShowMaximized(mainWindow->hwnd);
}

}  // namespace

void ShowWindowed(int width, int height) {
  if (!mainWindow || !Platform::IsWindow(mainWindow->hwnd)) return;
  Platform::SetPopupStyle(mainWindow->hwnd, false);
  mainWindow->fullscreen = false;
  Platform::ShowRestored(mainWindow->hwnd);
  const Platform::Rect desktop = UsableDesktop();
  const int centreX = (desktop.left + desktop.right) / 2, centreY = (desktop.top + desktop.bottom) / 2;
  // Right is left plus the full width, so halving an odd size loses no pixel: 801 wide around 960
  // runs from 560 to 1361.
  const Platform::Rect wanted{centreX - width / 2, centreY - height / 2, centreX - width / 2 + width,
                              centreY - height / 2 + height};
  const Platform::Rect fitted = FitToDesktop(wanted, desktop);
  Platform::SetWindowBounds(mainWindow->hwnd, fitted.left, fitted.top, fitted.right - fitted.left,
                            fitted.bottom - fitted.top);
}

void ToggleFullscreen() {
  if (!mainWindow || !Platform::IsWindow(mainWindow->hwnd)) return;
  if (mainWindow->fullscreen) {
    ShowWindowed(options.windowWidth, options.windowHeight);
    return;
  }
  Platform::SetPopupStyle(mainWindow->hwnd, true);
  mainWindow->fullscreen = true;
  FillDesktop();
}

void ToggleFullscreenAndKeep() {
  if (!mainWindow || !Platform::IsWindow(mainWindow->hwnd)) return;
  ToggleFullscreen();
  // Read back after the switch, so the mode reached is what gets saved; ToggleFullscreen alone
  // saves nothing.
  options.fullscreen = mainWindow->fullscreen;
  SaveOptions();
}

Platform::Rect KeepAspectRatio(Platform::Rect rect, uintptr_t edge, float ratio) {
  if (!std::isfinite(ratio) || ratio <= 0.0f) return rect;
  float w = static_cast<float>(rect.right - rect.left);
  float h = static_cast<float>(rect.bottom - rect.top);
  switch (edge) {
    case Platform::WMSZ_LEFT:
    case Platform::WMSZ_RIGHT:
      // The dragged side sets the other dimension while the top left corner stays: 800 wide at
      // 0.5625 becomes 450 high.
      rect.bottom = rect.top + TruncateToInt(w * ratio);
      return rect;
    case Platform::WMSZ_TOP:
    case Platform::WMSZ_BOTTOM:
      rect.right = rect.left + TruncateToInt(h / ratio);
      return rect;
    case Platform::WMSZ_TOPLEFT:
    case Platform::WMSZ_TOPRIGHT:
    case Platform::WMSZ_BOTTOMLEFT:
    case Platform::WMSZ_BOTTOMRIGHT:
      break;
    default:
      return rect;
  }
  // A zero width makes h / w infinite (or NaN for an empty rectangle): both stay well defined.
  if (h / w > ratio) {
    w = h / ratio;
  } else {
    h = w * ratio;
  }
  // The edges at the dragged corner move and the opposite corner stays where it is.
  const bool top = edge == Platform::WMSZ_TOPLEFT || edge == Platform::WMSZ_TOPRIGHT;
  const bool left = edge == Platform::WMSZ_TOPLEFT || edge == Platform::WMSZ_BOTTOMLEFT;
  if (top) {
    rect.top = TruncateToInt(rect.bottom - h);
  } else {
    rect.bottom = TruncateToInt(rect.top + h);
  }
  if (left) {
    rect.left = TruncateToInt(rect.right - w);
  } else {
    rect.right = TruncateToInt(rect.left + w);
  }
  return rect;
}
