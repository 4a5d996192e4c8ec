/*
 * Turns particles into vertex and index lists for the emitter to upload. Active particles become
 * quads of four world-space corners, while trails become ribbons with a pair of vertices on either
 * side of each point used. Both builders append and derive their first index from the vertices
 * already in the list, so the vertex list must hold whole vertices of kParticleVertexFloats floats
 * and belong to the same index list. The ribbon builder also stores normals and thickness in the
 * trail points, and later points read the normals of earlier ones.
 */
#include "components/particle/particledraw.h"

namespace {

void PushTrailVertex(std::vector<float>& out, vec2 p, const vec4& c, float u, float v) {
  out.insert(out.end(), {p.x, p.y, c.x, c.y, c.z, c.w, u, v});
}

// Joins the pair of vertices just written to the pair before it.
void PushSegment(std::vector<uint32_t>& indices, uint32_t n) {
  // Here n is the first vertex of the new pair. For n = 2 the triangles are (0,2,3) and (0,3,1).
  indices.insert(indices.end(), {n - 2, n, n + 1, n - 2, n + 1, n - 1});
}

// The translation of the point's matrix sits in m[3].
vec2 PointOf(const TrailPoint& point) { return {point.model.m[3][0], point.model.m[3][1]}; }

// Perpendicular of the step from a to b, unit length (zero for no step).
vec2 NormalOf(vec2 a, vec2 b) {
  // A step of (1,0) gives (0,-1), the right-hand side of the direction of travel.
  vec2 normal{b.y - a.y, -(b.x - a.x)};
  return NormalizeVec2(normal);
}

vec4 Lerped(const vec4& start, const vec4& step, float i) {
  return {start.x + i * step.x, start.y + i * step.y, start.z + i * step.z, start.w + i * step.w};
}

}  // namespace

size_t BuildParticleBatch(const std::vector<Particle>& particles, size_t firstSlot,
                          size_t maxQuads, std::vector<float>& vertices,
                          std::vector<uint32_t>& indices) {
  static const vec4 kCorners[4] = {{-0.5f, -0.5f, 0.0f, 1.0f}, {0.5f, -0.5f, 0.0f, 1.0f},
                                   {0.5f, 0.5f, 0.0f, 1.0f}, {-0.5f, 0.5f, 0.0f, 1.0f}};
  static const float kUVs[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
  size_t quads = 0;
  size_t slot = firstSlot;
  for (; slot < particles.size(); ++slot) {
    const Particle& p = particles[slot];
    if (!p.active) continue;
    // Tested after the active check, so inactive slots behind a full batch are passed over. With
    // maxQuads 2 and slots active, active, inactive, the result is 3, the end, and no empty batch
    // follows.
    if (quads == maxQuads) break;
    const uint32_t a = static_cast<uint32_t>(vertices.size() / kParticleVertexFloats);
    const mat4 model = p.ModelMatrix();
    for (int corner = 0; corner < 4; ++corner) {
      const vec4 world = Mat4MulVec4(model, kCorners[corner]);
      vertices.insert(vertices.end(), {world.x, world.y, kUVs[corner][0], kUVs[corner][1],
                                       p.color.x, p.color.y, p.color.z, p.color.w});
    }
    indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    ++quads;
  }
  return slot;
}

void BuildTrailRibbons(std::vector<Particle>& particles, const TrailStyle& style,
                       std::vector<float>& vertices, std::vector<uint32_t>& indices) {
  uint32_t n = static_cast<uint32_t>(vertices.size() / kParticleVertexFloats);
  for (Particle& particle : particles) {
    std::vector<TrailPoint>& trail = particle.trail;
    const size_t k = trail.size();
    if (k < 2) continue;
    const float count = static_cast<float>(k);
    // Steps are divided by the point count, and the newest point takes the end values outright.
    // Five points from thickness 1 to 0 get 1, 0.8, 0.6, 0.4 and 0.
    const float dT = (style.endThickness - style.startThickness) / count;
    const vec4 dC{(style.endColor.x - style.startColor.x) / count,
                  (style.endColor.y - style.startColor.y) / count,
                  (style.endColor.z - style.startColor.z) / count,
                  (style.endColor.w - style.startColor.w) / count};
    const float du = 1.0f / count;

    TrailPoint& oldest = trail.front();
    const vec2 p0 = PointOf(oldest);
    oldest.normal = NormalOf(p0, PointOf(trail[1]));
    oldest.smoothNormal = oldest.normal;
    oldest.thickness = style.startThickness;
    PushTrailVertex(vertices, p0 - oldest.smoothNormal * style.startThickness, style.startColor,
                    0.0f, 0.0f);
    PushTrailVertex(vertices, p0 + oldest.smoothNormal * style.startThickness, style.startColor,
                    0.0f, 1.0f);

    TrailPoint& newest = trail.back();
    const vec2 last = PointOf(newest);
    newest.normal = NormalOf(PointOf(trail[k - 2]), last);
    newest.smoothNormal = newest.normal;
    newest.thickness = style.endThickness;
    // Counts the oldest pair, so n is now the index of the next pair to be written.
    n += 2;

    for (size_t i = 1; i + 1 < k; ++i) {
      TrailPoint& point = trail[i];
      const float fi = static_cast<float>(i);
      point.thickness = style.startThickness + fi * dT;
      if (point.life <= 0.0f) continue;  // no vertices: the neighbours join directly
      const vec4 colour = Lerped(style.startColor, dC, fi);
      const vec2 p = PointOf(point);
      point.normal = NormalOf(p, PointOf(trail[i + 1]));
      // The previous point's normal must already be set, so the loop runs from old to new. The
      // average is not normalized again: at a right-angle bend its length is about 0.71, which
      // narrows the ribbon there.
      point.smoothNormal = (point.normal + trail[i - 1].normal) * 0.5f;
      PushTrailVertex(vertices, p - point.smoothNormal * point.thickness, colour, fi * du, 0.0f);
      PushTrailVertex(vertices, p + point.smoothNormal * point.thickness, colour, fi * du, 1.0f);
      PushSegment(indices, n);
      n += 2;
    }

    PushTrailVertex(vertices, last - newest.smoothNormal * style.endThickness, style.endColor,
                    1.0f, 0.0f);
    PushTrailVertex(vertices, last + newest.smoothNormal * style.endThickness, style.endColor,
                    1.0f, 1.0f);
    // Joins the newest pair to the last pair actually written, as skipped points do not advance n.
    // The next trail starts with an unjoined pair, so ribbons of different particles stay
    // separate.
    PushSegment(indices, n);
    n += 2;
  }
}
