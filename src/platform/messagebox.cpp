#include "platform/messagebox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Platform {
namespace {
MessageBoxHandler handler = nullptr;

bool BoxesSwitchedOff() {
  const char* mode = std::getenv("TAMSEL_MESSAGE_BOX");
  return mode && std::strcmp(mode, "stderr") == 0;
}
}  // namespace

void SetMessageBoxHandler(MessageBoxHandler newHandler) { handler = newHandler; }

void ShowErrorMessage(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  std::fflush(stderr);
  if (handler) {
    handler(title, text);
    return;
  }
  if (BoxesSwitchedOff()) return;
  // No window as parent: the main window may not exist yet, or be the reason for the message.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "(the message box could not be shown: %s)\n", SDL_GetError());
  }
}

}  // namespace Platform
