/*
 * Checks the vertex and index lists built for particles and trails, then draws both through an
 * emitter and reads pixels back. The first two tests need no GL context, since the builders only
 * fill vectors. The last one fills the emitter's pool by hand, renders once and samples places
 * where a particle, a gap or a trail is expected. Its amounts are chosen so that the last
 * particles and trail points must reach the screen as well.
 */
#include "support/cacheguard.h"
#include "components/particle/particledraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "components/particle/particleemitter.h"
#include "graphics/shader.h"
#include "graphics/texture.h"
#include "objects/gameobject.h"
#include "support/gltestcontext.h"

namespace {

Particle LiveParticle(vec2 position, vec2 scale, float angle = 0.0f) {
  Particle p;
  // A default particle is not active and gives no quad, so this flag is what makes the builder
  // take it up.
  p.active = true;
  p.position = position;
  p.scale = scale;
  p.angle = angle;
  p.color = {1.0f, 0.5f, 0.25f, 1.0f};
  return p;
}

TrailPoint PointAt(float x, float y, float life = 1.0f) {
  TrailPoint point;
  point.model = Mat4Translate(mat4{}, vec3{x, y, 0.0f});
  point.life = life;
  return point;
}

vec2 TrailVertex(const std::vector<float>& vertices, size_t i) {
  // A vertex has 8 floats with the position first in both lists, but the rest differs: particles
  // store uv and then colour, trails store colour and then uv.
  return {vertices[i * 8], vertices[i * 8 + 1]};
}

}  // namespace

TEST(ParticleDraw, QuadsCoverTheParticleInWorldSpace) {
  std::vector<Particle> particles(3);
  particles[1] = LiveParticle({10.0f, 0.0f}, {2.0f, 1.0f}, kPi / 2.0f);
  std::vector<float> vertices;
  std::vector<uint32_t> indices;
  // The result is the index at which the scan ended, 3, and not the number of quads: only the
  // middle particle is active.
  EXPECT_EQ(BuildParticleBatch(particles, 0, SIZE_MAX, vertices, indices), 3u);
  ASSERT_EQ(vertices.size(), 32u);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int corner = 0; corner < 4; ++corner) {
    minX = std::min(minX, vertices[corner * 8]);
    maxX = std::max(maxX, vertices[corner * 8]);
    minY = std::min(minY, vertices[corner * 8 + 1]);
    maxY = std::max(maxY, vertices[corner * 8 + 1]);
  }
  // A quarter turn swaps the sides of the 2 x 1 quad: it becomes 1 wide around x 10, from 9.5 to
  // 10.5, and 2 high, from -1 to 1.
  EXPECT_NEAR(minX, 9.5f, 1e-5f);
  EXPECT_NEAR(maxX, 10.5f, 1e-5f);
  EXPECT_NEAR(minY, -1.0f, 1e-5f);
  EXPECT_NEAR(maxY, 1.0f, 1e-5f);
  EXPECT_EQ(vertices[2 * 8 + 2], 1.0f);  // corner 2 has uv (1, 1)
  EXPECT_EQ(vertices[2 * 8 + 5], 0.5f);  // colour after the uv
  EXPECT_EQ(indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
}

TEST(ParticleDraw, RibbonsRunFromOldestToNewest) {
  std::vector<Particle> particles(2);
  const TrailStyle style{1.0f, 3.0f, {1, 0, 0, 1}, {0, 0, 1, 0}};
  std::vector<float> vertices;
  std::vector<uint32_t> indices;

  particles[0].trail = {PointAt(0, 0)};  // one point draws nothing
  BuildTrailRibbons(particles, style, vertices, indices);
  EXPECT_TRUE(vertices.empty());

  // Two points: one quad from start to end values; a dead particle's trail still draws.
  particles[1].trail = {PointAt(0, 0), PointAt(10, 0)};
  BuildTrailRibbons(particles, style, vertices, indices);
  // A live point gives two vertices, one on either side of the centre line at the full thickness,
  // so the ribbon is twice as wide as the thickness value.
  ASSERT_EQ(vertices.size(), 4u * 8);
  EXPECT_EQ(indices, (std::vector<uint32_t>{0, 2, 3, 0, 3, 1}));
  EXPECT_NEAR(TrailVertex(vertices, 0).y, 1.0f, 1e-6f);  // p0 - 1 * (0, -1)
  EXPECT_NEAR(TrailVertex(vertices, 3).y, -3.0f, 1e-6f);  // newest + 3 * (0, -1)
  EXPECT_EQ(vertices[2 * 8 + 6], 1.0f);                   // newest u
  EXPECT_EQ(vertices[3 * 8 + 5], 0.0f);                   // end colour alpha

  // A dead middle point gives no vertices and its neighbours join.
  vertices.clear();
  indices.clear();
  particles[1].trail = {PointAt(0, 0), PointAt(5, 0, 0.0f), PointAt(10, 0), PointAt(15, 0)};
  BuildTrailRibbons(particles, style, vertices, indices);
  EXPECT_EQ(vertices.size(), 6u * 8);
  // Both quads use vertices 2 and 3, so the ribbon has no seam at x 10, and the first quad spans
  // the dead point at x 5.
  EXPECT_EQ(indices, (std::vector<uint32_t>{0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3}));
  // The dead point still counts for the spacing: the third of four points gets u 2/4, not 1/3 or
  // 1/2 of the live ones.
  EXPECT_FLOAT_EQ(vertices[2 * 8 + 6], 2.0f / 4.0f);  // point 2 stands at 2/k
  // The thickness halfway from 1 to 3 is 2, and the builder writes it back into the trail point.
  EXPECT_FLOAT_EQ(particles[1].trail[2].thickness, 1.0f + 2.0f * 0.5f);
}

