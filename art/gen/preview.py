"""Review helper (not used by the build): renders sheets to PNG under /tmp/art2 and composes test
pictures, e.g. a small tile layout over the sky, so the art can be judged in place."""
import os
import subprocess
import sys

OUT = "/tmp/art2"


def render(svg, png, width=None, height=None):
    os.makedirs(OUT, exist_ok=True)
    cmd = ["rsvg-convert", svg, "-o", png]
    if width:
        cmd += ["-w", str(width)]
    if height:
        cmd += ["-h", str(height)]
    subprocess.run(cmd, check=True)


def sprite(png, cols, rows, cw, ch, index, x, y, w, h, sheet_w, sheet_h):
    col, row = index % cols, index // cols
    return ('<svg x="%g" y="%g" width="%g" height="%g" viewBox="%g %g %g %g" preserveAspectRatio="none">'
            '<image href="%s" width="%d" height="%d"/></svg>' % (x, y, w, h, col * cw, row * ch, cw, ch, png,
                                                                 sheet_w, sheet_h))


def tile_layout(png):
    # rows from the top; numbers are sprite indices of the 8x4 sheet
    layout = [
        "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
        "0 0 0 0 0 0 0 0 0 0 0 0 5 6 6 7 0 0 0 0",
        "0 0 0 31 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4 0",
        "0 0 0 0 0 0 0 0 12 13 14 0 0 0 0 0 0 0 11 0",
        "0 1 2 2 2 3 0 0 20 21 22 0 0 29 0 30 30 0 19 0",
        "0 8 9 15 9 24 2 2 20 21 22 2 2 2 2 2 2 2 2 3",
        "0 8 23 9 9 9 9 15 26 27 28 9 23 9 9 9 15 9 9 10",
        "0 16 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 17 18",
    ]
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="560">',
             '<rect width="1280" height="560" fill="#2A3352"/>']
    for r, line in enumerate(layout):
        for c, v in enumerate(line.split()):
            k = int(v)
            if k:
                parts.append(sprite(png, 8, 4, 68, 68, k, c * 64 - 2, r * 64 + 30 - 2, 68, 68, 544, 272))
    parts.append("</svg>")
    path = os.path.join(OUT, "tile_layout.svg")
    with open(path, "w") as out:
        out.write("\n".join(parts))
    render(path, os.path.join(OUT, "tile_layout.png"))


def on_background(svg_path, name, bg="#2A3352", scale=1.0):
    """Renders a sheet over a flat background colour so outlines and gutters show."""
    png = os.path.join(OUT, name + "_raw.png")
    render(svg_path, png)
    import re
    head = open(svg_path).read(400)
    w = int(re.search(r'width="(\d+)"', head).group(1))
    h = int(re.search(r'height="(\d+)"', head).group(1))
    comp = os.path.join(OUT, name + "_bg.svg")
    with open(comp, "w") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" '
                  'fill="%s"/><image href="%s" width="%d" height="%d"/></svg>' % (w * scale, h * scale, bg, png,
                                                                                  w * scale, h * scale))
    render(comp, os.path.join(OUT, name + ".png"))


if __name__ == "__main__":
    if sys.argv[1] == "tiles":
        render(sys.argv[2], os.path.join(OUT, "tiles.png"))
        tile_layout(os.path.join(OUT, "tiles.png"))
    else:
        on_background(sys.argv[2], sys.argv[1], *(sys.argv[3:4] or []))
