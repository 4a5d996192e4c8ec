"""Writes the backdrops of art/backgrounds/: three parallax layers of the forest (far sky, far
forest, mid forest), a mist strip, the title picture, the boss arena's two layers and the credits
picture. The parallax layers repeat sideways (the scroller moves their u), so every shape near an
edge is drawn again one width over. Farther layers are cooler and paler. Run: python3 backgrounds.py"""
import math
from svgkit import Svg, PAL, OUTLINE, mix, rng, poly_d, smooth_d, rect_d, circle_d, ellipse_d, here

W, H = 1700, 960
TEAL, TEAL_L = PAL["teal"], PAL["tealLight"]


def wrapped(s, width, x, draw):
    """Draws at x and, when near an edge, again one width over so the picture tiles."""
    for dx in (-width, 0, width):
        if -400 < x + dx < width + 400:
            draw(x + dx)


def sky(s, w, h, top, mid, low, moon=None, stars=120, seed=1):
    s.path(rect_d(0, 0, w, h), s.linear([(0, top, 1), (0.55, mid, 1), (1, low, 1)]))
    r = rng(seed)
    for _ in range(stars):
        x, y = r.uniform(0, w), r.uniform(0, h * 0.55)
        a = r.uniform(0.25, 0.8)
        s.path(circle_d(x, y, r.uniform(0.8, 2.0)), mix(PAL["tealLight"], "#FFFFFF", 0.6), opacity=a)
    if moon:
        mx, my, mr = moon
        s.path(circle_d(mx, my, mr * 4), s.radial([(0, PAL["tealLight"], 0.25), (1, PAL["tealLight"], 0)]))
        s.path(circle_d(mx, my, mr), mix("#F4F1E8", PAL["tealLight"], 0.3))
        s.path(circle_d(mx + mr * 0.25, my - mr * 0.2, mr * 0.82), mix("#F4F1E8", PAL["sky2"], 0.25), opacity=0.35)


def hills(s, w, h, base_y, amp, colour, seed, waves=4, light=None):
    r = rng(seed)
    phases = [r.uniform(0, 6.28) for _ in range(3)]
    pts = []
    n = 60
    for i in range(n + 1):
        x = w * i / n
        y = base_y
        for k, ph in enumerate(phases):
            y -= amp / (k + 1) * math.sin(2 * math.pi * (k + 1) * waves / 4 * x / w * (1 if k else 1) + ph)
        pts.append((x, y))
    d = poly_d([(0, h)] + pts + [(w, h)])
    s.path(d, colour)
    if light:
        s.path(poly_d(pts, close=False), stroke=light, sw=3, opacity=0.6)


def pine(s, x, base, height, width, colour, light=None, trunk=None):
    """A layered fir silhouette; light marks its moonlit left edge."""
    tiers = 5
    d = "M%g %g " % (x, base - height)
    pts_left, pts_right = [], []
    for t in range(tiers):
        y = base - height + height * (t + 1) / tiers * 0.9
        hw = width * (0.25 + 0.75 * (t + 1) / tiers) / 2
        pts_right += [(x + hw, y), (x + hw * 0.45, y - height / tiers * 0.25)]
        pts_left += [(x - hw * 0.45, y - height / tiers * 0.25), (x - hw, y)]
    pts = [(x, base - height)] + pts_right[:-1] + [(x + width * 0.08, base)] + [(x - width * 0.08, base)] + \
        list(reversed(pts_left))[1:]
    s.path(poly_d(pts), colour)
    if light:
        # moonlight on the left edge of each tier
        for t in range(tiers):
            y = base - height + height * (t + 1) / tiers * 0.9
            hw = width * (0.25 + 0.75 * (t + 1) / tiers) / 2
            top_y = base - height if t == 0 else y - height / tiers * 0.9 - height / tiers * 0.25
            top_x = x if t == 0 else x - width * (0.25 + 0.75 * t / tiers) / 2 * 0.45
            s.path("M%g %g L%g %g" % (top_x, top_y + 2, x - hw + 2, y - 1), stroke=light, sw=2.5, opacity=0.6)


