#pragma once
#include <vector>

#include "objects/component.h"
#include "ui/componentupdater.h"

class Player;
class Renderer;

enum FadeTransitionState : int {
  FadeStartHold = 0,
  FadeStartFade = 1,
  FadeDeathFadeIn = 2,
  FadeDeathHold = 3,
  FadeDeathFadeOut = 4,
  FadeEndFadeIn = 5,
  FadeEndHold = 6,
  FadeIdle = 7,
  FadeFinalFadeIn = 8,
};

// The level's full-screen fade sprite: fades out at the start, in and out around the player's
// death, and at the end of a level fades in, holds and moves on to the next scene or the win
// screen.
class LevelFadeTransitor : public Component,
                           public ComponentUpdater<LevelFadeTransitor>,
                           public ComponentUpdater<Player> {
 public:
  static constexpr const char* TypeName = "class LevelFadeTransitor";

  float startAlpha_ = 0.0f;
  float alpha_ = 0.0f;
  float startSpeed_ = 0.0f;
  float endSpeed_ = 0.0f;
  bool showWinScreen_ = false;
  float resetInSpeed_ = 0.0f;
  float resetOutSpeed_ = 0.0f;
  float startHoldTime_ = 0.0f;
  float endHoldTime_ = 0.0f;
  float timer_ = 0.0f;
  float deathHoldTime_ = 0.0f;
  int state_ = FadeStartHold;
  Renderer* renderer_ = nullptr;

  std::string Serialize() override;
  // The editor shows the level under it: the sprite is not drawn there (not saved either way).
  void EditorInit() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // Every live transitor fades in and then ends the level.
  static void EndLevel(bool showWinScreen);
  // The dead player's fade: starts the death fade-in on every transitor not yet in it; true once
  // one is fully black, which then holds (the player then respawns).
  static bool CoverScreenForRespawn();

 private:
  void Hide();
  void StartPlayerRespawns();
};

// The live transitors, in registration order.
inline std::vector<LevelFadeTransitor*>& LevelFadeTransitorList = ComponentUpdater<LevelFadeTransitor>::liveComponents;
