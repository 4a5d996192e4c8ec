"""Writes art/world/tiles_forest.svg: the forest tile sheet, 8 x 4 cells of 68 px.

Each cell holds one 64 px tile in its middle; the 2 px border around it repeats the tile's edge
(the tilemap draws sprites at 68 x 68 on a 64 px grid, so the borders overlap under the next
tile and filtering never shows a seam). Sprite 0 stays empty: the tilemap never draws it."""
import math
from svgkit import Sheet, PAL, OUTLINE, mix, rng, poly_d, smooth_d, rect_d, circle_d, ellipse_d, here

C = 68
T0, T1 = 2, 66  # the tile's own square inside the cell

GRASS = mix(PAL["for2"], PAL["poison"], 0.22)
GRASS_LIGHT = mix(PAL["for2"], PAL["poisonLight"], 0.5)
GRASS_DARK = PAL["for1"]
DIRT = PAL["gnd1"]
DIRT_DARK = PAL["gnd0"]
DIRT_LIGHT = PAL["gnd2"]
STONE = mix(PAL["gnd2"], PAL["sky2"], 0.35)
STONE_LIGHT = mix(PAL["gnd3"], PAL["sky2"], 0.25)
STONE_DARK = mix(PAL["gnd1"], PAL["sky1"], 0.3)


def body_box(top, left, right, bottom, inset=3.0):
    """Edges of the tile's filled body: exposed sides sit on the tile square, the others bleed."""
    x0 = T0 + 0.5 if left else 0
    x1 = T1 - 0.5 if right else C
    y0 = T0 + 0.5 if top else 0
    y1 = T1 - 0.5 if bottom else C
    return x0, y0, x1, y1


def rounded_body(top, left, right, bottom, r=10):
    x0, y0, x1, y1 = body_box(top, left, right, bottom)
    rtl = r if (top and left) else 0
    rtr = r if (top and right) else 0
    rbr = r if (bottom and right) else 0
    rbl = r if (bottom and left) else 0
    d = "M%g %g " % (x0 + rtl, y0)
    d += "H%g " % (x1 - rtr)
    if rtr:
        d += "A%g %g 0 0 1 %g %g " % (rtr, rtr, x1, y0 + rtr)
    d += "V%g " % (y1 - rbr)
    if rbr:
        d += "A%g %g 0 0 1 %g %g " % (rbr, rbr, x1 - rbr, y1)
    d += "H%g " % (x0 + rbl)
    if rbl:
        d += "A%g %g 0 0 1 %g %g " % (rbl, rbl, x0, y1 - rbl)
    d += "V%g " % (y0 + rtl)
    if rtl:
        d += "A%g %g 0 0 1 %g %g " % (rtl, rtl, x0 + rtl, y0)
    return d + "Z"


def outline_exposed(s, top, left, right, bottom, r=10):
    """Strokes only the exposed sides (the others continue into the next tile)."""
    x0, y0, x1, y1 = body_box(top, left, right, bottom)
    w = 3
    h = w / 2
    if top:
        a = x0 + (r if left else 0)
        b = x1 - (r if right else 0)
        s.path("M%g %g H%g" % (a, y0 + h, b), stroke=OUTLINE, sw=w)
    if bottom:
        a = x0 + (r if left else 0)
        b = x1 - (r if right else 0)
        s.path("M%g %g H%g" % (a, y1 - h, b), stroke=OUTLINE, sw=w)
    if left:
        a = y0 + (r if top else 0)
        b = y1 - (r if bottom else 0)
        s.path("M%g %g V%g" % (x0 + h, a, b), stroke=OUTLINE, sw=w)
    if right:
        a = y0 + (r if top else 0)
        b = y1 - (r if bottom else 0)
        s.path("M%g %g V%g" % (x1 - h, a, b), stroke=OUTLINE, sw=w)
    rr = r - h
    if top and left:
        s.path("M%g %g A%g %g 0 0 1 %g %g" % (x0 + h, y0 + r, rr, rr, x0 + r, y0 + h), stroke=OUTLINE, sw=w)
    if top and right:
        s.path("M%g %g A%g %g 0 0 1 %g %g" % (x1 - r, y0 + h, rr, rr, x1 - h, y0 + r), stroke=OUTLINE, sw=w)
    if bottom and right:
        s.path("M%g %g A%g %g 0 0 1 %g %g" % (x1 - h, y1 - r, rr, rr, x1 - r, y1 - h), stroke=OUTLINE, sw=w)
    if bottom and left:
        s.path("M%g %g A%g %g 0 0 1 %g %g" % (x0 + r, y1 - h, rr, rr, x0 + h, y1 - r), stroke=OUTLINE, sw=w)