TEST(ParticleDraw, EmitterDrawsMoreParticlesThanOneBufferHeld) {
  GLTestContext gl;
  REQUIRE_GL(gl);
  // Locals are destroyed in reverse order, so the texture, the shaders and this guard go while the
  // GL context still exists.
  CacheGuard caches;  // the emitter's default shaders
  Shader particleShader("Resource Files/Shaders/ParticleShader.sha");
  Shader trailShader("Resource Files/Shaders/ParticleTrail.sha");
  Texture white("Resource Files\\Textures\\default_texture.dds");
  GameObject* object = new GameObject("Emitter");
  ParticleEmitter* emitter = object->AddComponent<ParticleEmitter>();
  ASSERT_NE(emitter, nullptr);
  ASSERT_NE(emitter->renderInfo_.vertexArrayID, 0u);
  emitter->renderInfo_.shader = &particleShader;
  emitter->renderInfo_.texture = &white;
  emitter->trailRenderInfo_.shader = &trailShader;
  emitter->trailRenderInfo_.texture = &white;

  // 4000 particles of 8 x 8 on a grid over the whole view, the last ones at the top right.
  emitter->maxCount = 4000;
  // The pool has to grow to maxCount before the loop below may index 4000 particles.
  emitter->GrowPool();
  for (int i = 0; i < 4000; ++i) {
    // The grid has 80 columns and 50 rows; particle 3999 stands in column 79 and row 49, at (1272,
    // 694), which is sampled below.
    const vec2 at{static_cast<float>(i % 80) * 16.0f + 8.0f, static_cast<float>(i / 80) * 14.0f + 8.0f};
    emitter->particles[i] = LiveParticle(at, {8.0f, 8.0f});
  }
  // One trail across the bottom, under the particle rows' gaps.
  emitter->hasTrail = true;
  emitter->startTrailThickness = emitter->endTrailThickness = 2.0f;
  emitter->startTrailColor = emitter->endTrailColor = {0, 1, 0, 1};
  // At y 1 with thickness 2 the trail covers y up to 3, while the lowest particles start at 4, so
  // the two do not mix.
  emitter->particles[0].trail = {PointAt(0, 1.0f), PointAt(1280, 1.0f)};
  // A trail of more points than one trail buffer held, along the top edge.
  for (int i = 0; i < 6000; ++i) emitter->particles[1].trail.push_back(PointAt(i * 0.25f, 718.0f));

  // One world unit is one pixel in this projection, so the positions above can be used directly as
  // pixel coordinates.
  ViewProjectionMatrix = Mat4Ortho(0.0f, 1280.0f, 0.0f, 720.0f, -1.0f, 1.0f);
  gl.Clear(0, 0, 0);
  emitter->Render();
  const GLTestContext::Pixel first = gl.Read(8, 8);
  const GLTestContext::Pixel last = gl.Read(79 * 16 + 8, 49 * 14 + 8);
  // Pixel (19, 15) lies between the columns, which end at 12 and start again at 20, and between
  // the rows, which end at 12 and start again at 18.
  const GLTestContext::Pixel gap = gl.Read(16 + 3, 8 + 7);
  const GLTestContext::Pixel trail = gl.Read(640, 0);
  // The points are 0.25 apart, so x 1270 is reached only at point 5080 of 6000; a trail cut short
  // before that leaves this pixel dark.
  const GLTestContext::Pixel longTrailEnd = gl.Read(1270, 718);
  EXPECT_TRUE(Near(first.r, 255) && Near(first.g, 128, 4) && Near(first.b, 64, 4));
  EXPECT_TRUE(Near(last.r, 255) && Near(last.g, 128, 4));
  EXPECT_TRUE(Near(gap.r, 0) && Near(gap.g, 0));
  EXPECT_TRUE(Near(trail.g, 255) && Near(trail.r, 0));
  EXPECT_TRUE(Near(longTrailEnd.g, 255) && Near(longTrailEnd.r, 0));

  // An inactive object draws nothing.
  object->isActive = false;
  gl.Clear(0, 0, 0);
  emitter->Render();
  // This pixel held the first particle in the earlier frame, so after the clear it stays black
  // only if nothing was drawn there.
  EXPECT_TRUE(Near(gl.Read(8, 8).r, 0));
  GameObject::Destroy(object);
}
