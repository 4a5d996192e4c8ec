"""Writes the UI sheets of art/ui/: buttons, panels, cursors, the title logo, HUD pieces, the dialogue
box and the How To Play pictures. Run: python3 ui.py"""
import math
from svgkit import Sheet, Svg, PAL, OUTLINE, mix, poly_d, smooth_d, rect_d, rrect_d, circle_d, ellipse_d, here

TEAL, TEAL_L = PAL["teal"], PAL["tealLight"]
TEAL_D = mix(PAL["teal"], PAL["panel"], 0.6)
PANEL = PAL["panel"]
TEXT = PAL["text"]
BLUE = "#7FB8E8"
MODE_COL = {"base": mix(PAL["body"], PAL["gnd3"], 0.3), "offence": PAL["red"], "utility": TEAL, "defence": BLUE}
FONT = "Roboto Condensed"
TITLE_FONT = "Liberation Serif"


def vine_corner(s, x, y, sx, sy, colour=PAL["for2"]):
    """A curl of vine with two leaves, mirrored by (sx, sy), for panel and button corners."""
    s.group("translate(%g %g) scale(%g %g)" % (x, y, sx, sy))
    d = "M0 26 Q2 6 22 2 Q34 0 40 6"
    s.path(d, stroke=OUTLINE, sw=6)
    s.path(d, stroke=PAL["for1"], sw=3)
    for lx, ly, rot in ((14, 6, -30), (34, 2, 20)):
        leaf = "M%g %g q6 -9 14 -4 q-4 8 -14 4 Z" % (lx, ly)
        s.path(leaf, colour, OUTLINE, 2, extra='transform="rotate(%g %g %g)"' % (rot, lx, ly))
    s.end()


def button(s, look, w, h):
    """look: normal, hover, pressed, locked."""
    s.cell(0)
    dy = 3 if look == "pressed" else 0
    x, y, bw, bh = 6, 6 + dy, w - 12, h - 15
    if look != "pressed":
        s.path(rrect_d(x + 2, y + 6, bw, bh, 14), OUTLINE, opacity=0.55)  # drop shadow
    if look == "hover":
        s.path(rrect_d(x - 3, y - 3, bw + 6, bh + 6, 17), "none", TEAL, 6, opacity=0.35)
    face = rrect_d(x, y, bw, bh, 14)
    base = {"normal": mix(PANEL, PAL["sky1"], 0.55), "hover": mix(PAL["sky1"], TEAL_D, 0.55),
            "pressed": mix(PANEL, PAL["sky1"], 0.3), "locked": mix(PANEL, PAL["gnd0"], 0.3)}[look]
    s.shape(face, base, mix(base, OUTLINE, 0.35), mix(base, TEAL_L if look == "hover" else PAL["sky2"], 0.35),
            rect_d(0, y + bh * 0.62, w, bh), rrect_d(x + 8, y + 5, bw - 16, bh * 0.22, 6))
    rim = {"normal": mix(TEAL_D, PAL["sky2"], 0.4), "hover": TEAL, "pressed": TEAL_D,
           "locked": mix(PAL["gnd1"], PANEL, 0.3)}[look]
    s.path(rrect_d(x + 5, y + 5, bw - 10, bh - 10, 10), "none", rim, 2.5 if look == "hover" else 2)
    if look != "locked":
        for cx in (x + 16, x + bw - 16):
            s.path(poly_d([(cx, y + bh / 2 - 6), (cx + 5, y + bh / 2), (cx, y + bh / 2 + 6), (cx - 5, y + bh / 2)]),
                   TEAL if look == "hover" else TEAL_D, OUTLINE, 1.5)
    s.end_cell()


def glow_bar(s, w, h):
    s.cell(0)
    fill = s.radial([(0, TEAL, 0.55), (0.6, TEAL, 0.25), (1, TEAL, 0)], r=0.5)
    s.path(rrect_d(4, 4, w - 8, h - 8, h / 2 - 4), fill)
    s.end_cell()


def square_button(s, look, size):
    s.cell(0)
    dy = 3 if look == "pressed" else 0
    x, y, b = 8, 8 + dy, size - 19
    if look != "pressed":
        s.path(rrect_d(x + 2, y + 6, b, b, 16), OUTLINE, opacity=0.55)
    if look == "hover":
        s.path(rrect_d(x - 3, y - 3, b + 6, b + 6, 19), "none", TEAL, 6, opacity=0.35)
    base = {"normal": mix(PANEL, PAL["sky1"], 0.55), "hover": mix(PAL["sky1"], TEAL_D, 0.55),
            "pressed": mix(PANEL, PAL["sky1"], 0.3)}[look]
    face = rrect_d(x, y, b, b, 16)
    s.shape(face, base, mix(base, OUTLINE, 0.35), mix(base, PAL["sky2"], 0.35), rect_d(0, y + b * 0.66, size, b),
            rrect_d(x + 8, y + 5, b - 16, b * 0.18, 6))
    s.path(rrect_d(x + 6, y + 6, b - 12, b - 12, 11), "none", TEAL if look == "hover" else mix(TEAL_D, PAL["sky2"], 0.4),
           2.5)
    vine_corner(s, x + 2, y + b - 2, 0.7, -0.7)
    s.end_cell()