def speckles(s, seed, base_dark, base_light, count=7, roots=False, pebbles=False):
    r = rng(seed)
    for _ in range(count):
        x, y = r.uniform(10, 58), r.uniform(22, 58)
        s.path(ellipse_d(x, y, r.uniform(1.5, 3.2), r.uniform(1.2, 2.2)), base_dark)
    for _ in range(count // 2):
        x, y = r.uniform(10, 58), r.uniform(24, 56)
        s.path(ellipse_d(x, y, r.uniform(1.2, 2.0), 1.2), base_light)
    if pebbles:
        for _ in range(3):
            x, y = r.uniform(14, 54), r.uniform(26, 52)
            rx, ry = r.uniform(5, 8), r.uniform(3.5, 5)
            s.path(ellipse_d(x, y, rx, ry), STONE, OUTLINE, 2)
            s.path(ellipse_d(x - 1, y - 1.5, rx * 0.55, ry * 0.35), STONE_LIGHT)
    if roots:
        # A root crossing the tile from side to side, so neighbouring root tiles join.
        s.path(smooth_d([(-4, 40), (14, 34), (30, 44), (48, 36), (72, 42)], close=False),
               stroke=OUTLINE, sw=9)
        s.path(smooth_d([(-4, 40), (14, 34), (30, 44), (48, 36), (72, 42)], close=False),
               stroke=PAL["gnd2"], sw=5)
        s.path(smooth_d([(14, 34), (20, 30), (24, 22)], close=False), stroke=OUTLINE, sw=5)
        s.path(smooth_d([(14, 34), (20, 30), (24, 22)], close=False), stroke=PAL["gnd2"], sw=2)


def grass_top(s, left, right, seed):
    """The grass cap over a tile whose top is open: a band with a scalloped lower edge and blades."""
    r = rng(seed)
    x0 = T0 + 0.5 if left else -2
    x1 = T1 - 0.5 if right else C + 2
    pts = [(x0, T0 + 1)]
    pts.append((x1, T0 + 1))
    # scalloped underside, from right to left; drops hang at fixed places so tiles join
    xs = [x for x in (66, 58, 50, 42, 34, 26, 18, 10, 2) if x0 - 1 <= x <= x1 + 1]
    under = []
    for i, x in enumerate(xs):
        under.append((x, 17 if i % 2 == 0 else 22))
    d = "M%g %g H%g " % (x0, T0, x1)
    d += "L%g %g " % (x1, 21)
    for i in range(len(xs) - 1):
        xa, xb = xs[i], xs[i + 1]
        mid = (xa + xb) / 2
        depth = 31 if (i + (seed % 2)) % 2 == 0 else 25
        d += "Q%g %g %g %g " % (mid, depth, xb, 21)
    d += "L%g %g Z" % (x0, 21)
    s.path(d, GRASS)
    # shade under the scallops
    s.path("M%g 15 H%g V20 H%g Z" % (x0, x1, x0), GRASS_DARK, opacity=0.8)
    # highlight band along the top
    s.path(rect_d(x0 + (4 if left else 0), T0 + 3.5, (x1 - x0) - (8 if left and right else 4 if (left or right) else 0), 5),
           GRASS_LIGHT)
    # the scalloped edge gets a thin dark line
    d2 = "M%g %g " % (x1, 21)
    for i in range(len(xs) - 1):
        xa, xb = xs[i], xs[i + 1]
        mid = (xa + xb) / 2
        depth = 31 if (i + (seed % 2)) % 2 == 0 else 25
        d2 += "Q%g %g %g %g " % (mid, depth, xb, 21)
    s.path(d2, stroke=mix(OUTLINE, GRASS_DARK, 0.3), sw=2)
    # a few blades standing on the top edge
    for bx in (12 + (seed * 7) % 9, 34 + (seed * 5) % 7, 52 + (seed * 3) % 6):
        if (left and bx < 12) or (right and bx > 56):
            continue
        h = r.uniform(5, 8)
        s.path(poly_d([(bx - 2.5, T0 + 2), (bx + r.uniform(-2, 2), T0 + 2 - h + 2), (bx + 2.5, T0 + 2)]),
               GRASS_LIGHT, OUTLINE, 1.5)


def dirt_tile(s, index, top=False, left=False, right=False, bottom=False, seed=0, roots=False, pebbles=False,
              grass=True):
    s.cell(index, bleed=True)
    body = rounded_body(top, left, right, bottom)
    s.path(body, DIRT)
    s.begin_clip(body)
    # shade band on the exposed sides and the bottom
    if bottom:
        s.path(rect_d(-2, 50, 72, 20), DIRT_DARK)
    if left:
        s.path(rect_d(-2, -2, 11, 72), mix(DIRT, DIRT_DARK, 0.6))
    if right:
        s.path(rect_d(59, -2, 12, 72), DIRT_DARK)
    if top:
        s.path(rect_d(-2, 18, 72, 14), DIRT_LIGHT)
    speckles(s, seed + index * 13, DIRT_DARK, DIRT_LIGHT, roots=roots, pebbles=pebbles)
    if top and grass:
        grass_top(s, left, right, seed + index)
    s.end()
    outline_exposed(s, top, left, right, bottom)
    s.end_cell()


def inner_corner(s, index, notch_left, seed):
    """Inside ground whose diagonal neighbour above is open: a small grass lip in one corner."""
    s.cell(index, bleed=True)
    s.path(rect_d(0, 0, C, C), DIRT)
    speckles(s, seed, DIRT_DARK, DIRT_LIGHT)
    if notch_left:
        d = "M0 0 H14 Q14 10 6 14 Q2 16 0 18 Z"
        s.path("M-2 -2 H16 Q16 12 6 16 Q1 19 -2 20 Z", GRASS)
        s.path("M14 2 Q13 11 5 15 Q1 17 -2 18", stroke=OUTLINE, sw=3)
    else:
        s.path("M70 -2 H52 Q52 12 62 16 Q67 19 70 20 Z", GRASS)
        s.path("M54 2 Q55 11 63 15 Q67 17 70 18", stroke=OUTLINE, sw=3)
    s.end_cell()


def stone_tile(s, index, top=False, left=False, right=False, bottom=False, seed=0):
    s.cell(index, bleed=True)
    body = rounded_body(top, left, right, bottom, r=4)
    s.path(body, mix(STONE_DARK, OUTLINE, 0.35))  # the mortar
    s.begin_clip(body)
    # two courses of blocks, offset by half a block, laid so neighbours continue the pattern
    r = rng(seed + index)
    for row, (y, hgt) in enumerate(((1, 31), (33, 33))):
        off = 0 if row == 0 else -16
        for k in range(3):
            bx = off + k * 32 + 1.5
            bw = 29
            blk = "M%g %g h%g v%g h%g Z" % (bx, y + 1.5, bw, hgt - 3, -bw)
            s.path(blk, STONE)
            s.begin_clip(blk)
            s.path(rect_d(bx - 1, y + hgt - 9, bw + 2, 10), STONE_DARK)
            s.path(rect_d(bx - 1, y + 1, bw + 2, 4), STONE_LIGHT)
            if r.random() < 0.4:
                cx = bx + r.uniform(6, 22)
                s.path("M%g %g l%g %g l%g %g" % (cx, y + 5, r.uniform(-4, 4), 8, r.uniform(-3, 3), 7),
                       stroke=mix(STONE_DARK, OUTLINE, 0.5), sw=1.5)
            s.end()
    if left:
        s.path(rect_d(-2, -2, 8, 72), STONE_DARK, opacity=0.7)
    if right:
        s.path(rect_d(60, -2, 10, 72), STONE_DARK, opacity=0.8)
    if top:
        # moss over the top edge
        d = "M-2 0 H70 V9 Q60 14 52 9 Q44 15 36 10 Q26 16 18 10 Q9 14 -2 9 Z"
        s.path(d, GRASS)
        s.path(rect_d(-2, T0 + 3, 72, 3), GRASS_LIGHT)
        s.path("M70 9 Q60 14 52 9 Q44 15 36 10 Q26 16 18 10 Q9 14 -2 9", stroke=mix(OUTLINE, GRASS_DARK, 0.3), sw=2)
    s.end()
    outline_exposed(s, top, left, right, bottom, r=4)
    s.end_cell()


def platform_tile(s, index, left, right, seed):
    """A floating ledge one tile thick: grass on top, an earth underside that tapers with hanging roots."""
    s.cell(index, bleed=True)
    x0 = T0 + 0.5 if left else -2
    x1 = T1 - 0.5 if right else C + 2
    under = []
    d = "M%g %g H%g " % (x0 + (10 if left else 0), T0 + 0.5, x1 - (10 if right else 0))
    if right:
        d += "A10 10 0 0 1 %g %g " % (x1, T0 + 10.5)
        d += "L%g 40 Q%g 56 %g 58 " % (x1 - 2, x1 - 8, x1 - 22)
    else:
        d += "L%g 50 " % x1
    if left:
        d += "L%g 58 Q%g 56 %g 40 L%g %g A10 10 0 0 1 %g %g Z" % (x0 + 22, x0 + 8, x0 + 2, x0, T0 + 10.5,
                                                                 x0 + 10, T0 + 0.5)
    else:
        d += "L%g 50 Z" % x0
    s.path(d, DIRT)
    s.begin_clip(d)
    s.path(rect_d(-2, 38, 72, 30), DIRT_DARK)
    s.path(rect_d(-2, 14, 72, 10), DIRT_LIGHT)
    r = rng(seed)
    for _ in range(4):
        s.path(ellipse_d(r.uniform(10, 58), r.uniform(26, 36), r.uniform(1.5, 3), 1.6), DIRT_DARK)
    grass_top(s, left, right, seed)
    s.end()
    s.path(d, stroke=OUTLINE, sw=3)
    # a hanging root
    rx = 20 + seed % 20
    s.path("M%g 50 q-3 6 1 10 q3 3 0 6" % rx, stroke=OUTLINE, sw=4)
    s.path("M%g 50 q-3 6 1 10 q3 3 0 6" % rx, stroke=DIRT_LIGHT, sw=1.5)
    s.end_cell()


def root_beam(s, index):
    """A thick horizontal root, as a bridge between ledges; joins its neighbours on both sides."""
    s.cell(index, bleed=True)
    d = "M-2 14 Q20 8 34 14 Q50 20 70 12 V40 Q52 46 34 40 Q18 34 -2 42 Z"
    s.path(d, PAL["gnd2"])
    s.begin_clip(d)
    s.path("M-2 32 Q18 26 34 32 Q52 38 70 30 V48 H-2 Z", PAL["gnd1"])
    s.path("M-2 17 Q20 11 34 17 Q50 23 70 15 V19 Q50 27 34 21 Q20 15 -2 21 Z", PAL["gnd3"])
    s.path("M6 26 q10 -3 18 2 M40 28 q8 2 16 -2", stroke=PAL["gnd0"], sw=2)
    s.end()
    s.path("M-2 14 Q20 8 34 14 Q50 20 70 12", stroke=OUTLINE, sw=3)
    s.path("M70 40 Q52 46 34 40 Q18 34 -2 42", stroke=OUTLINE, sw=3)
    # a bit of moss on top
    s.path("M10 12 q6 -5 14 -1 q4 2 8 1 l-2 3 q-10 2 -20 0 Z", PAL["for2"], OUTLINE, 1.5)
    s.end_cell()


def grass_tuft(s, index):
    """Decoration for the top of a ground tile (passable): ferns and a small flower."""
    s.cell(index)
    base_y = 64
    for bx, hgt, lean in ((14, 26, -6), (22, 36, -2), (32, 30, 4), (42, 40, 7), (50, 24, 9)):
        d = "M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (bx - 3, base_y, bx + lean * 0.3, base_y - hgt * 0.6,
                                                    bx + lean, base_y - hgt, bx + lean * 0.3 + 3,
                                                    base_y - hgt * 0.5, bx + 4, base_y)
        s.path(d, PAL["for2"], OUTLINE, 2)
        s.path("M%g %g Q%g %g %g %g" % (bx, base_y - 4, bx + lean * 0.3, base_y - hgt * 0.55, bx + lean * 0.9,
                                        base_y - hgt + 3), stroke=GRASS_LIGHT, sw=1.5)
    # a little teal-white flower
    s.path("M40 64 Q38 46 44 30", stroke=OUTLINE, sw=4)
    s.path("M40 64 Q38 46 44 30", stroke=PAL["for1"], sw=2)
    for k in range(5):
        a = k * 2 * math.pi / 5
        s.path(circle_d(44 + math.cos(a) * 5, 28 + math.sin(a) * 5, 4), PAL["tealLight"], OUTLINE, 1.5)
    s.path(circle_d(44, 28, 3), PAL["orange"], OUTLINE, 1.5)
    s.end_cell()


