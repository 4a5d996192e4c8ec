#pragma once

// Fragments hidden under opaque ground are not shaded. Before the layers draw, the parts of the
// occluders that cover fully (opaque texels, away from their filtered edges) are written into the
// depth buffer; every draw until the occluders draw themselves is depth-tested against them, and
// the software rasterizer drops what fails before running the fragment shader. The picture is
// the same as without it: what is dropped would have been painted over.
namespace Occlusion {

// Off: every layer is drawn whole.
extern bool enabled;

// Clears the depth buffer and sets GL to write the occluders' depth (no colour) at the nearest
// depth. False when disabled.
bool BeginDepth();
// The occluders' depth is in: the draws that follow fail the depth test where it lies.
void BeginHiding();
// Back to plain drawing (the occluders themselves draw now, or the frame ends).
void End();
bool Hiding();

}  // namespace Occlusion