def lock_icon(s):
    s.cell(0)
    s.path("M16 30 V20 Q16 6 28 6 Q40 6 40 20 V30", stroke=OUTLINE, sw=9)
    s.path("M16 30 V20 Q16 6 28 6 Q40 6 40 20 V30", stroke=PAL["gnd3"], sw=4)
    body = rrect_d(8, 28, 40, 32, 6)
    s.shape(body, PAL["gnd2"], PAL["gnd1"], PAL["gnd3"], rect_d(0, 46, 56, 20), rect_d(12, 31, 32, 4))
    s.path(circle_d(28, 42, 4), OUTLINE)
    s.path("M28 44 V52", stroke=OUTLINE, sw=4)
    s.end_cell()


def back_arrow(s, look):
    s.cell(0)
    s.path(circle_d(50, 50, 40), mix(PANEL, PAL["sky1"], 0.55 if look == "normal" else 0.2), OUTLINE, 3)
    s.path(circle_d(50, 50, 34), "none", TEAL if look == "hover" else TEAL_D, 2.5)
    s.path(poly_d([(30, 50), (52, 30), (52, 42), (70, 42), (70, 58), (52, 58), (52, 70)]),
           TEAL_L if look == "hover" else TEXT, OUTLINE, 3)
    s.end_cell()


def panel(s, w, h, title_band=True):
    s.cell(0)
    x, y, pw, ph = 10, 10, w - 20, h - 20
    s.path(rrect_d(x, y + 6, pw, ph, 22), OUTLINE, opacity=0.5)
    face = rrect_d(x, y, pw, ph, 22)
    s.path(face, PANEL)  # opaque: a page hides the menu under it
    s.begin_clip(face)
    s.path(rect_d(0, y + ph * 0.75, w, ph), mix(PANEL, OUTLINE, 0.5), opacity=0.6)
    if title_band:
        s.path(rect_d(0, y, w, 70), mix(PANEL, PAL["sky1"], 0.6), opacity=0.9)
        s.path("M0 %g H%g" % (y + 70, w), stroke=TEAL_D, sw=2)
    s.end()
    s.path(face, "none", OUTLINE, 3)
    s.path(rrect_d(x + 6, y + 6, pw - 12, ph - 12, 17), "none", mix(TEAL_D, PAL["sky2"], 0.3), 2)
    vine_corner(s, x + 4, y + 34, 1, -1)
    vine_corner(s, x + pw - 4, y + 34, -1, -1)
    vine_corner(s, x + 4, y + ph - 34, 1, 1)
    vine_corner(s, x + pw - 4, y + ph - 34, -1, 1)
    s.end_cell()


def dialogue_box(s, w, h):
    s.cell(0)
    x, y, bw, bh = 8, 8, w - 16, h - 16
    s.path(rrect_d(x, y + 5, bw, bh, 18), OUTLINE, opacity=0.5)
    face = rrect_d(x, y, bw, bh, 18)
    s.path(face, PANEL, opacity=0.9)
    s.path(face, "none", OUTLINE, 3)
    s.path(rrect_d(x + 6, y + 6, bw - 12, bh - 12, 13), "none", TEAL_D, 2)
    vine_corner(s, x + 4, y + 30, 1, -1)
    vine_corner(s, x + bw - 4, y + bh - 30, -1, 1)
    s.end_cell()


def continue_arrow(s):
    s.cell(0)
    s.path(poly_d([(8, 10), (28, 10), (18, 26)]), TEAL, OUTLINE, 2.5)
    s.end_cell()


def name_tag(s, w, h):
    s.cell(0)
    d = rrect_d(4, 4, w - 8, h - 10, 12)
    s.shape(d, mix(PAL["sky1"], TEAL_D, 0.5), mix(PANEL, OUTLINE, 0.2), None, rect_d(0, h * 0.6, w, h), None)
    s.path(rrect_d(9, 9, w - 18, h - 20, 8), "none", TEAL, 1.5)
    s.end_cell()


