"""Writes the cutscene pictures of art/cutscenes/ (900 x 420, as the cutscene pages show them):
the intro (scene 3), the way into the old forest (scene 5), the approach to the boss (scene 12) and
the ending pictures of the credits; and, from the same pieces, the level-select thumbnails of
art/ui/ (thumb_*.svg). Run: python3 cutscenes.py"""
import math
from svgkit import Svg, PAL, OUTLINE, mix, rng, poly_d, smooth_d, rect_d, rrect_d, circle_d, ellipse_d, here

W, H = 900, 420
TEAL, TEAL_L = PAL["teal"], PAL["tealLight"]


def night(s, moon=(700, 90, 34), seed=1, warm=0.0):
    top = mix(PAL["sky0"], PAL["en2"], warm)
    low = mix(PAL["sky2"], PAL["red"], warm * 0.4)
    s.path(rect_d(0, 0, W, H), s.linear([(0, top, 1), (0.6, PAL["sky1"], 1), (1, low, 1)]))
    r = rng(seed)
    for _ in range(70):
        s.path(circle_d(r.uniform(0, W), r.uniform(0, H * 0.5), r.uniform(0.7, 1.6)), "#FFFFFF", opacity=r.uniform(0.3, 0.8))
    if moon:
        mx, my, mr = moon
        s.path(circle_d(mx, my, mr * 4), s.radial([(0, TEAL_L, 0.3), (1, TEAL_L, 0)]))
        s.path(circle_d(mx, my, mr), mix("#F4F1E8", TEAL_L, 0.3))


def treeline(s, base, colour, seed, height=(60, 120), count=34):
    r = rng(seed)
    for k in range(count):
        x = k * W / count + r.uniform(-6, 6)
        h = r.uniform(*height)
        w = h * 0.45
        s.path(poly_d([(x, base - h), (x + w * 0.3, base - h * 0.6), (x + w * 0.18, base - h * 0.6),
                       (x + w * 0.5, base - h * 0.2), (x + w * 0.1, base - h * 0.2), (x + w * 0.1, base),
                       (x - w * 0.1, base), (x - w * 0.1, base - h * 0.2), (x - w * 0.5, base - h * 0.2),
                       (x - w * 0.18, base - h * 0.6), (x - w * 0.3, base - h * 0.6)]), colour)
    lift = height[0] * 0.25
    s.path(rect_d(0, base - lift, W, H - base + lift), colour)


def ground(s, y, colour, light=None):
    d = "M0 %g Q%g %g %g %g Q%g %g %g %g V%g H0 Z" % (y, W * 0.25, y - 20, W * 0.5, y, W * 0.75, y + 18, W, y - 6, H)
    s.path(d, colour)
    if light:
        s.path("M0 %g Q%g %g %g %g Q%g %g %g %g" % (y, W * 0.25, y - 20, W * 0.5, y, W * 0.75, y + 18, W, y - 6),
               stroke=light, sw=3, opacity=0.6)


def glow(s, x, y, r, colour=TEAL, a=0.6):
    s.path(circle_d(x, y, r), s.radial([(0, colour, a), (0.5, colour, a * 0.4), (1, colour, 0)]))


def mask(s, cx, cy, r, glowing=True):
    if glowing:
        glow(s, cx, cy, r * 3.2, TEAL_L, 0.55)
    face = ellipse_d(cx, cy, r * 0.78, r)
    s.shape(face, PAL["maskFace"], mix(PAL["maskFace"], PAL["gnd3"], 0.45), "#FFFFFF", rect_d(cx + r * 0.05, cy - r * 2, r * 2, r * 4),
            ellipse_d(cx - r * 0.3, cy - r * 0.55, r * 0.22, r * 0.12), sw=max(2, r * 0.12))
    s.path(ellipse_d(cx - r * 0.32, cy - r * 0.12, r * 0.19, r * 0.24), PAL["maskEye"])
    s.path(ellipse_d(cx + r * 0.32, cy - r * 0.12, r * 0.19, r * 0.24), PAL["maskEye"])
    s.path(poly_d([(cx, cy + r * 0.25), (cx + r * 0.16, cy + r * 0.52), (cx, cy + r * 0.82), (cx - r * 0.16, cy + r * 0.52)]),
           PAL["maskMark"])


