"""The cloud in which the known world ends, on both sides."""

from art import kit, palette
from dragons.cast import place
from map import curves, landforms
from map.curves import fill, graded, haze, inside
from map.region import HEIGHT, Region

_TOP, _BODY, _UNDERSIDE = "#ffffff", "#eef0fd", "#c6c8ee"
_PEAKS = (
    (330, 200, 130),
    (450, 230, 175),
    (600, 470, 150),
    (700, 490, 105),
    (820, 250, 190),
    (950, 260, 120),
    (1130, 170, 100),
    (1690, 175, 120),
    (1800, 190, 85),
    (1010, 560, 110),
    (1850, 560, 120),
)


def cloud(chance, x, y, width, tint=0):
    """Returns a heap of cloud, lit from the upper left; `tint` warms it."""
    puffs = []
    for step in range(-3, 4):
        radius = width * (0.2 - 0.035 * abs(step)) * chance.uniform(0.8, 1.2)
        puffs.append((x + step * width * 0.14, y - radius * chance.uniform(0.2, 0.6), radius))

    def coat(shift, shrink=1):
        return "".join(
            curves.data(
                curves.oval(a - r * shift, b - r * shift * 1.3, r * shrink, r * shrink * 0.8, 28)
            )
            for a, b, r in puffs
        )

    body, underside = (palette.mix(color, "#ffd8d0", tint) for color in (_BODY, _UNDERSIDE))
    tones = fill(coat(0.14), _TOP) + fill(coat(0.02, 0.86), body)
    return (
        haze(x + 10, y + width * 0.08, width * 0.66, width * 0.18, "#7c78c0", 0.3)
        + fill(coat(0), underside)
        + inside(coat(0), tones)
    )


def bank(chance, x, outward):
    """Returns the wall of cloud that closes the land at `x`; `outward` is 1 or -1."""
    clouds = []
    for y in range(-10, HEIGHT + 70, 44):
        for depth in (150, 0):
            along = x + outward * (depth + chance.uniform(-35, 45))
            clouds.append(
                cloud(chance, along, y + chance.uniform(-10, 10), chance.uniform(150, 220))
            )
    return "".join(clouds)


def _cloud_sea(chance):
    things = [
        (y - 16, landforms.peak(chance, x, y, height, "#a4a4dc", "#f4f2ff", "#8484c4"))
        for x, y, height in _PEAKS
    ]
    for row, y in enumerate(range(10, HEIGHT + 90, 68)):
        for x in range(240 + row % 2 * 110, 2400, 220):
            spot = x + chance.uniform(-45, 45), y + chance.uniform(-20, 20)
            width = chance.uniform(190, 270) + y / 9
            things.append((spot[1], cloud(chance, *spot, width, chance.uniform(0, 0.3))))
    return "".join(markup for _, markup in sorted(things))


def build():
    """Returns the last page, where no trail leads yet."""
    region = Region(4)
    clear = "rgba(196,198,238,0)"
    words = kit.text("Coming soon", 1440, 320, 150, ("#5a4ca8", "#2e2464"), "#ffffff", fit=800)
    region.air += [
        graded("M0-100H2400V740H0Z", (0, 0), (170, 0), clear, _UNDERSIDE),
        _cloud_sea(region.chance),
        bank(region.chance, 130, 1),
        haze(1440, 320, 560, 190, "#fff6e4", 0.85),
        words,
    ]
    return region
