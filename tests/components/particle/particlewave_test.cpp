/*
 * Steps the particle simulation without objects or graphics and checks waves, slots, motion,
 * ageing, homing, trails and copying. The fixture fixes the random seed, builds emitters and
 * advances them by steps of a sixtieth of a second. The first Step with isEmitting set starts the
 * run, and the second makes the first wave, which is why so many tests begin with two steps.
 * Results are read through liveParticles, whose entries are slot indices into the particles pool.
 */
#include "components/particle/particlewave.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One simulation step. 60 of them make a second, which the expected distances and lifetimes below
// rely on.
constexpr float kDt = 1.0f / 60.0f;

class ParticleWaves : public ::testing::Test {
 protected:
  // The override is global state, so TearDown has to switch it off again for tests outside this
  // fixture.
  void SetUp() override { SetWaveSeedOverride(true, 1234u); }
  void TearDown() override { SetWaveSeedOverride(false, 0u); }

  // A circle emitter of long-lived particles that is asked to emit.
  static ParticleSystem CircleEmitter(uint64_t maxCount, uint64_t perWave) {
    ParticleSystem system;
    system.emitterType = Circle;
    system.maxCount = maxCount;
    system.numberOfParticlePerWave = perWave;
    // Ten seconds are 600 steps, far more than these tests run, so a circle particle does not die
    // of age unless a test shortens this.
    system.lifetime = 10.0f;
    system.duration = 1.0f;
    system.startSpeed = system.endSpeed = 1.0f;
    system.isEmitting = true;
    return system;
  }

  static void Run(ParticleSystem& system, int steps, ParticleSystem::StepInput input = {}) {
    for (int i = 0; i < steps; ++i) system.Step(input, kDt);
  }
};

}  // namespace

// Step 1 starts the run, step 2 emits the five particles and step 3 ends it. The ten further steps
// show that no second wave follows.
TEST_F(ParticleWaves, DurationZeroGivesExactlyOneWave) {
  ParticleSystem system = CircleEmitter(100, 5);
  system.duration = 0.0f;
  Run(system, 1);  // the run starts; the first wave follows on the next step
  EXPECT_TRUE(system.isPlaying);
  EXPECT_TRUE(system.liveParticles.empty());
  Run(system, 1);
  EXPECT_EQ(system.liveParticles.size(), 5u);
  Run(system, 1);
  EXPECT_FALSE(system.isPlaying);
  EXPECT_FALSE(system.isEmitting);
  Run(system, 10);
  EXPECT_EQ(system.liveParticles.size(), 5u);
}

TEST_F(ParticleWaves, WavesFollowTheInterval) {
  ParticleSystem system = CircleEmitter(1000, 2);
  Run(system, 4);  // interval 0: a wave on every step while playing
  EXPECT_EQ(system.liveParticles.size(), 6u);

  ParticleSystem spaced = CircleEmitter(1000, 2);
  // Three waves of two particles fall within the 12 steps whichever way the rounding goes, so the
  // total of 6 is stable. The duration of one second, 60 steps, does not cut the run short.
  spaced.interval = 3.5f * kDt;
  Run(spaced, 12);
  // Waves on steps 2 and 7, then 11 or 12 (the timer lands on zero, give or take rounding).
  EXPECT_EQ(spaced.liveParticles.size(), 6u);
}

// A full pool ends emission: with 10 slots and a wave of 20, ten particles are made and the next
// search stops the run. The search must also wrap and look at the slot after its start, which the
// pools of one and two slots check.
TEST_F(ParticleWaves, FreeSlotSearchExaminesEverySlot) {
  ParticleSystem single = CircleEmitter(1, 1);
  Run(single, 2);
  EXPECT_EQ(single.liveParticles.size(), 1u);

  ParticleSystem small = CircleEmitter(10, 20);
  Run(small, 2);
  EXPECT_EQ(small.liveParticles.size(), 10u);
  EXPECT_FALSE(small.isPlaying);  // the eleventh search found no slot and stopped the emitter
  EXPECT_FALSE(small.isEmitting);

  // Slot 0 live, the search starting there: slot 1 is still found.
  ParticleSystem two = CircleEmitter(2, 1);
  // GrowPool creates the slots without a Step, so the state of the search can be set by hand.
  two.GrowPool();
  two.particles[0].active = true;
  two.nextFreeIndex = 0;
  EXPECT_EQ(two.FindFreeParticle(), &two.particles[1]);
}

