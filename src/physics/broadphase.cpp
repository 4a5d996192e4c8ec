/*
 * Narrows the collision pass to the colliders whose swept boxes can meet a given one. Build turns
 * each listed object into an entry at the same position, then files it in the kept grid, in this
 * step's grid or in a plain list of entries that cells cannot serve. Query gathers from all of
 * these, uses stamps to take each entry once, and sorts the result into list order. Build must
 * come first; Extend adds later objects, and MarkBodiesChanged makes the next Query reread the
 * boxes of bodies.
 */
#include "physics/broadphase.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collider.h"
#include "system/programstate.h"

namespace {

constexpr int64_t kMaxCellsPerBox = 64;   // a larger box is checked against every query
constexpr int64_t kMaxCellsPerQuery = 4096;
// Below this limit a cell coordinate fits in 32 bits, so CellKey gives each cell its own key, and
// the products of cell counts still fit in 64 bits.
constexpr double kMaxCellCoordinate = 1.0e9;

// The object's first collider, as the pass finds it (enabled or not).
const Collider* FirstColliderOf(const GameObject* object) {
  if (object == nullptr) return nullptr;
  for (Component* component : object->components) {
    if (component == nullptr) continue;
    // Matching the cached pointer saves the cast, but an earlier collider in the list still wins
    // because the walk stops at the first one.
    if (component == object->collider) return object->collider;
    if (const Collider* collider = dynamic_cast<const Collider*>(component)) return collider;
  }
  return nullptr;
}

bool Finite(const BroadBox& box) {
  return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
         std::isfinite(box.max.y);
}

bool Meets(const BroadBox& a, const BroadBox& b) {
  // Boxes that only touch do meet. The negated form also means that a comparison with NaN never
  // rules a pair out.
  return !(a.min.x > b.max.x || b.min.x > a.max.x || a.min.y > b.max.y || b.min.y > a.max.y);
}

bool Holds(const BroadBox& outer, const BroadBox& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

}  // namespace

bool SweptBroadBox(const Collider* collider, BroadBox& box) {
  if (collider == nullptr) return false;
  BroadShape shape = BroadShapeOf(collider);
  return SweptBroadBox(shape, box);
}

BroadShape BroadShapeOf(const Collider* collider) {
  BroadShape shape;
  shape.collider = collider;
  if (collider == nullptr) return shape;
  shape.type = collider->colliderType;
  shape.kind = &typeid(*collider);
  // Any other shape leaves both pointers null, which SweptBroadBox reports as unbounded.
  if (shape.type == ColliderTypeAABB)
    shape.aabb = dynamic_cast<const AABBCollider*>(collider);
  else if (shape.type == ColliderTypeCircle)
    shape.circle = dynamic_cast<const CircleCollider*>(collider);
  return shape;
}

bool SweptBroadBox(const BroadShape& shape, BroadBox& box) {
  const Collider* collider = shape.collider;
  if (collider == nullptr) return false;
  if (shape.aabb != nullptr) {
    const AABBCollider* aabb = shape.aabb;
    // A negative size can leave worldMin above worldMax, so the corners are put in order again.
    box = BroadBox{vec2{std::min(aabb->worldMin.x, aabb->worldMax.x), std::min(aabb->worldMin.y, aabb->worldMax.y)},
                   vec2{std::max(aabb->worldMin.x, aabb->worldMax.x), std::max(aabb->worldMin.y, aabb->worldMax.y)}};
  } else if (shape.circle != nullptr) {
    const CircleCollider* circle = shape.circle;
    const float r = std::fabs(circle->radius);
    box = BroadBox{vec2{circle->centre.x - r, circle->centre.y - r},
                   vec2{circle->centre.x + r, circle->centre.y + r}};
  } else {
    return false;
  }
  if (collider->movable != nullptr) {
    const vec2 velocity = collider->Velocity();
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return false;
    const vec2 step{velocity.x * fixedDeltaTime, velocity.y * fixedDeltaTime};
    // The box grows only towards the motion and still covers the start. With a step of 0.02 and a
    // velocity of 100 along x, a box from 0 to 1 becomes 0 to 3.
    box.min = vec2{std::min(box.min.x, box.min.x + step.x), std::min(box.min.y, box.min.y + step.y)};
    box.max = vec2{std::max(box.max.x, box.max.x + step.x), std::max(box.max.y, box.max.y + step.y)};
  }
  // Infinite or NaN bounds have no cells, so such a collider becomes a candidate for everything.
  if (!Finite(box)) return false;
  // Rounding in the tests' own arithmetic must never fall outside.
  const float reach = std::max({std::fabs(box.min.x), std::fabs(box.min.y), std::fabs(box.max.x),
                                std::fabs(box.max.y), box.max.x - box.min.x, box.max.y - box.min.y});
  // The margin grows with the coordinates, as float rounding does: a reach of 1000 gives 0.001 +
  // 0.01 = 0.011.
  const float margin = 1.0e-3f + reach * 1.0e-5f;
  box.min = vec2{box.min.x - margin, box.min.y - margin};
  box.max = vec2{box.max.x + margin, box.max.y + margin};
  return true;
}

namespace {

// Cells the size of the median box: most boxes land in one to four cells, and a few huge ones
// (a level-wide floor) do not coarsen the grid for everything else.
float MedianCellSize(std::vector<float>& extents) {
  float median = 1.0f;
  if (!extents.empty()) {
    auto middle = extents.begin() + long(extents.size() / 2);
    // Only the middle element has to reach its sorted place, which avoids a full sort but reorders
    // the caller's vector. Extents 300, 1 and 2 give 2.
    std::nth_element(extents.begin(), middle, extents.end());
    median = *middle;
  }
  // CellRange divides by this value, so a tiny or non-finite median is replaced by 1.
  return std::isfinite(median) && median > 1.0e-3f ? median : 1.0f;
}

float Extent(const BroadBox& box) { return std::max(box.max.x - box.min.x, box.max.y - box.min.y); }

// y fills the high half and x the low half. The mask removes the sign bits of a negative x, which
// would otherwise flip the bits of y.
int64_t CellKey(int64_t x, int64_t y) { return (y << 32) ^ (x & 0xFFFFFFFF); }

}  // namespace

void BroadPhaseIndex::Grid::Build(const std::vector<CellItem>& filed,
                                  std::vector<uint32_t>& cursors) {
  // A counting sort into hash buckets: linear, and each bucket keeps the entries in list order.
  size_t buckets = 16;
  while (buckets < filed.size() * 2) buckets *= 2;
  // This has to be sized before the first BucketOf call, which takes its mask from the size of
  // starts.
  starts.assign(buckets + 1, 0);
  for (const CellItem& item : filed) ++starts[BucketOf(item.key) + 1];
  // Counts were stored one slot up, so the running sum turns them into start positions: bucket
  // counts 2, 0, 3 become 0, 2, 2, 5.
  for (size_t b = 0; b < buckets; ++b) starts[b + 1] += starts[b];
  items.resize(filed.size());
  // The cursors advance as items land, while starts stays intact for lookups.
  cursors.assign(starts.begin(), starts.end() - 1);
  for (const CellItem& item : filed) items[cursors[BucketOf(item.key)]++] = item;
}

size_t BroadPhaseIndex::Grid::BucketOf(int64_t key) const {
  uint64_t h = uint64_t(key) * 0x9E3779B97F4A7C15ull;
  // starts has one slot more than there are buckets, so its size minus 2 is the mask: 16 buckets
  // give 15. This relies on the bucket count being a power of two.
  return size_t(h >> 32) & (starts.size() - 2);
}

bool BroadPhaseIndex::Grid::CellRange(const BroadBox& box, int64_t& x0, int64_t& y0, int64_t& x1,
                                      int64_t& y1) const {
  // Floor keeps cells equally wide on both sides of zero: with cells of size 2, -1 lies in cell
  // -1, where truncation would put it in cell 0.
  const double lowX = std::floor(double(box.min.x) / cellSize);
  const double lowY = std::floor(double(box.min.y) / cellSize);
  const double highX = std::floor(double(box.max.x) / cellSize);
  const double highY = std::floor(double(box.max.y) / cellSize);
  // Written as a negated comparison so that NaN is turned down too, before the casts to integers.
  for (double v : {lowX, lowY, highX, highY})
    if (!(std::fabs(v) < kMaxCellCoordinate)) return false;
  x0 = int64_t(lowX);
  y0 = int64_t(lowY);
  x1 = int64_t(highX);
  y1 = int64_t(highY);
  return true;
}

bool BroadPhaseIndex::Grid::File(const BroadBox& box, uint32_t entry,
                                 std::vector<CellItem>& filed) const {
  int64_t x0, y0, x1, y1;
  // A box over 8 by 8 cells is filed, one over 9 by 8 is not. Nothing has been pushed when this
  // returns false, so the caller must list the entry elsewhere.
  if (!CellRange(box, x0, y0, x1, y1) || (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox)
    return false;
  for (int64_t y = y0; y <= y1; ++y)
    for (int64_t x = x0; x <= x1; ++x) filed.push_back(CellItem{CellKey(x, y), entry});
  return true;
}

void BroadPhaseIndex::Build(const std::vector<GameObject*>& list, size_t count) {
  // Without kept boxes, every bounded entry that has no body counts as loose below.
  if (&list != list_) kept_.clear();  // the kept grid's entries belong to another list
  list_ = &list;
  entries_.clear();
  bodies_.clear();
  bodiesChanged_ = false;
  filed_.clear();
  everywhere_.clear();
  count = std::min(count, list.size());
  entries_.reserve(count);
  for (size_t i = 0; i < count; ++i) Add(uint32_t(i));

  // A still entry keeps its cells while its box stays inside the box it was filed by (the
  // query then finds it through those cells); anything else is filed below.
  size_t held = 0, loose = 0;
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.bounded || entry.body) continue;
    // The kept box is looked up by position, not by object. Another object that now sits at i may
    // use the same cells, since its box lies within the box they were filed for.
    entry.still = i < kept_.size() && kept_[i] != Kept::No && Holds(keptBoxes_[i], entry.box);
    ++(entry.still ? held : loose);
  }
  // A few loose entries are cheaper to file each step than a whole new kept grid. With 100 held,
  // 41 loose ones are tolerated and 42 cause a rebuild.
  if (loose > held / 4 + 16) BuildStillGrid();

