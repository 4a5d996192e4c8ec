"""Writes the level-object sheets of art/world/ (doors, switches, platforms, hazards, checkpoints,
the exit, rocks, arena pieces, pickups). Interactive pieces share the teal accent and glow when
active; dangers are warm. Run: python3 world.py"""
import math
from svgkit import (Sheet, PAL, OUTLINE, f, mix, rng, poly_d, smooth_d, rect_d, rrect_d, circle_d, ellipse_d, blob,
                    here)

TEAL, TEAL_L = PAL["teal"], PAL["tealLight"]
TEAL_D = mix(PAL["teal"], PAL["sky1"], 0.55)
WOOD, WOOD_D, WOOD_L = PAL["gnd2"], PAL["gnd1"], PAL["gnd3"]
STONE = mix(PAL["gnd2"], PAL["sky2"], 0.35)
STONE_L = mix(PAL["gnd3"], PAL["sky2"], 0.25)
STONE_D = mix(PAL["gnd1"], PAL["sky1"], 0.3)
LEAF, LEAF_D, LEAF_L = PAL["for2"], PAL["for1"], mix(PAL["for2"], PAL["poisonLight"], 0.45)
VINE, VINE_D, VINE_L = mix(PAL["for1"], PAL["for2"], 0.5), PAL["for0"], mix(PAL["for2"], PAL["poisonLight"], 0.3)


def glow(s, cx, cy, r, colour=TEAL, strength=0.8):
    fill = s.radial([(0, colour, strength), (0.45, colour, strength * 0.45), (1, colour, 0)])
    s.path(circle_d(cx, cy, r), fill)


def gem(s, cx, cy, r, lit):
    """The accent gem set into interactive things: dull when off, bright and glowing when on."""
    if lit:
        glow(s, cx, cy, r * 2.6, TEAL, 0.75)
    d = poly_d([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)])
    base = TEAL if lit else TEAL_D
    s.shape(d, base, mix(base, OUTLINE, 0.35), TEAL_L if lit else mix(TEAL_D, TEAL_L, 0.3),
            poly_d([(cx, cy), (cx + r, cy - r * 0.2), (cx + r, cy + r * 1.2), (cx - r, cy + r * 1.2)]),
            poly_d([(cx - r * 0.25, cy - r * 0.55), (cx + r * 0.15, cy - r * 0.7), (cx - r * 0.35, cy)]), sw=2.5)


def rune_line(s, d, lit, sw=3):
    if lit:
        s.path(d, stroke=TEAL, sw=sw + 6, opacity=0.35)
        s.path(d, stroke=TEAL_L, sw=sw)
    else:
        s.path(d, stroke=TEAL_D, sw=sw)


def log(s, x, y, w, h, seed):
    """An upright log with bark grooves and a cut top."""
    d = rrect_d(x, y, w, h, 6)
    s.shape(d, WOOD, WOOD_D, WOOD_L, rect_d(x + w * 0.62, y - 2, w, h + 4), rect_d(x + 4, y - 2, 5, h + 4))
    r = rng(seed)
    s.begin_clip(d)
    for k in range(3):
        gx = x + w * (0.25 + 0.25 * k) + r.uniform(-3, 3)
        s.path(smooth_d([(gx, y + 14), (gx + r.uniform(-3, 3), y + h * 0.4), (gx + r.uniform(-3, 3), y + h * 0.7),
                         (gx, y + h - 6)], close=False), stroke=WOOD_D, sw=2)
    s.end()
    s.path(ellipse_d(x + w / 2, y + 8, w / 2 - 2, 6), WOOD_L, OUTLINE, 2.5)
    s.path(ellipse_d(x + w / 2, y + 8, w / 4, 3), "none", WOOD, 1.5)
    s.path(d, "none", OUTLINE, 3)


def log_door(s):
    s.cell(0)
    for i, (x, seed) in enumerate(((4, 1), (24, 2), (44, 3))):
        log(s, x, 8 + (i % 2) * 4, 24, 180 - (i % 2) * 4, seed)
    for y in (40, 140):
        band = rrect_d(2, y, 68, 16, 4)
        s.shape(band, STONE_D, mix(STONE_D, OUTLINE, 0.4), STONE, rect_d(0, y + 10, 72, 8), rect_d(0, y + 2, 72, 3))
        rune_line(s, "M10 %g H30 M42 %g H62" % (y + 8, y + 8), True, 2)
        gem(s, 36, y + 8, 7, True)
    s.end_cell()


def vine_door_frame(s, index, t, w, h, big=False):
    """Vines across a stone doorway; t = 0 closed, 1 open (the vines pulled up into the lintel)."""
    s.cell(index)
    cx = w / 2
    # stone posts and lintel
    post_w = 18 if not big else 24
    for x in (4, w - 4 - post_w):
        d = rrect_d(x, 24, post_w, h - 28, 3)
        s.shape(d, STONE, STONE_D, STONE_L, rect_d(x + post_w * 0.6, 20, post_w, h), rect_d(x + 3, 20, 4, h))
        for yy in range(60, h - 10, 46):
            s.path("M%g %g h%g" % (x + 2, yy, post_w - 4), stroke=mix(STONE_D, OUTLINE, 0.4), sw=2)
    lint = rrect_d(2, 6, w - 4, 26, 5)
    s.shape(lint, STONE, STONE_D, STONE_L, rect_d(0, 22, w, 12), rect_d(0, 9, w, 4))
    # vines: each hangs from the lintel, swaying; opening shortens and spreads them
    r = rng(7 + index % 6)
    n = 5 if not big else 7
    inner0, inner1 = 4 + post_w, w - 4 - post_w
    for k in range(n):
        bx = inner0 + (k + 0.5) * (inner1 - inner0) / n
        length = (h - 40) * (1 - 0.88 * t)
        spread = (bx - cx) * 0.5 * t
        pts = []
        for j in range(7):
            yy = 30 + length * j / 6
            sway = math.sin(j * 1.3 + k * 2.1) * 5 * (1 - t) + spread * (j / 6)
            pts.append((bx + sway, yy))
        d = smooth_d(pts, close=False)
        s.path(d, stroke=OUTLINE, sw=9)
        s.path(d, stroke=VINE, sw=5)
        s.path(d, stroke=VINE_L, sw=1.5, extra='transform="translate(-1.5 0)"')
        # leaves along the vine
        for j in range(1, 6):
            if j / 6 * length < 8:
                continue
            px, py = pts[j]
            side = 1 if (j + k) % 2 else -1
            leaf = smooth_d([(px, py), (px + side * 9, py - 5), (px + side * 14, py + 2), (px + side * 6, py + 5)])
            s.shape(leaf, LEAF, LEAF_D, None, rect_d(px - 20, py + 1, 40, 10), None, sw=2)
        # thorns on the big door
        if big:
            for j in range(1, 6):
                px, py = pts[j]
                s.path(poly_d([(px - 2, py + 4), (px - 9, py + 8), (px - 2, py + 9)]), PAL["red"], OUTLINE, 1.5)
    # the lock flower on the lintel glows while the door is shut, dims when open
    gem(s, cx, 19, 8 if not big else 10, t < 0.5)
    s.end_cell()