CLOTH, CLOTH_D, CLOTH_L = PAL["body"], "#C2AE8C", "#FFF6E0"
SCARF, SCARF_D = "#C23B3B", "#8E2727"


def body(s, x, feet, size, masked=False, pose="stand", facing=1):
    """The player's body as the game draws it: a cream cloak and hood around a dark face hollow,
    dark legs, a red scarf and a belt; its face is the mask or the empty hollow."""
    k = size / 100.0
    f = facing
    sw = max(2, 3 * k)
    if pose == "sit":
        cloak = "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            x - 34 * k, feet, x - 30 * k, feet - 40 * k, x, feet - 52 * k, x + 30 * k, feet - 40 * k, x + 40 * k,
            feet, x, feet + 4 * k, x - 34 * k, feet)
        neck_y = feet - 50 * k
        head_y = feet - 66 * k
    else:
        stride = 10 * k if pose == "walk" else 0
        legs = "M%g %g L%g %g M%g %g L%g %g" % (x - 6 * k, feet - 30 * k, x - 8 * k - stride, feet, x + 6 * k,
                                                feet - 30 * k, x + 8 * k + stride, feet)
        s.path(legs, stroke=OUTLINE, sw=10 * k)
        s.path(legs, stroke=PAL["bodyDark"], sw=6 * k)
        cloak = "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            x - 26 * k, feet - 24 * k, x - 24 * k, feet - 70 * k, x, feet - 76 * k, x + 24 * k, feet - 70 * k, x + 26 * k,
            feet - 24 * k, x, feet - 18 * k, x - 26 * k, feet - 24 * k)
        neck_y = feet - 70 * k
        head_y = feet - 90 * k
    # the scarf's tail blowing out behind
    tail = "M%g %g Q%g %g %g %g" % (x - f * 10 * k, neck_y + 2 * k, x - f * 30 * k, neck_y + 4 * k, x - f * 40 * k,
                                    neck_y + 18 * k)
    s.path(tail, stroke=OUTLINE, sw=10 * k)
    s.path(tail, stroke=SCARF, sw=6 * k)
    s.shape(cloak, CLOTH, CLOTH_D, CLOTH_L,
            rect_d(x + f * 4 * k - (0 if f > 0 else 60 * k), feet - 90 * k, 60 * k, 100 * k),
            rect_d(x - f * 18 * k - 3 * k, feet - 68 * k, 6 * k, 40 * k), sw=sw)
    if pose != "sit":
        # belt and buckle
        s.path(rect_d(x - 23 * k, feet - 40 * k, 46 * k, 5 * k), PAL["bodyDark"], OUTLINE, 1.5 * k)
        s.path(circle_d(x + f * 7 * k, feet - 37.5 * k, 3 * k), SCARF, OUTLINE, 1.2 * k)
    # the red scarf round the neck
    wrap = "M%g %g Q%g %g %g %g" % (x - 18 * k, neck_y, x, neck_y + 8 * k, x + 18 * k, neck_y)
    s.path(wrap, stroke=OUTLINE, sw=10 * k)
    s.path(wrap, stroke=SCARF, sw=6 * k)
    # the hood: a round cream cowl around the face hollow, which faces forward
    hood = ellipse_d(x, head_y, 19 * k, 20 * k)
    s.shape(hood, CLOTH, CLOTH_D, CLOTH_L, rect_d(x - f * 19 * k - (10 * k if f > 0 else 0), head_y - 30 * k, 10 * k, 60 * k),
            None, sw=sw)
    face_x = x + f * 5 * k
    if masked:
        mask(s, face_x, head_y + 1 * k, 14 * k, glowing=False)
    else:
        s.path(ellipse_d(face_x, head_y + 1 * k, 11 * k, 14 * k), PAL["bodyDark"], OUTLINE, 1.5 * k)
        s.path(ellipse_d(face_x - 3 * k, head_y - 1 * k, 1.6 * k, 2.4 * k), "#A898CC", opacity=0.85)
        s.path(ellipse_d(face_x + 4 * k, head_y - 1 * k, 1.4 * k, 2.2 * k), "#A898CC", opacity=0.85)