def round_tree(s, x, base, height, width, colour, shade, light, seed, trunk_col):
    r = rng(seed)
    s.path(poly_d([(x - width * 0.06, base), (x - width * 0.03, base - height * 0.55), (x + width * 0.03,
                                                                                      base - height * 0.55),
                   (x + width * 0.07, base)]), trunk_col)
    blobs = []
    for k in range(6):
        bx = x + r.uniform(-0.32, 0.32) * width
        by = base - height * r.uniform(0.55, 0.9)
        br = width * r.uniform(0.22, 0.32)
        blobs.append((bx, by, br))
    for bx, by, br in blobs:
        s.path(circle_d(bx, by, br), colour)
    for bx, by, br in blobs:
        s.path(circle_d(bx + br * 0.15, by + br * 0.2, br * 0.75), shade, opacity=0.5)
    for bx, by, br in blobs[:3]:
        s.path("M%g %g A%g %g 0 0 1 %g %g" % (bx - br * 0.8, by - br * 0.2, br, br, bx, by - br), stroke=light, sw=3,
               opacity=0.6)


def far_sky(path):
    s = Svg(W, H)
    sky(s, W, H, PAL["sky0"], PAL["sky1"], PAL["sky2"], moon=(1180, 210, 62), seed=3)
    # faint clouds
    r = rng(5)
    for k in range(6):
        cx, cy = r.uniform(0, W), r.uniform(120, 420)
        def cloud(x, cy=cy, k=k):
            for j in range(5):
                s.path(ellipse_d(x + j * 60 - 120, cy + (j % 2) * 10, 110, 26), mix(PAL["sky2"], PAL["sky1"], 0.3),
                       opacity=0.35)
        wrapped(s, W, cx, cloud)
    # distant mountains and a far tree line, tiling sideways
    hills(s, W, H, 640, 70, mix(PAL["sky1"], PAL["sky2"], 0.5), 7, waves=4, light=mix(PAL["sky2"], TEAL_L, 0.2))
    r = rng(9)
    base = 760
    for k in range(70):
        x = k * W / 70 + r.uniform(-8, 8)
        hgt = r.uniform(90, 170)
        wrapped(s, W, x, lambda xx, hgt=hgt: pine(s, xx, base + 40, hgt, hgt * 0.45, mix(PAL["sky1"], PAL["for0"], 0.35)))
    s.path(rect_d(0, base + 30, W, H - base), mix(PAL["sky1"], PAL["for0"], 0.35))
    # a band of haze over the tree line
    s.path(rect_d(0, 660, W, 200), s.linear([(0, PAL["sky2"], 0), (0.6, PAL["sky2"], 0.35), (1, PAL["sky2"], 0)]))
    s.save(path)


def far_forest(path):
    """Middle distance: rounded canopies and firs in cool blue-green, open sky above."""
    s = Svg(W, H)
    col = mix(PAL["for0"], PAL["sky1"], 0.45)
    shade = mix(col, PAL["sky0"], 0.5)
    light = mix(col, TEAL_L, 0.35)
    r = rng(11)
    base = 820
    trees = []
    for k in range(26):
        trees.append((k * W / 26 + r.uniform(-20, 20), r.uniform(240, 380), r.random() < 0.5, k))
    for x, hgt, is_pine, k in trees:
        if is_pine:
            wrapped(s, W, x, lambda xx, hgt=hgt: pine(s, xx, base + 20, hgt * 1.2, hgt * 0.5, col))
        else:
            wrapped(s, W, x, lambda xx, hgt=hgt, k=k: round_tree(s, xx, base + 20, hgt, hgt * 0.8, col, shade, light,
                                                              100 + k, shade))
    hills(s, W, H, base, 18, col, 12, waves=8)
    s.path(rect_d(0, base + 10, W, H - base), col)
    s.path(rect_d(0, 700, W, 260), s.linear([(0, PAL["sky2"], 0), (1, PAL["sky2"], 0.35)]))
    s.save(path)


