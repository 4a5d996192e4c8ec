#pragma once
#include <string>

// Errors a player can act on: shown in SDL's message box as well as on stderr. Tests replace
// the box with a handler; TAMSEL_MESSAGE_BOX=stderr (inherited by child programs) prints only.
namespace Platform {

using MessageBoxHandler = void (*)(const std::string& title, const std::string& text);

void ShowErrorMessage(const std::string& title, const std::string& text);
// Null puts SDL's box back.
void SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace Platform
