#pragma once
#include "system/mathutils.h"
#include "objects/component.h"

class Transform;
class Animator;
class PointCollider;

// The in-game cursor: the "Menu" sprite over menus and pages, the "Level" sprite while a level
// runs; publishes the point the UI pass hit-tests. With a pad it parks off screen.
class CustomCursor : public Component {
 public:
  static constexpr const char* TypeName = "class CustomCursor";

  Transform* menuCursorTrans_ = nullptr;
  Transform* levelCursorTrans_ = nullptr;
  Animator* menuCursorAnimator_ = nullptr;
  Animator* levelCursorAnimator_ = nullptr;
  PointCollider* pointCollider_ = nullptr;
  vec2 baseScale_{1.0f, 1.0f};
  bool followsMouse_ = true;
  bool cutscene_ = false;  // a cutscene is clicked through with the menu arrow, not aimed at

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Update() override;
};
