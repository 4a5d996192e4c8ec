// Particle costs per step and per frame for 10,000 particles. Run from build/.
#include <benchmark/benchmark.h>

#include "../support/benchglcontext.h"
#include "components/particle/particledraw.h"
#include "components/particle/particleemitter.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"

namespace {

// Filling and timing share this step, so trails built during the fill have the same point spacing
// as those in the timed loop.
constexpr float kDt = 1.0f / 60.0f;

// A circle emitter whose first wave fills its whole pool with long-lived particles; with
// `trailSeconds` > 0 every particle keeps that much trail, one point a step.
void FillSystem(ParticleSystem& system, uint64_t count, float trailSeconds) {
  system.emitterType = Circle;
  system.maxCount = count;
  system.numberOfParticlePerWave = count;
  system.lifetime = 1000.0f;
  system.duration = 1000.0f;
  system.interval = 1000.0f;
  system.startSpeed = system.endSpeed = 10.0f;
  system.startSize = system.endSize = {4.0f, 4.0f};
  system.startZoneArea = 300.0f;
  system.trailLifeTime = trailSeconds;
  system.isEmitting = true;
  ParticleSystem::StepInput input;
  input.emitterPosition = {640.0f, 360.0f};
  // The division gives the steps a trail needs to reach full length, and the final 1 makes up for
  // any fraction the cast drops. With no trail the loop runs 3 times; with 0.2 seconds it runs 2 +
  // 12 + 1 = 15 times.
  for (int i = 0; i < 2 + static_cast<int>(trailSeconds / kDt) + 1; ++i) system.Step(input, kDt);
}

void BM_ParticleStep(benchmark::State& state) {
  ParticleSystem system;
  // The argument is in tenths of a second, so 0 means no trail and 2 means 0.2 seconds. Trails are
  // already at full length when timing starts, so the loop measures a steady state.
  FillSystem(system, 10000, static_cast<float>(state.range(0)) / 10.0f);
  ParticleSystem::StepInput input;
  input.emitterPosition = {640.0f, 360.0f};
  for (auto _ : state) {
    system.Step(input, kDt);
    benchmark::DoNotOptimize(system.particles.data());
  }
  state.counters["live"] = static_cast<double>(system.liveParticles.size());
  // Counts one item per particle per step, so the reported rate is particles stepped per second.
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParticleStep)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The step in which a whole wave of 10,000 particles runs out at once.
void BM_ParticleWaveEnds(benchmark::State& state) {
  ParticleSystem::StepInput input;
  input.emitterPosition = {640.0f, 360.0f};
  for (auto _ : state) {
    // A wave can end only once per system, so each iteration builds a fresh one with the clock
    // stopped.
    state.PauseTiming();
    ParticleSystem system;
    FillSystem(system, 10000, 0.0f);
    // Half a step of life is less than the kDt each step takes away, so all particles expire
    // together.
    for (Particle& particle : system.particles) particle.life = kDt / 2.0f;
    state.ResumeTiming();
    // The reported time covers both of these steps, not one.
    system.Step(input, kDt);
    system.Step(input, kDt);
    benchmark::DoNotOptimize(system.liveParticles.data());
  }
}
BENCHMARK(BM_ParticleWaveEnds)->Unit(benchmark::kMicrosecond);

void BM_ParticleBatchBuild(benchmark::State& state) {
  ParticleSystem system;
  // Trails are filled for both arguments, so the two cases differ only in whether ribbons are
  // built from them.
  FillSystem(system, 10000, 0.2f);
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  const TrailStyle style{1.0f, 3.0f, {1, 1, 1, 1}, {1, 1, 1, 0}};
  for (auto _ : state) {
    // Clearing keeps the vectors' capacity, so later iterations reuse the memory and mostly time
    // the building itself rather than allocation.
    vertices.clear();
    indices.clear();
    BuildParticleBatch(system.particles, 0, SIZE_MAX, vertices, indices);
    // Ribbons go into the same vectors as the particle quads, after them.
    if (state.range(0)) BuildTrailRibbons(system.particles, style, vertices, indices);
    benchmark::DoNotOptimize(vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ParticleBatchBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ParticleRender(benchmark::State& state) {
  BenchGLContext& gl = BenchGLContext::Shared();
  if (!gl.Ok()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  Shader particleShader("Resource Files/Shaders/ParticleShader.sha");
  Shader trailShader("Resource Files/Shaders/ParticleTrail.sha");
  Texture white("Resource Files\\Textures\\default_texture.dds");
  GameObject* object = new GameObject("BenchEmitter");
  ParticleEmitter* emitter = object->AddComponent<ParticleEmitter>();
  emitter->renderInfo_.shader = &particleShader;
  emitter->renderInfo_.texture = &white;
  emitter->trailRenderInfo_.shader = &trailShader;
  emitter->trailRenderInfo_.texture = &white;
  // The emitter is filled through its ParticleSystem base, with Step called directly instead of
  // Update. Trail points are gathered whatever the argument, and hasTrail then selects whether
  // they are drawn.
  FillSystem(*emitter, 10000, 0.2f);
  emitter->hasTrail = state.range(0) != 0;
  emitter->startTrailThickness = 1.0f;
  emitter->endTrailThickness = 2.0f;
  // Set directly, without the camera. The 1280 by 720 view has its centre at (640, 360), the
  // emitter position used in the fill.
  ViewProjectionMatrix = Mat4Ortho(0.0f, 1280.0f, 0.0f, 720.0f, -1.0f, 1.0f);
  for (auto _ : state) {
    emitter->Render();
    gl.Finish();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  GameObject::Destroy(object);
}
BENCHMARK(BM_ParticleRender)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