def enemy(s, x, feet, size, seed):
    """A faceless forest creature: a hunched shape with a blank pale face-plate."""
    k = size / 100.0
    r = rng(seed)
    d = smooth_d([(x - 40 * k, feet), (x - 46 * k, feet - 50 * k), (x - 20 * k, feet - 96 * k), (x + 16 * k, feet - 100 * k),
                  (x + 44 * k, feet - 60 * k), (x + 40 * k, feet)])
    s.shape(d, PAL["en0"], PAL["en2"], PAL["en1"], rect_d(x, feet - 120 * k, 80 * k, 130 * k),
            rect_d(x - 40 * k, feet - 80 * k, 8 * k, 50 * k), sw=3)
    s.path(ellipse_d(x + 10 * k, feet - 74 * k, 16 * k, 19 * k), mix(PAL["en1"], PAL["maskFace"], 0.35), OUTLINE, 2.5)
    for j in range(3):
        s.path(poly_d([(x - 30 * k + j * 20 * k, feet - 92 * k + j * 4 * k), (x - 24 * k + j * 20 * k, feet - 112 * k),
                       (x - 18 * k + j * 20 * k, feet - 94 * k + j * 4 * k)]), PAL["en0"], OUTLINE, 2)


STONE, STONE_D, STONE_L = "#7D6650", "#5A4636", "#A38A6A"
ROOT, MOSS = "#3B2F2A", "#4C7A5C"