  // Both grids share the kept grid's cells when there is one: a query then visits the same
  // cells in each, and a handful of moving boxes does not pick a size of its own.
  if (!stillGrid_.items.empty()) {
    grid_.cellSize = stillGrid_.cellSize;
  } else {
    extents_.clear();
    for (const Entry& entry : entries_)
      if (entry.bounded && !entry.still) extents_.push_back(Extent(entry.box));
    grid_.cellSize = MedianCellSize(extents_);
  }
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.still) {
      // Refresh compares against gridBox, so it must be the box whose cells hold the entry, not
      // the current one.
      entry.gridBox = keptBoxes_[i];
      continue;
    }
    if (!entry.bounded || !grid_.File(entry.gridBox, uint32_t(i), filed_)) {
      entry.everywhere = true;
      everywhere_.push_back(uint32_t(i));
    }
  }
  grid_.Build(filed_, stamps_);  // stamps borrowed as the fill cursors
  // This replaces the cursor values. Query raises stamp_ before it takes anything, so every entry
  // starts out as not yet taken.
  stamps_.assign(count, stamp_);
}

void BroadPhaseIndex::BuildStillGrid() {
  ++stillBuilds_;
  const size_t count = entries_.size();
  kept_.assign(count, Kept::No);
  keptBoxes_.resize(count);
  keptEverywhere_.clear();
  extents_.clear();
  for (const Entry& entry : entries_)
    if (entry.bounded && !entry.body) extents_.push_back(Extent(entry.box));
  stillGrid_.cellSize = MedianCellSize(extents_);
  std::vector<CellItem> filed;
  filed.reserve(extents_.size());
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.bounded || entry.body) continue;
    keptBoxes_[i] = entry.box;
    // Build has already made its own check, so the flag is set here; otherwise Build would file
    // the entry in this step's grid as well.
    entry.still = true;
    if (stillGrid_.File(entry.box, uint32_t(i), filed)) {
      kept_[i] = Kept::InCells;
    } else {
      // Too large for cells still counts as kept: Query reaches the entry through keptEverywhere_,
      // and it is not filed again each step.
      kept_[i] = Kept::Everywhere;
      keptEverywhere_.push_back(uint32_t(i));
    }
  }
  stillGrid_.Build(filed, stamps_);
}

