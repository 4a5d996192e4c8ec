#pragma once
// Which colliders of a group can meet a given one this step: a grid over the world boxes the
// colliders keep, each box enlarged by the collider's own motion over one fixed step so that the
// swept tests still find fast bodies. Boxes and circles are placed by their bounds; every other
// shape (polygons, rectangles, lines, points, unknown kinds) is a candidate for everything,
// because its tests are not bounded by its box. The answer is in list order, as the all-pairs
// loop visits the list.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "system/mathutils.h"

class Collider;
class GameObject;

struct BroadBox {
  vec2 min;
  vec2 max;
};

// The box that holds every place the collider's tests can reach this step; false when the
// shape is not bounded by one (the collider then meets everything).
bool SweptBroadBox(const Collider* collider, BroadBox& box);

class AABBCollider;
class CircleCollider;

// A collider with its bounded shape looked up once (the cast is the costly part).
struct BroadShape {
  const Collider* collider = nullptr;
  int type = -1;
  const std::type_info* kind = nullptr;
  const AABBCollider* aabb = nullptr;
  const CircleCollider* circle = nullptr;
};
BroadShape BroadShapeOf(const Collider* collider);
bool SweptBroadBox(const BroadShape& shape, BroadBox& box);

// One index per list, kept from step to step: colliders without a body whose box stays inside
// the cells they were filed in keep those cells, so static ground is not filed again every step.
// Whatever moved out of its cells, has a body or is new is filed afresh each step.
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
  // Times the kept grid of still colliders was filed anew (each Build that could not keep it).
  uint64_t StillGridBuilds() const { return stillBuilds_; }

  // Entries from `first` on whose box meets the given one (every entry when unbounded),
  // ascending.
  void Query(bool bounded, const BroadBox& box, size_t first, std::vector<uint32_t>& out);

 private:
  struct Entry {
    BroadBox box;       // now
    BroadBox gridBox;   // where the grid filed it
    bool bounded = false;
    bool body = false;
    bool everywhere = false;  // listed in everywhere_
    bool still = false;       // found through the kept grid this step
  };
  struct CellItem {
    int64_t key;
    uint32_t entry;
  };
  // Cell items grouped by a hash of their key: bucket b holds items[starts[b] .. starts[b + 1]).
  struct Grid {
    float cellSize = 1.0f;
    std::vector<CellItem> items;
    std::vector<uint32_t> starts;

    void Build(const std::vector<CellItem>& filed, std::vector<uint32_t>& cursors);
    size_t BucketOf(int64_t key) const;
    bool CellRange(const BroadBox& box, int64_t& x0, int64_t& y0, int64_t& x1, int64_t& y1) const;
    // Files the box's cells; false when it spans too many or lies out of the grid.
    bool File(const BroadBox& box, uint32_t entry, std::vector<CellItem>& filed) const;
  };
  // How an entry was filed when the kept grid was built.
  enum class Kept : uint8_t { No, InCells, Everywhere };

  void BuildStillGrid();
  void Take(uint32_t entry, size_t first, std::vector<uint32_t>& out);
  void Add(uint32_t entry);
  void Refresh(uint32_t entry);
  // Takes the entries of the grid's cells under the box that meet it (kept ones only if still).
  void TakeFromCells(const Grid& grid, const int64_t range[4], const BroadBox& box, size_t first,
                     bool keptGrid, std::vector<uint32_t>& out);

  const std::vector<GameObject*>* list_ = nullptr;
  std::vector<Entry> entries_;
  std::vector<uint32_t> bodies_;  // entries whose collider has a body (a Movable)
  std::vector<BroadShape> shapes_;  // by list position, kept across builds
  bool bodiesChanged_ = false;
  Grid grid_;                         // this step's moving or moved entries
  std::vector<CellItem> filed_;
  std::vector<uint32_t> everywhere_;  // unbounded, too large for the grid, or out of it
  // The kept grid of colliders without a body, and the box each was filed by.
  Grid stillGrid_;
  std::vector<Kept> kept_;
  std::vector<BroadBox> keptBoxes_;
  std::vector<uint32_t> keptEverywhere_;  // kept entries too large for the kept grid's cells
  uint64_t stillBuilds_ = 0;
  std::vector<float> extents_;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
};