def logo(s, w, h):
    s.cell(0)
    cx = w / 2
    # glow and vines behind the letters
    s.path(ellipse_d(cx, h * 0.55, w * 0.45, h * 0.38), s.radial([(0, TEAL, 0.35), (1, TEAL, 0)]))
    vine = "M60 %g Q200 %g 330 %g Q420 %g 470 %g Q560 %g 740 %g" % (h - 40, h - 10, h - 36, h - 54, h - 32, h - 6,
                                                                   h - 44)
    s.path(vine, stroke=OUTLINE, sw=10)
    s.path(vine, stroke=PAL["for1"], sw=5)
    for lx, ly, rot in ((140, h - 30, -20), (260, h - 26, 15), (540, h - 22, -10), (660, h - 30, 25)):
        leaf = "M%g %g q12 -16 28 -8 q-8 14 -28 8 Z" % (lx, ly)
        s.path(leaf, PAL["for2"], OUTLINE, 2.5, extra='transform="rotate(%g %g %g)"' % (rot, lx, ly))
    # the letters: cream with a dark outline and a shade on their lower half
    base_y = h * 0.72
    size = 150
    s.text(cx + 4, base_y + 8, "Tamsel", size, OUTLINE, TITLE_FONT, "bold", extra=opacity_attr(0.6))
    s.text(cx, base_y, "Tamsel", size, TEXT, TITLE_FONT, "bold", stroke=OUTLINE, sw=14)
    clip = s.clip(rect_d(0, base_y - size * 0.28, w, size))
    s.add('<g clip-path="url(#%s)">' % clip)
    s.text(cx, base_y, "Tamsel", size, mix(TEXT, PAL["gnd3"], 0.45), TITLE_FONT, "bold")
    s.add("</g>")
    # the mask, floating over the "m"
    mx, my = cx - 4, 38
    s.path(ellipse_d(mx, my, 40, 24), s.radial([(0, TEAL_L, 0.7), (1, TEAL, 0)]))
    face = ellipse_d(mx, my, 18, 23)
    s.shape(face, PAL["maskFace"], mix(PAL["maskFace"], PAL["gnd3"], 0.45), "#FFFFFF", rect_d(mx, 0, 40, 80),
            ellipse_d(mx - 7, my - 12, 5, 3))
    s.path(ellipse_d(mx - 7, my - 3, 4.5, 5.5), PAL["maskEye"])
    s.path(ellipse_d(mx + 7, my - 3, 4.5, 5.5), PAL["maskEye"])
    s.path(poly_d([(mx, my + 6), (mx + 3.5, my + 12), (mx, my + 19), (mx - 3.5, my + 12)]), PAL["maskMark"])
    s.end_cell()


def opacity_attr(a):
    return 'opacity="%g"' % a


def mask_glyph(s, cx, cy, r, mark="offence"):
    face = ellipse_d(cx, cy, r * 0.78, r)
    s.shape(face, PAL["maskFace"], mix(PAL["maskFace"], PAL["gnd3"], 0.45), "#FFFFFF",
            rect_d(cx + r * 0.05, cy - r * 2, r * 2, r * 4), ellipse_d(cx - r * 0.3, cy - r * 0.55, r * 0.22, r * 0.12))
    s.path(ellipse_d(cx - r * 0.32, cy - r * 0.12, r * 0.19, r * 0.24), PAL["maskEye"])
    s.path(ellipse_d(cx + r * 0.32, cy - r * 0.12, r * 0.19, r * 0.24), PAL["maskEye"])
    if mark == "offence":
        s.path(poly_d([(cx, cy + r * 0.25), (cx + r * 0.16, cy + r * 0.52), (cx, cy + r * 0.82),
                       (cx - r * 0.16, cy + r * 0.52)]), PAL["maskMark"], OUTLINE, 1.5)
    elif mark == "utility":
        s.path("M%g %g Q%g %g %g %g" % (cx - r * 0.4, cy + r * 0.4, cx, cy + r * 0.75, cx + r * 0.4, cy + r * 0.4),
               stroke=TEAL, sw=r * 0.14)
    else:
        s.path("M%g %g H%g V%g Q%g %g %g %g Q%g %g %g %g Z" % (
            cx - r * 0.3, cy + r * 0.3, cx + r * 0.3, cy + r * 0.55, cx + r * 0.3, cy + r * 0.8, cx, cy + r * 0.9,
            cx - r * 0.3, cy + r * 0.8, cx - r * 0.3, cy + r * 0.55), BLUE, OUTLINE, 1.5)


def body_glyph(s, cx, cy, r, mode):
    """The body's head and shoulders as on the HUD: a hooded figure with an empty face."""
    sh = "M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - r * 0.95, cy + r, cx - r * 0.9, cy + r * 0.2, cx, cy + r * 0.15,
                                                 cx + r * 0.9, cy + r * 0.2, cx + r * 0.95, cy + r)
    s.shape(sh, PAL["bodyDark"], mix(PAL["bodyDark"], OUTLINE, 0.4), mix(PAL["bodyDark"], PAL["en1"], 0.35),
            rect_d(cx, cy, r * 2, r * 2), rect_d(cx - r * 0.6, cy + r * 0.25, r * 0.5, r * 0.12))
    head = ellipse_d(cx, cy - r * 0.25, r * 0.52, r * 0.58)
    s.shape(head, PAL["body"], mix(PAL["body"], PAL["gnd3"], 0.5), "#FFF6E6", rect_d(cx + r * 0.1, cy - r * 2, r * 2, r * 4),
            ellipse_d(cx - r * 0.2, cy - r * 0.6, r * 0.14, r * 0.08))
    # an empty face: two dark dots, no mask
    s.path(circle_d(cx - r * 0.18, cy - r * 0.22, r * 0.07), PAL["bodyDark"])
    s.path(circle_d(cx + r * 0.18, cy - r * 0.22, r * 0.07), PAL["bodyDark"])
    if mode == "offence":
        s.path("M%g %g L%g %g" % (cx + r * 0.3, cy + r * 0.9, cx + r * 0.95, cy - r * 0.6), stroke=OUTLINE, sw=r * 0.24)
        s.path("M%g %g L%g %g" % (cx + r * 0.3, cy + r * 0.9, cx + r * 0.95, cy - r * 0.6), stroke=PAL["red"],
               sw=r * 0.12)
    elif mode == "utility":
        for k in range(3):
            yy = cy + r * (0.1 + 0.25 * k)
            s.path("M%g %g h%g" % (cx - r * 1.0, yy, r * 0.45), stroke=TEAL, sw=r * 0.09)
    elif mode == "defence":
        sh2 = "M%g %g H%g V%g Q%g %g %g %g Q%g %g %g %g Z" % (
            cx + r * 0.25, cy + r * 0.05, cx + r * 0.95, cy + r * 0.45, cx + r * 0.95, cy + r * 0.85, cx + r * 0.6,
            cy + r * 1.0, cx + r * 0.25, cy + r * 0.85, cx + r * 0.25, cy + r * 0.45)
        s.path(sh2, BLUE, OUTLINE, 2)


