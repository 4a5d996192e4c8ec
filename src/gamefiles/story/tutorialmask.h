#pragma once
#include "objects/component.h"

// The mask sprite on a tutorial character: follows the character's animation frames, posed for
// the character's form.
class TutorialMask : public Component {
 public:
  static constexpr const char* TypeName = "class TutorialMask";

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
};
