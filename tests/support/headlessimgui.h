#pragma once

// An ImGui context without a window or GL: a display of the given size, no .ini file and a built
// font atlas, so inspector and editor code can run whole frames in a test or a fuzz target.
// ImGui::DestroyContext ends it.
void CreateHeadlessImGuiContext(float width = 800.0f, float height = 600.0f);
