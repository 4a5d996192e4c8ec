/*
 * Gives ImGui the display size, time step and font atlas that a frame needs without a backend.
 */
#include "support/headlessimgui.h"

#include <imgui.h>

void CreateHeadlessImGuiContext(float width, float height) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(width, height);
  io.DeltaTime = 1.0f / 60.0f;
  io.IniFilename = nullptr;
  unsigned char* pixels = nullptr;
  int atlasWidth = 0, atlasHeight = 0;
  // Called to build the atlas; the pixels are not used.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
}