def vine_door(s, big=False):
    w, h = s.cw, s.ch
    for i in range(6):
        vine_door_frame(s, i, i / 5, w, h, big)
    for i in range(6):
        vine_door_frame(s, 6 + i, 1 - i / 5, w, h, big)


def contact_switch(s):
    """A root totem with a gem on top: touched once, it lights for good."""
    for i, lit in enumerate((False, True)):
        s.cell(i)
        base = poly_d([(22, 96), (30, 52), (70, 52), (78, 96)])
        s.shape(base, STONE, STONE_D, STONE_L, rect_d(52, 40, 40, 60), rect_d(30, 52, 40, 6))
        rune_line(s, "M40 66 L50 74 L60 66 M50 74 V88", lit, 2.5)
        s.path(smooth_d([(18, 96), (28, 80), (36, 60), (50, 48), (64, 60), (72, 80), (82, 96)], close=False),
               stroke=OUTLINE, sw=6)
        s.path(smooth_d([(18, 96), (28, 80), (36, 60), (50, 48), (64, 60), (72, 80), (82, 96)], close=False),
               stroke=WOOD, sw=3)
        gem(s, 50, 34, 13, lit)
        s.end_cell()


def shoot_target(s, index, level):
    """A crystal hung in a wooden ring; level 0 dull to 1 bright."""
    s.cell(index)
    s.path("M50 2 V18", stroke=OUTLINE, sw=5)
    s.path("M50 2 V18", stroke=WOOD_D, sw=2.5)
    ring = circle_d(50, 56, 38)
    s.path(ring, stroke=OUTLINE, sw=12)
    s.path(ring, stroke=WOOD, sw=7)
    s.path("M22 36 A38 38 0 0 1 60 18", stroke=WOOD_L, sw=2.5)
    if level > 0:
        glow(s, 50, 56, 30 + 16 * level, TEAL, 0.3 + 0.5 * level)
    base = mix(mix(STONE, TEAL_D, 0.35), TEAL, level)
    crystal = poly_d([(50, 28), (66, 50), (58, 84), (42, 84), (34, 50)])
    s.shape(crystal, base, mix(base, OUTLINE, 0.35), mix(base, TEAL_L, 0.3 + 0.5 * level),
            poly_d([(50, 50), (70, 50), (60, 90), (50, 90)]), poly_d([(42, 44), (49, 34), (46, 60)]))
    s.path("M50 28 V84 M34 50 H66", stroke=mix(base, OUTLINE, 0.25), sw=1.5)
    # a bull's-eye mark
    s.path(circle_d(50, 56, 6), "none", mix(base, OUTLINE, 0.45) if level < 0.5 else TEAL_L, 2)
    s.end_cell()


def shoot_switch(s):
    for i, lv in enumerate((0.15, 0.45, 0.75, 1.0)):
        shoot_target(s, i, lv)
    for i, lv in enumerate((0.85, 0.55, 0.3, 0.05)):
        shoot_target(s, 4 + i, lv)
    shoot_target(s, 8, 1.0)
    shoot_target(s, 9, 0.85)
    shoot_target(s, 10, 0.0)
    shoot_target(s, 11, 0.06)


def timed_face(s, index, lit_segments, flash=0.0, idle=False):
    s.cell(index)
    disc = circle_d(50, 50, 44)
    s.shape(disc, STONE, STONE_D, STONE_L, rect_d(0, 58, 100, 50), "M14 36 A40 40 0 0 1 60 8 L60 14 A34 34 0 0 0 20 38 Z")
    for k in range(6):
        a0 = -math.pi / 2 + k * math.pi / 3 + 0.08
        a1 = a0 + math.pi / 3 - 0.16
        ro, ri = 38, 24
        d = "M%g %g A%g %g 0 0 1 %g %g L%g %g A%g %g 0 0 0 %g %g Z" % (
            50 + ro * math.cos(a0), 50 + ro * math.sin(a0), ro, ro, 50 + ro * math.cos(a1), 50 + ro * math.sin(a1),
            50 + ri * math.cos(a1), 50 + ri * math.sin(a1), ri, ri, 50 + ri * math.cos(a0), 50 + ri * math.sin(a0))
        on = k < lit_segments
        if on:
            s.path(d, TEAL, OUTLINE, 2)
            s.path(d, "none", TEAL_L, 1)
        else:
            s.path(d, mix(STONE_D, OUTLINE, 0.3), OUTLINE, 2)
    if lit_segments > 0:
        glow(s, 50, 50, 30, TEAL, 0.4 + 0.06 * lit_segments)
    hub = circle_d(50, 50, 17)
    if flash > 0:
        glow(s, 50, 50, 40, PAL["orange"], 0.6 * flash)
        s.shape(hub, mix(TEAL_D, PAL["orange"], flash), None, None, None, None, sw=2.5)
    else:
        s.shape(hub, TEAL if lit_segments else TEAL_D, None, None, None, None, sw=2.5)
    # an hourglass mark in the hub
    s.path(poly_d([(43, 41), (57, 41), (50, 50), (57, 59), (43, 59), (50, 50)]), "none",
           OUTLINE if not idle else mix(OUTLINE, TEAL_D, 0.3), 2)
    s.end_cell()


def timed_switch(s):
    timed_face(s, 0, 6)
    for k in range(1, 6):
        timed_face(s, k, 6 - k)
    timed_face(s, 6, 0, flash=1.0)
    timed_face(s, 7, 0, idle=True)


def weight_switch(s):
    for i, pressed in enumerate((False, True)):
        s.cell(i)
        base = rrect_d(4, 30, 124, 20, 4)
        s.shape(base, STONE_D, mix(STONE_D, OUTLINE, 0.4), STONE, rect_d(0, 42, 132, 10), rect_d(0, 32, 132, 3))
        # a short press: what stands on the plate (its box's top sits between the two) stays on it
        top = 15 if pressed else 10
        plate = rrect_d(14, top, 104, 16, 4)
        s.shape(plate, STONE, STONE_D, STONE_L, rect_d(0, top + 10, 132, 8), rect_d(14, top + 2, 104, 3))
        rune_line(s, "M30 %g H54 M78 %g H102" % (top + 8, top + 8), pressed, 2.5)
        gem(s, 66, top + 8, 6, pressed)
        # arrows in the base showing it sinks
        s.path(poly_d([(22, 38), (30, 38), (26, 44)]), TEAL if pressed else TEAL_D, OUTLINE, 1.5)
        s.path(poly_d([(102, 38), (110, 38), (106, 44)]), TEAL if pressed else TEAL_D, OUTLINE, 1.5)
        s.end_cell()


