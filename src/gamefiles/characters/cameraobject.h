#pragma once
#include "gamefiles/characters/camerafollow.h"
#include "objects/component.h"

// Places the camera at level start and supplies the six follow settings.
class CameraObject : public Component {
 public:
  static constexpr const char* TypeName = "class CameraObject";

  float zoomBoundaryThreshold = 0.53f;
  float boundaryThreshold = 0.63f;
  float maxZoom = 0.8f;
  float originalMinZoom = 0.3f;
  float minZoom = 0.3f;
  float zoomRate = 0.225f;

  CameraObject() = default;
  ~CameraObject() override = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnInit() override;
  void Fields(FieldVisitor& visitor) override;

  CameraFollowSettings Settings() const;

 protected:
  CameraObject(const CameraObject&) = default;
};
