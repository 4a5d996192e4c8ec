// The level's fixed step and its layer draw with a tilemap filling the view and an emitter of
// 10,000 live particles. Run from build/ under xvfb-run for the draw.
#include <benchmark/benchmark.h>

#include <string>

#include "../support/benchglcontext.h"
#include "components/environment/tilemapdraw.h"
#include "components/environment/tilemapmanager.h"
#include "components/particle/particleemitter.h"
#include "graphics/camera.h"
#include "graphics/renderlayer.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "objects/scene.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/shell/levelstate.h"

namespace {

// A 400 x 200 map of 64-unit cells, every cell drawn, a solid floor; an object drawing it.
std::string TilemapSceneText() {
  // The GameObjects count has to match the number of object blocks the loop further down appends,
  // here two.
  std::string text = "$0(Scene)\n  GameObjects = 2\n~0(Scene)\n$5(Tilemap)\n400x200 tiles\n"
                     "64.000000 64.000000\n64.000000 64.000000\n4x2 spritesheet\n1\n0\n1\n1\n1\n1\n1\n1\n"
                     "Resource Files\\Textures\\Tiles\\tilesheet_4x2.dds\n0.000000 0.000000\n";
  // Rows go out from 199 down to 0, so the floor, row 0 and the only row of "1" cells, is the last
  // line of the map. Each line holds 400 cells, which makes 80,000 in all, and none of them is 0.
  for (int row = 199; row >= 0; --row) {
    for (int column = 0; column < 400; ++column) text += row == 0 ? "1 " : "2 ";
    text += "\n";
  }
  text += "~5(Tilemap)\n";
  const char* objects[] = {"Tilemap", "Emitter"};
  // Both objects share the position (6400, 3200) and differ in name, uID (1 and 2) and layerID (0
  // and 1). The benchmarks look the second one up by the name "Emitter", so that string must stay
  // in step with them.
  for (int i = 0; i < 2; ++i) {
    text += std::string("$1(GameObject)\n  name = ") + objects[i] + "\n  uID = " +
            std::to_string(i + 1) +
            "\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n  layerID = " + std::to_string(i) +
            "\n  parent = 0\n~1(GameObject)\n$2(Transform)\n  Global Position = {6400.000000, "
            "3200.000000}\n  Global Rotation = 0.000000\n  Global Scale = {1.000000, "
            "1.000000}\n~2(Transform)\n";
  }
  text += "$4(Component)\nclass TilemapRenderer\nclass Component\n1\n~4(Component)\n";
  return text;
}

// The emitter's first wave fills its pool of 10,000 long-lived particles.
ParticleEmitter* AddFullEmitter(GameObject* object) {
  ParticleEmitter* emitter = object->AddComponent<ParticleEmitter>();
  emitter->emitterType = Circle;
  // The wave size equals the pool size, so one wave is enough to fill it.
  emitter->maxCount = 10000;
  emitter->numberOfParticlePerWave = 10000;
  // Lifetime, duration and interval are all far longer than a run is meant to simulate, which
  // keeps the particle load constant while timing.
  emitter->lifetime = 1000.0f;
  emitter->duration = 1000.0f;
  emitter->interval = 1000.0f;
  emitter->startSpeed = emitter->endSpeed = 10.0f;
  emitter->startSize = emitter->endSize = {4.0f, 4.0f};
  emitter->startZoneArea = 300.0f;
  emitter->isEmitting = true;
  // The updates run here so that the wave is emitted before the caller starts its timed loop.
  emitter->Update();
  emitter->Update();
  return emitter;
}

// The position is the negative of the one the scene text gives its objects. The visible range is
// refreshed last, after the camera has taken its new zoom and position; a caller that moves the
// camera must refresh it again.
void LookAtTheMap(float zoom) {
  Camera::Reset();
  Camera::zoom = zoom;
  Camera::SetPosition(-6400.0f, -3200.0f, 0.0f);
  Camera::Update();
  TilemapManager::UpdateVisibleRange();
}

void BM_LevelStepTilemapAndParticles(benchmark::State& state) {
  // Static, so the address handed to Input stays valid after this function returns. The handle is
  // null because stepping needs no window.
  static Platform::WindowHandle noWindow = nullptr;
  Input::Load();
  Input::Initialize(&noWindow);
  controllers.assign(1, Controller{});
  Scene* scene = ImportSceneText("Resource Files\\Scenes\\TilemapBench.scn", TilemapSceneText());
  ParticleEmitter* emitter = AddFullEmitter(GameObject::Find("Emitter"));
  // The level state steps the scene through this global, so it is set before the loop and cleared
  // again before the scene is deleted, leaving no dangling pointer for the next run.
  levelScene = scene;
  LookAtTheMap(1.0f);
  for (auto _ : state) LevelState::FixedUpdate();
  // Read while the scene, and with it the emitter's object, still exists. A value below 10,000
  // would mean the step was timed with a lighter load than intended.
  state.counters["particles"] = static_cast<double>(emitter->liveParticles.size());
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  levelScene = nullptr;
  delete scene;
  controllers.clear();
  Input::Unload();
}
BENCHMARK(BM_LevelStepTilemapAndParticles)->Unit(benchmark::kMillisecond);

// The render layers: the tilemap filling the view (zoom 1: 252 tiles; zoom 0.1: 22,713 tiles in
// three batches) and the 10,000 particles.
void BM_LevelDrawTilemapAndParticles(benchmark::State& state) {
  BenchGLContext& gl = BenchGLContext::Shared();
  if (!gl.Ok()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  Scene* scene = ImportSceneText("Resource Files\\Scenes\\TilemapBench.scn", TilemapSceneText());
  TilemapManager::tileVertexArray = 0;
  TilemapManager::CreateBuffers();
  Shader tileShader("Resource Files\\Shaders\\simpleshader.sha");
  Shader particleShader("Resource Files/Shaders/ParticleShader.sha");
  Texture sheet("Resource Files\\Textures\\Tiles\\tilesheet_4x2.dds");
  Texture white("Resource Files\\Textures\\default_texture.dds");
  // The manager keeps plain pointers to locals of this function, so they are set back to null
  // before it returns.
  TilemapManager::shader = &tileShader;
  TilemapManager::spritesheet = &sheet;
  ParticleEmitter* emitter = AddFullEmitter(GameObject::Find("Emitter"));
  emitter->renderInfo_.shader = &particleShader;
  emitter->renderInfo_.texture = &white;
  // Sorting comes after the scene and its emitter are in place and before the first Render.
  RenderManager::SortLayers();
  // Benchmark arguments are integers, so zoom is passed in tenths: 10 gives 1.0 and 1 gives 0.1.
  LookAtTheMap(static_cast<float>(state.range(0)) / 10.0f);
  for (auto _ : state) {
    RenderManager::Render();
    // Finishing inside the loop charges each frame with its own GPU work instead of only the cost
    // of queuing it.
    gl.Finish();
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  delete scene;
  TilemapManager::shader = nullptr;
  TilemapManager::spritesheet = nullptr;
  TilemapManager::FreeBuffers();
}
// Wall-clock time is used because waiting for the GPU may take little CPU time; the frames/s rate
// is then based on it too.
BENCHMARK(BM_LevelDrawTilemapAndParticles)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