def bulb(s, index, swell, burst=0.0):
    """The poison switch: a swollen spore bulb that bursts when struck."""
    s.cell(index)
    # leaves at the foot
    for side in (-1, 1):
        leaf = smooth_d([(50, 94), (50 + side * 20, 80), (50 + side * 42, 84), (50 + side * 26, 96)])
        s.shape(leaf, LEAF, LEAF_D, LEAF_L, rect_d(0, 90, 100, 10), None, sw=2.5)
    r = 20 + 14 * swell
    cy = 92 - r - 6
    d = smooth_d(blob(50, cy, r, 10, rng(3), jitter=0.05, squash=1.0 - 0.25 * burst))
    s.shape(d, mix(PAL["poison"], PAL["for1"], 0.3 + 0.4 * burst), mix(PAL["for1"], OUTLINE, 0.2),
            PAL["poisonLight"], rect_d(0, cy + r * 0.3, 100, 60), ellipse_d(42, cy - r * 0.45, r * 0.35, r * 0.18))
    # spots
    for ox, oy, rr in ((-8, 2, 4), (9, -6, 3), (6, 9, 3.5)):
        s.path(circle_d(50 + ox * r / 30, cy + oy * r / 30, rr * r / 30), PAL["poisonLight"], OUTLINE, 1.5)
    if burst > 0:
        # a torn mouth at the top
        s.path(poly_d([(40, cy - r + 4), (46, cy - r - 6), (50, cy - r + 2), (55, cy - r - 7), (60, cy - r + 4)]),
               mix(PAL["for0"], OUTLINE, 0.3), OUTLINE, 2)
    s.path("M50 92 V%g" % (cy + r), stroke=OUTLINE, sw=6)
    s.path("M50 92 V%g" % (cy + r), stroke=LEAF_D, sw=3)
    s.end_cell()


def poison_switch(s):
    for i, b in enumerate((0.25, 0.55, 0.8, 1.0)):
        bulb(s, i, 1.0 - b * 0.7, burst=b)
    bulb(s, 4, 1.0)
    bulb(s, 5, 0.92)
    bulb(s, 6, 0.3, burst=1.0)
    bulb(s, 7, 1.0)


def puff(s, cx, cy, r, colour, light, alpha, seed):
    d = smooth_d(blob(cx, cy, r, 9, rng(seed), jitter=0.18))
    s.group(opacity=alpha)
    s.shape(d, colour, None, light, None, ellipse_d(cx - r * 0.3, cy - r * 0.35, r * 0.4, r * 0.22), outline=False)
    s.path(d, "none", mix(PAL["for0"], OUTLINE, 0.4), 2.5)
    s.end()


def poison_burst(s):
    for i in range(6):
        s.cell(i)
        t = (i + 1) / 6
        for k in range(6):
            a = k * math.pi / 3 + 0.4
            dist = 12 + 44 * t
            puff(s, 80 + math.cos(a) * dist, 80 + math.sin(a) * dist * 0.8, 12 + 18 * t, PAL["poison"],
                 PAL["poisonLight"], 1.0 - 0.8 * t * t, 10 + k)
        puff(s, 80, 80, 18 + 12 * t, PAL["poisonLight"], "#F4F1E8", 1.0 - t, 99)
        s.end_cell()


def poison_cloud(s, seed):
    # Fog, not a bush: soft puffs with no outline that fade out at their edges, so what lies
    # behind shows through, and a few pale spores that mark it as poison.
    s.cell(0)
    r = rng(seed)
    s.group(extra=s.blur_filter(3))
    for k in range(6):
        cx = 38 + k * 11 + r.uniform(-3, 3)
        cy = 54 + r.uniform(-6, 6) - (6 if k in (2, 3) else 0)
        rr = r.uniform(24, 30)
        fill = s.radial([(0.0, PAL["poison"], 0.85), (0.55, PAL["poison"], 0.6), (1.0, PAL["poison"], 0.0)])
        s.path(ellipse_d(cx, cy, rr, rr * 1.3), fill)
    for k in range(3):
        cx = 44 + k * 22 + r.uniform(-3, 3)
        fill = s.radial([(0.0, PAL["poisonLight"], 0.5), (1.0, PAL["poisonLight"], 0.0)])
        s.path(ellipse_d(cx, 44 + r.uniform(-5, 5), 20, 16), fill)
    s.end()
    for k in range(7):
        s.path(ellipse_d(r.uniform(26, 106), r.uniform(34, 78), 1.8, 1.8), PAL["poisonLight"], opacity=0.9)
    s.end_cell()


def moving_platform(s):
    for i, lit in enumerate((False, True)):
        s.cell(i)
        d = "M6 6 H186 Q190 6 190 12 V26 Q190 32 182 36 L150 46 H42 L10 36 Q2 32 2 26 V12 Q2 6 6 6 Z"
        s.shape(d, STONE, STONE_D, STONE_L, rect_d(0, 26, 200, 30), rect_d(0, 8, 200, 5))
        for x in (50, 96, 142):
            s.path("M%g 8 V30" % x, stroke=mix(STONE_D, OUTLINE, 0.4), sw=2)
        rune_line(s, "M20 20 H44 M56 20 H88 M104 20 H136 M148 20 H172", lit, 2.5)
        gem(s, 96, 36, 6, lit)
        # moss
        s.path("M6 6 H186 Q190 6 190 10 Q170 14 150 9 Q120 15 96 10 Q70 15 40 9 Q20 14 2 10 Q2 6 6 6 Z", LEAF,
               OUTLINE, 2)
        s.end_cell()


def flower_pad(s, index, openness):
    """A giant flower whose upturned petals make the platform; opens as it rises."""
    s.cell(index)
    cx = 98
    # under-petals hanging down (warm pink-purple from the enemy range, kept soft)
    petal_col = mix(PAL["en1"], PAL["maskFace"], 0.35)
    petal_d = mix(PAL["en1"], PAL["en0"], 0.4)
    for k in range(7):
        a = math.pi * (0.1 + 0.8 * k / 6)
        ln = 40 + 26 * openness
        tipx = cx + math.cos(a) * (60 + 30 * openness) * (1 if k != 3 else 0.2)
        tipy = 40 + math.sin(a) * ln * 0.7 + (1 - openness) * 10
        d = smooth_d([(cx - 14 + k * 4, 40), (tipx - 10, (40 + tipy) / 2), (tipx, tipy), (tipx + 10, (40 + tipy) / 2),
                      (cx - 10 + k * 4, 42)])
        s.shape(d, petal_col, petal_d, None, rect_d(0, (40 + tipy) / 2 + 4, 200, 60), None, sw=2.5)
    # the pad top the player stands on
    pad = "M10 30 Q20 14 98 14 Q176 14 186 30 Q176 44 98 44 Q20 44 10 30 Z"
    s.shape(pad, LEAF, LEAF_D, LEAF_L, rect_d(0, 32, 200, 20), ellipse_d(98, 20, 70, 3))
    for k in range(6):
        x = 30 + k * 28
        s.path("M98 30 L%g %g" % (x, 18 if k % 2 else 42), stroke=LEAF_D, sw=1.5)
    # the bloom centre glows in the accent when open
    if openness > 0.2:
        glow(s, cx, 28, 20 + 24 * openness, TEAL, 0.5 * openness)
    s.path(ellipse_d(cx, 28, 12, 6), mix(TEAL_D, TEAL, openness), OUTLINE, 2)
    s.end_cell()