def warden(s, x, feet, size, possessed=False):
    """The Warden of the Grove as the game draws it: a hulking brown stone block bound with roots,
    moss on its shoulders, a sunken skull with root horns and slit eyes, a glowing crack down its
    chest, stumpy legs and one long arm."""
    k = size / 100.0
    # stumpy legs
    for lx in (-46, 34):
        s.path(rrect_d(x + (lx - 16) * k, feet - 56 * k, 40 * k, 58 * k, 10 * k), STONE_D if lx < 0 else STONE, OUTLINE, 3)
        s.path("M%g %g Q%g %g %g %g" % (x + (lx - 14) * k, feet - 30 * k, x + (lx + 4) * k, feet - 20 * k, x + (lx + 22) * k,
                                        feet - 34 * k), stroke=ROOT, sw=5 * k)
    # the long arm hanging to the ground on its right
    arm = "M%g %g C%g %g %g %g %g %g" % (x + 56 * k, feet - 150 * k, x + 112 * k, feet - 130 * k, x + 122 * k,
                                         feet - 60 * k, x + 130 * k, feet - 10 * k)
    s.path(arm, stroke=OUTLINE, sw=34 * k)
    s.path(arm, stroke=STONE_D, sw=26 * k)
    s.path(arm, stroke=STONE_L, sw=6 * k, extra='transform="translate(-6 0)"')
    for j in range(3):
        s.path(poly_d([(x + 118 * k + j * 10 * k, feet - 16 * k), (x + 126 * k + j * 12 * k, feet + 4 * k),
                       (x + 132 * k + j * 8 * k, feet - 14 * k)]), "#F4F1E8", OUTLINE, 2.5)
    # the torso: a hulking block of stone
    d = smooth_d([(x - 80 * k, feet - 40 * k), (x - 92 * k, feet - 110 * k), (x - 64 * k, feet - 176 * k), (x, feet - 196 * k),
                  (x + 66 * k, feet - 172 * k), (x + 84 * k, feet - 104 * k), (x + 64 * k, feet - 36 * k), (x, feet - 28 * k)])
    s.shape(d, STONE, STONE_D, STONE_L, rect_d(x + 14 * k, feet - 220 * k, 120 * k, 240 * k),
            rect_d(x - 72 * k, feet - 160 * k, 12 * k, 90 * k), sw=3.5)
    # roots binding it
    for rd in ("M%g %g Q%g %g %g %g" % (x - 84 * k, feet - 70 * k, x - 10 * k, feet - 46 * k, x + 76 * k, feet - 86 * k),
               "M%g %g Q%g %g %g %g Q%g %g %g %g" % (x - 76 * k, feet - 150 * k, x - 36 * k, feet - 104 * k, x + 6 * k,
                                                     feet - 130 * k, x + 40 * k, feet - 150 * k, x + 78 * k, feet - 128 * k)):
        s.path(rd, stroke=OUTLINE, sw=11 * k)
        s.path(rd, stroke=STONE_D, sw=5 * k)
    # the crack down the chest, glowing warm
    crack = "M%g %g L%g %g L%g %g L%g %g" % (x - 8 * k, feet - 180 * k, x + 4 * k, feet - 150 * k, x - 6 * k, feet - 128 * k,
                                             x + 8 * k, feet - 104 * k)
    glow(s, x, feet - 142 * k, 34 * k, PAL["orange"], 0.5)
    s.path(crack, stroke=PAL["red"], sw=4 * k)
    # moss on the shoulders
    s.path(smooth_d([(x - 78 * k, feet - 160 * k), (x - 54 * k, feet - 186 * k), (x - 20 * k, feet - 194 * k),
                     (x - 30 * k, feet - 174 * k), (x - 64 * k, feet - 154 * k)]), MOSS, OUTLINE, 2.5)
    s.path(smooth_d([(x + 24 * k, feet - 190 * k), (x + 56 * k, feet - 178 * k), (x + 74 * k, feet - 156 * k),
                     (x + 50 * k, feet - 164 * k), (x + 24 * k, feet - 174 * k)]), MOSS, OUTLINE, 2.5)
    # the skull: sunken stone with root horns sweeping back from the brow
    hx, hy = x + 6 * k, feet - 206 * k
    for horn in ([(hx - 24 * k, hy - 14 * k), (hx - 52 * k, hy - 28 * k), (hx - 84 * k, hy - 26 * k), (hx - 58 * k, hy - 16 * k),
                  (hx - 30 * k, hy - 4 * k)],
                 [(hx - 10 * k, hy - 24 * k), (hx - 34 * k, hy - 46 * k), (hx - 70 * k, hy - 52 * k), (hx - 42 * k, hy - 36 * k),
                  (hx, hy - 20 * k)]):
        s.path(smooth_d(horn), ROOT, OUTLINE, 2.5)
    head = smooth_d([(hx - 32 * k, hy + 6 * k), (hx - 36 * k, hy - 18 * k), (hx - 12 * k, hy - 32 * k), (hx + 20 * k, hy - 30 * k),
                     (hx + 38 * k, hy - 12 * k), (hx + 34 * k, hy + 12 * k), (hx + 10 * k, hy + 26 * k), (hx - 20 * k, hy + 22 * k)])
    s.shape(head, STONE, STONE_D, STONE_L, rect_d(hx + 8 * k, hy - 40 * k, 50 * k, 80 * k), None, sw=3)
    s.path(smooth_d([(hx - 30 * k, hy - 16 * k), (hx - 8 * k, hy - 34 * k), (hx + 24 * k, hy - 30 * k), (hx + 14 * k, hy - 22 * k),
                     (hx - 16 * k, hy - 20 * k)]), ROOT, OUTLINE, 2)  # root brow
    eye = PAL["orange"] if not possessed else TEAL_L
    for ex in (hx - 12 * k, hx + 12 * k):
        glow(s, ex, hy - 8 * k, 14 * k, eye, 0.85)
        s.path(poly_d([(ex - 9 * k, hy - 8 * k), (ex, hy - 13 * k), (ex + 9 * k, hy - 9 * k), (ex, hy - 4 * k)]),
               "#FFD08A" if not possessed else TEAL_L, OUTLINE, 1.5)
    # the jaw
    s.path(smooth_d([(hx - 18 * k, hy + 12 * k), (hx + 22 * k, hy + 10 * k), (hx + 26 * k, hy + 22 * k), (hx, hy + 32 * k),
                     (hx - 20 * k, hy + 26 * k)]), STONE_D, OUTLINE, 2.5)


def vignette(s):
    s.path(rect_d(0, 0, W, H), s.radial([(0, PAL["sky0"], 0), (0.75, PAL["sky0"], 0.1), (1, PAL["sky0"], 0.65)]))
    s.path(rrect_d(3, 3, W - 6, H - 6, 14), "none", OUTLINE, 6)
    s.path(rrect_d(9, 9, W - 18, H - 18, 10), "none", mix(PAL["teal"], PAL["panel"], 0.55), 2)