def mid_forest(path):
    """The nearest backdrop layer: big trunks with roots, vines and a few hanging lanterns of glow."""
    s = Svg(W, H)
    trunk = mix(PAL["for0"], PAL["gnd0"], 0.35)
    trunk_shade = mix(trunk, PAL["sky0"], 0.45)
    trunk_light = mix(PAL["for1"], TEAL_L, 0.25)
    leaf = PAL["for1"]
    leaf_shade = PAL["for0"]
    leaf_light = mix(PAL["for2"], TEAL_L, 0.2)
    r = rng(21)
    # canopy overhead along the top
    for k in range(22):
        x = k * W / 22 + r.uniform(-20, 20)
        y = r.uniform(-10, 70)
        rr = r.uniform(70, 120)
        wrapped(s, W, x, lambda xx, y=y, rr=rr: s.path(circle_d(xx, y, rr), leaf_shade))
    for k in range(18):
        x = k * W / 18 + r.uniform(-20, 20)
        y = r.uniform(20, 90)
        rr = r.uniform(50, 90)
        def canopy(xx, y=y, rr=rr):
            s.path(circle_d(xx, y, rr), leaf)
            s.path("M%g %g A%g %g 0 0 0 %g %g" % (xx - rr * 0.8, y + rr * 0.4, rr, rr, xx + rr * 0.6, y + rr * 0.7),
                   stroke=leaf_light, sw=3, opacity=0.5)
        wrapped(s, W, x, canopy)
    # trunks
    for k in range(5):
        x = k * W / 5 + 120 + r.uniform(-60, 60)
        tw = r.uniform(70, 110)
        lean = r.uniform(-40, 40)
        def trunk_at(xx, tw=tw, lean=lean, k=k):
            d = ("M%g %g C%g %g %g %g %g 0 L%g 0 C%g %g %g %g %g %g "
                 "Q%g %g %g %g Q%g %g %g %g Z") % (
                xx - tw / 2 - 60, H, xx - tw / 2, H - 200, xx - tw / 2 + lean, 300, xx - tw / 2 + lean,
                xx + tw / 2 + lean, xx + tw / 2 + lean, 300, xx + tw / 2, H - 200, xx + tw / 2 + 60, H,
                xx + tw / 2 + 20, H - 30, xx, H - 10, xx - tw / 2 - 20, H - 30, xx - tw / 2 - 60, H)
            s.path(d, trunk)
            s.begin_clip(d)
            s.path(rect_d(xx + tw * 0.15 + lean * 0.5, 0, tw + 80, H), trunk_shade, opacity=0.8)
            s.path("M%g 0 C%g 300 %g %g %g %g" % (xx - tw / 2 + lean + 8, xx - tw / 2 + lean + 8, xx - tw / 2 + 12,
                                                H - 200, xx - tw / 2 - 40, H), stroke=trunk_light, sw=5, opacity=0.5)
            for j in range(4):
                yy = 300 + j * 150
                s.path("M%g %g q%g 20 %g 50" % (xx - tw * 0.2 + lean * (1 - yy / H), yy, tw * 0.1, tw * 0.05),
                       stroke=trunk_shade, sw=3)
            s.end()
        wrapped(s, W, x, trunk_at)
    # hanging vines with leaves
    for k in range(14):
        x = r.uniform(0, W)
        ln = r.uniform(160, 380)
        def vine(xx, ln=ln, k=k):
            pts = [(xx + math.sin(j * 0.9 + k) * 10, 40 + ln * j / 6) for j in range(7)]
            d = smooth_d(pts, close=False)
            s.path(d, stroke=leaf_shade, sw=5)
            for j in range(1, 7):
                px, py = pts[j]
                side = 1 if (j + k) % 2 else -1
                s.path("M%g %g q%g -10 %g 2 q%g 8 %g -2 Z" % (px, py, side * 8, side * 18, -side * 10, -side * 18),
                       leaf)
        wrapped(s, W, x, vine)
    # the ground line with roots and ferns, low and dark
    base = 880
    hills(s, W, H, base, 14, mix(PAL["for0"], PAL["gnd0"], 0.4), 23, waves=8, light=mix(PAL["for1"], TEAL_L, 0.2))
    for k in range(30):
        x = r.uniform(0, W)
        def fern(xx):
            for j in range(5):
                a = -math.pi / 2 + (j - 2) * 0.45
                s.path("M%g %g q%g %g %g %g" % (xx, base + 10, math.cos(a) * 20, math.sin(a) * 40, math.cos(a) * 44,
                                                math.sin(a) * 50 + 20), stroke=leaf, sw=4)
        wrapped(s, W, x, fern)
    # a few soft teal glows: wisps caught in the trees
    for k in range(7):
        x, y = r.uniform(0, W), r.uniform(250, 700)
        wrapped(s, W, x, lambda xx, y=y: s.path(circle_d(xx, y, 26),
                                                s.radial([(0, TEAL_L, 0.5), (1, TEAL, 0)])))
    s.save(path)