def flower_platform(s):
    flower_pad(s, 0, 0.0)
    for i, t in enumerate((0.33, 0.66, 1.0)):
        flower_pad(s, 1 + i, t)
    flower_pad(s, 4, 1.0)
    for i, t in enumerate((0.66, 0.33, 0.0)):
        flower_pad(s, 5 + i, t)


def blossom(s, index, openness):
    s.cell(index)
    s.path("M50 98 V60", stroke=OUTLINE, sw=8)
    s.path("M50 98 V60", stroke=LEAF_D, sw=4)
    petal_col = mix(PAL["en1"], PAL["maskFace"], 0.4)
    n = 6
    for k in range(n):
        a = -math.pi / 2 + (k - (n - 1) / 2) * (0.25 + 0.35 * openness)
        ln = 22 + 14 * openness
        tx, ty = 50 + math.cos(a) * ln, 58 + math.sin(a) * ln
        px, py = -math.sin(a), math.cos(a)
        mx, my = 50 + math.cos(a) * ln * 0.55, 58 + math.sin(a) * ln * 0.55
        d = smooth_d([(50, 60), (mx + px * 9, my + py * 9), (tx, ty), (mx - px * 9, my - py * 9)])
        s.shape(d, petal_col, mix(PAL["en1"], PAL["en0"], 0.3), None, rect_d(0, 58, 100, 40), None, sw=2.5)
    if openness > 0.3:
        glow(s, 50, 52, 22, TEAL, 0.5 * openness)
        s.path(circle_d(50, 54, 6), TEAL, OUTLINE, 2)
    s.end_cell()


def petal_bloom(s):
    for i, t in enumerate((0.0, 0.35, 0.7, 1.0)):
        blossom(s, i, t)
    for i, t in enumerate((1.0, 0.7, 0.35, 0.0)):
        blossom(s, 4 + i, t)


def petal_stalk(s):
    s.cell(0)
    s.path("M16 0 Q22 22 16 34 Q10 48 16 68", stroke=OUTLINE, sw=9)
    s.path("M16 0 Q22 22 16 34 Q10 48 16 68", stroke=LEAF_D, sw=5)
    s.path("M15 0 Q21 22 15 34", stroke=LEAF, sw=1.5)
    leaf = smooth_d([(17, 30), (26, 22), (30, 30), (22, 36)])
    s.shape(leaf, LEAF, LEAF_D, None, rect_d(0, 31, 40, 10), None, sw=2)
    s.end_cell()


def spikes(s):
    s.cell(0)
    base = rrect_d(2, 36, 124, 12, 4)
    s.shape(base, PAL["gnd1"], PAL["gnd0"], None, rect_d(0, 42, 130, 10), None)
    for k in range(7):
        x = 10 + k * 18
        hgt = 30 + (k % 2) * 6
        d = poly_d([(x - 8, 40), (x + 1, 40 - hgt), (x + 8, 40)])
        s.shape(d, PAL["orange"], PAL["red"], mix(PAL["orange"], PAL["maskFace"], 0.5),
                poly_d([(x + 1, 40 - hgt), (x + 9, 40), (x, 40)]),
                poly_d([(x - 4, 38), (x, 40 - hgt + 8), (x - 1, 38)]), sw=2.5)
    s.end_cell()


def thorn_bush(s):
    """A bramble of thick thorny stems: a warm-tipped obstacle."""
    s.cell(0)
    r = rng(11)
    stem_col = mix(PAL["en0"], PAL["gnd1"], 0.5)
    for k in range(6):
        x0 = 14 + k * 20
        pts = [(x0, 98)]
        for j in range(1, 5):
            pts.append((x0 + math.sin(k * 1.7 + j * 1.2) * 22, 98 - j * 20 + r.uniform(-4, 4)))
        d = smooth_d(pts, close=False)
        s.path(d, stroke=OUTLINE, sw=11)
        s.path(d, stroke=stem_col, sw=6)
        s.path(d, stroke=mix(stem_col, PAL["en1"], 0.5), sw=1.5, extra='transform="translate(-1.5 0)"')
        for j in range(1, 5):
            px, py = pts[j]
            side = 1 if (j + k) % 2 else -1
            s.path(poly_d([(px, py - 4), (px + side * 14, py - 2), (px, py + 3)]), PAL["orange"], OUTLINE, 1.5)
            s.path(poly_d([(px + side * 8, py - 2), (px + side * 14, py - 2), (px + side * 8, py + 0.5)]), PAL["red"])
    for k in range(3):
        x, y = 30 + k * 36, 60 + (k % 2) * 16
        leaf = smooth_d([(x, y), (x + 10, y - 10), (x + 20, y - 2), (x + 8, y + 5)])
        s.shape(leaf, LEAF_D, mix(LEAF_D, OUTLINE, 0.3), None, rect_d(0, y, 132, 10), None, sw=2)
    s.end_cell()


def turret_head(s, index, openness, fire=0.0):
    """The flower turret's barrel: a warm flower head facing right (+x), its mouth glowing when it fires."""
    s.cell(index)
    cy = 50
    # stem stub on the left
    s.path("M4 %g H30" % cy, stroke=OUTLINE, sw=12)
    s.path("M4 %g H30" % cy, stroke=LEAF_D, sw=7)
    # back sepals
    for side in (-1, 1):
        sep = smooth_d([(26, cy), (34, cy + side * 22), (48, cy + side * 14), (40, cy + side * 2)])
        s.shape(sep, LEAF, LEAF_D, None, rect_d(0, cy + side * 10 - 5, 132, 10), None, sw=2.5)
    # petals: closed they wrap the bud, open they spread like a trumpet
    spread = 6 + 26 * openness
    for side in (-1, 1):
        for layer in (1, 0):
            ln = 60 + 12 * layer
            tip = (36 + ln, cy + side * (spread + 8 * layer))
            d = smooth_d([(38, cy + side * 6), (60, cy + side * (14 + spread * 0.6)), tip,
                          (tip[0] - 12, cy + side * (spread * 0.4)), (44, cy)])
            base = PAL["red"] if layer else PAL["orange"]
            s.shape(d, base, mix(base, OUTLINE, 0.35), mix(base, PAL["maskFace"], 0.4),
                    rect_d(0, cy + side * 18 - (0 if side > 0 else 30), 132, 30) if side > 0 else rect_d(0, 0, 0, 0),
                    None, sw=2.5)
    # mouth / core
    if openness > 0.3 or fire > 0:
        k = max(openness, fire)
        glow(s, 96, cy, min(34, 20 + 10 * k + 8 * fire), PAL["orange"], 0.4 + 0.5 * fire)
        s.path(ellipse_d(92, cy, 6 + 4 * k, 8 + 8 * k), mix(PAL["orange"], PAL["maskFace"], 0.5 * fire + 0.2),
               OUTLINE, 2)
    bud = ellipse_d(44, cy, 12, 14)
    s.shape(bud, mix(PAL["red"], PAL["en0"], 0.4), mix(PAL["en0"], OUTLINE, 0.3), None,
            rect_d(30, cy + 4, 40, 20), None, sw=2.5)
    if fire > 0:
        for k in range(5):
            a = (k - 2) * 0.35
            s.path("M%g %g l%g %g" % (110, cy + a * 18, 16 * math.cos(a), 16 * math.sin(a)), stroke=PAL["orange"],
                   sw=3)
    s.end_cell()


