#pragma once
#include <cstdint>

#include "platform/window.h"

// The main window's messages: a close asks about unsaved editor work first, a resize reaches the
// editor's windows, dropped files go to the editor's browser, the mouse wheel is kept for input.
// Installed as the window classes' procedure (windowProcedure) before Window::Load.
intptr_t WindowProc(Platform::WindowHandle hwnd, uint32_t message, uintptr_t wParam,
                    intptr_t lParam);