def mist(path):
    s = Svg(1024, 128)
    r = rng(31)
    for k in range(26):
        x, y = r.uniform(0, 1024), r.uniform(50, 80)
        rx, ry = r.uniform(80, 180), r.uniform(18, 34)
        wrapped(s, 1024, x, lambda xx, y=y, rx=rx, ry=ry: s.path(ellipse_d(xx, y, rx, ry), s.radial(
            [(0, PAL["tealLight"], 0.45), (1, PAL["sky2"], 0)])))
    s.save(path)


def title(path):
    """The title menu's backdrop: the moonlit clearing, a great tree, and the mask floating above a stone."""
    s = Svg(1280, 720)
    sky(s, 1280, 720, PAL["sky0"], PAL["sky1"], PAL["sky2"], moon=(880, 150, 56), stars=140, seed=41)
    hills(s, 1280, 720, 470, 50, mix(PAL["sky1"], PAL["sky2"], 0.5), 42, waves=3, light=mix(PAL["sky2"], TEAL_L, 0.2))
    r = rng(43)
    col = mix(PAL["for0"], PAL["sky1"], 0.45)
    for k in range(30):
        x = k * 1280 / 30 + r.uniform(-10, 10)
        hgt = r.uniform(100, 200)
        pine(s, x, 600, hgt, hgt * 0.45, col, mix(col, TEAL_L, 0.3))
    s.path(rect_d(0, 590, 1280, 130), col)
    # the clearing floor
    ground = "M0 720 V600 Q320 560 640 585 Q960 610 1280 570 V720 Z"
    s.path(ground, mix(PAL["for0"], PAL["gnd0"], 0.3))
    s.path("M0 600 Q320 560 640 585 Q960 610 1280 570", stroke=mix(PAL["for1"], TEAL_L, 0.25), sw=3, opacity=0.6)
    # great tree on the left, framing the menu
    trunk = mix(PAL["gnd0"], PAL["for0"], 0.3)
    d = "M40 720 C120 600 150 420 120 260 C110 180 60 120 0 90 V0 H330 C280 80 250 170 260 280 C270 440 300 610 420 720 Z"
    s.path(d, trunk)
    s.begin_clip(d)
    s.path(rect_d(200, 0, 300, 720), mix(trunk, PAL["sky0"], 0.4), opacity=0.7)
    s.path("M120 720 C170 600 200 420 180 260", stroke=mix(PAL["for1"], TEAL_L, 0.2), sw=5, opacity=0.5)
    s.end()
    for k in range(9):
        s.path(circle_d(r.uniform(0, 420), r.uniform(-20, 120), r.uniform(60, 110)), PAL["for0"])
    for k in range(6):
        s.path(circle_d(r.uniform(0, 380), r.uniform(0, 100), r.uniform(40, 80)), PAL["for1"])
    # hanging vines from the tree
    for x0, ln in ((330, 260), (380, 200), (430, 320), (1180, 220), (1230, 300)):
        pts = [(x0 + math.sin(j) * 8, ln * j / 6) for j in range(7)]
        s.path(smooth_d(pts, close=False), stroke=PAL["for0"], sw=5)
        for j in range(1, 7):
            px, py = pts[j]
            s.path("M%g %g q8 -10 18 2 q-10 8 -18 -2 Z" % (px, py), PAL["for1"])
    # right side foliage
    for k in range(8):
        s.path(circle_d(1280 - r.uniform(0, 220), r.uniform(-20, 90), r.uniform(50, 100)), PAL["for0"])
    # the standing stone with the mask above it, lower right of the menu
    sx, sy = 960, 590
    stone = "M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (sx - 46, sy + 10, sx - 36, sy - 90, sx, sy - 120, sx + 36,
                                                     sy - 90, sx + 46, sy + 10)
    s.shape(stone, mix(PAL["gnd2"], PAL["sky2"], 0.45), mix(PAL["gnd1"], PAL["sky1"], 0.4),
            mix(PAL["gnd3"], PAL["sky2"], 0.3), rect_d(sx + 5, sy - 130, 60, 150), rect_d(sx - 34, sy - 90, 8, 90))
    s.path(circle_d(sx, sy - 190, 90), s.radial([(0, TEAL_L, 0.55), (0.5, TEAL, 0.2), (1, TEAL, 0)]))
    face = ellipse_d(sx, sy - 190, 20, 26)
    s.shape(face, PAL["maskFace"], mix(PAL["maskFace"], PAL["gnd3"], 0.45), "#FFFFFF", rect_d(sx, sy - 230, 40, 80),
            ellipse_d(sx - 7, sy - 204, 5, 3))
    s.path(ellipse_d(sx - 8, sy - 194, 5, 6), PAL["maskEye"])
    s.path(ellipse_d(sx + 8, sy - 194, 5, 6), PAL["maskEye"])
    s.path(poly_d([(sx, sy - 184), (sx + 4, sy - 176), (sx, sy - 168), (sx - 4, sy - 176)]), PAL["maskMark"])
    # fireflies / wisps
    for k in range(24):
        x, y = r.uniform(380, 1280), r.uniform(250, 640)
        s.path(circle_d(x, y, r.uniform(8, 16)), s.radial([(0, TEAL_L, 0.6), (1, TEAL, 0)]))
        s.path(circle_d(x, y, 2), "#FFFFFF", opacity=0.8)
    # a dark vignette so the menu text reads
    s.path(rect_d(0, 0, 1280, 720), s.radial([(0, PAL["sky0"], 0), (0.7, PAL["sky0"], 0.15), (1, PAL["sky0"], 0.6)]))
    s.save(path)