def flower_turret(s):
    turret_head(s, 0, 1.0, fire=1.0)
    turret_head(s, 1, 1.0, fire=0.5)
    for i, t in enumerate((0.0, 0.35, 0.7, 1.0)):
        turret_head(s, 2 + i, t)
    turret_head(s, 6, 0.0)
    turret_head(s, 7, 0.0)


def turret_stand(s):
    s.cell(0)
    stem = "M44 128 Q40 90 50 60 Q56 40 50 20 L58 18 Q66 42 60 64 Q52 92 58 128 Z"
    s.shape(stem, LEAF_D, mix(LEAF_D, OUTLINE, 0.35), LEAF, rect_d(52, 0, 20, 130), rect_d(44, 20, 6, 100))
    for side, y in ((-1, 96), (1, 74), (-1, 54)):
        leaf = smooth_d([(52, y), (52 + side * 22, y - 14), (52 + side * 42, y - 4), (52 + side * 20, y + 6)])
        s.shape(leaf, LEAF, LEAF_D, LEAF_L, rect_d(0, y + 1, 100, 12), None, sw=2.5)
    # root knot at the foot
    knot = smooth_d(blob(50, 120, 26, 9, rng(4), jitter=0.12, squash=0.35))
    s.shape(knot, WOOD_D, PAL["gnd0"], WOOD, rect_d(0, 122, 100, 10), ellipse_d(44, 114, 14, 2))
    s.end_cell()


def checkpoint_frame(s, index, lit, flicker=0.0):
    """A stone shrine with a mask-shaped niche; once touched a teal flame burns in it."""
    s.cell(index)
    # base steps
    s.shape(rrect_d(8, 140, 84, 20, 3), STONE_D, mix(STONE_D, OUTLINE, 0.4), STONE, rect_d(0, 152, 100, 10),
            rect_d(8, 142, 84, 3))
    body = "M18 142 L24 40 Q50 14 76 40 L82 142 Z"
    s.shape(body, STONE, STONE_D, STONE_L, rect_d(58, 0, 40, 160), rect_d(24, 40, 6, 100))
    # moss and a root
    s.path("M20 120 Q34 110 30 96 Q28 84 40 78", stroke=OUTLINE, sw=6)
    s.path("M20 120 Q34 110 30 96 Q28 84 40 78", stroke=WOOD, sw=3)
    s.path("M24 44 Q50 18 76 44 Q64 40 52 46 Q40 38 24 44 Z", LEAF, OUTLINE, 2)
    # the niche: the mask's oval with two eye holes
    niche = ellipse_d(50, 82, 18, 24)
    s.path(niche, mix(PAL["sky0"], OUTLINE, 0.5), OUTLINE, 3)
    if lit:
        glow(s, 50, 78, 46 + 4 * flicker, TEAL, 0.85)
        h = 30 + 6 * flicker
        flame = smooth_d([(50, 100), (38, 88), (42, 72), (50, 100 - h - 8 + 4 * flicker), (58, 72), (62, 88)])
        s.path(flame, TEAL, OUTLINE, 2)
        s.path(smooth_d([(50, 98), (44, 88), (47, 78), (50, 100 - h + 4), (53, 78), (56, 88)]), TEAL_L)
    else:
        s.path(ellipse_d(43, 78, 4, 5), mix(PAL["sky1"], OUTLINE, 0.3))
        s.path(ellipse_d(57, 78, 4, 5), mix(PAL["sky1"], OUTLINE, 0.3))
    # rune under the niche
    rune_line(s, "M40 118 L50 126 L60 118", lit, 2.5)
    s.end_cell()


def checkpoint(s):
    checkpoint_frame(s, 0, False)
    for i, fl in enumerate((0.0, 0.6, 1.0, 0.4)):
        checkpoint_frame(s, 1 + i, True, fl)


def level_exit(s):
    for i in range(4):
        s.cell(i)
        cx, cy = 82, 120
        # the swirl inside the arch
        portal = ellipse_d(cx, cy, 50, 86)
        s.path(portal, s.radial([(0, TEAL_L, 1), (0.5, TEAL, 0.85), (1, TEAL_D, 0.9)]))
        s.begin_clip(portal)
        for k in range(4):
            a = i * math.pi / 8 + k * math.pi / 2
            d = smooth_d([(cx + math.cos(a) * 6, cy + math.sin(a) * 10),
                          (cx + math.cos(a + 0.9) * 26, cy + math.sin(a + 0.9) * 44),
                          (cx + math.cos(a + 1.8) * 46, cy + math.sin(a + 1.8) * 80)], close=False)
            s.path(d, stroke=TEAL_L, sw=5, opacity=0.8)
        for k in range(6):
            a = i * 0.5 + k
            s.path(circle_d(cx + math.cos(a) * 28, cy + math.sin(a * 1.3) * 60, 3), "#FFFFFF", opacity=0.8)
        s.end()
        # root arch
        arch_outer = "M14 224 L18 110 Q22 24 82 20 Q142 24 146 110 L150 224 H124 L122 114 Q118 44 82 44 Q46 44 42 114 L40 224 Z"
        s.shape(arch_outer, WOOD, WOOD_D, WOOD_L, "M82 0 H170 V230 H110 Z", "M18 120 Q22 30 82 24 L82 30 Q30 36 26 120 Z")
        for y in (80, 150, 200):
            s.path("M18 %g q12 -6 22 2 M124 %g q12 -6 22 2" % (y, y + 6), stroke=WOOD_D, sw=2.5)
        # leaves and two glowing buds on the arch
        for x, y in ((40, 40), (124, 40), (82, 20)):
            leaf = smooth_d([(x, y), (x + 12, y - 12), (x + 24, y - 4), (x + 10, y + 4)])
            s.shape(leaf, LEAF, LEAF_D, LEAF_L, rect_d(0, y, 170, 10), None, sw=2)
        gem(s, 82, 30, 8, True)
        s.end_cell()


def rock_shape(s, cx, cy, r, rot, seed):
    pts = blob(cx, cy, r, 7, rng(seed), jitter=0.16, phase=rot)
    d = poly_d(pts)
    s.shape(d, STONE, STONE_D, STONE_L, poly_d([(cx - r * 2, cy + r * 0.2), (cx + r * 2, cy - r * 0.1),
                                                (cx + r * 2, cy + r * 2), (cx - r * 2, cy + r * 2)]),
            poly_d([(cx - r * 0.6, cy - r * 0.5), (cx, cy - r * 0.8), (cx - r * 0.2, cy - r * 0.3)]))
    s.path("M%g %g l%g %g l%g %g" % (cx - r * 0.2, cy - r * 0.1, r * 0.3, r * 0.2, r * 0.1, r * 0.4),
           stroke=mix(STONE_D, OUTLINE, 0.5), sw=2)


