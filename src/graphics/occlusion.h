#pragma once

// Fragments hidden under opaque ground and backdrops are not shaded. Before the layers draw, the
// parts of the occluders that cover fully (opaque texels, away from their filtered edges) are
// written into the depth buffer, each layer's nearer than the layer's before it; every layer up
// to the last one with occluders is then depth-tested against them, and the software rasterizer
// drops what fails before running the fragment shader. The picture is the same as without it:
// what is dropped would have been painted over.
//
// A layer's draws before its first occluder lie behind that layer's occluders; from the first
// occluder on they lie level with them (they pass there and draw over them), and only the later
// layers' occluders hide them.
namespace Occlusion {

// Off: every layer is drawn whole.
extern bool enabled;

// A new frame of layerCount layers; nothing is written or hidden yet.
void BeginFrame(int layerCount);
// The occluder depth written next belongs to the layer at this place of the draw order.
void WriteLayer(int rank);
// Sets GL to write an occluder's depth (no colour) for the current layer; the frame's first call
// clears the depth buffer. False when disabled.
bool WriteDepth();
// The occluders' depth is in: the draws that follow are tested against it. False (nothing to
// hide, GL as before) when nothing was written.
bool BeginHiding();
// The draws from now on are those of the layer at this place (past the last layer with
// occluders: plain drawing again).
void EnterLayer(int rank);
// The current layer's occluders draw now: what follows in the layer is hidden only by later
// layers'.
void OccluderDraws();
// Back to plain drawing (the frame ends).
void End();
bool Hiding();

// Told when the frame's depth writing begins (true) and ends (false): a benchmark counts its
// samples apart from the drawing's.
extern void (*onDepthWriting)(bool begins);

}  // namespace Occlusion