// The emitter's angle is in degrees and the particle's in radians. A 90 degree arc is centred on
// zero, giving -pi/4 to pi/4, while zero or a negative value means a full circle counted from 0 up
// to 2 pi, not from -pi to pi.
TEST_F(ParticleWaves, CircleWavesSpreadOverTheirArc) {
  ParticleSystem arc = CircleEmitter(500, 500);
  arc.angle = 90.0f;
  Run(arc, 2);
  ASSERT_EQ(arc.liveParticles.size(), 500u);
  for (uint32_t slot : arc.liveParticles) {
    EXPECT_GE(arc.particles[slot].angle, -kPi / 4.0f - 1e-6f);
    EXPECT_LE(arc.particles[slot].angle, kPi / 4.0f + 1e-6f);
  }
  for (float fullCircle : {0.0f, -10.0f}) {
    ParticleSystem full = CircleEmitter(500, 500);
    full.angle = fullCircle;
    Run(full, 2);
    float largest = 0.0f;
    for (uint32_t slot : full.liveParticles)
      largest = std::max(largest, full.particles[slot].angle);
    // With 500 draws some must land in the last quarter turn, so a range that stopped at pi would
    // fail here.
    EXPECT_GT(largest, 3.0f * kPi / 2.0f);
    EXPECT_LT(largest, 2.0f * kPi);
  }
}

// A circle particle covers its speed squared per second: speed 2 gives 4 units in 60 steps, not 2.
// Gravity of 10 lowers the vertical velocity by 10 over the same second.
TEST_F(ParticleWaves, ParticlesMoveAtSpeedSquaredAndFall) {
  ParticleSystem system = CircleEmitter(1, 1);
  system.startSpeed = system.endSpeed = 2.0f;
  Run(system, 2);
  ASSERT_EQ(system.liveParticles.size(), 1u);
  // The reference stays valid because the pool already has its full size of one and does not grow
  // in the later steps.
  const Particle& p = system.particles[system.liveParticles[0]];
  const vec2 start = p.position;
  Run(system, 60);
  const vec2 moved = p.position - start;
  EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y), 4.0f, 1e-3f);

  ParticleSystem falling = CircleEmitter(1, 1);
  falling.hasGravity = true;
  falling.gravity = 10.0f;
  Run(falling, 2);
  const Particle& q = falling.particles[falling.liveParticles[0]];
  const float startVy = q.velocity.y;
  Run(falling, 60);
  EXPECT_NEAR(q.velocity.y, startVy - 10.0f, 1e-3f);
}

// Half a second is 30 steps, in which the size goes from 2 to 0, about 0.067 a step, and alpha
// from 1 to 0. The zero duration keeps a new wave from reusing the slot and hiding the end of the
// particle.
TEST_F(ParticleWaves, LifetimesEndAndRatesReachTheEndValues) {
  ParticleSystem system = CircleEmitter(10, 1);
  system.duration = 0.0f;
  system.lifetime = 0.5f;
  system.startSize = {2.0f, 2.0f};
  system.endSize = {0.0f, 0.0f};
  system.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  system.endColor = {1.0f, 0.0f, 0.0f, 0.0f};
  Run(system, 2);
  ASSERT_EQ(system.liveParticles.size(), 1u);
  const Particle& p = system.particles[system.liveParticles[0]];
  Run(system, 30);  // life has just reached 0: still live and drawn once
  EXPECT_NEAR(p.scale.x, 0.0f, 1e-3f);
  EXPECT_NEAR(p.color.w, 0.0f, 1e-3f);
  EXPECT_TRUE(p.active);
  // Death comes one step after life reaches 0, and the slot leaves liveParticles in that same
  // step.
  Run(system, 1);
  EXPECT_FALSE(p.active);
  EXPECT_TRUE(system.liveParticles.empty());
}

