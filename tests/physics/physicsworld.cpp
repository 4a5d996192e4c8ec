/*
 * Builds small worlds in memory for the physics tests and runs them. A world owns its root
 * objects, while the collision groups, the force manager and the recorder log are global, so they
 * are emptied when a world is made and again when it goes. Tests create objects, parent them if
 * needed, then call InitAll, and only after that step the world or run a collision pass.
 */
#include "physicsworld.h"

#include <algorithm>
#include <sstream>

#include "objects/serialization.h"
#include "physics/worldstep.h"

std::vector<CollisionRecorder::Entry> CollisionRecorder::log;

namespace {
// Never reset, so objects of successive worlds in one run don't share an ID.
uint64_t nextTestUID = 1000;
}

PhysicsWorld::PhysicsWorld() {
  CollisionRecorder::log.clear();
  ClearCollisionTagPairs();
  // Cleared separately because ClearCollisionTagPairs keeps the same-tag groups.
  SameTagCollisionTags.clear();
  SameTagCollisionGroups.clear();
  ForceManager::Clear();
}

PhysicsWorld::~PhysicsWorld() {
  // Newest first. A parented child has left this list, so it is deleted once, with its parent's
  // tree.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) GameObject::DeleteTree(*it);
  ClearCollisionTagPairs();
  SameTagCollisionTags.clear();
  SameTagCollisionGroups.clear();
  ForceManager::Clear();
  CollisionRecorder::log.clear();
}

GameObject* PhysicsWorld::MakeObject(const std::string& name, const std::string& tag,
                                     vec2 position) {
  GameObject* object = new GameObject(name, tag, nextTestUID++, true, true, 0);
  object->transform.SetPosition(position);
  // Bounds computed right after this, as in MakeBox, need the new position in the world matrix.
  object->transform.UpdateWorldMatrix();
  roots.push_back(object);
  return object;
}

void PhysicsWorld::Parent(GameObject* parent, GameObject* child) {
  // The child must still be a root of this world: if find returned end(), the erase would be
  // undefined.
  roots.erase(std::find(roots.begin(), roots.end(), child));
  parent->transform.AddChild(child);
}

namespace {

std::vector<Tag> TagsOf(const std::vector<std::string>& names) {
  std::vector<Tag> tags;
  for (const std::string& name : names) tags.emplace_back(name);
  return tags;
}

}  // namespace

GameObject* PhysicsWorld::MakeBox(const std::string& name, const std::string& tag, vec2 position,
                                  vec2 size, std::vector<std::string> meets) {
  GameObject* object = MakeObject(name, tag, position);
  AABBCollider* box = object->AddComponent<AABBCollider>();
  box->size = size;
  box->tags = TagsOf(meets);
  // The size was set directly, so the local corners have to be rebuilt before the world bounds
  // that derive from them.
  box->UpdateLocalCorners();
  box->UpdateBounds();
  return object;
}

GameObject* PhysicsWorld::MakeCircle(const std::string& name, const std::string& tag,
                                     vec2 position, float diameter, std::vector<std::string> meets) {
  GameObject* object = MakeObject(name, tag, position);
  CircleCollider* circle = object->AddComponent<CircleCollider>();
  circle->size = diameter;
  circle->tags = TagsOf(meets);
  // Brings the values derived from the new diameter up to date before the bounds use them.
  circle->OnInspectorChanged();
  circle->UpdateBounds();
  return object;
}

RigidBody2D* PhysicsWorld::AddBody(GameObject* object, bool gravity, float mass, float friction,
                                   float elasticity, vec2 maxSpeed) {
  RigidBody2D* body = object->AddComponent<RigidBody2D>();
  // The body is filled through its own text reader, so the order of these fields must match the
  // order Deserialize reads them in.
  std::istringstream text(WriteFields(gravity, mass, friction, 0.0f, elasticity, maxSpeed,
                                      vec2{0.0f, 0.0f}));
  body->Deserialize(text);
  return body;
}

CollisionRecorder* PhysicsWorld::AddRecorder(GameObject* object) {
  auto* recorder = new CollisionRecorder();
  recorder->Attach(object, CollisionRecorder::TypeName);
  // Appended after existing components, so a collider made earlier stays first in the list.
  object->components.push_back(recorder);
  return recorder;
}

void PhysicsWorld::InitAll() {
  // Runs in creation order, which decides whose tag comes first in a registered pair.
  for (GameObject* root : roots) root->Init();
}

void PhysicsWorld::Step() { StepWorld(roots); }
