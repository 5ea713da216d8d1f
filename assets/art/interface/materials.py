"""What the interface is built from: wood, parchment, stone, bronze, ribbons and button slabs."""

from art import palette

from .paint import blurred, box, cel, clipped, disc, fill, glow, group, inked, mirrored, moved
from .paint import scatter, stroke

INK = "#38190f"
BRONZE = ("#ffdf94", "#d99a42", "#b8742c", "#8a4c1e")
GOLD = ("#fff3a8", "#ffc531", "#e08a14")
PAPER = ("#fdf0cb", "#f3d9a0")
OLD_PAPER = ("#ecd097", "#dfba78")
WOOD = ("#b87238", "#8c4c24")
DARK_WOOD = ("#5f3620", "#3f2114")
SLATE = ("#4c4660", "#2c283d")


def sunken(data, color, depth, opacity=0.55):
    """Darkens the inside of a shape's edge, most at the upper left."""
    rim = moved(depth * 0.12, depth * 0.25, stroke(data, color, depth, opacity=opacity))
    return clipped(data, blurred(depth * 0.4, rim))


def drop_shadow(data, drop=3):
    """Draws the hard, faint shadow under a raised shape."""
    return moved(0, drop, fill(data, "#1c0c14", stroke="#1c0c14", stroke_width=3, opacity=0.35))


def bevel(data, width=2, opacity=0.5):
    """Lights a shape's upper left edge and darkens its lower right."""
    lit = moved(width * 0.5, width * 0.7, stroke(data, "#fff3d0", width, opacity=opacity))
    return clipped(data, lit, stroke(data, "#2a1008", width * 0.8, opacity=0.3))


def parchment(data, width, height, tones=PAPER, edge=16):
    """Fills a shape within width x height with stained, flecked paper."""
    count = int(width * height / 9000) + 3
    stains = (
        glow(x, y, 25 + 55 * size, "#c8964a" if size < 0.6 else "#fffbe8", 0.1 + size * 0.06, 0.7)
        for x, y, size in scatter(1, count, 0, 0, width, height)
    )
    flecks = "".join(
        f"M{x:.0f} {y:.0f}q3 {size * 4 - 2:.1f} {2 + size * 7:.1f} 0"
        for x, y, size in scatter(2, count * 4, 0, 0, width, height)
    )
    marks = clipped(data, *stains, stroke(flecks, "#a8763a", 0.9, opacity=0.16))
    return fill(data, tones) + marks + (sunken(data, "#a86a28", edge) if edge else "")


def wood(data, width, height, tones=WOOD, plank=0):
    """Fills a shape with grained wood, in planks of that height if one is given."""
    grain = "".join(
        f"M{x:.0f} {y:.0f}q{20 + size * 30:.0f} {size * 5 - 2.5:.1f} {40 + size * 60:.0f} 0t40 0"
        for x, y, size in scatter(3, int(width * height / 650) + 4, -80, 0, width + 80, height)
    )
    joints = "".join(f"M0 {y}H{width}" for y in range(plank, int(height), plank)) if plank else ""
    return fill(data, tones) + clipped(
        data,
        stroke(grain, "#2a1008", 1.1, opacity=0.2),
        moved(9, 2, stroke(grain, "#ffd9a0", 0.9, opacity=0.1)),
        stroke(joints, "#1f0c06", 2.4, opacity=0.6),
        moved(0, 2, stroke(joints, "#ffd9a0", 1.2, opacity=0.14)),
    )


def masonry(data, width, height, tones=SLATE, course=50):
    """Fills a shape with courses of dressed stone."""
    stones = []
    for row in range(int(height / course) + 1):
        for column, (_, _, tone) in enumerate(
            scatter(row, int(width / course / 2) + 2, 0, 0, 1, 1)
        ):
            x = (2 * column - row % 2) * course
            stone = box(x + 1.5, row * course + 1.5, 2 * course - 3, course - 3, 6)
            stones.append(fill(stone, "#fff", opacity=0.025 + tone * 0.06))
            stones.append(stroke(stone, "#0e0a1a", 2, opacity=0.22))
    return fill(data, tones) + clipped(data, *stones)


def metal(data, tones=BRONZE, line=2):
    """Draws an outlined plate of metal."""
    return inked(data, tones, INK, line) + bevel(data)


def trim(data, width=5, color="#d99a42"):
    """Draws a rounded metal moulding along a path."""
    shine = moved(-width * 0.12, -width * 0.18, stroke(data, palette.light(color), width * 0.3))
    return stroke(data, INK, width + 3.4) + stroke(data, color, width) + shine


