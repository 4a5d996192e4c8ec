/*
 * A component that carries one set of follow settings and hands it out as a copy, so callers
 * cannot change the stored one.
 */
#pragma once
#include "gamefiles/characters/camerafollow.h"
#include "objects/component.h"

// Places the camera at level start and supplies the six follow settings.
class CameraObject : public Component {
 public:
  static constexpr const char* TypeName = "class CameraObject";

  // With these defaults body and mask count as close below 0.43 and far above 0.63.
  CameraFollowSettings settings{0.53f, 0.63f, 0.8f, 0.3f, 0.3f, 0.225f};

  CameraObject() = default;
  ~CameraObject() override = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Fields(FieldVisitor& visitor) override;

  CameraFollowSettings Settings() const { return settings; }

 protected:
  CameraObject(const CameraObject&) = default;
};
