#pragma once
// A handful of level objects for the level-object tests: made by name, stepped like the level
// step runs them, contacts handed in directly, and every global the pieces use cleaned up.
#include <string>
#include <vector>

#include "gamefiles/characters/camerafollow.h"
#include "gamefiles/levelobjects/checkpoint.h"
#include "gamefiles/levelobjects/switch.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collisioninfo.h"
#include "system/programstate.h"

class LevelObjectWorld {
 public:
  explicit LevelObjectWorld(float dt = 0.125f) {
    fixedDeltaTime = dt;
    Switch::ReleaseTargetGroups();
    activeTriggeredArea = nullptr;
  }
  ~LevelObjectWorld() {
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) GameObject::Destroy(*it);
    Switch::ReleaseTargetGroups();
    Checkpoint::ClearStatics();
    activeTriggeredArea = nullptr;
  }

  GameObject* Make(const std::string& name, vec2 position = {0.0f, 0.0f}) {
    GameObject* object = new GameObject(name, position);
    roots.push_back(object);
    return object;
  }
  // A child is deleted with its parent.
  GameObject* MakeChild(GameObject* parent, const std::string& name) {
    GameObject* object = new GameObject(name, parent->transform.globalPosition);
    parent->transform.AddChild(object);
    return object;
  }
  AABBCollider* Box(GameObject* object) {
    if (auto* box = object->GetComponent<AABBCollider>()) return box;
    return object->AddComponent<AABBCollider>();
  }
  void InitAll() {
    for (GameObject* root : roots) root->Init();
  }
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      for (GameObject* root : roots) root->Update();
      for (GameObject* root : roots) root->LateUpdate();
    }
  }
  // A contact whose own side is `self`'s box, delivered to self's components only.
  static void Touch(GameObject* self, GameObject* other) {
    CollisionInfo info;
    info.self = self->GetComponent<Collider>();
    info.other = other->GetComponent<Collider>();
    for (Component* component : self->components) component->OnCollide(info);
  }
  static void TouchEdge(GameObject* self, GameObject* other, CollisionEdge selfEdge) {
    EdgeCollisionInfo info;
    info.self = self->GetComponent<Collider>();
    info.other = other->GetComponent<Collider>();
    info.selfEdge = selfEdge;
    for (Component* component : self->components) component->OnCollide(info);
  }

  std::vector<GameObject*> roots;
};
