/*
 * Times passes over a tree of game objects, and the making of a component from its type name. The
 * two pass benchmarks build a tree on the heap, walk it from the root in each iteration and free
 * it with DeleteTree.
 */
#include <benchmark/benchmark.h>

#include "objects/addcomponentbyname.h"
#include "objects/gameobject.h"

namespace {

// Gives the update pass a visible effect at almost no cost. The counter is shared by all instances
// and is not reset between runs, so its value is no per-run count.
class CountingComponent : public Component {
 public:
  static constexpr const char* TypeName = "class CountingComponent";
  static inline long long updates = 0;
  Component* Clone() override { return new CountingComponent(*this); }
  void Update() override { ++updates; }
};

// A level-sized tree: a root with rows of objects, each with a few children.
GameObject* BuildScene(int rows, int childrenPerRow) {
  GameObject* root = new GameObject("Root");
  for (int r = 0; r < rows; ++r) {
    GameObject* row = new GameObject("Row");
    row->AddComponent<CountingComponent>();
    for (int c = 0; c < childrenPerRow; ++c) {
      GameObject* child = new GameObject("Child");
      child->AddComponent<CountingComponent>();
      row->transform.AddChild(child);
    }
    root->transform.AddChild(row);
  }
  return root;
}

void BM_UpdatePass(benchmark::State& state) {
  GameObject* root = BuildScene(static_cast<int>(state.range(0)), 4);
  for (auto _ : state) root->Update();
  benchmark::DoNotOptimize(CountingComponent::updates);
  // Five objects a row, the row itself and its 4 children: 200 rows count as 1000 items. The root
  // is left out.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
  GameObject::DeleteTree(root);
}
BENCHMARK(BM_UpdatePass)->Arg(200)->Arg(2000)->Arg(20000);

void BM_UpdateTransforms(benchmark::State& state) {
  GameObject* root = BuildScene(static_cast<int>(state.range(0)), 4);
  // Nothing moves between passes, so this is the cost for an unchanged tree.
  for (auto _ : state) root->UpdateTransforms();
  state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
  GameObject::DeleteTree(root);
}
BENCHMARK(BM_UpdateTransforms)->Arg(2000)->Arg(20000);

void BM_AddComponentByNameChain(benchmark::State& state) {
  for (auto _ : state) {
    // A new object each time keeps components from piling up; its creation and deletion are timed
    // too.
    GameObject* object = new GameObject("Hand");
    benchmark::DoNotOptimize(AddComponentByName("class EnemySwingingHand", object));
    GameObject::DeleteTree(object);
  }
}
BENCHMARK(BM_AddComponentByNameChain);

}  // namespace
