#include "editor/soundidentifierswindow.h"

#include <imgui.h>

#include <algorithm>

#include "objects/inspectorwidgets.h"

namespace {

struct Panel {
  const char* typeName;
  SoundIdentifierList* list;
};

// The panels in their fixed order; NextLevelArea shows twice, both panels editing its one list.
const Panel kPanels[] = {
    {"class Player", &playerSoundIdentifiers},
    {"class BasicEnemy", &basicEnemySoundIdentifiers},
    {"class Mask", &maskSoundIdentifiers},
    {"class BackgroundSoundPlayer", &backgroundSoundPlayerSoundIdentifiers},
    {"class NextLevelArea", &nextLevelAreaSoundIdentifiers},
    {"class MaskShield", &maskShieldSoundIdentifiers},
    {"class ShootSwitch", &shootSwitchSoundIdentifiers},
    {"class LogDoor", &logDoorSoundIdentifiers},
    {"class NextLevelArea", &nextLevelAreaSoundIdentifiers},
    {"class WeightSwitch", &weightSwitchSoundIdentifiers},
    {"class FriendAI", &friendAISoundIdentifiers},
    {"class Boss", &bossSoundIdentifiers},
    {"class BossRock", &bossRockSoundIdentifiers},
    {"class BossFallingRock", &bossFallingRockSoundIdentifiers},
    {"class BossCore", &bossCoreSoundIdentifiers},
    {"class FlowerTurretBullet", &flowerTurretBulletSoundIdentifiers},
    {"class VineDoor", &vineDoorSoundIdentifiers},
    {"class VfxPlayer", &vfxPlayerSoundIdentifiers},
    {"class Button", &buttonSoundIdentifiers},
};

}  // namespace

void ResizeSoundIdentifiers(SoundIdentifierList& list, int count) {
  list.resize(static_cast<size_t>(std::max(count, 1)), "No id");
}

void DrawSoundIdentifierPanel(const char* typeName, SoundIdentifierList& list) {
  ImGui::TextUnformatted(typeName);
  SetInspectorIdSuffix(typeName);
  int count = static_cast<int>(list.size());
  DrawIntField("Number of identifiers", count, 2);
  const size_t shown = list.size();
  for (size_t j = 0; j < shown; ++j) InspectString(("Identifier " + std::to_string(j + 1)).c_str(), list[j]);
  ImGui::Separator();
  inspectorIdSuffix.clear();
  ResizeSoundIdentifiers(list, count);
}

SoundIdentifiersWindow::SoundIdentifiersWindow() : EditorPopupWindow("Sound identifiers editor", true, 0) {}

SoundIdentifiersWindow::~SoundIdentifiersWindow() { SaveSoundIdentifiers(); }

void SoundIdentifiersWindow::Draw() {
  for (const Panel& panel : kPanels) DrawSoundIdentifierPanel(panel.typeName, *panel.list);
}
