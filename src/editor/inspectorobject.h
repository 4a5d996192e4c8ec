#pragma once
#include <string>

// A type-erased inspector target: the inspector shows one at a time and owns it.
// The tilemap has no object of its own: its model points at this marker.
struct TilemapManagerTarget {};

namespace InspectorObject {

class Concept {
 public:
  virtual void Draw() = 0;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
  // What it shows: two targets on the same object are one selection.
  virtual const void* Subject() const = 0;
  virtual ~Concept() = default;
};

// Points at a T it does not own. Models exist for GameObject, Prefab, Texture, Material and
// TilemapManager (the tilemap's model holds no object).
template <class T>
class Model : public Concept {
 public:
  explicit Model(T* object) : object_(object) {}
  void Draw() override;
  void OnSelect() override;
  void OnDeselect() override;
  const void* Subject() const override { return object_; }
  T* object_;
};

}  // namespace InspectorObject

extern InspectorObject::Concept* InspectorTarget;
extern std::string InspectorTitle;
// Set when the target shows something else than before: the inspector then starts at its top.
extern bool InspectorScrollToTop;

// Takes ownership of the target (or none); the old one is deselected and destroyed.
void SetInspectorTarget(InspectorObject::Concept* target);
