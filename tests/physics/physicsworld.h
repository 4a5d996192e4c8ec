#pragma once
// A few objects stepped the way the level step runs them: Update pass, force step, collision
// pass, LateUpdate pass. Cleans every global list the physics uses when it goes.
#include <string>
#include <vector>

#include "objects/gameobject.h"
#include "objects/objectregistry.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collisioninfo.h"
#include "physics/collisionpass.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"

// Keeps a copy of every record it is handed, with the object it sits on.
class CollisionRecorder : public Component {
 public:
  static constexpr const char* TypeName = "class CollisionRecorder";
  struct Entry {
    std::string receiver;
    Collider* self;
    Collider* other;
    bool isEdge;
    EdgeCollisionInfo record;
    vec2 bodyVelocity;  // the receiving object's body velocity when the record arrived
  };
  static std::vector<Entry> log;

  Component* Clone() override { return new CollisionRecorder(*this); }
  void OnCollide(CollisionInfo& info) override {
    Entry entry{owner->name, info.self, info.other, false, {}, {}};
    static_cast<CollisionInfo&>(entry.record) = info;
    if (auto* edges = dynamic_cast<EdgeCollisionInfo*>(&info)) {
      entry.isEdge = true;
      entry.record.selfEdge = edges->selfEdge;
      entry.record.otherEdge = edges->otherEdge;
    }
    if (auto* body = owner->GetComponent<RigidBody2D>()) entry.bodyVelocity = body->velocity;
    log.push_back(entry);
  }
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  GameObject* MakeObject(const std::string& name, const std::string& tag, vec2 position);
  // Makes `child` a child of `parent`; only roots are stepped and deleted.
  void Parent(GameObject* parent, GameObject* child);
  // A box with an optional body; `meets` lists the tags its collider registers.
  GameObject* MakeBox(const std::string& name, const std::string& tag, vec2 position, vec2 size,
                      std::vector<std::string> meets = {});
  GameObject* MakeCircle(const std::string& name, const std::string& tag, vec2 position,
                         float diameter, std::vector<std::string> meets = {});
  // Adds a body read from its text block (so the reader's rules apply).
  RigidBody2D* AddBody(GameObject* object, bool gravity, float mass, float friction,
                       float elasticity, vec2 maxSpeed);
  CollisionRecorder* AddRecorder(GameObject* object);

  void InitAll();  // the level's OnInit pass
  void Step();

  std::vector<GameObject*> roots;
};
