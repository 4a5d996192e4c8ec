/*
 * Holds what the collider shapes share: the link to the owner's body, the tags, the trigger flag,
 * the offset and the layer entry. Attaching registers the collider with its owner and layer, and
 * destruction undoes that. Notifications go to the components of both objects and of their
 * ancestors. The shared fields are saved as a separate block that derived colliders append to
 * their own.
 */
#include "physics/collider.h"

#include "objects/fieldvisitor.h"
#include "system/debugconsole.h"
#include "objects/gameobject.h"
#include "objects/inspectorwidgets.h"
#include "objects/serialization.h"
#include "objects/traversal.h"
#include "physics/movable.h"
#include "physics/physicsservices.h"
#include "physics/rigidbody2d.h"
#include "system/programstate.h"

const vec4 ColliderDebugColour{0.0f, 0.0f, 0.0f, 1.0f};

Collider::Collider(const Collider& other) : Component(other) { *this = other; }

// Component's members are not assigned here, so the target keeps its owner. The copied movable is
// still the source's body until OnAttach looks it up again.
Collider& Collider::operator=(const Collider& other) {
  colliderType = other.colliderType;
  movable = other.movable;
  tags = other.tags;
  tagCount = other.tagCount;
  isTrigger = other.isTrigger;
  offset = other.offset;
  layerId_ = other.layerId_;
  return *this;
}

Collider::~Collider() {
  if (owner == nullptr) return;
  PhysicsServices::RemoveFromLayer(owner, layerId_);
  // Another collider of the object may be the cached one; that one stays.
  if (owner->collider == this) owner->collider = nullptr;
}

void Collider::CacheBodyAndTagCount() {
  // A body that is already cached is kept; the lookup only fills a gap.
  if (movable == nullptr && owner != nullptr) movable = owner->GetComponent<RigidBody2D>();
  tagCount = static_cast<int64_t>(tags.size());
}

void Collider::OnInit() {
  // A copied object attaches its collider before its body; pick the body up here.
  CacheBodyAndTagCount();
  for (const Tag& tag : tags) RegisterCollisionTag(tag);
}

void Collider::OnAttach() {
  owner->collider = this;
  movable = owner->GetComponent<Movable>();
  // Objects with a uID from kTemplateUID upwards stay out of the layer.
  if (owner->uID < kTemplateUID) PhysicsServices::AddToLayer(owner, ColliderLayerId);
}

vec2 Collider::Velocity() const {
  if (movable == nullptr) return vec2{0.0f, 0.0f};
  return movable->GetVelocity();
}

bool Collider::ShouldDrawOutline() const {
  if (showColliders) return true;
  return currentState == ProgramStateId::Editor && owner != nullptr && owner->isSelected;
}

namespace {

void DeliverUpTheTree(GameObject* object, CollisionInfo& info) {
  for (GameObject* current = object; current != nullptr;) {
    ComponentList& components = current->components;
    const size_t count = components.size();
    // A handler may change the list: components it adds are not told of this collision, and the
    // check against the live size stops the loop if the list shrinks.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
      if (components[i] != nullptr) components[i]->OnCollide(info);
    }
    Transform* parent = current->transform.parent;
    current = parent != nullptr ? parent->owner : nullptr;
  }
}

}  // namespace

uint64_t Collider::notificationCount = 0;

void Collider::NotifyCollision(CollisionInfo& info) {
  ++notificationCount;
  // Read before any handler or Flip can change info, so the second delivery goes to the collider
  // of the original collision.
  Collider* other = info.other;
  DeliverUpTheTree(owner, info);
  info.Flip();
  if (other != nullptr) DeliverUpTheTree(other->owner, info);
}

// Collider's own list, also the base block of every collider.
std::string Collider::Serialize() {
  // The qualified call bypasses the override; a virtual call would write the derived shape's
  // fields into the base block.
  return std::string(TypeName) + "\n" + WriteFieldList([this](FieldVisitor& v) { Collider::Fields(v); });
}

bool Collider::Deserialize(std::istream& in) {
  bool ok = ReadFieldList(in, [this](FieldVisitor& v) { Collider::Fields(v); });
  tagCount = static_cast<int64_t>(tags.size());
  return ok;
}

void Collider::Fields(FieldVisitor& v) {
  v.Field("tags", tags);
  v.Field("IsTrigger", isTrigger);
  v.Field("Offset", offset);
}

bool Collider::ReadBaseBlock(std::istream& in) {
  std::string line;
  ReadValueLine(in, line);
  if (line.size() > 255) line.resize(255);
  if (line != TypeName) return true;  // an older block without the base values
  return Collider::Deserialize(in);
}

void Collider::DrawInspector() {
  const FieldList fields = [this](FieldVisitor& v) { Collider::Fields(v); };
  if (InspectFieldList(fields, {"IsTrigger", "Offset"})) {
    tagCount = static_cast<int64_t>(tags.size());
    // This call is virtual, so each shape renews what it derives from the offset, such as a box's
    // local corners.
    OnInspectorChanged();
  }
}
