#include "physics/broadphase.h"

#include <algorithm>
#include <cmath>

#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/circlecollider.h"
#include "physics/collider.h"
#include "system/programstate.h"

namespace {

constexpr int64_t kMaxCellsPerBox = 64;   // a larger box is checked against every query
constexpr int64_t kMaxCellsPerQuery = 4096;
constexpr double kMaxCellCoordinate = 1.0e9;

// The object's first collider, as the pass finds it (enabled or not).
const Collider* FirstColliderOf(const GameObject* object) {
  if (object == nullptr) return nullptr;
  for (Component* component : object->components) {
    if (component == nullptr) continue;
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
  return !(a.min.x > b.max.x || b.min.x > a.max.x || a.min.y > b.max.y || b.min.y > a.max.y);
}

bool Holds(const BroadBox& outer, const BroadBox& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

}  // namespace

bool SweptBroadBox(const Collider* collider, BroadBox& box) {
  if (collider == nullptr) return false;
  if (collider->colliderType == ColliderTypeAABB) {
    const AABBCollider* aabb = dynamic_cast<const AABBCollider*>(collider);
    if (aabb == nullptr) return false;
    box = BroadBox{vec2{std::min(aabb->worldMin.x, aabb->worldMax.x), std::min(aabb->worldMin.y, aabb->worldMax.y)},
                   vec2{std::max(aabb->worldMin.x, aabb->worldMax.x), std::max(aabb->worldMin.y, aabb->worldMax.y)}};
  } else if (collider->colliderType == ColliderTypeCircle) {
    const CircleCollider* circle = dynamic_cast<const CircleCollider*>(collider);
    if (circle == nullptr) return false;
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
    box.min = vec2{std::min(box.min.x, box.min.x + step.x), std::min(box.min.y, box.min.y + step.y)};
    box.max = vec2{std::max(box.max.x, box.max.x + step.x), std::max(box.max.y, box.max.y + step.y)};
  }
  if (!Finite(box)) return false;
  // Rounding in the tests' own arithmetic must never fall outside.
  const float reach = std::max({std::fabs(box.min.x), std::fabs(box.min.y), std::fabs(box.max.x),
                                std::fabs(box.max.y), box.max.x - box.min.x, box.max.y - box.min.y});
  const float margin = 1.0e-3f + reach * 1.0e-5f;
  box.min = vec2{box.min.x - margin, box.min.y - margin};
  box.max = vec2{box.max.x + margin, box.max.y + margin};
  return true;
}

void BroadPhaseIndex::Build(const std::vector<GameObject*>& list, size_t count) {
  list_ = &list;
  entries_.clear();
  bodies_.clear();
  bodiesChanged_ = false;
  filed_.clear();
  everywhere_.clear();
  count = std::min(count, list.size());
  entries_.reserve(count);
  extents_.clear();
  for (size_t i = 0; i < count; ++i) {
    Add(uint32_t(i));
    const Entry& entry = entries_[i];
    if (!entry.bounded) continue;
    extents_.push_back(std::max(entry.box.max.x - entry.box.min.x, entry.box.max.y - entry.box.min.y));
  }
  // Cells the size of the median box: most boxes land in one to four cells, and a few huge ones
  // (a level-wide floor) do not coarsen the grid for everything else.
  float median = 1.0f;
  if (!extents_.empty()) {
    auto middle = extents_.begin() + long(extents_.size() / 2);
    std::nth_element(extents_.begin(), middle, extents_.end());
    median = *middle;
  }
  cellSize_ = std::isfinite(median) && median > 1.0e-3f ? median : 1.0f;
  for (size_t i = 0; i < count; ++i) File(uint32_t(i));
  // A counting sort into hash buckets: linear, and each bucket keeps the entries in list order.
  size_t buckets = 16;
  while (buckets < filed_.size() * 2) buckets *= 2;
  starts_.assign(buckets + 1, 0);
  for (const CellItem& item : filed_) ++starts_[BucketOf(item.key) + 1];
  for (size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  items_.resize(filed_.size());
  std::vector<uint32_t>& next = stamps_;  // borrowed as the fill cursors
  next.assign(starts_.begin(), starts_.end() - 1);
  for (const CellItem& item : filed_) items_[next[BucketOf(item.key)]++] = item;
  stamps_.assign(count, stamp_);
}

void BroadPhaseIndex::Add(uint32_t index) {
  const Collider* collider = FirstColliderOf((*list_)[index]);
  Entry entry;
  entry.bounded = SweptBroadBox(collider, entry.box);
  entry.gridBox = entry.box;
  entries_.push_back(entry);
  if (collider != nullptr && collider->movable != nullptr) bodies_.push_back(index);
}

void BroadPhaseIndex::Extend(const std::vector<GameObject*>& list, size_t count) {
  if (&list != list_) return;
  count = std::min(count, list.size());
  while (entries_.size() < count) {
    const uint32_t index = uint32_t(entries_.size());
    Add(index);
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
  entry.bounded = SweptBroadBox(FirstColliderOf((*list_)[index]), entry.box);
  // Grown past where the grid filed it: found through the list of everywhere-entries instead.
  if (wasBounded && !entry.everywhere && (!entry.bounded || !Holds(entry.gridBox, entry.box))) {
    entry.everywhere = true;
    everywhere_.push_back(index);
  }
}

bool BroadPhaseIndex::CellRange(const BroadBox& box, int64_t& x0, int64_t& y0, int64_t& x1,
                                int64_t& y1) const {
  const double lowX = std::floor(double(box.min.x) / cellSize_);
  const double lowY = std::floor(double(box.min.y) / cellSize_);
  const double highX = std::floor(double(box.max.x) / cellSize_);
  const double highY = std::floor(double(box.max.y) / cellSize_);
  for (double v : {lowX, lowY, highX, highY})
    if (!(std::fabs(v) < kMaxCellCoordinate)) return false;
  x0 = int64_t(lowX);
  y0 = int64_t(lowY);
  x1 = int64_t(highX);
  y1 = int64_t(highY);
  return true;
}

size_t BroadPhaseIndex::BucketOf(int64_t key) const {
  uint64_t h = uint64_t(key) * 0x9E3779B97F4A7C15ull;
  return size_t(h >> 32) & (starts_.size() - 2);
}

void BroadPhaseIndex::File(uint32_t index) {
  Entry& entry = entries_[index];
  int64_t x0, y0, x1, y1;
  if (!entry.bounded || !CellRange(entry.gridBox, x0, y0, x1, y1) ||
      (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
    entry.everywhere = true;
    everywhere_.push_back(index);
    return;
  }
  for (int64_t y = y0; y <= y1; ++y)
    for (int64_t x = x0; x <= x1; ++x) filed_.push_back(CellItem{(y << 32) ^ (x & 0xFFFFFFFF), index});
}

void BroadPhaseIndex::Take(uint32_t index, size_t first, std::vector<uint32_t>& out) {
  if (index < first || stamps_[index] == stamp_) return;
  stamps_[index] = stamp_;
  out.push_back(index);
}

void BroadPhaseIndex::Query(bool bounded, const BroadBox& box, size_t first,
                            std::vector<uint32_t>& out) {
  out.clear();
  if (bodiesChanged_) {
    bodiesChanged_ = false;
    for (uint32_t index : bodies_) Refresh(index);
  }
  if (first >= entries_.size()) return;
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
  }
  int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  const bool gridded = bounded && CellRange(box, x0, y0, x1, y1) &&
                       (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCellsPerQuery;
  if (!gridded) {
    // Unbounded or huge: every entry from `first` that could meet it.
    for (size_t i = first; i < entries_.size(); ++i) {
      const Entry& entry = entries_[i];
      if (!bounded || !entry.bounded || Meets(entry.box, box)) out.push_back(uint32_t(i));
    }
    return;
  }
  for (int64_t y = y0; y <= y1; ++y) {
    for (int64_t x = x0; x <= x1; ++x) {
      const int64_t key = (y << 32) ^ (x & 0xFFFFFFFF);
      const size_t bucket = BucketOf(key);
      for (uint32_t i = starts_[bucket]; i < starts_[bucket + 1]; ++i) {
        const CellItem& item = items_[i];
        if (item.key != key) continue;
        const Entry& entry = entries_[item.entry];
        if (entry.bounded && Meets(entry.box, box)) Take(item.entry, first, out);
      }
    }
  }
  for (uint32_t index : everywhere_) {
    const Entry& entry = entries_[index];
    if (!entry.bounded || Meets(entry.box, box)) Take(index, first, out);
  }
  std::sort(out.begin(), out.end());
}
