"""Small helpers for writing the game's SVG sheets by hand-made code.

Every sheet is a grid of equal cells; drawing happens in a cell's own coordinates, with the
2 px gutter kept clear by a clip rectangle. Colours come from the art palette (see PAL)."""
import math
import os
import random

OUTLINE = "#141018"
OUT_W = 3

PAL = {
    "sky0": "#1B2138", "sky1": "#2A3352", "sky2": "#3E4A6B",
    "for0": "#23403A", "for1": "#2F5A4A", "for2": "#4C7A5C",
    "gnd0": "#3B2F2A", "gnd1": "#5A4636", "gnd2": "#7D6650", "gnd3": "#A38A6A",
    "body": "#E8D8B8", "bodyDark": "#3A2E4F",
    "maskFace": "#F4F1E8", "maskMark": "#C23B3B", "maskEye": "#1A1A1A",
    "en0": "#5B3A5E", "en1": "#8A5A8C", "en2": "#2B1E2F",
    "red": "#E04A2F", "orange": "#F59A3B", "poison": "#9BD94A", "poisonLight": "#C9F27A",
    "teal": "#5FD3C7", "tealLight": "#B8F3EC",
    "panel": "#101420", "text": "#F4F1E8",
}


def mix(a, b, t):
    """Blend two #RRGGBB colours; t=0 gives a."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(ca[i] + (cb[i] - ca[i]) * t) for i in range(3))


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_d(points, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def smooth_d(points, close=True, k=0.5):
    """A closed (or open) Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, close)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    last = n if close else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (close or i > 0) else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (close or i + 2 < n) else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if close else "")


def circle_d(cx, cy, r):
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (
        f(cx - r), f(cy), f(r), f(r), f(2 * r), f(r), f(r), f(-2 * r))


def ellipse_d(cx, cy, rx, ry):
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(2 * rx), f(rx), f(ry), f(-2 * rx))


def rect_d(x, y, w, h):
    return poly_d([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s "
            "A%s %s 0 0 1 %s %s Z") % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
        f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
        f(x + r), f(y))


def blob(cx, cy, r, n, rnd, jitter=0.25, squash=1.0, phase=0.0):
    """Points of a lumpy closed shape around (cx, cy)."""
    out = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-jitter, jitter))
        out.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * squash))
    return out


class Svg:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, prefix="i"):
        self.ids += 1
        return "%s%d" % (prefix, self.ids)

    def add(self, text):
        self.body.append(text)

    def path(self, d, fill="none", stroke=None, sw=OUT_W, opacity=None, extra=""):
        attrs = 'd="%s" fill="%s"' % (d, fill)
        if stroke:
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw))
        if opacity is not None:
            attrs += ' opacity="%s"' % f(opacity)
        self.add("<path %s %s/>" % (attrs, extra))

    def clip(self, d):
        cid = self.uid("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def begin_clip(self, d):
        self.add('<g clip-path="url(#%s)">' % self.clip(d))

    def end(self):
        self.add("</g>")

    def group(self, transform="", opacity=None, extra=""):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if opacity is not None:
            a += ' opacity="%s"' % f(opacity)
        self.add("<g%s %s>" % (a, extra))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units="objectBoundingBox", fx=None, fy=None):
        gid = self.uid("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
        fpart = ""
        if fx is not None:
            fpart = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s gradientUnits="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), fpart, units, s))
        return "url(#%s)" % gid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self.uid("g")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s" gradientUnits="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), units, s))
        return "url(#%s)" % gid

    def blur_filter(self, std):
        fid = self.uid("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(std)))
        return 'filter="url(#%s)"' % fid

    def text(self, x, y, s, size, fill, family="Liberation Sans", weight="bold", anchor="middle",
             stroke=None, sw=0, extra=""):
        st = ""
        if stroke:
            st = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (stroke, f(sw))
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        self.add('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" '
                 'fill="%s"%s %s>%s</text>' % (f(x), f(y), family, f(size), weight, anchor, fill, st, extra, s))

    def shape(self, d, base, shade=None, light=None, shade_d=None, light_d=None, outline=True, sw=OUT_W):
        """A filled shape with one shade and one highlight band, clipped to the shape, then its outline."""
        self.path(d, base)
        if shade and shade_d:
            self.begin_clip(d)
            self.path(shade_d, shade)
            self.end()
        if light and light_d:
            self.begin_clip(d)
            self.path(light_d, light)
            self.end()
        if outline:
            self.path(d, "none", OUTLINE, sw)

    def text_svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, "\n".join(self.defs),
                                                 "\n".join(self.body)))

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(self.text_svg())


class Sheet(Svg):
    """An equal-cell grid; cell(i) opens a group in that cell's coordinates (0..cw, 0..ch), clipped to
    the cell less its gutter unless bleed is set."""

    def __init__(self, cols, rows, cw, ch, gutter=2):
        super().__init__(cols * cw, rows * ch)
        self.cols, self.rows, self.cw, self.ch, self.gutter = cols, rows, cw, ch, gutter

    def cell(self, index, bleed=False):
        col, row = index % self.cols, index // self.cols
        x, y = col * self.cw, row * self.ch
        g = 0 if bleed else self.gutter
        cid = self.clip(rect_d(x + g, y + g, self.cw - 2 * g, self.ch - 2 * g))
        self.add('<g clip-path="url(#%s)"><g transform="translate(%d %d)">' % (cid, x, y))

    def end_cell(self):
        self.add("</g></g>")


def rng(seed):
    return random.Random(seed)


def here(*parts):
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), *parts)
