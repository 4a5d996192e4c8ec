#pragma once

// An ImGui context without a window or GL: an 800 x 600 display, no .ini file and a built font
// atlas, so inspector code can run whole frames in a test. ImGui::DestroyContext ends it.
void CreateHeadlessImGuiContext();
