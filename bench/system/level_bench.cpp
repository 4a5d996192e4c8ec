// The level with generated scenes of 1,000 and 10,000 objects: scene import, fixed steps of the
// level state, and (with a GL context under Xvfb) the level's draw.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <cstdio>
#include <sys/resource.h>
#include <cstdlib>
#include <string>

#include "graphics/rendermanager.h"
#include "graphics/renderlayer.h"
#include "objects/gameobject.h"
#include "platform/window.h"
#include "system/shell/system.h"
#include "objects/scene.h"
#include "objects/scenelist.h"
#include "system/controller.h"
#include "system/input.h"
#include "system/shell/levelstate.h"
#include "../support/benchprogram.h"

namespace {

void BM_ImportScene(benchmark::State& state) {
  StartProgramOnce();  // without a display the scene imports without its resources
  const std::string text = GeneratedSceneText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Scene* scene = ImportSceneText("Resource Files\\Scenes\\Generated.scn", text);
    benchmark::DoNotOptimize(scene);
    state.PauseTiming();
    delete scene;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Deleting a scene whose objects are still filed in the render layers (the editor's close, a
// test's teardown): each renderer takes its object out of its layer.
void BM_DeleteScene(benchmark::State& state) {
  StartProgramOnce();
  const std::string text = GeneratedSceneText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Scene* scene = ImportSceneText("Resource Files\\Scenes\\Generated.scn", text);
    state.ResumeTiming();
    delete scene;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeleteScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LevelFixedStep(benchmark::State& state) {
  StartProgramOnce();
  // No focus: the step runs as in a window that has lost it (keys ignored, scene still steps).
  static Platform::WindowHandle noWindow = nullptr;
  Input::Load();
  Input::Initialize(&noWindow);
  controllers.assign(1, Controller{});
  Scene* scene = ImportSceneText("Resource Files\\Scenes\\Generated.scn",
                                 GeneratedSceneText(static_cast<int>(state.range(0))));
  levelScene = scene;
  for (auto _ : state) LevelState::FixedUpdate();
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  levelScene = nullptr;
  delete scene;
}
BENCHMARK(BM_LevelFixedStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The level's draw (clear, layers, cursor, debug geometry, overlays, swap) in a real window and
// GL context under Xvfb, after the program's own start-up; every object lies in the view.
void BM_LevelDraw(benchmark::State& state) {
  if (!StartProgramOnce()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Scene* scene = ImportSceneText("Resource Files\\Scenes\\Generated.scn",
                                 GeneratedSceneText(static_cast<int>(state.range(0)), true));
  levelScene = scene;
  RenderManager::SortLayers();
  for (auto _ : state) {
    LevelState::Draw();
    glFinish();
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  levelScene = nullptr;
  delete scene;
}
BENCHMARK(BM_LevelDraw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scenes of the comparison with another 2D framework (bench/love_compare.sh): one texture,
// five layers, every sprite of the given size in pixels inside the 1280 x 720 view.
std::string SpriteSceneText(int sprites, float size) {
  std::string text = "$0(Scene)\n  GameObjects = " + std::to_string(sprites) + "\n~0(Scene)\n";
  char line[200];
  uint32_t random = 12345;
  auto next = [&random](float low, float high) {
    random = random * 1664525u + 1013904223u;
    return low + (high - low) * float(random >> 8) / float(1u << 24);
  };
  for (int i = 1; i <= sprites; ++i) {
    text += "$1(GameObject)\n  name = Sprite " + std::to_string(i) + "\n  uID = " + std::to_string(i) +
            "\n  isActive = 1\n  isActiveSelf = 1\n  tag = None\n  layerID = " + std::to_string(i % 5) +
            "\n  parent = 0\n~1(GameObject)\n";
    const float x = next(-640.0f + size / 2, 640.0f - size / 2);
    const float y = next(-360.0f + size / 2, 360.0f - size / 2);
    std::snprintf(line, sizeof line,
                  "$2(Transform)\n  Global Position = {%f, %f}\n  Global Rotation = 0.000000\n"
                  "  Global Scale = {%f, %f}\n~2(Transform)\n",
                  x, y, size, size);
    text += line;
    text += "$4(Component)\nclass Renderer\nResource Files\\Materials\\Default.mtl\n"
            "Resource Files\\Textures\\default_texture.dds\n0.000000 0.000000\n"
            "1.000000 0.500000 0.250000 1.000000\nclass Component\n1\n~4(Component)\n";
  }
  return text;
}

void BM_SpriteSceneDraw(benchmark::State& state) {
  if (!StartProgramOnce()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Scene* scene = ImportSceneText("Resource Files\\Scenes\\Sprites.scn",
                                 SpriteSceneText(int(state.range(0)), float(state.range(1))));
  levelScene = scene;
  RenderManager::SortLayers();
  for (auto _ : state) {
    LevelState::Draw();
    glFinish();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  // The process's peak so far (the driver's frame data included): it must not grow with draws.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak MB"] = double(usage.ru_maxrss) / 1024.0;
  levelScene = nullptr;
  delete scene;
}
BENCHMARK(BM_SpriteSceneDraw)
    ->Args({2000, 4})
    ->Args({2000, 32})
    ->Args({10000, 4})
    ->Args({10000, 32})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
