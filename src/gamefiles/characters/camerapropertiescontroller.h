/*
 * Keeps a second set of follow settings beside the level's starting ones, to be switched in by a
 * collision during play.
 */
#pragma once
#include "gamefiles/characters/camerafollow.h"
#include "objects/component.h"

// Replaces the six follow settings whenever its object collides, whatever it meets.
class CameraPropertiesController : public Component {
 public:
  static constexpr const char* TypeName = "class CameraPropertiesController";

  // The defaults match CameraObject's except for the last: the zoom changes at 0.3 units per
  // second instead of 0.225.
  CameraFollowSettings settings{0.53f, 0.63f, 0.8f, 0.3f, 0.3f, 0.3f};

  CameraPropertiesController() = default;
  ~CameraPropertiesController() override = default;

  std::string Serialize() override;
  bool Deserialize(std::istream& stream) override;
  Component* Clone() override;
  void OnCollide(CollisionInfo& info) override;
  void Fields(FieldVisitor& visitor) override;

  CameraFollowSettings Settings() const { return settings; }

 protected:
  CameraPropertiesController(const CameraPropertiesController&) = default;
};