def badge(s, size, mode, glyph, index=0):
    s.cell(index)
    c = size / 2
    r = c - 8
    col = MODE_COL[mode]
    s.path(circle_d(c, c + 3, r), OUTLINE, opacity=0.5)
    s.path(circle_d(c, c, r), mix(PANEL, PAL["sky1"], 0.5))
    s.begin_clip(circle_d(c, c, r - 4))
    s.path(circle_d(c, c, r), s.radial([(0, col, 0.45), (1, col, 0.05)]))
    glyph(s, c, c + 4, r * 0.62, mode)
    s.end()
    s.path(circle_d(c, c, r - 2), "none", OUTLINE, 7)
    s.path(circle_d(c, c, r - 2), "none", col, 3.5)
    s.path("M%g %g A%g %g 0 0 1 %g %g" % (c - r * 0.7, c - r * 0.5, r, r, c, c - r + 2), stroke="#FFFFFF", sw=2,
           opacity=0.5)
    s.end_cell()


def cooldown_disc(s, size):
    s.cell(0)
    c = size / 2
    s.path(circle_d(c, c, c - 8), PANEL, opacity=0.72)
    s.end_cell()


def charge(s, mode, index=0):
    s.cell(index)
    c = 26
    if mode == "empty":
        d = poly_d([(c, 6), (c + 16, c), (c, 46), (c - 16, c)])
        s.path(d, mix(PANEL, PAL["sky1"], 0.4), OUTLINE, 3)
        s.path(poly_d([(c, 14), (c + 9, c), (c, 38), (c - 9, c)]), "none", mix(PAL["sky2"], PANEL, 0.3), 2)
    else:
        col = MODE_COL[mode]
        s.path(circle_d(c, c, 22), s.radial([(0, col, 0.6), (1, col, 0)]))
        d = poly_d([(c, 6), (c + 16, c), (c, 46), (c - 16, c)])
        s.shape(d, col, mix(col, OUTLINE, 0.35), mix(col, "#FFFFFF", 0.5), poly_d([(c, c), (c + 20, c), (c, 50)]),
                poly_d([(c - 4, 14), (c + 1, 10), (c - 7, c)]))
    s.end_cell()


def charge_glow(s):
    for i in range(4):
        s.cell(i)
        t = (i + 1) / 4
        s.path(circle_d(34, 34, 10 + 18 * t), "none", TEAL_L, 5 * (1 - t) + 1.5, opacity=1 - t * 0.8)
        s.path(circle_d(34, 34, 8 + 8 * t), s.radial([(0, "#FFFFFF", 0.8 * (1 - t)), (1, TEAL, 0)]))
        s.end_cell()


def bar_frame(s, w, h, inset, accent, ends=True):
    """The frame around a health fill: a rounded bar with a hole where the fill shows, so the fill
    reads whether it is drawn above or below the frame."""
    s.cell(0)
    x, y, bw, bh = 4, 6, w - 8, h - 12
    fh = h * 0.57
    hole = rrect_d(inset, h / 2 - fh / 2, w - 2 * inset, fh, 6)
    outer = rrect_d(x, y, bw, bh, bh / 2)
    ring = outer + " " + hole
    s.path(rrect_d(x, y + 3, bw, bh, bh / 2) + " " + rrect_d(inset, h / 2 - fh / 2 + 3, w - 2 * inset, fh, 6),
           OUTLINE, opacity=0.5, extra='fill-rule="evenodd"')
    s.path(ring, mix(PANEL, PAL["sky1"], 0.5), extra='fill-rule="evenodd"')
    cid = s.uid("c")
    s.defs.append('<clipPath id="%s"><path d="%s" clip-rule="evenodd"/></clipPath>' % (cid, ring))
    s.add('<g clip-path="url(#%s)">' % cid)
    s.path(rect_d(0, y + bh * 0.62, w, h), PANEL)
    s.path(rrect_d(x + 10, y + 2, bw - 20, 3, 1.5), mix(PAL["sky1"], PAL["sky2"], 0.6))
    s.add("</g>")
    s.path(outer, "none", OUTLINE, 3)
    s.path(rrect_d(inset - 1, h / 2 - fh / 2 - 1, w - 2 * inset + 2, fh + 2, 7), "none", OUTLINE, 2.5)
    if ends:
        for ex in (inset * 0.55 + 1, w - inset * 0.55 - 1):
            s.path(poly_d([(ex, h / 2 - 8), (ex + 4, h / 2), (ex, h / 2 + 8), (ex - 4, h / 2)]), accent, OUTLINE, 1.5)
    s.end_cell()