def arena_far(path):
    """The boss arena's far layer: a vast root-choked hollow under the forest, warm embers glowing."""
    s = Svg(W, H)
    top = mix(PAL["sky0"], PAL["en2"], 0.5)
    s.path(rect_d(0, 0, W, H), s.linear([(0, top, 1), (0.6, mix(PAL["en2"], PAL["gnd0"], 0.5), 1),
                                         (1, mix(PAL["gnd0"], PAL["red"], 0.15), 1)]))
    r = rng(51)
    # distant pillars of stone and root
    for k in range(9):
        x = k * W / 9 + r.uniform(-30, 30)
        wdt = r.uniform(60, 120)
        def pillar(xx, wdt=wdt):
            col = mix(PAL["en2"], PAL["sky1"], 0.3)
            s.path(poly_d([(xx - wdt / 2, H), (xx - wdt * 0.35, 0), (xx + wdt * 0.35, 0), (xx + wdt / 2, H)]), col)
            s.path("M%g %g L%g 0" % (xx - wdt / 2 + 6, H, xx - wdt * 0.35 + 6), stroke=mix(col, PAL["orange"], 0.2),
                   sw=3, opacity=0.5)
        wrapped(s, W, x, pillar)
    # roots hanging from the ceiling
    for k in range(30):
        x = r.uniform(0, W)
        ln = r.uniform(100, 340)
        wrapped(s, W, x, lambda xx, ln=ln: s.path("M%g 0 Q%g %g %g %g" % (xx, xx + 20, ln * 0.5, xx - 5, ln),
                                                  stroke=mix(PAL["en2"], PAL["gnd0"], 0.4), sw=8))
    # ember glow along the floor
    s.path(rect_d(0, 640, W, 320), s.linear([(0, PAL["orange"], 0), (1, PAL["red"], 0.35)]))
    for k in range(40):
        x, y = r.uniform(0, W), r.uniform(300, 900)
        wrapped(s, W, x, lambda xx, y=y: s.path(circle_d(xx, y, 2.2), PAL["orange"], opacity=0.7))
    s.save(path)


