"""Review helper: lays several PNGs out on one page (rsvg-convert renders it)."""
import struct, subprocess, sys

def size(png):
    with open(png, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])

def main(out, pngs, maxw=1400, bg="#2A3352"):
    x = y = rowh = 0
    items = []
    for p in pngs:
        w, h = size(p)
        if x + w > maxw and x > 0:
            x, y, rowh = 0, y + rowh + 10, 0
        items.append((p, x, y, w, h))
        x += w + 10
        rowh = max(rowh, h)
    H = y + rowh
    W = maxw
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="%s"/>' % (W, H, bg)]
    for p, x, y, w, h in items:
        svg.append('<image href="%s" x="%d" y="%d" width="%d" height="%d"/>' % (p, x, y, w, h))
    svg.append("</svg>")
    open(out + ".svg", "w").write("\n".join(svg))
    subprocess.run(["rsvg-convert", out + ".svg", "-o", out], check=True)

if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