def build(out_name):
    s = Sheet(8, 4, C, C)
    # row 0
    dirt_tile(s, 1, top=True, left=True, seed=1)
    dirt_tile(s, 2, top=True, seed=2)
    dirt_tile(s, 3, top=True, right=True, seed=3)
    dirt_tile(s, 4, top=True, left=True, right=True, seed=4)
    platform_tile(s, 5, True, False, 5)
    platform_tile(s, 6, False, False, 6)
    platform_tile(s, 7, False, True, 7)
    # row 1
    dirt_tile(s, 8, left=True, seed=8)
    dirt_tile(s, 9, seed=9)
    dirt_tile(s, 10, right=True, seed=10)
    dirt_tile(s, 11, left=True, right=True, seed=11)
    stone_tile(s, 12, top=True, left=True, seed=12)
    stone_tile(s, 13, top=True, seed=13)
    stone_tile(s, 14, top=True, right=True, seed=14)
    dirt_tile(s, 15, seed=15, roots=True)
    # row 2
    dirt_tile(s, 16, left=True, bottom=True, seed=16)
    dirt_tile(s, 17, bottom=True, seed=17)
    dirt_tile(s, 18, right=True, bottom=True, seed=18)
    dirt_tile(s, 19, left=True, right=True, bottom=True, seed=19)
    stone_tile(s, 20, left=True, seed=20)
    stone_tile(s, 21, seed=21)
    stone_tile(s, 22, right=True, seed=22)
    dirt_tile(s, 23, seed=23, pebbles=True)
    # row 3
    inner_corner(s, 24, True, 24)
    inner_corner(s, 25, False, 25)
    stone_tile(s, 26, left=True, bottom=True, seed=26)
    stone_tile(s, 27, bottom=True, seed=27)
    stone_tile(s, 28, right=True, bottom=True, seed=28)
    dirt_tile(s, 29, top=True, left=True, right=True, bottom=True, seed=29)
    root_beam(s, 30)
    grass_tuft(s, 31)
    s.save(here("world", out_name))