def wisps(s, seed, n=14, area=(0, 0, W, H)):
    r = rng(seed)
    for _ in range(n):
        x, y = r.uniform(area[0], area[2]), r.uniform(area[1], area[3])
        glow(s, x, y, r.uniform(8, 14), TEAL_L, 0.6)
        s.path(circle_d(x, y, 1.6), "#FFFFFF")


def big_tree(s, x, base, height, colour, shade, face=False):
    d = ("M%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g Z" % (
        x - 90, base, x - 40, base - height * 0.3, x - 50, base - height * 0.7, x - 30, base - height, x + 30,
        base - height, x + 50, base - height * 0.7, x + 40, base - height * 0.3, x + 90, base))
    s.path(d, colour)
    s.begin_clip(d)
    s.path(rect_d(x + 10, base - height, 100, height), shade, opacity=0.7)
    s.end()
    r = rng(int(x))
    for k in range(8):
        s.path(circle_d(x + r.uniform(-110, 110), base - height - r.uniform(-10, 50), r.uniform(50, 80)), mix(colour, PAL["for1"], 0.4))
    if face:
        # the sleeping forest: closed eyes in the bark
        for ex in (x - 18, x + 18):
            s.path("M%g %g q8 6 16 0" % (ex - 8, base - height * 0.55), stroke=OUTLINE, sw=3)
        s.path("M%g %g q10 4 20 0" % (x - 10, base - height * 0.42), stroke=OUTLINE, sw=3)


def intro1(path):
    s = Svg(W, H)
    night(s, seed=11)
    treeline(s, 300, mix(PAL["for0"], PAL["sky1"], 0.45), 12, (50, 100))
    big_tree(s, 450, 360, 260, mix(PAL["for0"], PAL["gnd0"], 0.4), mix(PAL["sky0"], PAL["for0"], 0.5), face=True)
    ground(s, 350, mix(PAL["for0"], PAL["gnd0"], 0.3), mix(PAL["for1"], TEAL_L, 0.3))
    wisps(s, 13, 18, (80, 120, 820, 340))
    vignette(s)
    s.save(path)


def intro2(path):
    s = Svg(W, H)
    night(s, moon=(160, 80, 30), seed=21)
    treeline(s, 290, mix(PAL["for0"], PAL["sky1"], 0.45), 22, (60, 110))
    ground(s, 330, mix(PAL["for0"], PAL["gnd0"], 0.3), mix(PAL["for1"], TEAL_L, 0.3))
    # the faceless body sitting on the left
    body(s, 270, 336, 120, masked=False, pose="sit")
    # the mask alone on a stone on the right
    st = "M590 340 L600 280 Q630 262 660 280 L670 340 Z"
    s.shape(st, mix(PAL["gnd2"], PAL["sky2"], 0.45), mix(PAL["gnd1"], PAL["sky1"], 0.4), None, rect_d(635, 250, 60, 100),
            None)
    mask(s, 630, 238, 22)
    # a thread of light between them
    s.path("M300 250 Q460 170 610 230", stroke=TEAL_L, sw=2, opacity=0.5, extra='stroke-dasharray="6 10"')
    wisps(s, 23, 10, (350, 120, 560, 300))
    vignette(s)
    s.save(path)


def intro3(path):
    s = Svg(W, H)
    night(s, moon=(760, 90, 32), seed=31)
    treeline(s, 300, mix(PAL["for0"], PAL["sky1"], 0.45), 32, (60, 120))
    ground(s, 340, mix(PAL["for0"], PAL["gnd0"], 0.3), mix(PAL["for1"], TEAL_L, 0.3))
    # a glowing path leading into the forest
    s.path("M380 420 Q520 360 640 330 L700 330 Q600 370 560 420 Z", s.linear([(0, TEAL, 0.05), (1, TEAL_L, 0.45)], 0, 1, 0, 0))
    body(s, 330, 380, 150, masked=True, pose="walk")
    glow(s, 334, 246, 50, TEAL_L, 0.35)
    wisps(s, 33, 16, (420, 150, 860, 330))
    vignette(s)
    s.save(path)