void BroadPhaseIndex::Add(uint32_t index) {
  const Collider* collider = FirstColliderOf((*list_)[index]);
  // The cast found before still holds for the same collider of the same class and shape type
  // (the class is compared too: a new collider may take a deleted one's address).
  if (index >= shapes_.size()) shapes_.resize(size_t(index) + 1);
  BroadShape& shape = shapes_[index];
  if (shape.collider != collider ||
      (collider != nullptr &&
       (shape.type != collider->colliderType || shape.kind != &typeid(*collider))))
    shape = BroadShapeOf(collider);
  Entry entry;
  entry.bounded = SweptBroadBox(shape, entry.box);
  entry.body = collider != nullptr && collider->movable != nullptr;
  entry.gridBox = entry.box;
  // An entry's index must equal its list position, so callers have to add positions in ascending
  // order without gaps.
  entries_.push_back(entry);
  if (entry.body) bodies_.push_back(index);
}

void BroadPhaseIndex::Extend(const std::vector<GameObject*>& list, size_t count) {
  if (&list != list_) return;
  count = std::min(count, list.size());
  while (entries_.size() < count) {
    const uint32_t index = uint32_t(entries_.size());
    Add(index);
    // Take indexes stamps_ by entry, so both vectors have to grow together.
    stamps_.push_back(stamp_);
    // Late joiners are not filed in the grid.
    entries_[index].everywhere = true;
    everywhere_.push_back(index);
  }
}

