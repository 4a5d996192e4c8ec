#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "components/particle/particlewave.h"

// CPU geometry of an emitter's two batches, built in world space each frame.
//   particle vertex: x, y, u, v, r, g, b, a
//   trail vertex:    x, y, r, g, b, a, u, v

constexpr int kParticleVertexFloats = 8;
constexpr size_t kParticleVertexBufferBytes = 300000;
constexpr size_t kParticleIndexBufferBytes = 100000;
// Whole particles (4 vertices of 32 bytes) that fit one vertex buffer; more go in further batches.
constexpr size_t kParticlesPerBatch = kParticleVertexBufferBytes / (4 * kParticleVertexFloats * 4);

// Appends the quads of the active slots from `firstSlot` on, at most `maxQuads`; returns the slot
// after the last one taken (particles.size() when every active slot is in).
size_t BuildParticleBatch(const std::vector<Particle>& particles, size_t firstSlot,
                          size_t maxQuads, std::vector<float>& vertices,
                          std::vector<uint32_t>& indices);

struct TrailStyle {
  float startThickness = 0.0f;  // half width at the oldest point
  float endThickness = 0.0f;    // half width at the newest point
  vec4 startColor;
  vec4 endColor;
};

// The ribbons of every slot's trail of two or more points, active or not, from the oldest point
// (start values, u 0) to the newest (end values, u 1). Writes the points' normals and thickness.
void BuildTrailRibbons(std::vector<Particle>& particles, const TrailStyle& style,
                       std::vector<float>& vertices, std::vector<uint32_t>& indices);