def gate1(path):
    s = Svg(W, H)
    night(s, moon=None, seed=41)
    treeline(s, 320, mix(PAL["for0"], PAL["sky0"], 0.5), 42, (80, 150), 40)
    # two giant trees leaning together into an arch of roots
    col = mix(PAL["for0"], PAL["gnd0"], 0.45)
    shade = mix(PAL["sky0"], PAL["for0"], 0.4)
    for side in (-1, 1):
        d = "M%g 430 C%g 300 %g 150 450 60" % (450 + side * 250, 450 + side * 200, 450 + side * 180)
        s.path(d, stroke=OUTLINE, sw=78)
        s.path(d, stroke=col, sw=70)
        s.path(d, stroke=shade, sw=26, extra='transform="translate(%g 0)"' % (side * 16))
    arch = "M260 160 Q450 40 640 160 L640 190 Q450 80 260 190 Z"
    s.path(arch, col)
    for k in range(7):
        x = 270 + k * 60
        s.path("M%g 150 q%g 60 %g 120" % (x, 10 - (k % 3) * 8, 4), stroke=col, sw=5)
    # the way through glows faintly
    glow(s, 450, 300, 150, TEAL, 0.25)
    ground(s, 360, mix(PAL["for0"], PAL["gnd0"], 0.35), mix(PAL["for1"], TEAL_L, 0.25))
    body(s, 450, 372, 80, masked=True)
    vignette(s)
    s.save(path)


def gate2(path):
    s = Svg(W, H)
    night(s, moon=(120, 70, 26), seed=51)
    treeline(s, 300, mix(PAL["for0"], PAL["sky0"], 0.5), 52, (90, 160), 40)
    ground(s, 340, mix(PAL["for0"], PAL["gnd0"], 0.35), mix(PAL["for1"], TEAL_L, 0.2))
    for x, size, seed in ((560, 110, 1), (700, 150, 2), (820, 100, 3)):
        enemy(s, x, 350, size, seed)
    body(s, 190, 352, 110, masked=True, facing=1)
    wisps(s, 53, 6, (100, 100, 400, 300))
    vignette(s)
    s.save(path)


def boss1(path):
    s = Svg(W, H)
    night(s, moon=None, seed=61, warm=0.5)
    treeline(s, 300, mix(PAL["en2"], PAL["sky0"], 0.4), 62, (90, 160), 40)
    ground(s, 330, mix(PAL["gnd0"], PAL["en2"], 0.3), mix(PAL["orange"], PAL["gnd2"], 0.4))
    # cracks in the ground glowing warm
    for d in ("M420 340 L450 370 L440 400 L470 420", "M520 336 L500 366 L530 390", "M300 350 L330 372 L320 400"):
        s.path(d, stroke=PAL["orange"], sw=6, opacity=0.5)
        s.path(d, stroke="#FFE0B0", sw=2)
    r = rng(63)
    for k in range(9):
        x, y = r.uniform(100, 800), r.uniform(40, 280)
        pts = [(x + math.cos(a) * 12, y + math.sin(a) * 10) for a in [i * 1.05 for i in range(6)]]
        s.path(poly_d(pts), mix(PAL["gnd2"], PAL["sky2"], 0.4), OUTLINE, 2)
        s.path("M%g %g v-18" % (x, y - 12), stroke=mix(PAL["gnd3"], PAL["sky2"], 0.4), sw=2, opacity=0.6)
    body(s, 240, 342, 100, masked=True)
    vignette(s)
    s.save(path)


def boss2(path):
    s = Svg(W, H)
    night(s, moon=None, seed=71, warm=0.35)
    treeline(s, 300, mix(PAL["en2"], PAL["sky0"], 0.4), 72, (90, 160), 40)
    ground(s, 360, mix(PAL["gnd0"], PAL["en2"], 0.3), mix(PAL["orange"], PAL["gnd2"], 0.3))
    warden(s, 560, 370, 150)
    body(s, 200, 372, 80, masked=True)
    vignette(s)
    s.save(path)


def boss3(path):
    s = Svg(W, H)
    night(s, moon=None, seed=81, warm=0.3)
    ground(s, 360, mix(PAL["gnd0"], PAL["en2"], 0.3), mix(PAL["orange"], PAL["gnd2"], 0.3))
    warden(s, 600, 372, 150, possessed=True)
    body(s, 170, 372, 80, masked=False)
    # the mask flies from the body to the Warden's head
    s.path("M200 260 Q380 80 560 66", stroke=TEAL_L, sw=3, opacity=0.6, extra='stroke-dasharray="8 10"')
    mask(s, 470, 80, 18)
    vignette(s)
    s.save(path)