def rocks(s):
    s.cell(0)
    rock_shape(s, 50, 50, 32, 0.0, 1)
    s.end_cell()
    s.cell(1)
    rock_shape(s, 50, 50, 32, 0.45, 1)
    s.end_cell()
    for i in range(5):
        s.cell(2 + i)
        t = (i + 1) / 5
        r = rng(40)
        # dust
        s.path(ellipse_d(50, 80, 20 + 26 * t, 8 + 6 * t), mix(PAL["gnd3"], PAL["sky2"], 0.3), opacity=0.7 * (1 - t))
        for k in range(5):
            a = k * 2 * math.pi / 5 + 0.3
            dist = 6 + 34 * t
            rr = max(3.0, 14 * (1 - t * 0.7))
            cx, cy = 50 + math.cos(a) * dist, 50 + math.sin(a) * dist * 0.7 + 20 * t * t
            s.group(opacity=1.0 if t < 0.8 else 0.6)
            rock_shape(s, cx, cy, rr, a, 5 + k)
            s.end()
        s.end_cell()


def boss_core(s):
    for i in range(8):
        s.cell(i)
        cx, cy = 82, 82
        if i < 4:
            t = (i + 1) / 4  # shattering
            pulse = 1.0
        else:
            t = 0.0
            pulse = (0.6, 0.85, 1.0, 0.8)[i - 4]
        # root cradle
        for k in range(5):
            a = math.pi * (0.15 + 0.7 * k / 4)
            d = smooth_d([(cx + math.cos(a) * 70, cy + 78), (cx + math.cos(a) * 50, cy + 30), (cx + math.cos(a) * 36,
                                                                                             cy - 10)], close=False)
            s.path(d, stroke=OUTLINE, sw=11)
            s.path(d, stroke=WOOD, sw=6)
        glow(s, cx, cy, min(78, 50 + 16 * pulse + 12 * t), TEAL, (0.5 + 0.4 * pulse) * (1 - 0.5 * t))
        if t == 0:
            crystal = poly_d([(cx, cy - 46), (cx + 28, cy - 10), (cx + 18, cy + 36), (cx - 18, cy + 36), (cx - 28, cy - 10)])
            s.shape(crystal, mix(TEAL, TEAL_L, 0.3 * pulse), TEAL_D, TEAL_L,
                    poly_d([(cx, cy - 10), (cx + 40, cy - 10), (cx + 20, cy + 40), (cx, cy + 40)]),
                    poly_d([(cx - 14, cy - 14), (cx - 2, cy - 38), (cx - 6, cy - 4)]))
            s.path("M%g %g L%g %g L%g %g" % (cx - 28, cy - 10, cx, cy + 4, cx + 28, cy - 10), stroke=TEAL_D, sw=2)
            s.path("M%g %g V%g" % (cx, cy + 4, cy + 36), stroke=TEAL_D, sw=2)
        else:
            for k in range(6):
                a = k * math.pi / 3 + 0.5
                dist = 10 + 60 * t
                px, py = cx + math.cos(a) * dist, cy + math.sin(a) * dist
                sz = 14 * (1 - 0.6 * t)
                shard = poly_d([(px, py - sz), (px + sz * 0.6, py), (px, py + sz), (px - sz * 0.6, py)])
                s.path(shard, TEAL_L if k % 2 else TEAL, OUTLINE, 2)
        s.end_cell()


def pickup(s, mode):
    """A floating mask-shaped seed in a ring; the mark shows the mode it unlocks."""
    s.cell(0)
    colour = {"offence": PAL["red"], "utility": TEAL, "defence": "#7FB8E8"}[mode]
    glow(s, 50, 50, 46, colour if mode != "offence" else PAL["orange"], 0.7)
    s.path(circle_d(50, 50, 36), "none", OUTLINE, 7)
    s.path(circle_d(50, 50, 36), "none", TEAL_L if mode != "offence" else mix(PAL["orange"], "#FFFFFF", 0.4), 3)
    face = ellipse_d(50, 50, 20, 26)
    s.shape(face, PAL["maskFace"], mix(PAL["maskFace"], PAL["gnd3"], 0.45), "#FFFFFF", rect_d(50, 0, 40, 100),
            ellipse_d(43, 34, 6, 4))
    s.path(ellipse_d(42, 46, 5, 6), PAL["maskEye"])
    s.path(ellipse_d(58, 46, 5, 6), PAL["maskEye"])
    if mode == "offence":
        s.path(poly_d([(50, 56), (54, 64), (50, 74), (46, 64)]), PAL["maskMark"], OUTLINE, 1.5)
    elif mode == "utility":
        s.path("M40 62 Q50 70 60 62 M44 68 Q50 72 56 68", stroke=colour, sw=3)
        s.path("M40 62 Q50 70 60 62", stroke=OUTLINE, sw=1)
    else:
        s.path("M42 58 H58 V64 Q58 72 50 76 Q42 72 42 64 Z", colour, OUTLINE, 1.5)
    s.end_cell()


def soft_glow(s, colour):
    s.cell(0)
    glow(s, 66, 66, 62, colour, 0.9)
    s.end_cell()


def poison_area(s):
    """A low haze for a Poison object's own sprite: pale green, strongest at the bottom."""
    s.cell(0)
    s.path(rrect_d(4, 4, s.cw - 8, s.ch - 8, 30), s.linear([(0, PAL["poison"], 0.0), (0.55, PAL["poison"], 0.25),
                                                           (1, PAL["poisonLight"], 0.5)]))
    r = rng(77)
    for k in range(10):
        x, y = r.uniform(20, s.cw - 20), r.uniform(s.ch * 0.5, s.ch - 20)
        s.path(circle_d(x, y, r.uniform(3, 6)), PAL["poisonLight"], opacity=0.6)
    s.end_cell()