def bar_fill(s, w, h, inset, colour, light, dark):
    s.cell(0)
    fh = h * 0.57
    y0 = h / 2 - fh / 2
    d = rrect_d(inset, y0, w - 2 * inset, fh, 6)
    s.shape(d, colour, dark, light, rect_d(0, y0 + fh * 0.62, w, fh), rect_d(0, y0 + 3, w, fh * 0.2))
    s.end_cell()


def flat(s, colour, alpha):
    s.cell(0, bleed=True)
    s.path(rect_d(0, 0, s.cw, s.ch), colour, opacity=alpha)
    s.end_cell()


def menu_cursor(s):
    """Two 64 px cells (the prefab draws them at 32 px): a pointer whose tip is the top-left corner
    of the drawing, light in the first cell and pressed-in (teal) in the second."""
    for i, pressed in enumerate((False, True)):
        s.cell(i)
        d = "M4 3 L4 46 L15 36 L23 55 L31 51 L23 33 L38 33 Z"
        fill = TEAL if pressed else TEXT
        s.path(d, OUTLINE, extra='transform="translate(2 3)"', opacity=0.5)
        s.shape(d, fill, mix(fill, PAL["sky2"], 0.45), "#FFFFFF", "M4 30 L38 30 L38 60 L4 60 Z",
                "M7 10 L9 12 L9 30 L7 32 Z", sw=3.5)
        s.end_cell()


def level_cursor(s):
    s.cell(0)
    c = 32
    s.path(circle_d(c, c, 20), "none", OUTLINE, 7)
    s.path(circle_d(c, c, 20), "none", TEAL_L, 3)
    for a in range(4):
        ang = a * math.pi / 2
        x0, y0 = c + math.cos(ang) * 12, c + math.sin(ang) * 12
        x1, y1 = c + math.cos(ang) * 28, c + math.sin(ang) * 28
        s.path("M%g %g L%g %g" % (x0, y0, x1, y1), stroke=OUTLINE, sw=7)
        s.path("M%g %g L%g %g" % (x0, y0, x1, y1), stroke=TEXT, sw=3)
    s.path(circle_d(c, c, 4), PAL["red"], OUTLINE, 2)
    s.end_cell()


def keycap(s, x, y, w, label, size=30):
    h = 56
    s.path(rrect_d(x, y + 5, w, h, 9), OUTLINE)
    d = rrect_d(x, y, w, h, 9)
    s.shape(d, mix(PAL["sky2"], PAL["text"], 0.15), PAL["sky1"], mix(PAL["sky2"], TEXT, 0.45),
            rect_d(x, y + h * 0.7, w, h), rrect_d(x + 6, y + 4, w - 12, 6, 3))
    s.text(x + w / 2, y + h / 2 + size * 0.36, label, size, TEXT, FONT, "bold", stroke=OUTLINE, sw=4)


def caption(s, x, y, text, size=28, anchor="start", colour=TEXT):
    s.text(x, y, text, size, colour, FONT, "normal", anchor=anchor, stroke=OUTLINE, sw=4)


def mouse(s, x, y, left=False, right=False, wheel=False):
    body = "M%g %g Q%g %g %g %g Q%g %g %g %g V%g Q%g %g %g %g Q%g %g %g %g Z" % (
        x, y + 40, x, y, x + 40, y, x + 80, y, x + 80, y + 40, y + 80, x + 80, y + 124, x + 40, y + 124, x,
        y + 124, x, y + 80)
    s.shape(body, mix(PAL["sky2"], TEXT, 0.15), PAL["sky1"], mix(PAL["sky2"], TEXT, 0.45),
            rect_d(x, y + 90, 90, 40), rect_d(x + 10, y + 8, 60, 6))
    if left:
        s.path("M%g %g Q%g %g %g %g V%g H%g Z" % (x + 2, y + 46, x + 2, y + 3, x + 38, y + 3, y + 46, x + 2), TEAL)
    if right:
        s.path("M%g %g Q%g %g %g %g V%g H%g Z" % (x + 78, y + 46, x + 78, y + 3, x + 42, y + 3, y + 46, x + 78), TEAL)
    s.path("M%g %g V%g M%g %g H%g" % (x + 40, y, y + 48, x, y + 48, x + 80), stroke=OUTLINE, sw=3)
    s.path(rrect_d(x + 33, y + 14, 14, 24, 7), TEAL if wheel else PAL["sky1"], OUTLINE, 2.5)
    s.path(body, "none", OUTLINE, 3.5)


