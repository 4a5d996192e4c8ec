// Per-frame CPU work of the draw path that needs no GL: culling every renderer of a layer and
// laying out a text.
#include <benchmark/benchmark.h>

#include <vector>

#include "components/renderer.h"
#include "graphics/camera.h"
#include "graphics/fontatlas.h"
#include "graphics/renderlayer.h"
#include "graphics/textlayout.h"
#include "objects/gameobject.h"

namespace {

void BM_CullLayerOf1000(benchmark::State& state) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 1000; ++i) {
    // A grid of 50 columns and 20 rows, 60 apart: x runs from -1500 to 1440 and y from -600 to
    // 540.
    vec2 position{float(i % 50) * 60.0f - 1500.0f, float(i / 50) * 60.0f - 600.0f};
    float rotation = i % 3 == 0 ? 30.0f : 0.0f;  // a third take the four-corner test
    GameObject* object = new GameObject("quad", position, rotation, {50.0f, 50.0f});
    object->AddComponent<Renderer>();
    // Done once here, as the objects never move, so the loop times the view test alone.
    object->transform.UpdateWorldMatrix();
    objects.push_back(object);
  }
  Camera::Reset();
  Camera::Update();
  for (auto _ : state) {
    int visible = 0;
    for (GameObject* object : objects) visible += object->renderer->IsInView() ? 1 : 0;
    benchmark::DoNotOptimize(visible);
  }
  for (GameObject* object : objects) GameObject::DeleteTree(object);
  RenderManager::DestroyLayers();
}
BENCHMARK(BM_CullLayerOf1000);

void BM_LayoutTextOf200Characters(benchmark::State& state) {
  FontAtlas atlas;
  // The atlas is filled by hand with one identical glyph for each printable ASCII character, so no
  // font file is needed.
  atlas.lineHeight = 55;
  for (int c = 32; c < 127; ++c)
    atlas.glyphs[int8_t(c)] = Glyph{20, 30, 1, 25, 24, {0, 0}, {0.01f, 1}};
  std::string text;
  // Every 40th character is a line break, which gives five lines of 39 letters; the text also ends
  // with a break.
  for (int i = 0; i < 200; ++i) text += i % 40 == 39 ? '\n' : char('a' + i % 26);
  // Measured once outside the loop, so only the layout is timed. The widths must come from the
  // same atlas and text that LayoutText gets.
  std::vector<float> widths = MeasureTextLines(atlas, text);
  for (auto _ : state) {
    std::vector<float> vertices = LayoutText(atlas, text, widths, Center, -1);
    benchmark::DoNotOptimize(vertices.data());
  }
}
BENCHMARK(BM_LayoutTextOf200Characters);

}  // namespace