def decor(s):
    """Scenery props, one per cell: 0 mushrooms, 1 glowing mushrooms, 2 fern, 3 stump, 4 stones,
    5 broken pillar, 6 flower clump, 7 hanging lantern."""
    # 0 mushrooms
    s.cell(0)
    for x, h, rr, col in ((44, 50, 22, PAL["red"]), (84, 36, 16, PAL["orange"]), (64, 26, 12, PAL["red"])):
        s.path("M%g 128 V%g" % (x, 128 - h), stroke=OUTLINE, sw=12)
        s.path("M%g 128 V%g" % (x, 128 - h), stroke=PAL["maskFace"], sw=7)
        cap = "M%g %g Q%g %g %g %g Z" % (x - rr, 128 - h + 4, x, 128 - h - rr * 1.4, x + rr, 128 - h + 4)
        s.shape(cap, col, mix(col, OUTLINE, 0.35), mix(col, "#FFFFFF", 0.4), rect_d(x - rr, 128 - h - 4, rr * 2, 10),
                None, sw=2.5)
        s.path(circle_d(x - rr * 0.35, 128 - h - rr * 0.5, rr * 0.18), PAL["maskFace"])
        s.path(circle_d(x + rr * 0.3, 128 - h - rr * 0.3, rr * 0.14), PAL["maskFace"])
    s.end_cell()
    # 1 glowing mushrooms (teal, safe light)
    s.cell(1)
    for x, h, rr in ((50, 44, 18), (82, 30, 13)):
        glow(s, x, 128 - h - 4, rr * 2.4, TEAL, 0.5)
        s.path("M%g 128 V%g" % (x, 128 - h), stroke=OUTLINE, sw=10)
        s.path("M%g 128 V%g" % (x, 128 - h), stroke=TEAL_L, sw=5)
        cap = "M%g %g Q%g %g %g %g Z" % (x - rr, 128 - h + 4, x, 128 - h - rr * 1.4, x + rr, 128 - h + 4)
        s.shape(cap, TEAL, TEAL_D, TEAL_L, rect_d(x - rr, 128 - h - 2, rr * 2, 10), None, sw=2.5)
    s.end_cell()
    # 2 fern
    s.cell(2)
    for k in range(7):
        a = -math.pi / 2 + (k - 3) * 0.38
        tip = (66 + math.cos(a) * 62, 126 + math.sin(a) * 70)
        d = "M66 126 Q%g %g %g %g" % (66 + math.cos(a) * 30, 126 + math.sin(a) * 50, tip[0], tip[1])
        s.path(d, stroke=OUTLINE, sw=6)
        s.path(d, stroke=LEAF_D, sw=3)
        for j in range(1, 6):
            t = j / 6
            px = 66 + (tip[0] - 66) * t
            py = 126 + (tip[1] - 126) * t - 10 * math.sin(math.pi * t)
            s.path(ellipse_d(px, py, 7 * (1 - t * 0.5), 3), LEAF, OUTLINE, 1.2)
    s.end_cell()
    # 3 stump
    s.cell(3)
    d = "M26 128 Q30 100 32 70 L100 70 Q102 100 108 128 Z"
    s.shape(d, WOOD, WOOD_D, WOOD_L, rect_d(74, 60, 60, 70), rect_d(34, 74, 6, 54))
    s.path(ellipse_d(66, 70, 34, 10), WOOD_L, OUTLINE, 3)
    s.path(ellipse_d(66, 70, 20, 5), "none", WOOD, 2)
    s.path("M40 100 q10 -6 16 4 M76 110 q10 -8 20 0", stroke=WOOD_D, sw=2)
    s.path("M30 74 Q40 60 56 66 Q66 58 80 64 L80 72 Q60 70 30 78 Z", LEAF, OUTLINE, 2)
    s.end_cell()
    # 4 stones
    s.cell(4)
    for cx, cy, rr, seed in ((48, 108, 24, 1), (86, 114, 16, 2), (70, 120, 10, 3)):
        pts = blob(cx, cy, rr, 7, rng(seed), jitter=0.12, squash=0.7)
        d = poly_d(pts)
        s.shape(d, STONE, STONE_D, STONE_L, rect_d(cx - rr, cy, rr * 2, rr), rect_d(cx - rr * 0.6, cy - rr * 0.6, rr * 0.6, 3))
    s.path("M24 110 Q40 92 60 98 Q52 104 24 114 Z", LEAF, OUTLINE, 2)
    s.end_cell()
    # 5 broken pillar
    s.cell(5)
    d = "M40 128 V40 L52 30 L62 42 L74 26 L92 40 V128 Z"
    s.shape(d, STONE, STONE_D, STONE_L, rect_d(72, 20, 40, 110), rect_d(42, 44, 6, 84))
    for y in (64, 96):
        s.path("M40 %g H92" % y, stroke=mix(STONE_D, OUTLINE, 0.4), sw=2.5)
    s.path("M44 128 Q40 100 56 84 Q70 70 64 50", stroke=OUTLINE, sw=6)
    s.path("M44 128 Q40 100 56 84 Q70 70 64 50", stroke=VINE, sw=3)
    for x, y in ((54, 88), (64, 60)):
        s.path(ellipse_d(x + 6, y, 7, 3.5), LEAF, OUTLINE, 1.5)
    s.end_cell()
    # 6 flower clump
    s.cell(6)
    for x, h, col in ((40, 50, PAL["tealLight"]), (66, 70, mix(PAL["en1"], PAL["maskFace"], 0.45)), (92, 44, PAL["tealLight"])):
        s.path("M%g 128 Q%g %g %g %g" % (x, x - 6, 128 - h * 0.5, x, 128 - h), stroke=OUTLINE, sw=5)
        s.path("M%g 128 Q%g %g %g %g" % (x, x - 6, 128 - h * 0.5, x, 128 - h), stroke=LEAF_D, sw=2.5)
        for j in range(5):
            a = j * 2 * math.pi / 5
            s.path(circle_d(x + math.cos(a) * 6, 128 - h + math.sin(a) * 6, 5), col, OUTLINE, 1.5)
        s.path(circle_d(x, 128 - h, 3.5), PAL["orange"], OUTLINE, 1.2)
    s.path("M20 128 Q40 108 66 120 Q90 106 114 128 Z", LEAF, OUTLINE, 2)
    s.end_cell()
    # 7 hanging lantern (a glow seed in a cage of roots)
    s.cell(7)
    s.path("M66 2 V40", stroke=OUTLINE, sw=5)
    s.path("M66 2 V40", stroke=WOOD_D, sw=2.5)
    glow(s, 66, 70, 54, TEAL, 0.6)
    s.path(ellipse_d(66, 70, 18, 24), TEAL_L, OUTLINE, 2.5)
    for dx in (-14, 0, 14):
        s.path("M66 40 Q%g 70 66 100" % (66 + dx * 2.2), stroke=OUTLINE, sw=5)
        s.path("M66 40 Q%g 70 66 100" % (66 + dx * 2.2), stroke=WOOD, sw=2.5)
    s.end_cell()


def rock_held(s):
    s.cell(0)
    rock_shape(s, 50, 50, 32, 0.2, 1)
    s.end_cell()