def howto_body(s):
    s.cell(0)
    s.text(500, 60, "The body", 44, TEXT, FONT, "bold", stroke=OUTLINE, sw=5)
    rows = [
        (["A", "D"], "Walk left and right"),
        (["W", "Space"], "Jump"),
        (["Shift"], "Form action: slash, dash or iron body"),
        (["E"], "Change the body's form"),
        (["Esc"], "Pause"),
    ]
    y = 110
    for keys, text in rows:
        x = 70
        for k in keys:
            w = 56 if len(k) == 1 else 110
            keycap(s, x, y, w, k, 28 if len(k) == 1 else 24)
            x += w + 14
        caption(s, 330, y + 38, text, 30)
        y += 84
    s.end_cell()


def howto_face(s):
    s.cell(0)
    s.text(500, 60, "The mask", 44, TEXT, FONT, "bold", stroke=OUTLINE, sw=5)
    mouse(s, 80, 110, left=True)
    caption(s, 200, 150, "Left button: fire (tap, hold to charge,", 28)
    caption(s, 200, 186, "hold for the shield in defence)", 28)
    mouse(s, 80, 270, right=True)
    caption(s, 200, 310, "Right button: leave the body, fly, merge back", 28)
    caption(s, 200, 346, "or take over an enemy", 28)
    mouse(s, 600, 400, wheel=True)
    caption(s, 80, 450, "Wheel: change the mask's mode", 28)
    caption(s, 80, 490, "The mask flies toward the pointer", 28)
    s.end_cell()


def pad_button(s, x, y, label, colour):
    s.path(circle_d(x, y + 3, 24), OUTLINE)
    s.shape(circle_d(x, y, 24), colour, mix(colour, OUTLINE, 0.4), mix(colour, "#FFFFFF", 0.4),
            rect_d(x - 30, y + 6, 60, 30), ellipse_d(x - 6, y - 12, 10, 4))
    s.text(x, y + 10, label, 28, TEXT, FONT, "bold", stroke=OUTLINE, sw=4)


def howto_pad(s):
    s.cell(0)
    s.text(500, 60, "Game pad", 44, TEXT, FONT, "bold", stroke=OUTLINE, sw=5)
    light = mix(PAL["sky2"], TEXT, 0.28)
    # triggers and bumpers behind the body
    for x0, lab in ((362, "LB"), (562, "RB")):
        s.path(rrect_d(x0, 176, 76, 30, 12), mix(PAL["sky2"], TEXT, 0.15), OUTLINE, 3)
        s.text(x0 + 38, 198, lab, 20, TEXT, FONT, "bold", stroke=OUTLINE, sw=3)
    for x0, lab in ((372, "LT"), (572, "RT")):
        s.path(rrect_d(x0, 146, 56, 34, 10), mix(PAL["sky2"], PAL["sky1"], 0.3), OUTLINE, 3)
        s.text(x0 + 28, 170, lab, 18, TEXT, FONT, "bold", stroke=OUTLINE, sw=3)
    body = ("M340 240 Q340 200 380 200 H620 Q660 200 660 240 L700 390 Q710 440 665 440 Q640 440 620 410 "
            "L590 370 H410 L380 410 Q360 440 335 440 Q290 440 300 390 Z")
    s.shape(body, light, mix(PAL["sky2"], PAL["sky1"], 0.2), mix(light, TEXT, 0.35), rect_d(250, 350, 500, 120),
            "M360 212 H640 V220 H360 Z")
    for x0, y0 in ((410, 270), (555, 335)):
        s.path(circle_d(x0, y0, 30), PAL["sky1"], OUTLINE, 3)
        s.path(circle_d(x0, y0, 19), mix(PAL["sky2"], TEXT, 0.1), OUTLINE, 3)
    s.path(rrect_d(486, 244, 28, 14, 6), PAL["sky1"], OUTLINE, 2.5)
    for (bx, by), lab, col in (((600, 252), "Y", PAL["orange"]), ((576, 276), "X", BLUE),
                               ((624, 276), "B", PAL["red"]), ((600, 300), "A", mix(PAL["for2"], PAL["poison"], 0.3))):
        s.path(circle_d(bx, by + 2, 13), OUTLINE)
        s.path(circle_d(bx, by, 13), col if lab == "A" else mix(col, PAL["sky1"], 0.55), OUTLINE, 2)
        s.text(bx, by + 6, lab, 16, TEXT, FONT, "bold", stroke=OUTLINE, sw=2)
    labels = [
        ((372, 163), 40, 150, "LT: form action", "start"),
        ((362, 191), 40, 205, "LB: change form and mode", "start"),
        ((385, 270), 40, 290, "Left stick: walk, up to jump", "start"),
        ((628, 163), 960, 150, "RT: fire, hold for shield", "end"),
        ((638, 191), 960, 205, "RB: leave, merge, take over", "end"),
        ((514, 251), 960, 250, "Start: pause", "end"),
        ((613, 300), 960, 320, "A: jump", "end"),
        ((580, 345), 960, 400, "Right stick: fly and aim", "end"),
    ]
    for (px, py), tx, ty, text, anchor in labels:
        width = len(text) * 11.0
        ex = tx + width + 10 if anchor == "start" else tx - width - 10
        s.path("M%g %g L%g %g" % (ex, ty - 9, px, py), stroke=TEAL, sw=2)
        s.path(circle_d(px, py, 3.5), TEAL, OUTLINE, 1.5)
        caption(s, tx, ty, text, 26, anchor)
    caption(s, 500, 520, "The pointer hides while a pad is connected", 24, "middle", mix(TEXT, PAL["sky2"], 0.3))
    s.end_cell()


