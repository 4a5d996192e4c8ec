#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Animator;
class Boss;
class Mask;
class Player;

// Where the player comes back: the first touch records the respawn points, lights up and
// restores full health. Its OnInit also publishes the level's player, mask and boss.
class Checkpoint : public Component {
 public:
  static constexpr const char* TypeName = "class Checkpoint";

  // Respawn data read by the player's respawn and the boss reset; cleared when a level is freed.
  static inline Player* player = nullptr;
  static inline Mask* mask = nullptr;
  static inline Boss* boss = nullptr;
  static inline vec2 playerRespawnPos{0.0f, 0.0f};
  static inline vec2 maskRespawnPos{0.0f, 0.0f};
  static inline vec2 maskBesideBody{0.0f, 0.0f};  // the mask's place from the body at level start

  vec2 respawnOffset_{0.0f, 0.0f};  // "Respawn Offset"
  bool activated_ = false;          // "Start Activated"
  bool handled_ = false;
  int floatSpeed_ = 0;              // "Float speed", stored only
  float floatDistance_ = 0.0f;      // "Float distance", stored only
  Animator* animator_ = nullptr;
  bool fixedRespawnPos_ = false;    // "Fixed Respawn Pos"
  vec2 playerPos_{0.0f, 0.0f};      // "Player Pos"
  vec2 maskPos_{0.0f, 0.0f};        // "Mask Pos"

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  static void ClearStatics();
  // Body and mask to the respawn points, full health, the boss fight reset; false (nothing moved)
  // before a checkpoint has published the level's player.
  static bool MoveToRespawn();

 private:
  // The body wearing the mask touches with its "FacedCollider" (tag FacedPlayer): a checkpoint
  // whose collider meets only the bare body would ignore it.
  static constexpr const char* kWornBodyTag = "FacedPlayer";
  void MeetTheWornBodyToo();
};
