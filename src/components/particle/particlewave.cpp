/*
 * Runs the particle simulation. Step drives one fixed step in a set order: homing steering,
 * integration of the whole pool, removal of ended particles from the live list, emission, then
 * trail recording. The pool and liveParticles must agree: a slot enters the list when MakeLive
 * activates it and leaves when it is deactivated. Spawning goes through FindFreeParticle, SetRates
 * and MakeLive, and a spawn function fills the slot between those calls. isEmitting is the request
 * and isPlaying the run in progress.
 */
#include "components/particle/particlewave.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

bool waveSeedOverridden = false;
uint32_t waveSeedOverride = 0;

vec4 Add(const vec4& a, const vec4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
vec4 Scale(const vec4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
vec4 Subtract(const vec4& a, const vec4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

// Compares bits, not values: 0.0 and -0.0 count as different, while a NaN equals an identical NaN.
bool SameBits(const mat4& a, const mat4& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

}  // namespace

// The cast keeps the low 32 bits, so the seed wraps about every 429 seconds. Two waves spawned
// within one tick get the same seed and therefore the same draws.
uint32_t WaveSeed() {
  if (waveSeedOverridden) return waveSeedOverride;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(now);
  return static_cast<uint32_t>(ticks.count());
}

void SetWaveSeedOverride(bool enabled, uint32_t seed) {
  waveSeedOverridden = enabled;
  waveSeedOverride = seed;
}

// Takes one generator output per call, so the order of calls decides which value gets which draw.
// With a = -10 and b = 10, x = 2147483648 gives f = 0.5 and a result of 0. The largest x rounds to
// f = 1, so b itself can be returned.
float UniformDraw(std::mt19937& generator, float a, float b) {
  const uint32_t x = static_cast<uint32_t>(generator());
  const float f = static_cast<float>(static_cast<double>(x) / 4294967296.0);
  return a + (b - a) * f;
}

bool Particle::Update(float dt) {
  // A pinned particle neither moves nor ages, so it cannot end here.
  if (pinned) return false;
  if (life > 0.0f) {
    // The new velocity is used for the move, but the speed is still the old one, as it advances
    // last. With life 0.02 and dt 0.02, this update leaves life at 0 with the particle active, and
    // the next one ends it.
    velocity = velocity + acceleration * dt;
    position = position + velocity * speed * dt;
    life -= dt * lifeRate;
    color = Add(color, Scale(colorRate, dt));
    scale = scale + scaleRate * dt;
    angularVelocity += angularVelocityRate * dt;
    speed += speedRate * dt;
    return false;
  }
  if (!active) return false;
  active = false;
  life = 0.0f;
  return true;
}

mat4 Particle::ModelMatrix() const {
  mat4 model = Mat4Translate(mat4{}, vec3{position.x, position.y, 0.0f});
  model = Mat4Rotate(model, angle, vec3{0.0f, 0.0f, 1.0f});
  return Mat4Scale(model, vec3{scale.x, scale.y, 1.0f});
}

ParticleSystem::StepResult ParticleSystem::Step(const StepInput& input, float dt) {
  StepResult result;
  // Steering comes before integration so that the new heading moves the particle in this same
  // step. A hit particle is already inactive and off the list, so Update returns false for it and
  // it is not removed twice.
  if (emitterType == Homing && input.hasTarget) SteerHoming(input.targetPosition, dt);

  bool anyEnded = false;
  for (Particle& particle : particles) anyEnded |= particle.Update(dt);
  // One pass for all that ended: a whole wave running out together stays linear.
  if (anyEnded)
    std::erase_if(liveParticles, [this](uint32_t slot) { return !particles[slot].active; });

  if (emitterType == Trail) {
    // A Trail emitter consumes the request at once and spawns a single particle in the same step.
    if (isEmitting) {
      GrowPool();
      isPlaying = true;
      isEmitting = false;
      nextFreeIndex = 0;
      elapsedTime = 0.0f;
      waveTimer = 0.0f;
      SpawnTrailParticle(input.emitterPosition);
    }
    if (!liveParticles.empty()) {
      // Only the oldest live particle is tied to the emitter. Pinning keeps Update from ageing it,
      // so it stays at the front and leaves its trail as the emitter moves.
      Particle& first = particles[liveParticles.front()];
      first.position = input.emitterPosition;
      first.pinned = true;
    }
  } else {
    if (isPlaying) {
      // The comparison is strict, so a run with duration 0 still spawns one wave before it ends.
      // Clearing isEmitting from outside ends the run at the next step.
      if (!isEmitting || elapsedTime > duration) {
        isPlaying = false;
        isEmitting = false;
        return result;  // a run that ends records no trail points this step
      }
      if (waveTimer > 0.0f) {
        waveTimer -= dt;
      } else {
        SpawnWave(input);
        // The timer is zero or below here, and adding it carries the overshoot into the next wait:
        // an interval of 0.1 with a timer of -0.02 waits 0.08.
        waveTimer = interval + waveTimer;
      }
      elapsedTime += dt;
    } else if (isEmitting) {
      // The starting step only resets the run. With waveTimer at 0, the first wave comes in the
      // following step.
      GrowPool();
      isPlaying = true;
      nextFreeIndex = 0;
      elapsedTime = 0.0f;
      waveTimer = 0.0f;
    }
    if (input.hasTarget) {
      const float dx = input.targetPosition.x - input.emitterPosition.x;
      const float dy = input.targetPosition.y - input.emitterPosition.y;
      // A target on the emitter gives no direction: keep the rotation rather than write NaN.
      if (dx != 0.0f || dy != 0.0f) {
        result.turnEmitter = true;
        // With dx = 0 the division gives an infinity, which atan turns into 90 or -90 degrees.
        result.rotationDegrees = std::atan(dy / dx) * 180.0f / kPi;
      }
    }
  }
  RecordTrails(dt);
  return result;
}

// Turns each live particle towards the target, with angularVelocity as the weight of the pull.
// Heading (1, 0), a target straight up, dt 0.02 and angularVelocity 5 give (1, 0.1) before
// normalizing, a turn of about 5.7 degrees.
void ParticleSystem::SteerHoming(vec2 targetPosition, float dt) {
  size_t i = 0;
  while (i < liveParticles.size()) {
    const uint32_t slot = liveParticles[i];
    Particle& p = particles[slot];
    const vec2 d = targetPosition - p.position;
    const float dist2 = d.x * d.x + d.y * d.y;
    const float dist = std::sqrt(dist2);
    const vec2 dir = dist == 0.0f ? vec2{} : d * (1.0f / dist);
    if (dist2 < p.hitRadiusSquared) {
      p.active = false;
      p.life = 0.0f;
      liveParticles.erase(liveParticles.begin() + static_cast<ptrdiff_t>(i));
      // The erase moved the next slot into position i, so i must not advance.
      continue;
    }
    // Inside the near radius the old heading is discarded, so the particle no longer curves but
    // aims straight at the target.
    if (dist2 < p.nearRadiusSquared) p.heading = dir * dt;
    p.heading = p.heading + dir * dt * p.angularVelocity;
    NormalizeVec2(p.heading);
    p.velocity = p.heading;
    // atan2 gives the full turn; a zero heading has no direction, so the quad keeps its angle.
    if (p.heading.x != 0.0f || p.heading.y != 0.0f) p.angle = std::atan2(p.heading.y, p.heading.x);
    ++i;
  }
}

// Growing may move the slots in memory, so a Particle pointer must not be held across this call.
void ParticleSystem::GrowPool() {
  const uint64_t wanted = std::min(maxCount, kMaxParticlePool);
  if (particles.size() < wanted) particles.resize(static_cast<size_t>(wanted));
}

Particle* ParticleSystem::FindFreeParticle() {
  const size_t count = particles.size();
  // An empty pool returns before the modulo by zero, and without stopping the run.
  if (count == 0) return nullptr;
  const size_t start = static_cast<size_t>(nextFreeIndex % count);
  for (size_t examined = 0; examined < count; ++examined) {
    const size_t i = (start + examined) % count;
    // Leaves the index on the returned slot, not after it; the next search steps past it once
    // MakeLive has activated it. With 4 slots, a start at 3 and slots 3 and 0 active, the search
    // visits 3, 0, 1 and returns slot 1.
    nextFreeIndex = i;
    if (!particles[i].active) return &particles[i];
  }
  isPlaying = false;
  isEmitting = false;
  return nullptr;
}

void ParticleSystem::SetRates(Particle& p, bool withSpeedAndTurn) const {
  // A lifetime of 0 ends the particle at its first update; its rates are never used.
  const float perSecond = lifetime != 0.0f ? 1.0f / lifetime : 0.0f;
  // Rates are linear per second: a size going from 1 to 3 over a lifetime of 2 grows by 1 per
  // second.
  p.scaleRate = (endSize - startSize) * perSecond;
  p.colorRate = Scale(Subtract(endColor, startColor), perSecond);
  p.lifeRate = 1.0f;
  p.speedRate = withSpeedAndTurn ? (endSpeed - startSpeed) * perSecond : 0.0f;
  p.angularVelocityRate =
      withSpeedAndTurn ? (endAngularVelocity - startAngularVelocity) * perSecond : 0.0f;
}

// The argument must point into the pool, as the slot number is its distance from the first
// element. Clearing the trail keeps the new particle from continuing the one left by the slot's
// previous user.
void ParticleSystem::MakeLive(Particle& p) {
  liveParticles.push_back(static_cast<uint32_t>(&p - particles.data()));
  p.trail.clear();
  p.active = true;
}

void ParticleSystem::SpawnTrailParticle(vec2 position) {
  Particle* p = FindFreeParticle();
  if (!p) return;
  p->position = position;
  p->velocity = {};
  p->angle = 0.0f;
  p->scale = startSize;
  p->color = startColor;
  p->life = lifetime;
  p->speed = 0.0f;
  p->angularVelocity = 0.0f;
  p->heading = {};
  p->acceleration = {};
  SetRates(*p, false);
  MakeLive(*p);
}

void ParticleSystem::SpawnWave(const StepInput& input) {
  const vec2 origin = input.emitterPosition;
  std::mt19937 generator(WaveSeed());
  // Drawn once, so the whole wave shares one offset within a square around the emitter.
  const float offsetX = UniformDraw(generator, -startZoneArea, startZoneArea);
  const float offsetY = UniformDraw(generator, -startZoneArea, startZoneArea);
  if (emitterType == Circle) {
    SpawnCircleWave(generator, origin, 0.0f, offsetX, offsetY);
  } else if (emitterType == Homing) {
    vec2 dir = input.hasTarget ? input.targetPosition - origin : vec2{1.0f, 0.0f};
    NormalizeVec2(dir);
    // A target on the emitter gives no direction: aim along +x as without a target.
    float base = 0.0f;
    if (dir.x != 0.0f || dir.y != 0.0f) {
      // Rounding can push dir.x just past 1, where acos gives NaN, hence the clamp. acos covers
      // only the upper half turn, so y supplies the sign: (0, -1) becomes -pi/2.
      base = std::acos(std::max(-1.0f, std::min(dir.x, 1.0f)));
      if (dir.y < 0.0f) base = -base;
    }
    SpawnHomingWave(generator, origin, base, offsetX, offsetY);
  }
}

void ParticleSystem::SpawnHomingWave(std::mt19937& generator, vec2 origin, float baseAngle,
                                     float offsetX, float offsetY) {
  for (uint64_t n = 0; n < numberOfParticlePerWave; ++n) {
    // Here angle is the spread to each side: 30 gives a fan of 60 degrees around the base
    // direction.
    const float theta = UniformDraw(generator, -angle, angle) * kPi / 180.0f + baseAngle;
    Particle* p = FindFreeParticle();
    if (!p) return;
    p->position = origin + vec2{offsetX, offsetY};
    // SteerHoming sets the velocity from the heading in a later step, when there is a target.
    p->velocity = {};
    p->angle = theta;
    p->scale = startSize;
    p->color = startColor;
    p->life = lifetime;
    p->speed = startSpeed;
    p->angularVelocity = startAngularVelocity;
    p->heading = {std::cos(theta), std::sin(theta)};
    p->acceleration = {};
    SetRates(*p, true);
    p->hitRadiusSquared = targetHitRadius * targetHitRadius;
    // Twice the hit radius, squared to match the squared distance: a radius of 3 stores 9 and 36.
    p->nearRadiusSquared = (2.0f * targetHitRadius) * (2.0f * targetHitRadius);
    MakeLive(*p);
  }
}

void ParticleSystem::SpawnCircleWave(std::mt19937& generator, vec2 origin, float baseAngle,
                                     float offsetX, float offsetY) {
  // Here angle is the whole opening: 90 gives -45 to 45 degrees, and 0 or less gives a full turn.
  const float half = angle * 0.5f * kPi / 180.0f;
  const float low = (half > 0.0f ? -half : 0.0f) + baseAngle;
  const float high = (half > 0.0f ? half : 6.2831855f) + baseAngle;
  for (uint64_t n = 0; n < numberOfParticlePerWave; ++n) {
    const float theta = UniformDraw(generator, low, high);
    const vec2 v = vec2{std::cos(theta), std::sin(theta)} * startSpeed;
    Particle* p = FindFreeParticle();
    if (!p) return;
    p->position = origin + vec2{offsetX, offsetY};
    p->velocity = v;
    p->angle = theta;
    p->scale = startSize;
    p->color = startColor;
    p->life = lifetime;
    p->speed = startSpeed;
    p->angularVelocity = startAngularVelocity;
    p->heading = v;
    p->acceleration = hasGravity ? vec2{0.0f, -gravity} : vec2{};
    SetRates(*p, true);
    MakeLive(*p);
  }
}

void ParticleSystem::ClearParticles() {
  for (uint32_t slot : liveParticles) {
    particles[slot].active = false;
    particles[slot].life = 0.0f;
  }
  liveParticles.clear();
  isPlaying = false;
  isEmitting = false;
}

namespace {

// Ages the first `count` points; the first one that runs out goes with every older one.
void AgeTrail(std::vector<TrailPoint>& trail, size_t count, float dt) {
  // Points after the expired one are not aged in this pass, because the erase has shifted the
  // indices.
  for (size_t j = 0; j < count; ++j) {
    trail[j].life -= dt;
    if (trail[j].life <= 0.0f) {
      trail.erase(trail.begin(), trail.begin() + static_cast<ptrdiff_t>(j) + 1);
      return;
    }
  }
}

}  // namespace

void ParticleSystem::RecordTrails(float dt) {
  if (trailTimer > 0.0f) {
    trailTimer -= dt;
    return;
  }
  trailTimer = spawnTrailInterval;
  // Walks the whole pool rather than the live list, so trails of ended particles keep fading.
  for (Particle& p : particles) {
    // Counted before a point is added, so a new point keeps its full life in this pass.
    const size_t count = p.trail.size();
    if (p.active) {
      const mat4 model = p.ModelMatrix();
      if (p.trail.empty() || !SameBits(p.trail.back().model, model)) {
        TrailPoint point;
        point.model = model;
        point.life = trailLifeTime;
        p.trail.push_back(point);
      }
      AgeTrail(p.trail, count, dt);
    } else if (count <= 1) {
      p.trail.clear();
    } else {
      AgeTrail(p.trail, count, dt);
    }
  }
}
