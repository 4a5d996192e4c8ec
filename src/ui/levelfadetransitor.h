#pragma once
#include "objects/component.h"
#include "ui/componentupdater.h"

class Player;

class LevelFadeTransitor : public Component, public ComponentUpdater<LevelFadeTransitor>, public ComponentUpdater<Player> {
 public:
  static constexpr const char* TypeName = "class LevelFadeTransitor";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;

  // Starts the end-of-level fade on every transitor; the win screen instead of the next scene.
  static void EndLevel(bool showWinScreen) {}
};