def arena_mid(path):
    """Ruined columns of the old hall with thick roots grown through them."""
    s = Svg(W, H)
    stone = mix(PAL["gnd1"], PAL["en2"], 0.45)
    stone_d = mix(stone, PAL["sky0"], 0.45)
    stone_l = mix(PAL["gnd2"], PAL["orange"], 0.25)
    root = mix(PAL["gnd1"], PAL["en0"], 0.35)
    r = rng(61)
    for k in range(5):
        x = k * W / 5 + 160 + r.uniform(-40, 40)
        cw = r.uniform(110, 150)
        top = r.uniform(160, 420)
        def column(xx, cw=cw, top=top, k=k):
            jag = [(xx - cw / 2, top + 30), (xx - cw * 0.2, top), (xx, top + 24), (xx + cw * 0.25, top - 10),
                   (xx + cw / 2, top + 40)]
            d = poly_d([(xx - cw / 2 - 20, H), (xx - cw / 2 - 20, H - 60), (xx - cw / 2, H - 70)] + jag +
                       [(xx + cw / 2, H - 70), (xx + cw / 2 + 20, H - 60), (xx + cw / 2 + 20, H)])
            s.path(d, stone)
            s.begin_clip(d)
            s.path(rect_d(xx + cw * 0.15, 0, cw, H), stone_d, opacity=0.8)
            s.path(rect_d(xx - cw / 2, 0, 10, H), stone_l, opacity=0.45)
            for yy in range(int(top) + 60, H - 70, 110):
                s.path("M%g %g H%g" % (xx - cw, yy, xx + cw), stroke=mix(stone_d, OUTLINE, 0.5), sw=3)
            s.end()
            s.path(d, "none", mix(OUTLINE, stone_d, 0.4), 3)
        wrapped(s, W, x, column)
    for k in range(5):
        x = r.uniform(0, W)
        bend = r.uniform(-120, 120)
        def root_at(xx, bend=bend):
            d = "M%g -20 C%g 260 %g 520 %g %g" % (xx, xx + bend, xx - bend * 0.6, xx + 40, H)
            s.path(d, stroke=mix(OUTLINE, root, 0.3), sw=30)
            s.path(d, stroke=root, sw=24)
            s.path(d, stroke=mix(root, PAL["orange"], 0.25), sw=5, extra='transform="translate(-7 0)"', opacity=0.7)
        wrapped(s, W, x, root_at)
    s.path(rect_d(0, 880, W, 80), mix(PAL["gnd0"], PAL["en2"], 0.3))
    s.path("M0 880 H%g" % W, stroke=stone_l, sw=3, opacity=0.5)
    s.save(path)


