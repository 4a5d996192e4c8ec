// Draws the effect sheets as SVG: bullets, the shield, reticles, hits, the mask's and player's
// effects, puffs and the boss's swipe. Bright cores with fading edges; every frame is a function
// of its time t in 0..1. Usage: fxgen <folder to write the svg files>
#include <cstdio>
#include <string>

#include "svgkit.h"

using namespace svgkit;

namespace {

const char* kWhite = "#FFFFFF";
const char* kPale = "#F4F1E8";
const char* kGold = "#FFD08A";
const char* kAmber = "#F59A3B";
const char* kEmber = "#E04A2F";
const char* kRedMark = "#C23B3B";
const char* kTealLight = "#B8F3EC";
const char* kTeal = "#5FD3C7";
const char* kTealDark = "#3A9F95";
const char* kLime = "#C9F27A";
const char* kPoison = "#9BD94A";
const char* kPoisonDark = "#5E8A2E";

// Core is for the bright centre, mid for the surrounding glow and edge for the outermost halo.
// Only Orb reads edge; Burst and the gathering lights use core and mid alone. The pointers refer
// to string literals, so copying a Tint is cheap and nothing has to be freed.
struct Tint {
  const char* core;
  const char* mid;
  const char* edge;
};
const Tint kWarm{kGold, kAmber, kEmber};
const Tint kCool{kTealLight, kTeal, kTealDark};
const Tint kPaleTint{kWhite, kTealLight, "#7FD6E0"};
const Tint kToxic{kLime, kPoison, kPoisonDark};

// Fast start and slow finish: 0 gives 0, 0.5 gives 0.75 and 1 gives 1.
double Ease(double t) { return 1 - (1 - t) * (1 - t); }
// Scrambles n into a repeatable fraction from 0 to 0.9999, so every run draws the same art. The
// arithmetic is unsigned because wrapping is well defined there. Hash(0) is exactly 0, so a seed
// of 0 gives the low end of whatever range the caller builds from it.
double Hash(int n) {
  unsigned x = unsigned(n) * 2654435761u;
  x ^= x >> 13;
  x *= 0x5bd1e995u;
  x ^= x >> 15;
  return (x % 10000) / 10000.0;
}

void Ring(Sheet& s, double r, double width, const std::string& colour, double opacity) {
  // Callers compute radius and opacity from time, so a ring that has shrunk or faded to nothing is
  // skipped here instead of being written as an invalid circle.
  if (r <= 0 || opacity <= 0) return;
  s.Line(Circle({0, 0}, r), colour, width, opacity);
}

// Tapered rays from r0 to r1.
void Rays(Sheet& s, int n, double r0, double r1, double width, const std::string& colour, double opacity,
          double turn = 0, int seed = 0) {
  for (int k = 0; k < n; ++k) {
    // Even spacing plus a jitter of up to 10 degrees either way. The same seed gives the same
    // jitter, while a seed that includes the frame number makes the rays flicker.
    double a = turn + 360.0 * k / n + (Hash(seed + k) - 0.5) * 20;
    // The tip lands at 70 to 100 percent of r1, so r0 must stay below 0.7 * r1 or a short ray
    // would point inwards.
    double len = r1 * (0.7 + 0.3 * Hash(seed + k + 50));
    P dir = Polar(a, 1), side = Perp(dir) * (width / 2);
    s.Fill(Poly({dir * r0 + side, dir * len, dir * r0 - side}), colour, opacity);
  }
}

// Small four-point sparks scattered on a circle.
void Sparks(Sheet& s, int n, double radius, double size, const std::string& colour, double opacity, int seed) {
  for (int k = 0; k < n; ++k) {
    // The offsets fall between 0 and 40 degrees, distances between 75 and 100 percent of radius,
    // and sizes between 0.6 and 1.2 times size. A radius of 0 puts the spark exactly at the
    // centre.
    double a = 360.0 * k / n + Hash(seed + k) * 40;
    P c = Polar(a, radius * (0.75 + 0.25 * Hash(seed + 7 * k)));
    double z = size * (0.6 + 0.6 * Hash(seed + 3 * k));
    // Long points at distance z alternate with inner corners at 0.3 z on the diagonals, which
    // makes the thin four-armed star.
    s.Fill(Poly({c + P{0, -z}, c + P{z * 0.3, -z * 0.3}, c + P{z, 0}, c + P{z * 0.3, z * 0.3}, c + P{0, z},
                 c + P{-z * 0.3, z * 0.3}, c + P{-z, 0}, c + P{-z * 0.3, -z * 0.3}}),
           colour, opacity);
  }
}

// A burst: flash, ring, rays and sparks that grow and fade.
void Burst(Sheet& s, double t, double size, const Tint& tint, int seed, int rays = 8) {
  // grow runs from 0.3 to 1, so the burst already has a body at t = 0. fade falls evenly to 0 at t
  // = 1. Ring, rays and sparks stay roughly within size, so callers pass a little less than half a
  // cell: 30 for 64-pixel cells, 58 for 128.
  const double grow = 0.3 + 0.7 * Ease(t), fade = 1 - t;
  s.Glow({0, 0}, size * (0.45 + 0.4 * grow), tint.mid, 0.9 * fade);
  // The core shrinks while everything else grows. Its opacity is capped at 1, so it holds full
  // strength until t passes one third and only then fades.
  s.Glow({0, 0}, size * 0.45 * (1 - t * 0.8), tint.core, std::min(1.0, 1.5 * fade), 0.35);
  Ring(s, size * (0.2 + 0.7 * grow), 2 + 6 * fade, tint.core, 0.9 * fade);
  // The seed also sets the turn, 11 degrees per step, so callers that add the frame number get a
  // fresh ray pattern in each frame.
  Rays(s, rays, size * (0.05 + 0.45 * grow), size * (0.45 + 0.5 * grow), 4 + 8 * fade, tint.core, fade, seed * 11, seed);
  Sparks(s, rays + 2, size * (0.3 + 0.65 * grow), 2.5 + 2 * fade, kWhite, fade, seed + 31);
}

// ---- bullets ----
void Orb(Sheet& s, double t, const Tint& tint, double r) {
  // One whole sine period over t in 0..1, so frames at 0, 0.25, 0.5 and 0.75 give 1, 1.1, 1 and
  // 0.9 and the loop returns to its start without a jump.
  const double pulse = 1 + 0.1 * std::sin(t * 2 * kPi);
  // Trail behind (bullets fly along +x; the weapon turns them).
  for (int k = 1; k <= 4; ++k) s.Glow({-k * 5.5, 0}, r * (1.1 - k * 0.18), tint.mid, 0.5 - k * 0.1);
  s.Glow({0, 0}, r * 1.7 * pulse, tint.edge, 0.55);
  s.Glow({0, 0}, r * 1.2, tint.mid, 0.9);
  s.Fill(Circle({0, 0}, r * 0.62 * pulse), tint.core);
  s.Fill(Circle({-r * 0.15, -r * 0.2}, r * 0.3), kWhite, 0.9);
}

void BulletSheet(const std::filesystem::path& out) {
  // One row of eight cells per bullet, so a cell's number is row * 8 + column. Columns 0-3 fly and
  // 4-7 end.
  Sheet s(8, 5, 64, 64);
  // Rows: mask offence, mask utility, player slash, turret seed, boss rock; fly 4 + end 4.
  for (int f = 0; f < 4; ++f) {
    // Divided by 4, not 3: t = 1 would repeat the frame at t = 0 and make the loop stutter.
    double t = f / 4.0;
    s.Cell(f, 34, 32);
    Orb(s, t, kWarm, 10);
    s.Fill(Ellipse({2, 0}, 2, 4), kRedMark, 0.9);  // the mask's mark at the heart of its shot
    s.Cell(8 + f, 34, 32);
    Orb(s, t, kCool, 10);
    // Slash wave: a crescent of light.
    s.Cell(16 + f, 30, 32);
    s.Glow({4, 0}, 24, kAmber, 0.35);
    std::vector<P> arc;
    // The outline goes along the outer edge from -70 to 70 degrees, then back along the inner edge
    // in reverse, so it closes without crossing itself. At the middle the outer edge lies at x =
    // 20 - 6 = 14 and the inner at 16 - 10 = 6, a band 8 wide.
    for (int i = 0; i <= 10; ++i) arc.push_back(Polar(-70 + 14.0 * i, 20) + P{-6, 0});
    for (int i = 10; i >= 0; --i) arc.push_back(Polar(-70 + 14.0 * i, 12 + 4 * std::sin(i / 10.0 * kPi)) + P{-10, 0});
    s.Flat(Smooth(arc, true, 0.6), f % 2 ? kGold : kPale, 2);
    s.Line("M" + Pt(Polar(-60, 17) + P{-7, 0}) + "Q" + Pt(P{14.0 + f, 0}) + " " + Pt(Polar(60, 17) + P{-7, 0}), kWhite, 2, 0.9);
    // Turret seed: a spiked pod of poison.
    s.Cell(24 + f, 32, 32);
    s.Glow({0, 0}, 20, kPoison, 0.5);
    // The turn covers spikes, body and highlight together, so the pod spins as one piece until the
    // matching Pop.
    s.Push(0, 0, f * 22);
    for (int k = 0; k < 6; ++k) {
      P dir = Polar(k * 60, 1);
      s.Flat(Poly({dir * 7 + Perp(dir) * 3, dir * 15, dir * 7 - Perp(dir) * 3}), kPoisonDark, 1.8);
    }
    s.Part(Circle({0, 0}, 9), Mat{kPoison, kPoisonDark, kLime}, 3, 2.5);
    s.Fill(Circle({-2, -3}, 2.2), kWhite, 0.8);
    s.Pop();
    // Boss rock: a tumbling chunk.
    s.Cell(32 + f, 32, 32);
    s.Push(0, 0, f * 40);
    s.Part(Smooth({{-18, -6}, {-8, -18}, {10, -16}, {19, -2}, {10, 15}, {-10, 16}, {-19, 6}}),
           Mat{"#7D6650", "#5A4636", "#A38A6A"}, 5, 3);
    s.Line("M-8 -6 L2 0 L-2 9", "#3B2F2A", 2.2);
    s.Pop();
  }
  for (int f = 0; f < 4; ++f) {
    // Gives 0.2, 0.4, 0.6 and 0.8: the ending starts already opened up, and its last frame is
    // faint but still visible.
    double t = (f + 1) / 5.0;
    s.Cell(4 + f, 32, 32);
    Burst(s, t, 30, kWarm, 5 + f);
    s.Cell(12 + f, 32, 32);
    Burst(s, t, 30, kCool, 9 + f);
    s.Cell(20 + f, 30, 32);  // the slash fades out
    // The last argument fades the whole crescent as a group. The sparks come after Pop and carry
    // their own fade, otherwise they would be dimmed twice.
    s.Push(0, 0, 0, 1, 1, 1 - t);
    std::vector<P> arc;
    for (int i = 0; i <= 10; ++i) arc.push_back(Polar(-70 + 14.0 * i, 20 + t * 6) + P{-6, 0});
    // Both edges move outwards by the same t * 6, so the band keeps its width while it travels.
    for (int i = 10; i >= 0; --i) arc.push_back(Polar(-70 + 14.0 * i, 16 + t * 6) + P{-8, 0});
    s.Fill(Smooth(arc, true, 0.6), kGold);
    s.Pop();
    Sparks(s, 5, 16 + t * 10, 3, kWhite, 1 - t, 70 + f);
    s.Cell(28 + f, 32, 32);
    Burst(s, t, 30, kToxic, 13 + f, 6);
    s.Cell(36 + f, 32, 32);  // the rock breaks into pieces
    for (int k = 0; k < 6; ++k) {
      P dir = Polar(k * 60 + 20, 1);
      // Pieces fly out at a steady rate while the t * t term pulls them down like gravity, since y
      // grows downwards. At t = 0.8 a piece is 21.6 out and 6.4 lower.
      P c = dir * (4 + t * 22) + P{0, t * t * 10};
      s.Push(c.x, c.y, k * 50 + t * 200, 1, 1, 1 - t * 0.7);
      s.Part(Smooth({{-6, -3}, {-1, -6}, {6, -3}, {4, 4}, {-4, 5}}), Mat{"#7D6650", "#5A4636", "#A38A6A"}, 2.5, 2);
      s.Pop();
    }
    s.Glow({0, 0}, 26 * (1 - t * 0.5), "#A38A6A", 0.5 * (1 - t));
  }
  // One sheet per bullet kind: fly 0-3, end 4-7.
  const char* names[5] = {"bullet_maskoffence", "bullet_maskutility", "bullet_playerslash", "bullet_turretseed",
                          "bullet_rock"};
  // Row k goes to names[k], so the order of the names must follow the order of the rows drawn
  // above.
  for (int k = 0; k < 5; ++k) WriteFile(out / (std::string(names[k]) + ".svg"), s.TextOf(Sheet::Range(k * 8, 8), 8));
}

// ---- shield ----
void ShieldSheet(const std::filesystem::path& out) {
  Sheet s(4, 2, 128, 128);  // raise 0-3 (ends up), lower 4-7
  // amount scales both size and opacity, so one shape serves for raising and lowering; t only
  // turns the plates, by up to 20 degrees.
  auto shield = [&](double amount, double t) {
    // The last lowering frame has amount 0 and must leave its cell empty.
    if (amount <= 0.02) return;
    const double r = 50 * amount;
    s.Glow({0, 0}, r * 1.2, kTeal, 0.35 * amount);
    // Hexagonal plates of light.
    for (int k = 0; k < 6; ++k) {
      // Plate centres sit at 0.55 r and corners reach 0.3 r further, so the plates end at 0.85 r,
      // inside the rim.
      P c = Polar(k * 60 + 30 + t * 20, r * 0.55);
      std::vector<P> hex;
      for (int i = 0; i < 6; ++i) hex.push_back(c + Polar(i * 60, r * 0.3));
      s.Fill(Poly(hex), kTealLight, 0.18 * amount);
      s.Line(Poly(hex), kTealLight, 1.5, 0.5 * amount);
    }
    s.Fill(Circle({0, 0}, r), kTeal, 0.16 * amount);
    Ring(s, r, 4, kTealLight, 0.95 * amount);
    Ring(s, r - 5, 1.5, kWhite, 0.6 * amount);
    s.Fill(Ellipse({-r * 0.35, -r * 0.45}, r * 0.28, r * 0.12), kWhite, 0.5 * amount);
  };
  for (int f = 0; f < 4; ++f) {
    s.Cell(f, 64, 64);
    // Raising gives 0.44, 0.75, 0.94 and 1, ending on the full shield that can be held. Lowering
    // gives 0.75, 0.5, 0.25 and 0.
    shield(Ease((f + 1) / 4.0), f / 4.0);
    s.Cell(4 + f, 64, 64);
    shield(1 - (f + 1) / 4.0, f / 4.0);
    // The final frame gets no sparks either, so the shield ends on a blank cell.
    if (f < 3) Sparks(s, 8, 30 + f * 10, 3, kTealLight, 1 - f / 3.0, 90 + f);
  }
  WriteFile(out / "shield.svg", s.Text());
}

// ---- reticles ----
void ReticleSheet(const std::filesystem::path& out) {
  Sheet s(4, 2, 64, 64);  // mask aim 0-3, head reticle 4-7
  for (int f = 0; f < 4; ++f) {
    const double t = f / 4.0;
    s.Cell(f, 32, 32);
    // The four arcs repeat every 90 degrees, so a quarter turn over the loop brings the picture
    // back to its first frame. Changing the number of arcs means changing this angle too.
    s.Push(0, 0, t * 90);
    for (int k = 0; k < 4; ++k) {
      s.Push(0, 0, k * 90);
      // The same path is drawn twice: a dark stroke of 6 under a pale one of 3 leaves a dark rim
      // of 1.5 on each side. The order matters, as the later stroke covers the earlier one.
      s.Line("M-8 -22 A23 23 0 0 1 8 -22", "#141018", 6);
      s.Line("M-8 -22 A23 23 0 0 1 8 -22", kPale, 3);
      s.Pop();
    }
    s.Pop();
    s.Fill(Circle({0, 0}, 3.5), "#141018");
    s.Fill(Circle({0, 0}, 2.2), kRedMark);
    const double pulse = 0.9 + 0.15 * std::sin(t * 2 * kPi);
    s.Cell(4 + f, 32, 32);
    s.Glow({0, 0}, 28 * pulse, kTeal, 0.3);
    for (int k = 0; k < 4; ++k) {
      s.Push(0, 0, k * 90, pulse, pulse);
      s.Line("M-20 -12 L-20 -20 L-12 -20", "#141018", 6);
      s.Line("M-20 -12 L-20 -20 L-12 -20", kTealLight, 3);
      s.Pop();
    }
    // The pointer is drawn outside the scaled groups, so it applies pulse itself to keep in step
    // with the corners.
    s.Fill(Poly({{0, -27 * pulse}, {-4, -33 * pulse}, {4, -33 * pulse}}), kTealLight);
  }
  WriteFile(out / "reticle.svg", s.TextOf(Sheet::Range(0, 4), 4));
  WriteFile(out / "MaskReticle.svg", s.TextOf(Sheet::Range(4, 4), 4));
}

// ---- hits ----
void HitSheet(const std::filesystem::path& out) {
  Sheet s(6, 4, 128, 128);  // HitEffect, SmallHitEffect, CannonExplodeEffect, UtilityBulletEffect
  for (int f = 0; f < 6; ++f) {
    // The last frame has t = 5/6, so the bursts end faint, not empty.
    const double t = f / 6.0;
    s.Cell(f, 64, 64);
    Burst(s, t, 58, kWarm, 1 + f, 10);
    s.Cell(6 + f, 64, 64);
    Burst(s, t, 30, {kWhite, kGold, kAmber}, 20 + f, 6);
    s.Cell(12 + f, 64, 64);
    Burst(s, t, 52, kToxic, 40 + f, 8);
    for (int k = 0; k < 5; ++k) {
      // Five poison blobs, 72 degrees apart, are thrown from 10 out towards 46 and sag as they
      // slow down.
      P c = Polar(k * 72 + 20, 10 + Ease(t) * 36) + P{0, t * t * 12};
      s.Glow(c, 12 * (1 - t * 0.6), kPoison, 0.6 * (1 - t));
    }
    s.Cell(18 + f, 64, 64);
    Ring(s, 8 + Ease(t) * 44, 6 * (1 - t) + 1, kTealLight, 1 - t);
    Ring(s, 4 + Ease(t) * 30, 3 * (1 - t) + 1, kTeal, 0.8 * (1 - t));
    s.Glow({0, 0}, 26 * (1 - t * 0.7), kTeal, 0.8 * (1 - t));
    Sparks(s, 8, 12 + Ease(t) * 40, 3.5, kWhite, 1 - t, 60 + f);
  }
  const char* names[4] = {"HitEffect", "SmallHitEffect", "CannonExplodeEffect", "UtilityBulletEffect"};
  for (int k = 0; k < 4; ++k) WriteFile(out / (std::string(names[k]) + ".svg"), s.TextOf(Sheet::Range(k * 6, 6), 6));
}

// ---- mask effects ----
void MaskShape(Sheet& s, double scale, double opacity) {
  // The mask is drawn about its own centre and is roughly 42 high at scale 1, so callers position
  // it by moving the origin. The opacity applies to the whole group, so the eyes and the red mark
  // fade together with the face.
  s.Push(0, 0, 0, scale, scale, opacity);
  s.Part(Smooth({{0, -21}, {12, -17}, {17, -3}, {14, 12}, {4, 21}, {-6, 20}, {-14, 10}, {-16, -5}, {-11, -17}}),
         Mat{kPale, "#CFC8B6", kWhite}, 5, 3);
  s.Flat(Smooth({{-9, -3}, {-4, -6}, {0, -3}, {-4, 0}}), "#1A1A1A", 1.5);
  s.Flat(Smooth({{3, -3}, {8, -7}, {13, -3}, {8, 0}}), "#1A1A1A", 1.5);
  s.Flat(Smooth({{7, 3}, {10, 2}, {9, 12}, {7, 15}, {6, 9}}), kRedMark, 1.2);
  s.Pop();
}

void MaskFxSheet(const std::filesystem::path& out) {
  // Rows of 6: MaskDieEffect, MaskDieEffect1, MaskDieEffect2, UnmergeEffect, MaskInEffect
  // (defence, offence, utility), MaskOutEffect (defence, offence, utility).
  Sheet s(6, 10, 128, 128);
  // Defence, offence, utility. This must match the row order inside the MaskInEffect and
  // MaskOutEffect files, and it differs from the order in MarkerSheet.
  const Tint modeTint[3] = {kPaleTint, kWarm, kCool};
  for (int f = 0; f < 6; ++f) {
    // Runs over the full 0 to 1, so effects that fade by 1 - t are gone in the sixth frame.
    const double t = f / 5.0;
    // The mask cracks and its halves fall apart.
    s.Cell(f, 64, 64);
    s.Glow({0, 0}, 44, kPale, 0.45 * (1 - t));
    for (int half = 0; half < 2; ++half) {
      double dir = half == 0 ? -1 : 1;
      // At t = 1 each half has moved 16 sideways, 30 down and turned 35 degrees, mirrored by dir,
      // and is still half opaque.
      s.Push(dir * t * 16, t * t * 30, dir * t * 35, 1, 1, 1 - t * 0.5);
      // Ids are shared by a whole SVG document, so each holds both frame and half; a repeated id
      // would clip a half with the wrong path. Both paths use the same jagged seam, so the halves
      // join exactly at t = 0. The clip sits inside the Push so that it moves with its half, and
      // the group opened here must be closed before Pop.
      s.Raw("<clipPath id=\"half" + std::to_string(f) + "_" + std::to_string(half) + "\"><path d=\"" +
            (half == 0 ? std::string("M-30 -30 L3 -30 L-2 -5 L4 6 L-1 30 L-30 30Z") : std::string("M30 -30 L3 -30 L-2 -5 L4 6 L-1 30 L30 30Z")) +
            "\"/></clipPath><g clip-path=\"url(#half" + std::to_string(f) + "_" + std::to_string(half) + ")\">");
      // The entire mask is drawn for each half; the clip removes the other side.
      MaskShape(s, 1.2, 1);
      s.Raw("</g>");
      s.Pop();
    }
    // Sparks start with the second frame, since in the first the mask is still whole.
    if (f > 0) Sparks(s, 8, 10 + t * 40, 3, kPale, 1 - t, 100 + f);
    // A white flash ring.
    s.Cell(6 + f, 64, 64);
    s.Glow({0, 0}, 20 + t * 30, kWhite, 1 - t);
    Ring(s, 10 + Ease(t) * 48, 8 * (1 - t) + 1, kWhite, 1 - t);
    Rays(s, 12, 10 + t * 20, 30 + t * 30, 4 * (1 - t) + 1, kPale, 1 - t, 0, 300 + f);
    // Fading dust where the mask was.
    s.Cell(12 + f, 64, 64);
    for (int k = 0; k < 12; ++k) {
      // The hashes depend on k alone, not on the frame, so each speck keeps its own path and rises
      // smoothly, between 13 and 39 units in all.
      P c = Polar(Hash(k) * 360, 6 + Hash(k + 20) * 26) + P{0, -t * 26 * (0.5 + Hash(k + 40))};
      s.Glow(c, 5 + Hash(k + 60) * 4, kPale, (1 - t) * 0.9);
    }
    // Unmerge: the mask leaves the body in a teal-white pop.
    s.Cell(18 + f, 64, 64);
    // Stops at 0.9, which leaves a tenth of the fade in the last frame.
    Burst(s, t * 0.9, 56, kPaleTint, 200 + f, 10);
    for (int mode = 0; mode < 3; ++mode) {
      // In: light gathers to the centre; out: light leaves it.
      s.Cell(24 + mode * 6 + f, 64, 64);
      const Tint& tint = modeTint[mode];
      const double gather = 1 - t;
      for (int k = 0; k < 10; ++k) {
        // The dots spiral from a radius of 54 to 8 while turning 60 degrees, and their glow
        // strengthens on the way, so this effect is brightest at its end.
        P c = Polar(k * 36 + t * 60, 8 + gather * 46);
        s.Glow(c, 6, tint.mid, 0.9 * (0.3 + 0.7 * t));
        s.Fill(Circle(c, 2), kWhite, 0.9);
      }
      s.Glow({0, 0}, 14 + t * 30, tint.mid, 0.3 + 0.6 * t);
      s.Glow({0, 0}, 8 + t * 14, tint.core, t);
      s.Cell(42 + mode * 6 + f, 64, 64);
      Burst(s, t, 54, tint, 400 + mode * 10 + f, 8);
      // Fades faster than the burst: 1 - 1.4 t would be -0.12 at t = 0.8, so it is clamped to 0
      // and the last two frames show no mask.
      MaskShape(s, 1.1, std::max(0.0, 1 - t * 1.4));
    }
  }
  const char* names[4] = {"MaskDieEffect", "MaskDieEffect1", "MaskDieEffect2", "UnmergeEffect"};
  for (int k = 0; k < 4; ++k) WriteFile(out / (std::string(names[k]) + ".svg"), s.TextOf(Sheet::Range(k * 6, 6), 6));
  WriteFile(out / "MaskInEffect.svg", s.TextOf(Sheet::Range(24, 18), 6));
  WriteFile(out / "MaskOutEffect.svg", s.TextOf(Sheet::Range(42, 18), 6));
}

// ---- markers and body effects ----
void MarkerSheet(const std::filesystem::path& out) {
  // Rows of 6: merge marker offence, utility, defence; mode switch swirl; form change; iron body
  // start (3) and loop (3); iron body end (3) and turret twinkle (3); checkpoint; charge (4) and
  // a blank rest cell (52).
  Sheet s(6, 9, 128, 128);
  // Offence, utility, defence, the row order of the merge marker; do not swap it with the array in
  // MaskFxSheet.
  const Tint modeTint[3] = {kWarm, kCool, kPaleTint};
  for (int f = 0; f < 6; ++f) {
    const double t = f / 5.0;
    for (int mode = 0; mode < 3; ++mode) {
      // The origin sits low in the cell, because the motes climb as much as 60 above it.
      s.Cell(mode * 6 + f, 64, 80);
      const Tint& tint = modeTint[mode];
      s.GlowEllipse({0, 0}, 50 * (0.4 + 0.6 * Ease(t)), 16 * (0.4 + 0.6 * Ease(t)), tint.mid, 0.8 * (1 - t));
      s.Line(Ellipse({0, 0}, 12 + 40 * Ease(t), 4 + 12 * Ease(t)), tint.core, 5 * (1 - t) + 1, 1 - t);
      for (int k = 0; k < 6; ++k) {
        P c{-36.0 + k * 14, -t * 60 * (0.6 + 0.4 * Hash(k + mode * 10))};
        s.Glow(c, 5, tint.core, 1 - t);
      }
    }
    // Mode switch: a swirl around the mask.
    s.Cell(18 + f, 64, 64);
    for (int k = 0; k < 3; ++k) {
      std::vector<P> arc;
      // Each arm is nine points spanning 96 degrees, its radius growing by one per point, which
      // bends it into a spiral.
      for (int i = 0; i <= 8; ++i) arc.push_back(Polar(k * 120 + t * 240 + i * 12, 14 + t * 22 + i));
      s.Line(Smooth(arc, false), k == 0 ? kAmber : k == 1 ? kTeal : kTealLight, 5 * (1 - t) + 1.5, 1 - t * 0.8);
    }
    s.Glow({0, 0}, 24, kWhite, 0.6 * (1 - t));
    // Form change: a column of petals and light around the body.
    s.Cell(24 + f, 64, 120);
    // The half sine is 0 at both ends, so the column fades in and out again within its six frames.
    // With the origin at 120 near the cell's foot, y = -48 is about the middle of the body.
    s.GlowEllipse({0, -48}, 36, 60, kTeal, 0.5 * std::sin(t * kPi));
    for (int k = 0; k < 10; ++k) {
      double a = k * 36 + t * 300;
      // Only x follows the circle while height depends on k, so the petals seem to wind around a
      // column.
      P c{std::cos(a * kPi / 180) * 30, -10 - k * 9.0 - t * 10};
      s.Push(c.x, c.y, a, 1, 1, std::sin(t * kPi));
      s.Fill(Ellipse({0, 0}, 5, 2.5), k % 2 ? kTealLight : kPale);
      s.Pop();
    }
  }
  for (int f = 0; f < 3; ++f) {
    const double t = (f + 1) / 3.0;
    // amount sets the strength and the plate size, shimmer turns the plates. The start passes 1/3,
    // 2/3 and 1, the loop stays at 1, and the end passes 2/3, 1/3 and 0, so the three parts join
    // without a jump in strength.
    auto stoneSkin = [&](double amount, double shimmer) {
      s.GlowEllipse({0, -48}, 40, 58, "#A38A6A", 0.45 * amount);
      s.Line(Ellipse({0, -48}, 34, 52), "#A38A6A", 5 * amount, 0.9 * amount);
      for (int k = 0; k < 6; ++k) {
        P c = P{0, -48} + Polar(k * 60 + shimmer * 30, 30);
        std::vector<P> hex;
        for (int i = 0; i < 6; ++i) hex.push_back(c + Polar(i * 60, 9 * amount));
        s.Fill(Poly(hex), "#7D6650", 0.6 * amount);
        s.Line(Poly(hex), "#F4F1E8", 1.5, 0.5 * amount);
      }
    };
    s.Cell(30 + f, 64, 120);
    stoneSkin(t, 0);
    s.Cell(33 + f, 64, 120);
    stoneSkin(1, f / 3.0);
    s.Fill(Ellipse({-14.0 + f * 12, -70.0 + f * 14}, 4, 8), kWhite, 0.7);
    s.Cell(36 + f, 64, 120);
    stoneSkin(1 - t, 0);
    Sparks(s, 6, 30 + t * 20, 3, "#A38A6A", 1 - t, 500 + f);
    s.Cell(39 + f, 64, 64);
    // Gives 0.71, 1 and 0.71, so the twinkle swells and shrinks without vanishing. The fixed seed
    // below keeps the same star in all three frames.
    const double tw = std::sin((f + 1) / 4.0 * kPi);
    s.Glow({0, 0}, 20 * tw, kLime, 0.7);
    Sparks(s, 1, 0.0, 14 * tw, kWhite, 1, 700);
  }
  for (int f = 0; f < 6; ++f) {
    const double t = f / 5.0;
    s.Cell(42 + f, 64, 120);  // checkpoint: a rising column of teal sparkles
    s.GlowEllipse({0, -50}, 26, 70 * (0.5 + 0.5 * t), kTeal, 0.6 * std::sin(t * kPi) + 0.1);
    for (int k = 0; k < 10; ++k) {
      // fmod wraps the height at 110, so a mote leaving the top comes in again at the ground. One
      // that starts at 90 has climbed to 122 by t = 0.4 and is drawn at 12.
      P c{(Hash(k) - 0.5) * 40, -std::fmod(Hash(k + 9) * 100 + t * 80, 110)};
      s.Glow(c, 4, kTealLight, 0.9 * (1 - t * 0.5));
      s.Fill(Circle(c, 1.5), kWhite);
    }
  }
  for (int f = 0; f < 4; ++f) {
    const double t = f / 4.0;
    s.Cell(48 + f, 64, 64);  // charge: dots gathering
    // The ring closes from a radius of 36 to 13.5 in the last frame, where t is 0.75.
    for (int k = 0; k < 8; ++k) s.Glow(Polar(k * 45 + t * 45, 30 * (1 - t) + 6), 5, kTealLight, 0.5 + t * 0.5);
    s.Glow({0, 0}, 10 + t * 10, kWhite, 0.3 + 0.5 * t);
  }
  s.Cell(52, 64, 64);  // rest: nothing shows
  std::vector<int> merge = Sheet::Range(0, 18);
  // The extra entry is none of the drawn cells. It makes 19 entries, so with six columns it begins
  // a fourth row; the swirl and form change below use seven columns to keep theirs in one row.
  merge.push_back(-1);
  WriteFile(out / "mergeMarker.svg", s.TextOf(merge, 6));
  std::vector<int> swirl = Sheet::Range(18, 6), change = Sheet::Range(24, 6);
  swirl.push_back(-1), change.push_back(-1);
  WriteFile(out / "modeSwitch.svg", s.TextOf(swirl, 7));
  WriteFile(out / "formChange.svg", s.TextOf(change, 7));
  WriteFile(out / "ironBody.svg", s.TextOf(Sheet::Range(30, 9), 3));
  WriteFile(out / "TurretTwinkleEffect.svg", s.TextOf(Sheet::Range(39, 3), 3));
  WriteFile(out / "CheckpointEffect.svg", s.TextOf(Sheet::Range(42, 6), 6));
  WriteFile(out / "charge.svg", s.TextOf(Sheet::Range(48, 4), 4));
}

// ---- puffs ----
void PuffSheet(const std::filesystem::path& out) {
  Sheet s(4, 2, 128, 128);  // poison cloud puffs 0-3, smoke trail 4-7
  for (int f = 0; f < 4; ++f) {
    s.Cell(f, 64, 64);
    for (int k = 0; k < 6; ++k) {
      // The hashes include f, so these are four different puffs, not four moments of one.
      P c = Polar(k * 60 + f * 25 + Hash(f * 10 + k) * 30, 14 + Hash(f * 7 + k) * 16);
      s.Glow(c, 26 + Hash(f * 5 + k) * 10, kPoison, 0.45);
    }
    s.Glow({0, 0}, 34, kLime, 0.5);
    for (int k = 0; k < 3; ++k) s.Fill(Circle(Polar(f * 40 + k * 120, 20), 2.5), kLime, 0.8);
    // Unlike the puffs above, the smoke is a sequence: it spreads, rises and thins from 0.7 to
    // 0.14 opacity.
    const double t = f / 3.0;
    s.Cell(4 + f, 64, 64);
    for (int k = 0; k < 4; ++k) {
      P c = Polar(k * 90 + f * 20, 6 + t * 14) + P{0, -t * 10};
      s.Glow(c, 16 + t * 18, "#8A8FA6", 0.7 * (1 - t * 0.8));
    }
  }
  WriteFile(out / "poisonPuffs.svg", s.TextOf(Sheet::Range(0, 4), 4));
  WriteFile(out / "smokeTrail.svg", s.TextOf(Sheet::Range(4, 4), 4));
}

// ---- an enemy's death and a spawned enemy's arrival ----
void CreatureFxSheets(const std::filesystem::path& out) {
  Sheet s(6, 2, 128, 128);
  for (int f = 0; f < 6; ++f) {
    const double t = f / 5.0;
    // Death: the forest creature comes apart in purple puffs and rising wisps.
    s.Cell(f, 64, 80);
    for (int k = 0; k < 8; ++k) {
      P c = Polar(k * 45 + Hash(k) * 30, 6 + Ease(t) * 30) + P{0, -t * 30 * (0.4 + Hash(k + 5))};
      s.Glow(c, 16 + t * 10, k % 2 ? "#8A5A8C" : "#5B3A5E", 0.85 * (1 - t));
    }
    for (int k = 0; k < 5; ++k) s.Glow(P{-24.0 + k * 12, -10 - t * 60 - Hash(k + 9) * 20}, 4, kGold, 1 - t);
    // Spawn: a dark ring opens on the ground and purple light rises from it.
    s.Cell(6 + f, 64, 100);
    // Opens and closes again within the six frames. The small constants added below keep the
    // ring's ellipses from collapsing to zero size at either end.
    const double open = std::sin(t * kPi);
    s.GlowEllipse({0, 0}, 54 * open + 4, 14 * open + 2, "#2B1E2F", 0.9);
    s.Line(Ellipse({0, 0}, 50 * open + 2, 12 * open + 1), "#8A5A8C", 4 * open + 0.5, open);
    s.GlowEllipse({0, -40}, 30 * open, 50 * open + 1, "#8A5A8C", 0.5 * open);
    // Over the whole effect t * 90 equals one full wrap, so each mote ends at the height where it
    // began.
    for (int k = 0; k < 6; ++k) s.Glow(P{-30.0 + k * 12, -std::fmod(Hash(k) * 60 + t * 90, 90)}, 3.5, kAmber, open);
  }
  WriteFile(out / "DeathEffect.svg", s.TextOf(Sheet::Range(0, 6), 6));
  WriteFile(out / "SpawnEffect.svg", s.TextOf(Sheet::Range(6, 6), 6));
}

// ---- single particle textures for emitters (a whole texture per particle) ----
void ParticleSheets(const std::filesystem::path& out) {
  Sheet s(4, 1, 32, 32);
  s.Cell(0, 16, 16);
  s.Glow({0, 0}, 13, kWhite, 1, 0.2);
  s.Cell(1, 16, 16);
  s.Glow({0, 0}, 11, kWhite, 1, 0.55);
  s.Cell(2, 16, 16);
  s.Fill(Poly({{-13, 0}, {8, -2.5}, {13, 0}, {8, 2.5}}), kWhite);
  s.Glow({6, 0}, 8, kWhite, 0.8);
  s.Cell(3, 16, 16);
  s.Glow({0, 0}, 10, kWhite, 0.8);
  // Seed 0 makes every hash here 0, so the star's arms are 13 * 0.6 = 7.8 long, well inside the
  // 32-pixel cell.
  Sparks(s, 1, 0.0, 13, kWhite, 1, 0);
  const char* names[4] = {"particle_soft", "particle_dot", "particle_spark", "particle_glint"};
  for (int k = 0; k < 4; ++k) WriteFile(out / (std::string(names[k]) + ".svg"), s.TextOf({k}, 1));
}

// ---- the boss's forward swing ----
void SwipeSheet(const std::filesystem::path& out) {
  Sheet s(4, 1, 256, 256);
  for (int f = 0; f < 4; ++f) {
    const double t = f / 3.0;
    // The origin is left of the middle because the arc reaches 150 to the right, to x = 230 of
    // 256.
    s.Cell(f, 80, 128);
    // The arc always spans 100 degrees and the whole span moves on by 60 during the swing.
    const double a0 = -80 + t * 60, a1 = 20 + t * 60;
    std::vector<P> outer, inner;
    for (int i = 0; i <= 12; ++i) {
      double a = a0 + (a1 - a0) * i / 12.0;
      outer.push_back(Polar(a, 150));
      // The inner edge bulges from 100 at the tips to 130 in the middle, so the band is 50 wide at
      // its ends and 20 at its centre.
      inner.push_back(Polar(a, 100 + 30 * std::sin(i / 12.0 * kPi)));
    }
    // outer is copied, not extended, because it is also stroked on its own below as the bright
    // leading edge.
    std::vector<P> arc = outer;
    for (int i = 12; i >= 0; --i) arc.push_back(inner[i]);
    s.Push(0, 0, 0, 1, 1, 1 - t * 0.6);
    s.Fill(Smooth(arc, true, 0.5), kAmber, 0.55);
    s.Line(Smooth(outer, false), kGold, 8, 0.9);
    s.Line(Smooth(outer, false), kWhite, 3, 0.9);
    s.Pop();
    Sparks(s, 8, 140, 5, kGold, 1 - t, 800 + f);
  }
  WriteFile(out / "bossswipe.svg", s.Text());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fxgen <folder>\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // Each call builds its own Sheet and writes its own file names, so the order of the calls does
  // not matter.
  BulletSheet(out);
  ShieldSheet(out);
  ReticleSheet(out);
  HitSheet(out);
  MaskFxSheet(out);
  MarkerSheet(out);
  PuffSheet(out);
  SwipeSheet(out);
  ParticleSheets(out);
  CreatureFxSheets(out);
  return 0;
}
