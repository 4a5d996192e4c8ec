#pragma once
#include <cstdint>

#include "system/mathutils.h"

class Mesh;
class Shader;
class Texture;

// Consecutive sprites of one shader, mesh and texture drawn by one call: the per-sprite values
// the shader takes as uniforms (matrix, colour, UV offset) travel as vertex data instead. Only a
// shader whose file says "#batch sprite" (its vertex stage is the plain sprite stage) is batched:
// the batch draws it with its own form of that stage and the fragment stage as written, with
// u_Color fed per sprite. Whoever draws anything else in between flushes first, so the order
// stays as drawn.
namespace SpriteBatch {

// False when the shader cannot be batched (the caller draws the sprite itself). Adding a sprite
// of another shader, mesh or texture flushes the ones collected so far.
bool Add(Shader* shader, const Mesh* mesh, const Texture* texture, const mat4& mvp,
         const vec4& colour, const vec2& uvOffset);
// The depth pass of graphics/occlusion.h: the parts of a plain quad its texture's opaque cells
// cover, one pixel inside their edges, go into the batch (drawn at the next flush) with the
// occluder depth set. False, adding nothing, when drawing the sprite would not hide what is under
// those parts: a shader other than the plain textured one, a mesh other than the plain quad, a
// colour not fully opaque, no record of opaque cells, or none of them in the quad.
bool AddOpaqueDepth(Shader* shader, const Mesh* mesh, const Texture* texture, const mat4& mvp,
                    const vec4& colour, const vec2& uvOffset);
// Sprites added that AddOpaqueDepth would take (counted since the start): a layer that added
// some may hide the layers before it.
int64_t OccluderCandidates();
// Draws what was collected.
void Flush();
// Sprites waiting for the next flush.
int Pending();
// Draw calls made by flushes since the start (for tests).
int64_t DrawCalls();
// Whether the shader can be batched (builds its batch program on first use).
bool CanBatch(Shader* shader);
// Forgets the batch programs and GL objects (render manager unload, a lost context).
void Release();

}  // namespace SpriteBatch