def credits(path):
    """Dawn over the woken forest: warm light in the sky, the pair resting on a hill."""
    s = Svg(1280, 720)
    s.path(rect_d(0, 0, 1280, 720), s.linear([(0, PAL["sky1"], 1), (0.5, mix(PAL["sky2"], PAL["orange"], 0.35), 1),
                                             (0.8, mix(PAL["orange"], PAL["maskFace"], 0.3), 1), (1, PAL["orange"], 1)]))
    s.path(circle_d(640, 560, 260), s.radial([(0, "#FFF1D0", 0.7), (0.4, PAL["orange"], 0.3), (1, PAL["orange"], 0)]))
    s.path(circle_d(640, 560, 70), "#FFF1D0", opacity=0.9)
    hills(s, 1280, 720, 560, 40, mix(PAL["for1"], PAL["sky1"], 0.4), 71, waves=3, light=mix(PAL["orange"], "#FFFFFF", 0.3))
    r = rng(72)
    for k in range(26):
        x = k * 1280 / 26 + r.uniform(-10, 10)
        hgt = r.uniform(90, 170)
        pine(s, x, 640, hgt, hgt * 0.45, mix(PAL["for0"], PAL["sky1"], 0.3), mix(PAL["orange"], "#FFFFFF", 0.2))
    s.path("M0 720 V640 Q300 600 640 650 Q980 690 1280 620 V720 Z", PAL["for0"])
    # petals drifting
    for k in range(30):
        x, y = r.uniform(0, 1280), r.uniform(0, 620)
        s.path(ellipse_d(x, y, 6, 3), mix(PAL["en1"], PAL["maskFace"], 0.5), opacity=0.8,
               extra='transform="rotate(%g %g %g)"' % (r.uniform(0, 180), x, y))
    s.save(path)


def arena_near(path):
    """The arena's nearest backdrop: root curtains hanging from the ceiling and rubble at the foot."""
    s = Svg(W, H)
    root = mix(PAL["gnd0"], PAL["en2"], 0.4)
    light = mix(PAL["gnd2"], PAL["orange"], 0.35)
    r = rng(81)
    # ceiling mass with hanging roots
    for k in range(16):
        x = k * W / 16 + r.uniform(-20, 20)
        rr = r.uniform(70, 110)
        wrapped(s, W, x, lambda xx, rr=rr: s.path(circle_d(xx, -20, rr), root))
    for k in range(22):
        x = r.uniform(0, W)
        ln = r.uniform(120, 360)
        def hang(xx, ln=ln):
            d = "M%g 40 Q%g %g %g %g" % (xx, xx + 18, 40 + ln * 0.5, xx - 6, 40 + ln)
            s.path(d, stroke=mix(OUTLINE, root, 0.3), sw=11)
            s.path(d, stroke=root, sw=7)
            s.path(d, stroke=light, sw=1.5, extra='transform="translate(-2 0)"', opacity=0.6)
        wrapped(s, W, x, hang)
    # rubble along the bottom
    for k in range(26):
        x = r.uniform(0, W)
        rr = r.uniform(16, 40)
        def stone(xx, rr=rr):
            pts = blob_pts(xx, 930, rr, r)
            s.path(poly_d(pts), mix(PAL["gnd1"], PAL["en2"], 0.45), mix(OUTLINE, root, 0.3), 2.5)
            s.path("M%g %g l%g %g" % (xx - rr * 0.5, 930 - rr * 0.5, rr * 0.5, -rr * 0.2), stroke=light, sw=2, opacity=0.5)
        wrapped(s, W, x, stone)
    s.save(path)


def blob_pts(cx, cy, r, rnd):
    return [(cx + math.cos(a) * r * rnd.uniform(0.8, 1.15), cy + math.sin(a) * r * 0.7 * rnd.uniform(0.8, 1.15))
            for a in [i * 2 * math.pi / 7 for i in range(7)]]


def main():
    out = lambda name: here("backgrounds", name)
    far_sky(out("forest_far.svg"))
    far_forest(out("forest_mid.svg"))
    mid_forest(out("forest_near.svg"))
    mist(out("mist.svg"))
    title(out("title.svg"))
    arena_far(out("arena_far.svg"))
    arena_mid(out("arena_mid.svg"))
    arena_near(out("arena_near.svg"))
    credits(out("credits.svg"))


if __name__ == "__main__":
    main()
