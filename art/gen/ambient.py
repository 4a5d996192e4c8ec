"""Writes the ambient sprites of art/ambient/: butterflies (flapping), leaves (turning), wisps and
petals. Small and soft: they live behind the play. Run: python3 ambient.py"""
import math
from svgkit import Sheet, PAL, OUTLINE, mix, poly_d, smooth_d, rect_d, circle_d, ellipse_d, here

TEAL, TEAL_L = PAL["teal"], PAL["tealLight"]


def butterfly(s, index, open_, wing, wing_d):
    """Flying to the left (the manager mirrors it for the right); open_ 1 wings spread, 0 folded."""
    s.cell(index)
    cx, cy = 24, 24
    span = 4 + 16 * open_
    for side in (-1, 1):
        up = smooth_d([(cx, cy), (cx + side * span * 0.6, cy - 16), (cx + side * span, cy - 12),
                       (cx + side * span * 0.8, cy - 2)])
        low = smooth_d([(cx, cy + 1), (cx + side * span * 0.7, cy + 4), (cx + side * span * 0.6, cy + 13),
                        (cx + side * 3, cy + 8)])
        s.shape(up, wing, wing_d, mix(wing, "#FFFFFF", 0.5), rect_d(0, cy - 6, 48, 20),
                circle_d(cx + side * span * 0.65, cy - 10, 2.2), sw=2)
        s.shape(low, wing_d, None, None, None, None, sw=2)
    s.path("M%g %g V%g" % (cx, cy - 7, cy + 9), stroke=OUTLINE, sw=4)
    s.path("M%g %g q-3 -6 -6 -7 M%g %g q3 -6 6 -7" % (cx, cy - 7, cx, cy - 7), stroke=OUTLINE, sw=1.5)
    s.end_cell()


def leaf(s, index, turn, colour, dark):
    """One leaf seen turning: turn 0..1 squashes it across as it spins."""
    s.cell(index)
    k = max(0.15, abs(math.cos(turn * math.pi)))
    d = smooth_d([(6, 20), (16, 20 - 10 * k), (34, 20 - 8 * k), (38, 20), (26, 20 + 9 * k), (12, 20 + 7 * k)])
    s.shape(d, colour, dark, None, rect_d(0, 20, 44, 20), None, sw=2)
    s.path("M6 20 L36 20", stroke=dark, sw=1.5)
    s.end_cell()


def wisp(s):
    s.cell(0)
    s.path(circle_d(30, 30, 27), s.radial([(0, "#FFFFFF", 0.95), (0.18, TEAL_L, 0.85), (0.5, TEAL, 0.35),
                                           (1, TEAL, 0)]))
    s.end_cell()


def petal(s, index, turn):
    s.cell(index)
    k = max(0.2, abs(math.cos(turn * math.pi)))
    col = mix(PAL["en1"], PAL["maskFace"], 0.45)
    d = smooth_d([(4, 12), (12, 12 - 7 * k), (22, 12 - 4 * k), (24, 12), (14, 12 + 6 * k)])
    s.shape(d, col, mix(PAL["en1"], PAL["en0"], 0.3), "#FFFFFF", rect_d(0, 13, 28, 12), None, sw=1.5)
    s.end_cell()


def main():
    out = lambda name: here("ambient", name)
    s = Sheet(4, 1, 48, 48)
    for i, o in enumerate((1.0, 0.55, 0.1, 0.55)):
        butterfly(s, i, o, TEAL_L, TEAL)
    s.save(out("butterfly.svg"))
    s = Sheet(4, 1, 48, 48)
    for i, o in enumerate((1.0, 0.55, 0.1, 0.55)):
        butterfly(s, i, o, mix(PAL["en1"], PAL["maskFace"], 0.45), PAL["en1"])
    s.save(out("butterfly2.svg"))
    s = Sheet(4, 1, 44, 40)
    for i in range(4):
        leaf(s, i, i / 4, PAL["for2"], PAL["for1"])
    s.save(out("leaf.svg"))
    s = Sheet(4, 1, 44, 40)
    for i in range(4):
        leaf(s, i, i / 4, mix(PAL["orange"], PAL["gnd2"], 0.5), PAL["gnd1"])
    s.save(out("leaf_autumn.svg"))
    s = Sheet(1, 1, 60, 60)
    wisp(s)
    s.save(out("wisp.svg"))
    s = Sheet(4, 1, 28, 24)
    for i in range(4):
        petal(s, i, i / 4)
    s.save(out("petal.svg"))


if __name__ == "__main__":
    main()
