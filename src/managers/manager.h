#pragma once
#include <vector>

#include "objects/component.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"

// Base of the pooling components: each instantiation keeps inactive prefab copies and their
// T components, parallel pool by pool, for the whole process. The copies are children of the
// scene root and go with the scene; the pools only point at them.
template <class T>
class Manager : public Component {
 public:
  static inline std::vector<std::vector<GameObject*>> objectPools;
  static inline std::vector<std::vector<T*>> componentPools;

  // Reserved for the managers; none overrides it.
  virtual void ManagerHook() {}

  // N initialised, inactive copies of root under the scene root, appended as one pool (an empty
  // pool for no root or N = 0, so pool indexes keep matching their entries).
  static void CreatePool(int count, GameObject* root) {
    std::vector<GameObject*> pool;
    for (int i = 0; root != nullptr && i < count; ++i) {
      GameObject* copy = GameObject::Instantiate(root);
      if (currentScene != nullptr && currentScene->root != nullptr) currentScene->root->transform.AddChild(copy);
      copy->Init();
      copy->SetActive(false, true);
      pool.push_back(copy);
    }
    objectPools.push_back(pool);
  }

  // The T component of every copy, pool by pool.
  static void CollectComponents() {
    componentPools.clear();
    for (const std::vector<GameObject*>& pool : objectPools) {
      std::vector<T*> components;
      for (GameObject* copy : pool) components.push_back(copy->template GetComponent<T>());
      componentPools.push_back(components);
    }
  }

  static void ClearPools() {
    objectPools.clear();
    componentPools.clear();
  }
};