void BroadPhaseIndex::Refresh(uint32_t index) {
  if (index >= entries_.size() || index >= list_->size()) return;
  Entry& entry = entries_[index];
  const bool wasBounded = entry.bounded;
  // Only box is renewed. gridBox stays, because the cells still lead to the entry as long as the
  // new box lies inside it.
  entry.bounded = SweptBroadBox(FirstColliderOf((*list_)[index]), entry.box);
  // Grown past where the grid filed it: found through the list of everywhere-entries instead.
  if (wasBounded && !entry.everywhere && (!entry.bounded || !Holds(entry.gridBox, entry.box))) {
    entry.everywhere = true;
    entry.still = false;
    everywhere_.push_back(index);
  }
}

void BroadPhaseIndex::Take(uint32_t index, size_t first, std::vector<uint32_t>& out) {
  // A box can lie in several of the visited cells; the stamp lets it into the answer once per
  // query.
  if (index < first || stamps_[index] == stamp_) return;
  stamps_[index] = stamp_;
  out.push_back(index);
}

void BroadPhaseIndex::TakeFromCells(const Grid& grid, const int64_t range[4], const BroadBox& box,
                                    size_t first, bool keptGrid, std::vector<uint32_t>& out) {
  // A grid that was never built has no starts, and BucketOf could not form a mask from it.
  if (grid.starts.size() < 2) return;
  for (int64_t y = range[1]; y <= range[3]; ++y) {
    for (int64_t x = range[0]; x <= range[2]; ++x) {
      const int64_t key = CellKey(x, y);
      const size_t bucket = grid.BucketOf(key);
      for (uint32_t i = grid.starts[bucket]; i < grid.starts[bucket + 1]; ++i) {
        const CellItem& item = grid.items[i];
        // Different cells can share a bucket, so the full key decides.
        if (item.key != key || item.entry >= entries_.size()) continue;
        const Entry& entry = entries_[item.entry];
        // The kept grid can still hold items for entries that have since moved out or been
        // replaced; those are found by other routes.
        if (keptGrid && !entry.still) continue;
        if (entry.bounded && Meets(entry.box, box)) Take(item.entry, first, out);
      }
    }
  }
}

void BroadPhaseIndex::Query(bool bounded, const BroadBox& box, size_t first,
                            std::vector<uint32_t>& out) {
  out.clear();
  // Refreshing waits until a query needs it, so several handler calls in between cost one pass
  // over the bodies.
  if (bodiesChanged_) {
    bodiesChanged_ = false;
    for (uint32_t index : bodies_) Refresh(index);
  }
  if (first >= entries_.size()) return;
  // After the counter wraps, old stamps could equal new ones, so all are cleared and counting
  // resumes at 1.
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
  int64_t moving[4] = {0, 0, -1, -1};
  int64_t still[4] = {0, 0, -1, -1};
  auto small = [](const int64_t r[4]) {
    return (r[2] - r[0] + 1) * (r[3] - r[1] + 1) <= kMaxCellsPerQuery;
  };
  const bool movingCells = !grid_.items.empty();
  const bool keptCells = !stillGrid_.items.empty();
  // Each grid that has items must accept the box. If either would need more than kMaxCellsPerQuery
  // cells, for example 65 by 64, the plain scan below is used for both.
  const bool gridded =
      bounded &&
      (!movingCells ||
       (grid_.CellRange(box, moving[0], moving[1], moving[2], moving[3]) && small(moving))) &&
      (!keptCells ||
       (stillGrid_.CellRange(box, still[0], still[1], still[2], still[3]) && small(still)));
  if (!gridded) {
    // Unbounded or huge: every entry from `first` that could meet it.
    for (size_t i = first; i < entries_.size(); ++i) {
      const Entry& entry = entries_[i];
      // The scan goes upwards and sees each entry once, so it needs neither stamps nor sorting.
      if (!bounded || !entry.bounded || Meets(entry.box, box)) out.push_back(uint32_t(i));
    }
    return;
  }
  if (movingCells) TakeFromCells(grid_, moving, box, first, false, out);
  if (keptCells) TakeFromCells(stillGrid_, still, box, first, true, out);
  for (uint32_t index : keptEverywhere_) {
    if (index >= entries_.size() || !entries_[index].still) continue;
    if (Meets(entries_[index].box, box)) Take(index, first, out);
  }
  for (uint32_t index : everywhere_) {
    const Entry& entry = entries_[index];
    // The box of an unbounded entry says nothing about its reach, so it is taken without a test.
    if (!entry.bounded || Meets(entry.box, box)) Take(index, first, out);
  }
  // Entries arrive in cell order and from several lists; callers rely on list order.
  std::sort(out.begin(), out.end());
}