def use_ruins_palette():
    """The boss arena's variant: the same tiles in dark root-veined earth with warm moss and
    ember-lit stone, so an arena can swap the sheet without repainting its grid."""
    global GRASS, GRASS_LIGHT, GRASS_DARK, DIRT, DIRT_DARK, DIRT_LIGHT, STONE, STONE_LIGHT, STONE_DARK
    GRASS = mix(PAL["en0"], PAL["gnd1"], 0.35)
    GRASS_LIGHT = mix(PAL["en1"], PAL["orange"], 0.3)
    GRASS_DARK = mix(PAL["en2"], PAL["gnd0"], 0.5)
    DIRT = mix(PAL["gnd1"], PAL["en0"], 0.4)
    DIRT_DARK = mix(PAL["gnd0"], PAL["en2"], 0.5)
    DIRT_LIGHT = mix(PAL["gnd2"], PAL["red"], 0.22)
    STONE = mix(PAL["gnd2"], PAL["en0"], 0.45)
    STONE_LIGHT = mix(PAL["gnd3"], PAL["orange"], 0.3)
    STONE_DARK = mix(PAL["gnd1"], PAL["en2"], 0.5)


def main():
    build("tiles_forest.svg")
    use_ruins_palette()
    build("tiles_ruins.svg")


if __name__ == "__main__":
    main()
