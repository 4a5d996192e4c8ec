/*
 * Times two users of pooled objects: a request to play an effect by name, and a spawner that sends
 * out a wave of copies and takes them back. Each benchmark builds its prefabs in memory, sets the
 * global currentScene, fills in the component's fields and then calls OnInit, which prepares the
 * pools from them. Each timed pass puts back the state it used up, so all passes do the same work.
 * Teardown runs OnFree first, then deletes the object tree, the scene and last the prefabs.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "components/animator.h"
#include "gamefiles/levelobjects/prefabspawner.h"
#include "gamefiles/effects/vfxplayer.h"
#include "gamefiles/effects/vfxplayermanager.h"
#include "objects/gameobject.h"
#include "objects/prefab.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "physics/aabbcollider.h"
#include "system/programstate.h"

namespace {

// Builds a one-frame, non-looping effect on a local object and wraps a heap copy of it in a
// prefab. The caller deletes the prefab.
Prefab* EffectPrefab(const std::string& name) {
  GameObject source(name);
  Animator* animator = source.AddComponent<Animator>();
  animator->SetUp(1, 1, 1, 0.0f);
  animator->DefineState(0, 1, 1, 1.0f, AnimationStyleNoLoop);
  source.AddComponent<VfxPlayer>();
  Prefab* prefab = new Prefab("Resource Files\\Prefabs\\" + name + ".pfb", new GameObject(source, true, false), 1);
  // The prefab was given a separate copy, so the source's own components are deleted here before
  // it goes out of scope.
  while (!source.components.empty()) {
    delete source.components.back();
    source.components.pop_back();
  }
  return prefab;
}

// A level's effect list (a dozen names, ten copies each); each play goes to the last name, with
// every copy but the last busy: the worst linear search a play request makes.
void BM_PlayAtWorstCase(benchmark::State& state) {
  currentScene = new Scene("Resource Files\\Scenes\\Bench.scn", new GameObject("Bench"));
  std::vector<Prefab*> prefabs;
  GameObject* holder = new GameObject("Effects");
  auto* manager = holder->AddComponent<VfxPlayerManager>();
  for (int i = 0; i < 12; ++i) {
    prefabs.push_back(EffectPrefab("Effect" + std::to_string(i)));
    manager->prefabs_.push_back(prefabs.back());
    manager->quantities_.push_back(10);
    manager->names_.push_back("Effect" + std::to_string(i));
  }
  // Must match the length of the three lists filled above, whose entries belong together by index.
  manager->prefabCount_ = 12;
  manager->OnInit();
  // The last pool belongs to Effect11, the last name added and the one played below.
  std::vector<GameObject*>& pool = VfxPlayerManager::objectPools.back();
  for (size_t i = 0; i + 1 < pool.size(); ++i) pool[i]->SetActive(true, true);
  for (auto _ : state) {
    // Frees the one copy the previous play took; without this, later passes would find the whole
    // pool busy. The call is part of the measured time.
    pool.back()->SetActive(false, true);
    benchmark::DoNotOptimize(VfxPlayerManager::PlayAt("Effect11", vec2{1.0f, 2.0f}, 0));
  }
  manager->OnFree();
  GameObject::DeleteTree(holder);
  delete currentScene;
  currentScene = nullptr;
  for (Prefab* prefab : prefabs) delete prefab;
}
BENCHMARK(BM_PlayAtWorstCase);

// One box wave of 30 copies from a full pool of 30, then their return: a spawner's busiest step.
void BM_SpawnerWaveAndReturn(benchmark::State& state) {
  fixedDeltaTime = 1.0f / 60.0f;
  currentScene = new Scene("Resource Files\\Scenes\\Bench.scn", new GameObject("Bench"));
  Prefab* rock = new Prefab("Resource Files\\Prefabs\\Rock.pfb", new GameObject("Rock", "None", kTemplateUID, true, true, 0), 1);
  GameObject* object = new GameObject("Spawner");
  object->transform.SetScale(3000.0f, 100.0f);
  // Updated by hand because no frame loop runs here, and after SetScale so that it works from the
  // 3000 by 100 size.
  object->AddComponent<AABBCollider>()->Update();
  auto* spawner = object->AddComponent<PrefabSpawner>();
  spawner->prefab_ = rock;
  spawner->spawnCount_ = 30;
  spawner->defaultOn_ = true;
  spawner->OnInit();
  for (auto _ : state) {
    // An expired timer makes the wave due in this Update. Zeroing the lifetimes then lets
    // LateUpdate return every copy, so the next pass starts from a full pool again.
    spawner->waveTimer_ = 0.0f;
    spawner->Update();
    for (auto& entry : spawner->liveCopies_) entry.lifetimeLeft = 0.0f;
    spawner->LateUpdate();
  }
  spawner->OnFree();
  GameObject::DeleteTree(object);
  delete currentScene;
  currentScene = nullptr;
  delete rock;
}
BENCHMARK(BM_SpawnerWaveAndReturn);

}  // namespace
