// One editor frame (its fixed step and its draw with every window) on generated scenes of 1,000
// and 10,000 objects, in the program's own window under Xvfb.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <vector>

#include "../support/benchprogram.h"
#include "editor/editorselection.h"
#include "editor/editorstate.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/programstate.h"

namespace {

size_t CountTree(GameObject* object) {
  size_t count = 1;
  for (Transform* child : object->transform.children) count += CountTree(child->owner);
  return count;
}

// A shipped level's objects copied over and over (the pieces a real level is built of: characters,
// platforms, effects), up to the given count.
Scene* GrownShippedScene(size_t objects) {
  Scene* scene = ImportScene("Resource Files\\Scenes\\Hollow.scn");
  if (!scene) return nullptr;
  std::vector<GameObject*> originals;
  for (Transform* child : scene->root->transform.children) originals.push_back(child->owner);
  for (size_t total = CountTree(scene->root), at = 0; total < objects && !originals.empty(); ++at) {
    GameObject* copy = GameObject::Instantiate(originals[at % originals.size()]);
    copy->transform.SetPosition(copy->transform.globalPosition.x + static_cast<float>(at / originals.size()) * 3000.0f,
                                copy->transform.globalPosition.y);
    scene->root->transform.AddChild(copy);
    total += CountTree(copy);
  }
  return scene;
}

void BM_EditorFrame(benchmark::State& state) {
  if (!StartProgramOnce()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  sceneList = {"Resource Files\\Scenes\\Generated.scn"};
  EditorState::Load();
  delete currentScene;
  const size_t objects = static_cast<size_t>(state.range(0));
  currentScene = state.range(1) ? GrownShippedScene(objects)
                                : ImportSceneText("Resource Files\\Scenes\\Generated.scn",
                                                  GeneratedSceneText(static_cast<int>(objects)));
  EditorState::Init();
  // A selected object: the inspector and the gizmo draw too.
  if (!currentScene->root->transform.children.empty()) {
    GameObject* object = currentScene->root->transform.children.front()->owner;
    EditorSelection::Select(object);
  }
  stepCount = 1;
  for (auto _ : state) {
    EditorState::Update();
    EditorState::Draw();
    glFinish();
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  EditorState::Free();
  EditorState::Unload();
}
// Second argument: 0 generated sprites, 1 copies of a shipped level's objects.
BENCHMARK(BM_EditorFrame)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({70, 1})
    ->Args({1000, 1})
    ->Args({1400, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
