#pragma once
#include <string>
#include <vector>

#include "objects/component.h"
#include "system/mathutils.h"

class DivingEnemy;
class FieldVisitor;

// Brings a killed diving enemy back to where it stood when the level began, a while after its
// fade: for a body the level's way on needs (the Hollow's diver is the only weight that holds
// its plate down). While it waits the object stays active but shows and touches nothing.
class EnemyReturn : public Component {
 public:
  static constexpr const char* TypeName = "class EnemyReturn";

  float returnDelay_ = 3.0f;  // "Return Delay (sec)": from the end of the fade
  DivingEnemy* enemy_ = nullptr;
  vec2 post_{0.0f, 0.0f};
  bool waiting_ = false;
  float waitTimer_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void OnFree() override;
  void Update() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // The enemy's fade has ended: hidden at its post until it comes back.
  void StartWaiting();
  // Back at the post, alive and idle, with a puff where it appears.
  void ComeBack();

  // The body came back at a checkpoint: every waiting enemy returns at once (the screen is black
  // or cuts to the body), and every walking enemy goes back to its post, no longer chasing.
  static void AtBodyRespawn();

 private:
  bool PostIsClear() const;
};

// Every live EnemyReturn of the level, in order of OnInit.
extern std::vector<EnemyReturn*> EnemyReturnList;
