#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "system/mathutils.h"

// One recorded point of a particle's trail. The normals and thickness are written by the trail
// drawing.
struct TrailPoint {
  mat4 model;  // the particle's model matrix when recorded; only its translation is used
  float life = 0.0f;
  vec2 normal;
  vec2 smoothNormal;
  float thickness = 0.0f;
};

// One slot of an emitter's pool.
struct Particle {
  bool active = false;
  bool pinned = false;  // held by a Trail emitter; Update leaves it alone
  vec2 position;
  vec2 velocity;  // the position advances by velocity * speed per second
  float angle = 0.0f;  // radians
  vec2 scale;
  vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  float life = 0.0f;
  float speed = 0.0f;
  float angularVelocity = 0.0f;
  vec2 heading;
  vec2 acceleration;
  vec2 scaleRate;
  vec4 colorRate{1.0f, 1.0f, 1.0f, 1.0f};
  float lifeRate = 0.0f;
  float speedRate = 0.0f;
  float angularVelocityRate = 0.0f;
  float hitRadiusSquared = 0.0f;
  float nearRadiusSquared = 0.0f;
  std::vector<TrailPoint> trail;  // oldest first

  // Integrates one step. A particle whose life ran out is deactivated at the update after; the
  // result is true exactly then, so the owner can drop it from its live list.
  bool Update(float dt);
  mat4 ModelMatrix() const;
};

enum EmitterType : int32_t { Homing = 0, Circle = 1, Trail = 2 };

// The settings, run state and pool of a particle emitter with its fixed-step simulation, apart
// from the object model: the component feeds in its own and its target's positions.
struct ParticleSystem {
  int32_t emitterType = Homing;
  bool isPlaying = false;   // a run is in progress
  bool isEmitting = false;  // request to emit; starts a run at the next step
  bool isLooping = false;   // stored and shown only
  bool playOnAwake = false;
  bool hasGravity = false;
  float gravity = 0.0f;
  float lifetime = 0.0f;
  float duration = 0.0f;
  float interval = 0.0f;
  float elapsedTime = 0.0f;
  float waveTimer = 0.0f;
  float startSpeed = 0.0f;
  float endSpeed = 0.0f;
  vec2 startSize;
  vec2 endSize;
  vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
  vec4 endColor{1.0f, 1.0f, 1.0f, 1.0f};
  float startAngularVelocity = 0.0f;
  float endAngularVelocity = 0.0f;
  float startTrailThickness = 0.0f;
  float endTrailThickness = 0.0f;
  vec4 startTrailColor{1.0f, 1.0f, 1.0f, 1.0f};
  vec4 endTrailColor{1.0f, 1.0f, 1.0f, 1.0f};
  float targetHitRadius = 0.0f;
  float spawnTrailInterval = 0.0f;
  float trailLifeTime = 0.0f;
  bool hasTrail = false;
  uint64_t maxCount = 0;
  uint64_t numberOfParticlePerWave = 0;
  float startZoneArea = 0.0f;
  float angle = 0.0f;  // degrees
  uint64_t nextFreeIndex = 0;
  std::vector<Particle> particles;  // the pool; grows to maxCount, never shrinks
  // Slots of the live particles in spawn order. Slot numbers rather than pointers, so the list
  // stays valid when the pool grows and a copy of the system refers to its own pool.
  std::vector<uint32_t> liveParticles;
  float trailTimer = 0.0f;

  struct StepInput {
    vec2 emitterPosition;
    bool hasTarget = false;
    vec2 targetPosition;
  };
  struct StepResult {
    bool turnEmitter = false;  // the emitter's object should face the target
    float rotationDegrees = 0.0f;
  };
  // One fixed step: homing steering, integration, emission, trail recording.
  StepResult Step(const StepInput& input, float dt);

  // A free slot, searching every slot once from nextFreeIndex; none stops the emitter.
  Particle* FindFreeParticle();
  void SpawnHomingWave(std::mt19937& generator, vec2 origin, float baseAngle, float offsetX,
                       float offsetY);
  void SpawnCircleWave(std::mt19937& generator, vec2 origin, float baseAngle, float offsetX,
                       float offsetY);
  // Deactivates every live particle (their trails stay and fade) and stops the emitter.
  void ClearParticles();
  void GrowPool();

 private:
  void SpawnWave(const StepInput& input);
  void SpawnTrailParticle(vec2 position);
  void SteerHoming(vec2 targetPosition, float dt);
  void RecordTrails(float dt);
  void SetRates(Particle& particle, bool withSpeedAndTurn) const;
  void MakeLive(Particle& particle);
};

// A pool larger than this is not grown further, whatever maxCount says.
constexpr uint64_t kMaxParticlePool = 1u << 20;

// The seed of each wave: the low 32 bits of the system time in 100-nanosecond ticks. Tests fix it.
uint32_t WaveSeed();
void SetWaveSeedOverride(bool enabled, uint32_t seed);

// U(a, b): one 32-bit output x, f = x / 2^32 rounded to a float, a + (b - a) * f.
float UniformDraw(std::mt19937& generator, float a, float b);