def floating_lantern(s):
    """A paper lantern drifting over a level: a warm cream light in a wooden frame, a tassel below."""
    s.cell(0)
    cx = s.cw / 2
    glow(s, cx, 52, 32, PAL["orange"], 0.45)
    glow(s, cx, 52, 18, PAL["tealLight"], 0.35)
    s.path("M%s 8 L%s 22" % (f(cx), f(cx)), stroke=OUTLINE, sw=2)
    body = smooth_d([(cx - 16, 30), (cx, 24), (cx + 16, 30), (cx + 20, 52), (cx + 16, 74), (cx, 80), (cx - 16, 74),
                     (cx - 20, 52)])
    paper = mix(PAL["maskFace"], PAL["orange"], 0.35)
    s.shape(body, paper, mix(paper, PAL["orange"], 0.5), PAL["maskFace"],
            rect_d(cx + 4, 20, 24, 64), rect_d(cx - 12, 30, 7, 40), sw=2.5)
    for dx in (-9, 0, 9):
        s.path("M%s 28 Q%s 52 %s 76" % (f(cx + dx * 0.7), f(cx + dx * 1.25), f(cx + dx * 0.7)), stroke=WOOD_D, sw=1.5,
               opacity=0.7)
    s.shape(rrect_d(cx - 12, 20, 24, 8, 3), WOOD, WOOD_D, WOOD_L, rect_d(cx - 12, 24, 24, 4), None, sw=2.5)
    s.shape(rrect_d(cx - 10, 76, 20, 7, 3), WOOD, WOOD_D, WOOD_L, rect_d(cx - 10, 80, 20, 3), None, sw=2.5)
    s.path("M%s 83 L%s 92" % (f(cx), f(cx)), stroke=PAL["red"], sw=3)
    s.path(circle_d(cx, 93, 2.5), PAL["red"], OUTLINE, 1.5)
    s.end_cell()


def boss_swipe(s):
    """The boss's forward swing: a pale crescent smear, brightest at its leading (left) edge."""
    s.cell(0)
    w, h = s.cw, s.ch
    top, bottom = (w * 0.86, 8), (w * 0.86, h - 8)
    outer = "M%s %s Q%s %s %s %s" % (f(top[0]), f(top[1]), f(-w * 0.12), f(h / 2), f(bottom[0]), f(bottom[1]))
    crescent = outer + " Q%s %s %s %s Z" % (f(w * 0.42), f(h / 2), f(top[0]), f(top[1]))
    fill = s.linear([(0, PAL["maskFace"], 0.95), (0.5, PAL["tealLight"], 0.6), (1, PAL["teal"], 0.0)], x1=0, y1=0,
                    x2=1, y2=0)
    s.path(crescent, fill)
    s.path(outer, stroke=PAL["maskFace"], sw=4, opacity=0.9)
    s.end_cell()


def control_glow(s):
    """Where the mask can take the boss's arm: a teal halo with a broken ring and four marks
    pointing in, quiet enough to sit over the boss's head."""
    s.cell(0)
    cx, cy = s.cw / 2, s.ch / 2
    rx, ry = s.cw / 2 - 8, s.ch / 2 - 8
    fill = s.radial([(0, TEAL, 0.0), (0.6, TEAL, 0.18), (1, TEAL, 0.0)])
    s.path(ellipse_d(cx, cy, rx, ry), fill)
    s.path(ellipse_d(cx, cy, rx * 0.82, ry * 0.82), stroke=TEAL_L, sw=3, opacity=0.8,
           extra='stroke-dasharray="14 10"')
    for ax, ay in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        tx, ty = cx + ax * rx * 0.98, cy + ay * ry * 0.98
        bx, by = cx + ax * rx * 0.7, cy + ay * ry * 0.7
        px, py = -ay * 7, ax * 7
        s.path(poly_d([(tx + px, ty + py), (bx, by), (tx - px, ty - py)], close=False), stroke=TEAL_L, sw=3)
    s.end_cell()


def main():
    out = lambda name: here("world", name)
    s = Sheet(1, 1, 72, 196)
    log_door(s)
    s.save(out("logDoor.svg"))
    s = Sheet(6, 2, 104, 200)
    vine_door(s)
    s.save(out("vineDoor.svg"))
    s = Sheet(6, 2, 132, 260)
    vine_door(s, big=True)
    s.save(out("bossDoor.svg"))
    s = Sheet(2, 1, 100, 100)
    contact_switch(s)
    s.save(out("contactSwitch.svg"))
    s = Sheet(4, 3, 100, 100)
    shoot_switch(s)
    s.save(out("shootSwitch.svg"))
    s = Sheet(4, 2, 100, 100)
    timed_switch(s)
    s.save(out("timedSwitch.svg"))
    s = Sheet(2, 1, 132, 52)
    weight_switch(s)
    s.save(out("weightSwitch.svg"))
    s = Sheet(4, 2, 100, 100)
    poison_switch(s)
    s.save(out("poisonSwitch.svg"))
    s = Sheet(4, 2, 160, 160)
    poison_burst(s)
    s.save(out("poisonBurst.svg"))
    for k, seed in ((1, 3), (2, 8)):
        s = Sheet(1, 1, 132, 100)
        poison_cloud(s, seed)
        s.save(out("poisonCloud%d.svg" % k))
    s = Sheet(1, 2, 196, 52)
    moving_platform(s)
    s.save(out("movingPlatform.svg"))
    s = Sheet(4, 2, 196, 100)
    flower_platform(s)
    s.save(out("flowerPlatform.svg"))
    s = Sheet(4, 2, 100, 100)
    petal_bloom(s)
    s.save(out("petalBloom.svg"))
    s = Sheet(1, 1, 36, 68)
    petal_stalk(s)
    s.save(out("petalStalk.svg"))
    s = Sheet(1, 1, 132, 52)
    spikes(s)
    s.save(out("spikes.svg"))
    s = Sheet(1, 1, 132, 100)
    thorn_bush(s)
    s.save(out("thornBush.svg"))
    s = Sheet(4, 2, 132, 100)
    flower_turret(s)
    s.save(out("turretHead.svg"))
    s = Sheet(1, 1, 100, 132)
    turret_stand(s)
    s.save(out("turretStand.svg"))
    s = Sheet(5, 1, 100, 164)
    checkpoint(s)
    s.save(out("checkpoint.svg"))
    s = Sheet(4, 1, 164, 228)
    level_exit(s)
    s.save(out("levelExit.svg"))
    s = Sheet(4, 2, 100, 100)
    rocks(s)
    s.save(out("rock.svg"))
    s = Sheet(4, 2, 164, 164)
    boss_core(s)
    s.save(out("bossCore.svg"))
    for mode in ("offence", "utility", "defence"):
        s = Sheet(1, 1, 100, 100)
        pickup(s, mode)
        s.save(out("pickup_%s.svg" % mode))
    s = Sheet(1, 1, 132, 132)
    soft_glow(s, TEAL)
    s.save(out("linkGlow.svg"))
    s = Sheet(1, 1, 68, 100)
    floating_lantern(s)
    s.save(out("floatingLantern.svg"))
    s = Sheet(1, 1, 164, 132)
    boss_swipe(s)
    s.save(out("bossSwipe.svg"))
    s = Sheet(1, 1, 164, 132)
    control_glow(s)
    s.save(out("controlGlow.svg"))
    s = Sheet(1, 1, 260, 132)
    poison_area(s)
    s.save(out("poisonArea.svg"))
    s = Sheet(4, 2, 132, 132)
    decor(s)
    s.save(out("decor.svg"))
    s = Sheet(1, 1, 100, 100)
    rock_held(s)
    s.save(out("rockHeld.svg"))


if __name__ == "__main__":
    main()
