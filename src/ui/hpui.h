#pragma once
#include "objects/component.h"
#include "ui/hudsources.h"

class Mask;
class Player;

// One cover of the health bar: the mask side (1) grows from the left end with the mask's share of
// the damage, the player side (0) from the right end with the body's.
class HpUI : public Component {
 public:
  static constexpr const char* TypeName = "class HpUI";

  Player* player_ = nullptr;
  Mask* mask_ = nullptr;
  int side_ = 0;
  float margin_ = 0.0f;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;

  void Setup(int side);

 private:
  void FindCharacters(unsigned maskLine, unsigned playerLine);
};

// Local width and x of a cover for a damage share of the pool maxHp (0 width for no pool). The
// bar empties from its right end: a cover starts `damageBefore` in from it (the body's cover at
// the end, the mask's next to it) and neither reaches past the bar's left end.
void HpCoverShape(float damageBefore, float damage, float maxHp, float margin, float& width, float& x);