def hint_keys(s, x, y, keys):
    for k in keys:
        w = 40 if len(k) == 1 else 84
        h = 40
        s.path(rrect_d(x, y + 4, w, h, 7), OUTLINE)
        d = rrect_d(x, y, w, h, 7)
        s.shape(d, mix(PAL["sky2"], TEXT, 0.2), PAL["sky1"], mix(PAL["sky2"], TEXT, 0.5), rect_d(x, y + h * 0.7, w, h),
                rrect_d(x + 5, y + 3, w - 10, 5, 2))
        s.text(x + w / 2, y + h / 2 + 8, k, 22 if len(k) == 1 else 18, TEXT, FONT, "bold", stroke=OUTLINE, sw=3)
        x += w + 8


def hint_bubble(s):
    d = rrect_d(6, 6, 148, 78, 14)
    s.path(rrect_d(6, 10, 148, 78, 14), OUTLINE, opacity=0.5)
    s.path(d, PANEL, opacity=0.85)
    s.path(d, "none", TEAL, 2.5)


def small_mouse(s, x, y, left=False, right=False):
    body = rrect_d(x, y, 36, 54, 17)
    s.path(body, mix(PAL["sky2"], TEXT, 0.2), OUTLINE, 3)
    if left:
        s.path("M%g %g Q%g %g %g %g V%g H%g Z" % (x + 2, y + 22, x + 2, y + 2, x + 17, y + 2, y + 22, x + 2), TEAL)
    if right:
        s.path("M%g %g Q%g %g %g %g V%g H%g Z" % (x + 34, y + 22, x + 34, y + 2, x + 19, y + 2, y + 22, x + 34), TEAL)
    s.path("M%g %g V%g M%g %g H%g" % (x + 18, y, y + 22, x, y + 22, x + 36), stroke=OUTLINE, sw=2.5)
    s.path(body, "none", OUTLINE, 3)


def arrow(s, x0, y0, x1, y1):
    s.path("M%g %g L%g %g" % (x0, y0, x1, y1), stroke=OUTLINE, sw=7)
    s.path("M%g %g L%g %g" % (x0, y0, x1, y1), stroke=TEAL_L, sw=3)
    a = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + math.cos(a) * 6, y1 + math.sin(a) * 6), (x1 + math.cos(a + 2.4) * 10, y1 + math.sin(a + 2.4) * 10),
           (x1 + math.cos(a - 2.4) * 10, y1 + math.sin(a - 2.4) * 10)]
    s.path(poly_d(tip), TEAL_L, OUTLINE, 2)


def pad_stick(s, x, y, label=None):
    s.path(circle_d(x, y, 22), PAL["sky1"], OUTLINE, 3)
    s.path(circle_d(x, y, 14), mix(PAL["sky2"], TEXT, 0.2), OUTLINE, 2.5)
    if label:
        s.text(x, y + 6, label, 16, TEXT, FONT, "bold", stroke=OUTLINE, sw=2)


def pad_round(s, x, y, label, colour):
    s.path(circle_d(x, y + 2, 19), OUTLINE)
    s.path(circle_d(x, y, 19), colour, OUTLINE, 2.5)
    s.text(x, y + 8, label, 22, TEXT, FONT, "bold", stroke=OUTLINE, sw=3)


def pad_shoulder(s, x, y, label):
    s.path(rrect_d(x, y, 60, 30, 10), mix(PAL["sky2"], TEXT, 0.2), OUTLINE, 3)
    s.text(x + 30, y + 22, label, 18, TEXT, FONT, "bold", stroke=OUTLINE, sw=3)


def controls_sheet(s):
    """The tutorial's flashing control hints, 160 x 90 each: keyboard and mouse in row 0 (walk,
    jump, leave with the mask, merge back), the game pad in row 1 (the same four)."""
    for i in range(8):
        s.cell(i)
        hint_bubble(s)
        if i == 0:
            hint_keys(s, 40, 24, ["A", "D"])
            arrow(s, 134, 44, 146, 44)
            arrow(s, 32, 44, 18, 44)
        elif i == 1:
            hint_keys(s, 36, 26, ["Space"])
            arrow(s, 138, 62, 138, 24)
        elif i == 2:
            small_mouse(s, 40, 18, right=True)
            mask_glyph(s, 110, 40, 16)
            arrow(s, 82, 60, 96, 46)
        elif i == 3:
            small_mouse(s, 40, 18, right=True)
            body_glyph(s, 114, 44, 20, "base")
            arrow(s, 86, 30, 100, 40)
        elif i == 4:
            pad_stick(s, 80, 45, "L")
            arrow(s, 110, 45, 138, 45)
            arrow(s, 50, 45, 22, 45)
        elif i == 5:
            pad_round(s, 70, 45, "A", mix(PAL["for2"], PAL["poison"], 0.3))
            arrow(s, 118, 62, 118, 24)
        elif i == 6:
            pad_shoulder(s, 26, 30, "RB")
            mask_glyph(s, 120, 42, 16)
            arrow(s, 90, 50, 102, 44)
        else:
            pad_shoulder(s, 26, 30, "RB")
            body_glyph(s, 122, 44, 20, "base")
            arrow(s, 92, 36, 104, 42)
        s.end_cell()


