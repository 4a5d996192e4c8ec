/*
 * Draws the tilemap's inspector page in immediate mode, rebuilding it on each call to
 * DrawInspector. The input fields write to the edit copies in TilemapManager, and the Update
 * button hands those to Resize in one step. Palette clicks and the passable box act at once, on
 * the selection and the live sprite table. Messages and the clear question are only requested
 * where they arise; DrawPopups, called near the end of the page, shows them and runs Clear on a
 * Yes.
 */
#include "components/environment/tilemapeditor.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "components/environment/tilemapmanager.h"
#include "graphics/texture.h"
#include "objects/inspectorwidgets.h"

namespace TilemapManager {
namespace {

// The page's two questions. The editor's own modal windows are not part of this module, so the
// page keeps a choice and a message popup of its own with the same texts.
const char* const kChoicePopup = "Choice##TilemapInspector";
const char* const kMessagePopup = "##TilemapInspectorMessage";
std::string pendingMessage;

void ShowMessage(const std::string& message) {
  pendingMessage = message;
  // ImGui matches a popup by its ID in the current window's ID stack, so this has to run at the
  // same stack level as the BeginPopupModal calls in DrawPopups.
  ImGui::OpenPopup(kMessagePopup);
}

// Has to run on every page draw, since an opened modal shows only while BeginPopupModal is called
// for it. EndPopup belongs inside the branch, as it may follow only a begin that returned true.
void DrawPopups() {
  if (ImGui::BeginPopupModal(kChoicePopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::Text("Are you sure you want to clear all the tiles?");
    if (ImGui::Button("Yes")) {
      Clear();
      ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("No")) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  if (ImGui::BeginPopupModal(kMessagePopup, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    // Passed through "%s" so that a percent sign in the message is not taken as a format.
    ImGui::Text("%s", pendingMessage.c_str());
    if (ImGui::Button("OK")) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
}

ImTextureID TextureId(const Texture* texture) {
  return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture->GetID()));
}

void DrawPalette() {
  // Both counts are divisors below and the column count is also a modulus, so a zero typed into
  // the field has to be raised before the layout is computed.
  if (editSpritesX < 1 || editSpritesY < 1) {
    editSpritesX = std::max(editSpritesX, 1);
    editSpritesY = std::max(editSpritesY, 1);
    ShowMessage("Number of sprites on axis cannot be less than or equal to zero!");
  }
  if (!spritesheet || spritesheet->GetHeight() <= 0) return;
  // The sheet is fitted to the window width less 25 pixels. A 345 pixel window with 8 x 4 sprites
  // on a 512 x 256 sheet gives cells 320 / 8 = 40 wide and 320 / 2 / 4 = 40 high.
  const float width = (ImGui::GetWindowWidth() - 25.0f) / editSpritesX;
  const float aspect = static_cast<float>(spritesheet->GetWidth()) / spritesheet->GetHeight();
  const float height = (ImGui::GetWindowWidth() - 25.0f) / aspect / editSpritesY;
  for (int i = 0; i < static_cast<int>(TileSprites.size()); ++i) {
    const TileSprite& sprite = TileSprites[i];
    ImVec4 tint(1, 1, 1, 1);
    // Hover is tested only after the image is drawn, so a newly hovered sprite turns green on the
    // next frame. The selection is tested second and its blue wins when both apply.
    if (i == hoveredSprite) tint = ImVec4(0, 1, 0, 1);
    if (i == selectedSprite) tint = ImVec4(0, 0, 1, 1);
    // Indices that are multiples of the column count start a new row; with 8 columns these are 0,
    // 8, 16. Zero spacing makes the cells join up like the sheet itself.
    if (i % editSpritesX != 0) ImGui::SameLine(0.0f, 0.0f);
    ImGui::Image(TextureId(spritesheet), ImVec2(width, height), ImVec2(sprite.uMin, sprite.vMin),
                 ImVec2(sprite.uMax, sprite.vMax), tint, ImVec4(0, 0, 0, 1));
    if (ImGui::IsItemHovered()) hoveredSprite = i;
    if (ImGui::IsItemClicked()) selectedSprite = i;
  }
}

void DrawSelectedSprite() {
  ImGui::Separator();
  ImGui::Text("Current tile:");
  // Resize can shrink the sprite table without touching the selection, so the index may lie past
  // the end here.
  if (selectedSprite < 0 || selectedSprite >= static_cast<int>(TileSprites.size())) return;
  TileSprite& sprite = TileSprites[selectedSprite];
  if (spritesheet) {
    ImGui::SameLine();
    ImGui::Image(TextureId(spritesheet), ImVec2(30, 30), ImVec2(sprite.uMin, sprite.vMin),
                 ImVec2(sprite.uMax, sprite.vMax));
  }
  InspectBool("Is passable", sprite.passable);
  // Cells with index 0 are the empty ones, and IsSolid looks up their flag like any other, so
  // clearing it would make the empty space collide.
  if (selectedSprite == 0 && !sprite.passable) {
    sprite.passable = true;
    ShowMessage("The first tile must be passable!");
  }
}

}  // namespace

void DrawInspector() {
  // TilemapRenderer::Render reads and clears this flag, so it has to be set again on each page
  // draw to keep the grid overlay visible.
  inspectorShown = true;
  SetInspectorIdSuffix("Tilemap");

  if (ImGui::Button("Clear all tiles")) ImGui::OpenPopup(kChoicePopup);

  InspectInt("Number of tiles X", editTilesX, 2);
  InspectInt("Number of tiles Y", editTilesY, 2);
  InspectFloat("Tile collider width", editColliderSize.x, 2);
  InspectFloat("Tile collider height", editColliderSize.y, 2);
  InspectFloat("Tile sprite width", editSpriteSize.x, 2);
  InspectFloat("Tile sprite height", editSpriteSize.y, 2);
  InspectInt("Number of sprites X", editSpritesX, 2);
  InspectInt("Number of sprites Y", editSpritesY, 2);
  InspectTexture("Spritesheet", editSpritesheet);
  InspectVec2("Offset", editOffset);
  ImGui::Text("Expansion direction");
  ImGui::Checkbox("Left##TilemapExpand", &expandLeft);
  ImGui::SameLine();
  ImGui::Checkbox("Down##TilemapExpand", &expandDown);

  if (ImGui::Button("Update")) {
    editTilesX = std::max(editTilesX, 0);
    editTilesY = std::max(editTilesY, 0);
    Resize();
  }

  ImGui::Separator();
  if (!TileSprites.empty()) DrawPalette();
  DrawSelectedSprite();
  DrawPopups();

  // Evaluated after all widgets so that this frame's clicks count. The active-item test also
  // blocks painting while a widget is held and the mouse has been dragged off the window.
  brushAllowed = !ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow) && !ImGui::IsAnyItemActive();
}

}  // namespace TilemapManager