def end1(path):
    s = Svg(W, H)
    night(s, moon=(700, 80, 30), seed=91)
    ground(s, 350, mix(PAL["gnd0"], PAL["for0"], 0.4), mix(PAL["for1"], TEAL_L, 0.3))
    # the fallen Warden's stones and its core rising free
    r = rng(92)
    for k in range(7):
        x = 420 + r.uniform(-150, 150)
        pts = [(x + math.cos(a) * r.uniform(20, 40), 340 + math.sin(a) * r.uniform(12, 24)) for a in [i * 1.05 for i in range(6)]]
        s.path(poly_d(pts), mix(PAL["gnd2"], PAL["en0"], 0.3), OUTLINE, 2.5)
    glow(s, 450, 190, 120, TEAL_L, 0.5)
    s.path(poly_d([(450, 150), (474, 190), (450, 230), (426, 190)]), TEAL_L, OUTLINE, 3)
    body(s, 200, 362, 90, masked=True)
    wisps(s, 93, 20, (250, 80, 700, 320))
    vignette(s)
    s.save(path)


def end2(path):
    s = Svg(W, H)
    s.path(rect_d(0, 0, W, H), s.linear([(0, PAL["sky1"], 1), (0.6, mix(PAL["sky2"], PAL["orange"], 0.35), 1),
                                       (1, mix(PAL["orange"], PAL["maskFace"], 0.3), 1)]))
    glow(s, 450, 330, 260, "#FFF1D0", 0.6)
    treeline(s, 320, mix(PAL["for1"], PAL["sky1"], 0.3), 94, (60, 120))
    ground(s, 340, PAL["for1"], mix(PAL["orange"], "#FFFFFF", 0.3))
    r = rng(95)
    for k in range(22):
        x, y = r.uniform(30, 870), r.uniform(345, 410)
        col = [mix(PAL["en1"], PAL["maskFace"], 0.4), PAL["tealLight"], PAL["orange"]][k % 3]
        s.path("M%g %g v-14" % (x, y), stroke=PAL["for0"], sw=3)
        for j in range(5):
            a = j * 2 * math.pi / 5
            s.path(circle_d(x + math.cos(a) * 5, y - 16 + math.sin(a) * 5, 4), col, OUTLINE, 1.2)
    vignette(s)
    s.save(path)


def end3(path):
    s = Svg(W, H)
    s.path(rect_d(0, 0, W, H), s.linear([(0, PAL["sky1"], 1), (0.55, mix(PAL["sky2"], PAL["orange"], 0.4), 1),
                                       (1, PAL["orange"], 1)]))
    glow(s, 650, 300, 220, "#FFF1D0", 0.6)
    s.path(circle_d(650, 300, 44), "#FFF1D0", opacity=0.9)
    treeline(s, 320, mix(PAL["for0"], PAL["sky1"], 0.3), 96, (50, 100))
    s.path("M0 420 V330 Q200 270 420 300 Q600 330 900 330 V420 Z", PAL["for0"])
    body(s, 260, 296, 100, masked=True, pose="sit")
    vignette(s)
    s.save(path)


# ---- level-select thumbnails: a small picture of each level, framed as a button ----

TW, TH = 240, 140


