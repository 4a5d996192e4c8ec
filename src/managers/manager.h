#pragma once
#include <vector>

#include "objects/component.h"

class GameObject;

// Base of the pooling components: each instantiation keeps inactive prefab copies and their
// T components, parallel pool by pool, for the whole process.
template <class T>
class Manager : public Component {
 public:
  static inline std::vector<std::vector<GameObject*>> objectPools;
  static inline std::vector<std::vector<T*>> componentPools;
};