// Pins the order of the random draws: offset x, offset y, then the angles in the order of
// liveParticles. An extra draw or a swap changes the waves that a given seed produces. The
// positions match the offset exactly because a new particle has not moved yet when the second step
// ends.
TEST_F(ParticleWaves, FixedSeedFixesTheWave) {
  ParticleSystem system = CircleEmitter(3, 3);
  system.startZoneArea = 10.0f;
  ParticleSystem::StepInput input;
  input.emitterPosition = {100.0f, 50.0f};
  Run(system, 2, input);
  // One offset for the whole wave from the first two draws, then one angle per particle.
  std::mt19937 reference(1234u);
  const float offsetX = UniformDraw(reference, -10.0f, 10.0f);
  const float offsetY = UniformDraw(reference, -10.0f, 10.0f);
  for (uint32_t slot : system.liveParticles) {
    EXPECT_FLOAT_EQ(system.particles[slot].position.x, 100.0f + offsetX);
    EXPECT_FLOAT_EQ(system.particles[slot].position.y, 50.0f + offsetY);
    EXPECT_FLOAT_EQ(system.particles[slot].angle, UniformDraw(reference, 0.0f, 6.2831855f));
  }
}

// Homing uses its speed as it is, unlike the squared speed of circle waves. At 120 units a second
// a step is 2 units, so a particle can't jump over the hit radius of 5. The life of ten seconds
// rules out age as the cause of death.
TEST_F(ParticleWaves, HomingParticlesSteerAndDieAtTheTarget) {
  ParticleSystem system;
  system.emitterType = Homing;
  system.maxCount = 1;
  system.numberOfParticlePerWave = 1;
  system.lifetime = 10.0f;
  system.duration = 5.0f;
  system.startSpeed = system.endSpeed = 120.0f;
  system.startAngularVelocity = system.endAngularVelocity = 50.0f;
  system.targetHitRadius = 5.0f;
  system.isEmitting = true;
  ParticleSystem::StepInput input;
  input.hasTarget = true;
  input.targetPosition = {-100.0f, 0.0f};  // to the left: a full-turn angle near pi
  // Turning the emitter is reported from the first step, before there is a particle.
  const ParticleSystem::StepResult result = system.Step(input, kDt);
  EXPECT_TRUE(result.turnEmitter);
  EXPECT_NEAR(result.rotationDegrees, 0.0f, 1e-4f);  // the object turns along the line only
  Run(system, 3, input);
  ASSERT_EQ(system.liveParticles.size(), 1u);
  const Particle& p = system.particles[0];
  // Angles near pi and near -pi mean the same direction, so the sign is dropped.
  EXPECT_NEAR(std::fabs(p.angle), kPi, 0.05f);
  EXPECT_LT(p.position.x, 0.0f);
  Run(system, 60, input);  // 120 units a second reach a target 100 away within the second
  EXPECT_FALSE(p.active);
  // The pool of one was full at the step after the wave, which stopped the emitter, so nothing
  // replaces the particle that hit.
  EXPECT_TRUE(system.liveParticles.empty());
}