def main():
    out = lambda name: here("ui", name)
    for look in ("normal", "hover", "pressed", "locked"):
        s = Sheet(1, 1, 340, 96)
        button(s, look, 340, 96)
        s.save(out("button_%s.svg" % look))
    s = Sheet(1, 1, 340, 96)
    glow_bar(s, 340, 96)
    s.save(out("button_glow.svg"))
    for look in ("normal", "hover", "pressed"):
        s = Sheet(1, 1, 140, 140)
        square_button(s, look, 140)
        s.save(out("levelButton_%s.svg" % look))
    s = Sheet(1, 1, 56, 64)
    lock_icon(s)
    s.save(out("lock.svg"))
    for look in ("normal", "hover"):
        s = Sheet(1, 1, 100, 100)
        back_arrow(s, look)
        s.save(out("back_%s.svg" % look))
    s = Sheet(1, 1, 900, 620)
    panel(s, 900, 620)
    s.save(out("panel_large.svg"))
    s = Sheet(1, 1, 600, 340)
    panel(s, 600, 340)
    s.save(out("panel_small.svg"))
    s = Sheet(1, 1, 1000, 220)
    dialogue_box(s, 1000, 220)
    s.save(out("dialogueBox.svg"))
    s = Sheet(1, 1, 260, 64)
    name_tag(s, 260, 64)
    s.save(out("nameTag.svg"))
    s = Sheet(1, 1, 36, 36)
    continue_arrow(s)
    s.save(out("continueArrow.svg"))
    s = Sheet(1, 1, 800, 260)
    logo(s, 800, 260)
    s.save(out("logo.svg"))
    for mode in ("base", "offence", "utility", "defence"):
        s = Sheet(1, 1, 128, 128)
        badge(s, 128, mode, body_glyph)
        s.save(out("icon_form_%s.svg" % mode))
    for mode in ("offence", "utility", "defence"):
        s = Sheet(1, 1, 128, 128)
        badge(s, 128, mode, mask_glyph)
        s.save(out("icon_mask_%s.svg" % mode))
    s = Sheet(1, 1, 128, 128)
    cooldown_disc(s, 128)
    s.save(out("cooldown.svg"))
    for mode in ("empty", "offence", "utility", "defence"):
        s = Sheet(1, 1, 52, 52)
        charge(s, mode)
        s.save(out("charge_%s.svg" % mode))
    s = Sheet(4, 1, 68, 68)
    charge_glow(s)
    s.save(out("chargeGlow.svg"))
    s = Sheet(1, 1, 600, 60)
    bar_frame(s, 600, 60, 16, TEAL)
    s.save(out("hudFrame.svg"))
    s = Sheet(1, 1, 600, 60)
    bar_fill(s, 600, 60, 16, PAL["maskMark"], mix(PAL["maskMark"], PAL["orange"], 0.6), mix(PAL["maskMark"], OUTLINE, 0.35))
    s.save(out("hudFill.svg"))
    s = Sheet(1, 1, 16, 16)
    flat(s, mix(PANEL, OUTLINE, 0.3), 0.88)
    s.save(out("hudCover.svg"))
    s = Sheet(1, 1, 800, 56)
    bar_frame(s, 800, 56, 18, PAL["orange"])
    s.save(out("bossBarFrame.svg"))
    s = Sheet(1, 1, 800, 56)
    bar_fill(s, 800, 56, 18, PAL["red"], PAL["orange"], mix(PAL["red"], OUTLINE, 0.4))
    s.save(out("bossBarFill.svg"))
    s = Sheet(1, 1, 800, 56)
    bar_fill(s, 800, 56, 18, TEAL, TEAL_L, mix(TEAL, OUTLINE, 0.4))
    s.save(out("playerBarFill.svg"))
    s = Sheet(1, 1, 16, 16)
    flat(s, "#07080D", 1.0)
    s.save(out("cinematicBar.svg"))
    s = Sheet(2, 1, 64, 64)
    menu_cursor(s)
    s.save(out("menuCursor.svg"))
    s = Sheet(1, 1, 64, 64)
    level_cursor(s)
    s.save(out("levelCursor.svg"))
    s = Sheet(4, 2, 160, 90)
    controls_sheet(s)
    s.save(out("controls.svg"))
    s = Sheet(1, 1, 16, 16)
    flat(s, "#000000", 1.0)
    s.save(out("black.svg"))
    s = Sheet(1, 1, 16, 16)
    flat(s, "#FFFFFF", 1.0)
    s.save(out("white.svg"))
    for name, fn in (("howto_body", howto_body), ("howto_face", howto_face), ("howto_pad", howto_pad)):
        s = Sheet(1, 1, 1000, 560)
        fn(s)
        s.save(out(name + ".svg"))


if __name__ == "__main__":
    main()
