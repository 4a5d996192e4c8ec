#pragma once
// Base of every collider component: a shape in world space recomputed each step from the owner's
// transform, the tags that put it into the collision pass, a trigger flag and an offset.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "system/mathutils.h"
#include "objects/component.h"
#include "objects/tag.h"
#include "physics/collisioninfo.h"

class Movable;
class AABBCollider;

// Type codes by which the pairwise tests are chosen; 4 and 5 belong to no class.
enum ColliderType : int32_t {
  ColliderTypeAABB = 0,
  ColliderTypePolygon = 1,
  ColliderTypeCircle = 2,
  ColliderTypeRect = 3,  // also the editor's picking rectangle
  ColliderTypeLine = 6,
  ColliderTypePoint = 7,
};

constexpr int ColliderLayerId = 40;
constexpr int EditorColliderLayerId = 41;
extern const vec4 ColliderDebugColour;

class Collider : public Component {
 public:
  static constexpr const char* TypeName = "class Collider";

  int32_t colliderType;
  Movable* movable = nullptr;  // the owner's Movable; its velocity feeds the swept tests
  std::vector<Tag> tags;       // tags this collider wants to meet
  int64_t tagCount = 0;
  bool isTrigger = false;
  vec2 offset{0.0f, 0.0f};  // used by boxes and circles only

  explicit Collider(int32_t type = -1) : colliderType(type) {}
  Collider(const Collider& other);
  Collider& operator=(const Collider& other);
  ~Collider() override;

  std::string Serialize() override;             // the base block with its type-name line
  bool Deserialize(std::istream& in) override;  // tags, trigger, offset without the type-name line
  void OnInit() override;
  void OnAttach() override;
  void DrawInspector() override;
  void Fields(FieldVisitor& visitor) override;

  // The pairwise test against another collider, chosen by the other's type code; a collider
  // without a shape meets nothing.
  virtual bool CheckCollision(Collider* other) { return false; }

  // Reads one line and, only when it is the base type-name line, the base values.
  bool ReadBaseBlock(std::istream& in);
  void RegisterCollisionTag(const Tag& tag);
  // Delivers a record whose self is this collider to both objects and their ancestors.
  void NotifyCollision(CollisionInfo& info);
  // Counts deliveries, so the pass can tell whether a test reached any handler.
  static uint64_t notificationCount;
  // Box against box over one step from both velocities; one notification on a hit.
  static bool SweptBoxTest(AABBCollider* self, AABBCollider* other);

  vec2 Velocity() const;  // (0, 0) without a Movable
  bool TriggerWith(const Collider* other) const { return isTrigger || other->isTrigger; }

 protected:
  // Outlines show in the editor for the selected object, and everywhere while showColliders is on.
  bool ShouldDrawOutline() const;
  // Caches the owner's RigidBody2D when no Movable is cached yet and refreshes the tag count.
  void CacheBodyAndTagCount();

  int layerId_ = ColliderLayerId;  // the render layer that draws this collider
};