// Without a target, homing particles stay where they were born in spite of a speed of 100. With
// the target on the same point the direction has zero length, and the step must neither turn the
// emitter nor divide zero by zero.
TEST_F(ParticleWaves, HomingWithoutTargetStaysAndTargetOnTopKeepsAngles) {
  ParticleSystem system;
  system.emitterType = Homing;
  system.maxCount = 4;
  system.numberOfParticlePerWave = 4;
  system.lifetime = 10.0f;
  system.duration = 5.0f;
  system.startSpeed = 100.0f;
  system.isEmitting = true;
  Run(system, 10);
  ASSERT_EQ(system.liveParticles.size(), 4u);
  for (const Particle& p : system.particles) {
    EXPECT_EQ(p.position.x, 0.0f);
    EXPECT_EQ(p.position.y, 0.0f);
  }
  // A target exactly on a particle and on the emitter: no NaN anywhere.
  ParticleSystem::StepInput input;
  input.hasTarget = true;
  const ParticleSystem::StepResult result = system.Step(input, kDt);
  EXPECT_FALSE(result.turnEmitter);
  for (const Particle& p : system.particles) EXPECT_FALSE(std::isnan(p.angle));
}

// The pinned particle takes the emitter's position at each step, and emission ends once it exists.
// Trail points are added on movement, so positions 0 to 9 give ten points.
TEST_F(ParticleWaves, TrailEmitterPinsOneParticleAndRecordsWhileMoving) {
  ParticleSystem system;
  system.emitterType = Trail;
  system.maxCount = 4;
  system.lifetime = 1.0f;
  system.startSize = {1.0f, 1.0f};
  system.trailLifeTime = 0.5f;
  system.isEmitting = true;
  ParticleSystem::StepInput input;
  for (int i = 0; i < 10; ++i) {
    input.emitterPosition = {static_cast<float>(i), 0.0f};
    system.Step(input, kDt);
  }
  ASSERT_EQ(system.liveParticles.size(), 1u);
  const Particle& p = system.particles[system.liveParticles[0]];
  EXPECT_TRUE(p.pinned);
  EXPECT_EQ(p.position.x, 9.0f);
  EXPECT_FALSE(system.isEmitting);
  // The first step recorded at once (trailTimer starts at 0), then one point per move.
  EXPECT_EQ(p.trail.size(), 10u);
  const size_t before = p.trail.size();
  // After 5 still steps the oldest point is about 15 steps old, below the trail life of 30 steps,
  // so the count can't drop yet. The 40 steps after that take points past it.
  Run(system, 5, input);  // still: no new points
  EXPECT_EQ(p.trail.size(), before);
  Run(system, 40, input);  // the points age out
  EXPECT_LT(p.trail.size(), before);
  EXPECT_TRUE(p.active);  // pinned, it never ages
}

// Two waves of five fill the ten slots, so the loop below sees no unused one. Clearing frees the
// particles but leaves their trail points in the slots, and code that reuses a slot has to expect
// them.
TEST_F(ParticleWaves, ClearParticlesStopsTheRunAndKeepsTrails) {
  ParticleSystem system = CircleEmitter(10, 5);
  system.trailLifeTime = 1.0f;
  Run(system, 3);
  ASSERT_EQ(system.liveParticles.size(), 10u);
  system.ClearParticles();
  EXPECT_TRUE(system.liveParticles.empty());
  EXPECT_FALSE(system.isPlaying);
  EXPECT_FALSE(system.isEmitting);
  for (const Particle& p : system.particles) {
    EXPECT_FALSE(p.active);
    EXPECT_FALSE(p.trail.empty());
  }
}

// Copying a system must copy its pool. If slots were shared, clearing the copy would switch off
// the original's five particles. The cleared copy no longer emits, so its five steps add nothing.
TEST_F(ParticleWaves, CopiesOwnTheirPool) {
  ParticleSystem original = CircleEmitter(10, 5);
  Run(original, 2);
  ParticleSystem copy = original;
  copy.ClearParticles();
  Run(copy, 5);
  EXPECT_EQ(original.liveParticles.size(), 5u);
  for (uint32_t slot : original.liveParticles) EXPECT_TRUE(original.particles[slot].active);
  EXPECT_TRUE(copy.liveParticles.empty());
}
