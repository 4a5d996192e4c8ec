#pragma once
#include <istream>
#include <string>

#include "objects/component.h"

class AABBCollider;
class Character;
class Mask;

// Base of the camera areas (LimitedArea, LockedArea, TriggeredArea): an area object's box that
// the body or the mask enters, and what the camera does while it is inside.
class CameraController : public Component {
 public:
  static constexpr const char* TypeName = "class CameraController";

  bool playerTriggers = false;  // "Player Triggers": the body's box activates the area
  bool maskTriggers = false;    // "Mask Triggers": the mask's circle activates the area
  Mask* mask_ = nullptr;
  Character* target_ = nullptr;  // the body to follow, set before each Apply
  AABBCollider* areaCollider_ = nullptr;

  CameraController() = default;
  ~CameraController() override;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // When the area becomes the current one.
  virtual void ResetArea();
  // Every step the area is active.
  virtual void Apply();

  // The base block: the class line and the two trigger flags.
  std::string WriteBaseBlock();
  // Reads a line and, only when it is the base class line, the two flags.
  bool ReadBaseBlock(std::istream& stream);

 protected:
  CameraController(const CameraController&) = default;
  bool DrawTriggerFlags();
};
