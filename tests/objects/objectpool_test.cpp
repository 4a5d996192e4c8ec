#include "objects/objectpool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "objects/gameobject.h"

namespace {

bool AlignedTo(const void* block, std::size_t alignment) {
  return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

// A block freed by one request is handed to the next of its kept size, whatever that one asks
// for: each must still get its alignment, and blocks alive together must not overlap.
TEST(ObjectPool, BlocksKeepTheirAlignmentWhenReused) {
  struct Request {
    std::size_t size;
    std::size_t alignment;
  };
  const Request requests[] = {{1, 16}, {570, 16}, {576, 64}, {112, 16}, {100, 64},
                              {2048, 16}, {2049, 16}, {5000, 64}, {48, 16}, {64, 64}, {256, 128}};
  for (int round = 0; round < 3; ++round) {
    std::vector<void*> blocks;
    for (const Request& request : requests) {
      void* block = ObjectPool::Allocate(request.size, request.alignment);
      ASSERT_TRUE(AlignedTo(block, request.alignment)) << request.size << " at " << request.alignment;
      std::memset(block, 0xA5, request.size);
      blocks.push_back(block);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
      for (std::size_t k = 0; k < requests[i].size; ++k) ASSERT_EQ(bytes[k], 0xA5) << i;
      std::memset(blocks[i], 0, requests[i].size);
    }
    // Freed in a different order each round, so the next round meets every mix of reuse.
    for (std::size_t k = 0; k < blocks.size(); ++k) {
      const std::size_t i = (k * 7 + round) % blocks.size();
      ObjectPool::Free(blocks[i], requests[i].size, requests[i].alignment);
    }
  }
}

class OverAlignedComponent : public Component {
 public:
  static constexpr const char* TypeName = "class OverAlignedComponent";
  Component* Clone() override { return new OverAlignedComponent(*this); }
  alignas(128) char wide[128] = {};
};

// `new` of an object or of a component whose type asks for more than the usual alignment.
TEST(ObjectPool, ObjectsAndComponentsGetTheirTypesAlignment) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 8; ++i) {
    objects.push_back(new GameObject("Aligned"));
    EXPECT_TRUE(AlignedTo(objects.back(), alignof(GameObject)));
    Component* component = objects.back()->AddComponent<OverAlignedComponent>();
    EXPECT_TRUE(AlignedTo(component, alignof(OverAlignedComponent)));
  }
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) GameObject::DeleteTree(*it);
}

}  // namespace
