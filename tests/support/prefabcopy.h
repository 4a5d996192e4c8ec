#pragma once
// Prefabs built in memory for the pool tests: the source object's tree becomes an unregistered
// template, as a prefab file would give.
#include <string>

#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"

inline Prefab* MakePrefabFrom(GameObject* source, const std::string& path) {
  Prefab* prefab = new Prefab(path, new GameObject(*source, true, false), 1);
  GameObject::DeleteTree(source);
  return prefab;
}

// A scene root for pool copies; the scene deletes them.
class PoolScene {
 public:
  PoolScene() { currentScene = new Scene("Resource Files\\Scenes\\Pools.scn", new GameObject("Pools")); }
  ~PoolScene() {
    delete currentScene;
    currentScene = nullptr;
  }
  GameObject* Root() const { return currentScene->root; }
};
