#pragma once
#include <vector>

// Keeps the live components of class T in registration order; T joins in OnInit, leaves in OnFree.
template <class T>
class ComponentUpdater {
 public:
  static inline std::vector<T*> liveComponents;
};