def stud(x, y, radius=3.5, color="#f0bc5a"):
    """Draws a rivet, or with another colour a set jewel."""
    glint = fill(disc(x - radius * 0.3, y - radius * 0.35, radius * 0.28), "#fff", opacity=0.85)
    return cel(disc(x, y, radius), color, data_line=1.1) + glint


def corner_plates(width, height, scale=1, inset=2):
    """Draws a jewelled bronze bracket in each corner."""
    shape = "M0 12Q0 0 12 0H50L58 9L48 18H34Q33 33 18 34V48L9 58L0 50Z"
    plate = metal(shape) + stud(15, 15, 6.5, palette.RED) + stud(45, 9, 2.4) + stud(9, 45, 2.4)
    top = mirrored(width, moved(inset, inset, plate, scale=scale))
    return top + group(top, transform=f"matrix(1 0 0 -1 0 {height})")


def board(width, height, border=17):
    """Draws parchment in a wooden frame with bronze corners."""
    outer = box(5, 5, width - 10, height - 10, 14)
    inset = 5 + border
    inner = box(inset, inset, width - 2 * inset, height - 2 * inset, 8)
    rule = box(inset + 9, inset + 9, width - 2 * inset - 18, height - 2 * inset - 18, 6)
    return group(
        stroke(outer, INK, 5),
        wood(outer, width, height),
        bevel(outer, 3),
        stroke(inner, INK, 4),
        parchment(inner, width, height),
        stroke(rule, "#b9853f", 1.2, opacity=0.45),
        corner_plates(width, height),
    )


def hollow(data, tones=("#24120c", "#4a2a18")):
    """Draws a dark recess with a lit lower lip."""
    return moved(0, 1.4, fill(data, "#ffe9b8", opacity=0.45)) + fill(data, tones)


def face(x, y, width, height, radius, color, pressed=False):
    """Draws the glossy, bevelled top of a button."""
    color = palette.mix(color, palette.light(color), 0.65) if pressed else color
    lip = height * (0.04 if pressed else 0.11)
    top = box(x, y, width, height - lip, radius)
    gloss = box(x + 3, y + 2.5, width - 6, height * 0.42, max(2, radius - 3))
    glint = disc(x + min(radius, height / 2) * 0.55 + 4, y + height * 0.2, height * 0.085, 0.6)
    return group(
        inked(box(x, y, width, height, radius), palette.shade(color), palette.outline(color), 1.4),
        fill(top, (palette.mix(color, palette.light(color), 0.6), color, color)),
        clipped(top, fill(gloss, ("#fff/.42", "#fff/.06")), fill(glint, "#fff", opacity=0.8)),
    )


def slab(width, height, color, pressed=False, radius=18, rim=5, tones=BRONZE):
    """Draws a button: a coloured face in a metal rim."""
    outer = box(3, 3, width - 6, height - 9, radius)
    inset = 3 + rim
    top = face(
        inset, inset, width - 2 * inset, height - 3 - 2 * inset, radius - rim, color, pressed
    )
    return drop_shadow(outer) + metal(outer, tones) + top


def round_slab(x, y, radius, color, pressed=False, rim=5):
    """Draws a round button."""
    outer, inner = disc(x, y, radius), radius - rim
    top = face(x - inner, y - inner, 2 * inner, 2 * inner, inner, color, pressed)
    return drop_shadow(outer, 2) + metal(outer) + top


def ribbon(x, y, width, height, color=palette.RED):
    """Draws a gold-edged banner with forked tails, centred on (x, y)."""
    tail, drop = height * 0.72, height * 0.2
    top, bottom, right = -height / 2, height / 2 - drop, width - tail
    fork = f"M{tail * 1.4} {top + drop}H0L{tail * 0.42} {drop / 2}L0 {bottom + drop}H{tail * 1.4}Z"
    fold = f"M{tail} {bottom}L{tail * 1.4} {bottom + drop}V{bottom - 2}Z"
    ink, dark = palette.outline(color), palette.shade(color)
    band = box(tail, top, right - tail, bottom - top, 3)
    edges = f"M{tail + 1} {top + 3}H{right - 1}M{tail + 1} {bottom - 3}H{right - 1}"
    return moved(
        x - width / 2,
        y,
        mirrored(width, inked(fork, dark, ink), fill(fold, ink)),
        inked(band, (palette.mix(color, palette.light(color)), color, dark), ink),
        stroke(edges, "#ffd35a", max(1, height * 0.035)),
    )
