#pragma once
// Which colliders of a group can meet a given one this step: a grid over the world boxes the
// colliders keep, each box enlarged by the collider's own motion over one fixed step so that the
// swept tests still find fast bodies. Boxes and circles are placed by their bounds; every other
// shape (polygons, rectangles, lines, points, unknown kinds) is a candidate for everything,
// because its tests are not bounded by its box. The answer is in list order, as the all-pairs
// loop visits the list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/mathutils.h"

class Collider;
class GameObject;

struct BroadBox {
  vec2 min;
  vec2 max;
};

// The box that holds every place the collider's tests can reach this step; false when the
// shape is not bounded by one (the collider then meets everything).
bool SweptBroadBox(const Collider* collider, BroadBox& box);

class BroadPhaseIndex {
 public:
  // Indexes the objects list[0 .. count).
  void Build(const std::vector<GameObject*>& list, size_t count);
  // Adds list[indexed .. count), for objects that joined the list during the pass.
  void Extend(const std::vector<GameObject*>& list, size_t count);
  // A handler ran: any body's velocity may have changed, so the next query reads the boxes of
  // every entry with a body again.
  void MarkBodiesChanged() { bodiesChanged_ = true; }
  size_t Size() const { return entries_.size(); }

  // Entries from `first` on whose box meets the given one (every entry when unbounded),
  // ascending.
  void Query(bool bounded, const BroadBox& box, size_t first, std::vector<uint32_t>& out);

 private:
  struct Entry {
    BroadBox box;       // now
    BroadBox gridBox;   // where the grid filed it
    bool bounded = false;
    bool everywhere = false;  // listed in everywhere_
  };
  struct CellItem {
    int64_t key;
    uint32_t entry;
  };

  void File(uint32_t entry);
  size_t BucketOf(int64_t key) const;
  bool CellRange(const BroadBox& box, int64_t& x0, int64_t& y0, int64_t& x1, int64_t& y1) const;
  void Take(uint32_t entry, size_t first, std::vector<uint32_t>& out);
  void Add(uint32_t entry);
  void Refresh(uint32_t entry);

  const std::vector<GameObject*>* list_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<uint32_t> bodies_;  // entries whose collider has a body (a Movable)
  bool bodiesChanged_ = false;
  // Cell items grouped by a hash of their key: bucket b holds items[starts[b] .. starts[b + 1]).
  std::vector<CellItem> filed_;
  std::vector<CellItem> items_;
  std::vector<uint32_t> starts_;
  std::vector<uint32_t> everywhere_;  // unbounded, too large for the grid, or out of it
  std::vector<float> extents_;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
  float cellSize_ = 1.0f;
};
