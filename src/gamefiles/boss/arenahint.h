#pragma once
#include <cstdint>

class GameObject;
class Text;

// The arena's one lesson, in the panel named "Arena Hint": while the boss guards, how to take it
// with the mask; while the player steers it, what to do with the arm. It shows in each guard and
// steer until the player has first struck the boss with its own arm, and never again.
class ArenaHint {
 public:
  static constexpr const char* kPanelName = "Arena Hint";
  static constexpr const char* kGuardText =
      "It guards: fly the mask into the ring over it and hold right mouse";
  static constexpr const char* kSteerText =
      "You steer it: move the pointer to swing its arm into its own body";

  enum Stage : int32_t { Guard, Steer, Learnt };

  // Finds the panel and its Text child; without them the hint stays silent.
  void Find();
  void GuardStarted();
  void GuardEnded();
  void SteerStarted();
  void SteerEnded(bool armHit);

  Stage stage() const { return stage_; }
  bool Showing() const;

 private:
  void Show(const char* text);
  void Hide();

  GameObject* panel_ = nullptr;
  Text* text_ = nullptr;
  Stage stage_ = Guard;
};