def thumb_scene(s, kind):
    """Draws the level's picture in cutscene coordinates (900 x 420), shown through a 0.34 scale."""
    warm = 0.45 if kind in ("thorngate", "arena") else 0.0
    night(s, moon=None if warm else (700, 90, 30), seed=sum(map(ord, kind)) % 97 + 1, warm=warm)
    tree = mix(PAL["for0"], PAL["sky1"], 0.45) if not warm else mix(PAL["en2"], PAL["sky0"], 0.4)
    treeline(s, 300, tree, 7, (70, 140))
    gcol = mix(PAL["for0"], PAL["gnd0"], 0.3) if not warm else mix(PAL["gnd0"], PAL["en2"], 0.3)
    ground(s, 330, gcol, mix(PAL["for1"], TEAL_L, 0.3) if not warm else mix(PAL["orange"], PAL["gnd2"], 0.3))
    if kind == "tutorial":
        body(s, 360, 340, 110, masked=True)
        s.path(rrect_d(520, 230, 120, 60, 10), PAL["panel"], TEAL, 3)
        s.text(580, 272, "A D", 34, PAL["text"], "Roboto Condensed", "bold")
    elif kind == "forest":
        body(s, 300, 340, 110, masked=True, pose="walk")
        enemy(s, 600, 340, 110, 4)
    elif kind == "rootway":
        for x in (180, 450, 720):
            s.path("M%g 0 C%g 150 %g 250 %g 420" % (x, x + 60, x - 60, x + 20), stroke=OUTLINE, sw=46)
            s.path("M%g 0 C%g 150 %g 250 %g 420" % (x, x + 60, x - 60, x + 20), stroke=PAL["gnd2"], sw=38)
        body(s, 330, 340, 100, masked=True)
    elif kind == "mire":
        for k, x in enumerate((180, 380, 560, 760)):
            glow(s, x, 300 - 20 * (k % 2), 110, PAL["poison"], 0.55)
        body(s, 450, 340, 100, masked=True)
    elif kind == "bloom":
        for x, y in ((250, 250), (620, 200)):
            s.path(ellipse_d(x, y, 110, 26), PAL["for2"], OUTLINE, 4)
            glow(s, x, y - 6, 50, TEAL, 0.5)
        for k in range(9):
            x = 80 + k * 95
            s.path(circle_d(x, 350, 12), mix(PAL["en1"], PAL["maskFace"], 0.45), OUTLINE, 3)
        body(s, 250, 232, 80, masked=True)
    elif kind == "hollow":
        s.path("M0 0 H900 V120 Q700 60 450 90 Q200 120 0 70 Z", mix(PAL["gnd0"], PAL["sky0"], 0.3))
        for x in (200, 430, 660):
            glow(s, x, 160, 40, TEAL_L, 0.6)
        body(s, 450, 340, 100, masked=True)
    elif kind == "thorngate":
        for k in range(8):
            x = 60 + k * 110
            s.path("M%g 420 Q%g 250 %g 120" % (x, x + 40, x - 20), stroke=OUTLINE, sw=20)
            s.path("M%g 420 Q%g 250 %g 120" % (x, x + 40, x - 20), stroke=PAL["en0"], sw=13)
            for j in range(3):
                y = 180 + j * 70
                s.path(poly_d([(x + 4, y), (x + 30, y + 6), (x + 4, y + 12)]), PAL["orange"], OUTLINE, 2)
        body(s, 450, 340, 100, masked=True)
    elif kind == "arena":
        warden(s, 560, 350, 130)
        body(s, 250, 350, 80, masked=True)


def thumb(path, kind, hover):
    s = Svg(TW, TH)
    inner = rrect_d(6, 6, TW - 12, TH - 12, 12)
    s.begin_clip(inner)
    s.group("translate(%g %g) scale(%g)" % (-33, -2, 0.34))
    thumb_scene(s, kind)
    s.end()
    s.end()
    s.path(inner, "none", OUTLINE, 5)
    s.path(rrect_d(9, 9, TW - 18, TH - 18, 9), "none", TEAL if hover else mix(TEAL, PAL["panel"], 0.55),
           3.5 if hover else 2)
    if hover:
        s.path(rrect_d(3, 3, TW - 6, TH - 6, 14), "none", TEAL_L, 2, opacity=0.7)
    s.save(path)


def thumbs():
    for kind in ("tutorial", "forest", "rootway", "mire", "bloom", "hollow", "thorngate", "arena"):
        thumb(here("ui", "thumb_%s.svg" % kind), kind, False)
        thumb(here("ui", "thumb_%s_hover.svg" % kind), kind, True)


def main():
    for name, fn in (("intro1", intro1), ("intro2", intro2), ("intro3", intro3), ("gate1", gate1), ("gate2", gate2),
                     ("boss1", boss1), ("boss2", boss2), ("boss3", boss3), ("end1", end1), ("end2", end2),
                     ("end3", end3)):
        fn(here("cutscenes", name + ".svg"))
    thumbs()


if __name__ == "__main__":
    main()
