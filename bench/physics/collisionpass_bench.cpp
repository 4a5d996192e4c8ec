#include <benchmark/benchmark.h>

#include <vector>

#include "components/renderer.h"
#include "objects/gameobject.h"
#include "physics/aabbcollider.h"
#include "physics/collisionpass.h"
#include "physics/forcemanager.h"
#include "physics/rigidbody2d.h"
#include "physics/worldstep.h"

namespace {

// A level-like field of colliders: a tenth are falling bodies listing "Ground", the rest static
// ground boxes in rows below them. The pass tests bodies x ground: 0.09 n^2 pairs.
struct Field {
  GameObject* root = nullptr;

  // withRenderers: each object carries a Renderer ahead of its collider, as drawn objects do.
  explicit Field(int colliders, bool withRenderers = false) {
    root = new GameObject("Root");
    const int bodies = colliders / 10;
    for (int i = 0; i < colliders; ++i) {
      const bool isBody = i < bodies;
      const float x = static_cast<float>(i % 100) * 30.0f;
      const float y = isBody ? 500.0f + static_cast<float>(i / 100) * 40.0f
                             : -static_cast<float>(i / 100) * 40.0f;
      GameObject* object =
          new GameObject(isBody ? "Body" : "Ground", isBody ? "Body" : "Ground",
                         static_cast<uint64_t>(i + 1), true, true, 0);
      object->transform.SetPosition(x, y);
      root->transform.AddChild(object);
      if (withRenderers) object->AddComponent<Renderer>();
      AABBCollider* box = object->AddComponent<AABBCollider>();
      box->size = vec2{20.0f, 20.0f};
      box->UpdateLocalCorners();
      if (isBody) {
        box->tags = {Tag("Ground")};
        RigidBody2D* body = object->AddComponent<RigidBody2D>();
        body->gravity = true;
        body->mass = 1.0f;
        body->maxSpeed = vec2{500.0f, 800.0f};
        body->cappedVelocity = true;
        box->movable = body;
      }
    }
    root->Init();
    root->Update();
  }
  ~Field() {
    GameObject::DeleteTree(root);
    ClearCollisionTagPairs();
    ForceManager::Clear();
  }
};

void BM_CollisionPass(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  for (auto _ : state) CollisionPass();
  const int64_t n = state.range(0);
  state.SetItemsProcessed(state.iterations() * (n / 10) * (n - n / 10));  // pair tests
}
BENCHMARK(BM_CollisionPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CollisionPassDrawnObjects(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)), true);
  for (auto _ : state) CollisionPass();
  const int64_t n = state.range(0);
  state.SetItemsProcessed(state.iterations() * (n / 10) * (n - n / 10));
}
BENCHMARK(BM_CollisionPassDrawnObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The physics part of a level step: the update pass (world boxes), forces, the pass, integration.
void BM_PhysicsStep(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  for (auto _ : state) StepWorld(field.root);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
