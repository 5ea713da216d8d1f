"""The second stage: the sea floor between two beaches, with its reefs, trenches and wrecks."""

import math

from dragons.cast import place
from map import curves, landforms, plants
from map.curves import fill, graded, haze, inside, stroke
from map.figures import Kinds, fish, piece, tinted
from map.region import Region

_BENDS = (
    "-12,292 80,286 140,226",
    "340,196 300,262 310,304",
    "480,344",
    "660,344 690,388",
    "850,372 814,304 740,256 746,212",
    "900,200 962,150",
    "1130,164 1104,240 1000,276 912,316 902,356",
    "1030,430 1090,446",
    "1262,418 1270,340 1218,286 1232,240",
    "1388,262",
    "1556,290 1500,366 1392,424 1396,478",
    "1564,500",
    "1760,440 1830,392 1900,372",
)
_WEST_COAST = "30,-60 -10,40 26,130 -6,210 22,290 -14,370 -90,440 -110,530 -50,610 -70,700"
_EAST_COAST = "1900,700 1930,590 1870,500 1890,400 1850,310 1800,230 1826,140 1790,50 1830,-60"


_SHELVES = (
    ("330,-60 900,-60 880,40 760,70 700,130 620,84 480,76 400,110 330,60", 34),
    ("1130,-60 1700,-60 1660,60 1540,110 1420,84 1300,76 1200,120 1140,60", 34),
    ("130,400 190,350 270,372 330,404 420,410 400,458 290,466 180,460", 30),
    ("800,540 880,490 980,500 1060,530 1060,640 820,640", 28),
    ("1096,306 1140,270 1190,284 1194,322 1140,336", 16),
)
_TRENCHES = (
    "330,580 420,510 500,440 590,420 660,446 740,486 730,540 640,540 560,580 480,680 340,680",
    "1580,220 1620,160 1700,130 1760,160 1750,230 1730,300 1650,326 1590,300",
    "1120,560 1220,506 1300,470 1350,500 1340,570 1270,660 1140,660",
)
_ABYSS = "#141c50"
_SHOALS = (
    (400, 186, "#ffd048"),
    (590, 510, "#b0f4ff"),
    (960, 226, "#ffe870"),
    (1400, 320, "#ff90b8"),
    (220, 262, "#ff9048"),
    (900, 452, "#ff9048"),
)

_CORALS = Kinds(
    tinted(plants.branching_coral, "#ff7c88", "#ffa050", "#f890d0")
    + tinted(plants.fan_coral, "#c080e8", "#ff8c78")
    + tinted(plants.brain_coral, "#f8d860", "#98dc80")
    + tinted(plants.tube_sponge, "#a478e0", "#ffc050"),
    0.85,
    21,
    36,
)
_DEEP_CORALS = Kinds(
    tinted(plants.branching_coral, "#5c50a8", "#7858b8") + tinted(plants.tube_sponge, "#58e0d8"),
    0.85,
    22,
    38,
)
_KELP = Kinds(tinted(plants.kelp, "#38b078", "#58c070", "#289880"), 0.9, 17, 58)
_LITTER = Kinds(
    tinted(plants.agave, "#48c098", "#38b0a0") + tinted(plants.boulders, "#6c9cc8"), 0.65, 26, 16
)
_REEFS = (
    (_CORALS, (280, 414, 150, 56), 110),
    (_CORALS, (930, 545, 130, 60), 90),
    (_CORALS, (400, 60, 80, 50), 50),
    (_CORALS, (730, 60, 130, 70), 90),
    (_CORALS, (1210, 64, 80, 56), 50),
    (_CORALS, (1520, 60, 130, 50), 80),
    (_KELP, (560, 50, 120, 40), 60),
    (_KELP, (1360, 60, 100, 40), 50),
    (_KELP, (220, 610, 120, 60), 70),
    (_KELP, (720, 640, 100, 50), 40),
    (_KELP, (1090, 600, 50, 70), 40),
    (_KELP, (1390, 170, 190, 24), 20),
    (_KELP, (720, 230, 30, 50), 10),
    (_CORALS, (1350, 390, 60, 40), 16),
    (_CORALS, (490, 394, 70, 24), 10),
    (_CORALS, (190, 310, 70, 36), 8),
    (_KELP, (1070, 340, 30, 50), 12),
    (_DEEP_CORALS, (1620, 590, 220, 60), 60),
    (_DEEP_CORALS, (1780, 490, 50, 40), 10),
    (_LITTER, (940, 330, 860, 330), 190),
)


def _floor(region):
    blues = ("#5cd4d0", "#3cbccc", "#34acc8", "#309cc4", "#2c84b8", "#3078b4", "#48c4cc")
    return (
        graded("M-200-100H2000V740H-200Z", (0, 0), (1900, 0), *blues)
        + landforms.mottling(region, ("#84e4d8", "#2078b0", "#58d0c8"), 0, 1900, 150)
        + haze(1650, 420, 240, 180, "#3c3490", 0.5)
    )


def _relief(region):
    chance, markup = region.chance, ""
    for knots in _TRENCHES:
        outline = landforms.crags(knots, chance)
        spots = curves.roughened(chance.choices(outline, k=50), chance, 60)
        motes = (haze(x, y, 7, 7, "#70f8e8", 0.4) + haze(x, y, 2, 2, "#fff", 1) for x, y in spots)
        markup += landforms.chasm(region, outline, "#3c7cb4", _ABYSS)
        markup += inside(outline, *motes)
    for knots, height in _SHELVES:
        outline = landforms.crags(knots, chance)
        markup += landforms.tableland(region, outline, height, "#5cc8c4", "#5484b8")
    return markup


def _caustics(region):
    """Returns the net of sunlight that the waves throw on the floor."""
    chance, cells = region.chance, []
    for x, y in region.anywhere(34):
        for across, down in ((0, 0), (44, 6), (20, 22), (-24, 20), (18, -19)):
            cell = curves.blob(chance, x + across, y + down, 22, 10, wobble=0.35)
            cells.append(stroke(cell[: chance.randrange(14, 24)], "#e0fff8", 1.8, 0.2))
    return "".join(cells)


def _shallows(coast):
    bands = (
        (190, "#70e0d8", 0.25),
        (130, "#84e8d8", 0.4),
        (76, "#a8f0dc", 0.6),
        (34, "#d4f8e0", 0.8),
    )
    return "".join(stroke(coast, color, width, opacity) for width, color, opacity in bands)


def _surf(coast, seaward):
    wavelets = [(x + 3 * math.sin(y / 7), y) for x, y in coast]
    return (
        stroke(wavelets, "#fff", 7)
        + stroke(curves.shifted(wavelets, 18 * seaward, 0), "#fff", 3, 0.8, dashes="60 14 22 18")
        + stroke(curves.shifted(coast, 42 * seaward, 0), "#fff", 2, 0.5, dashes="30 34 12 26")
    )


def _beach(coast):
    fringe = fill(curves.ribbon(coast, 124), "#fae4a4", 0.4)
    return fringe + fill(curves.ribbon(coast, 100), "#fae4a4") + stroke(coast, "#e4c488", 28)


def _sand_banks(region):
    """Returns the trail: stepping stones from one raised bank of sand to the next."""
    chance = region.chance
    markup = fill(curves.ribbon(region.trail, 40), "#c8f4e0", 0.25)
    markup += fill(curves.ribbon(region.trail, 27), "#dcf8e0", 0.4)
    for x, y, _ in curves.paced(region.trail, 21):
        markup += landforms.pebble(x, y, chance.uniform(1.5, 1.8), "#fff4d0")
    for x, y in region.clearings:
        outline = curves.roughened(curves.oval(x, y - 2, 78, 36, 24), chance, 2)
        markup += landforms.tableland(region, outline, 13, "#f0e8b8", "#90b4b4")
    return markup


def _sights(region):
    islet = landforms.crags("-36,470 0,448 50,458 60,486 16,504 -26,496", region.chance, 13)
    region.reserve(islet, margin=20)
    region.stand(piece("lighthouse"), 12, 490, 0.9)
    region.stand(piece("boat"), 88, 170, 0.9, room=40)
    region.stand(piece("galleon"), 262, 468, 0.86, room=60)
    region.reserve(curves.oval(262, 446, 106, 56))
    region.stand(piece("temple"), 1146, 326, 0.68, room=48)
    for x, y, scale in ((1632, 290, 0.8), (1700, 280, 1.15), (1668, 312, 0.6)):
        region.stand(piece("tentacle"), x, y, scale)
    region.stand(piece("whale"), 580, 214, 0.85, room=70)
    region.stand(piece("turtle"), 1210, 190, 0.9)
    foam = stroke(curves.shifted(islet, 0, 20), "#fff", 12, 0.85, closed=True)
    return foam + landforms.tableland(region, islet, 20, "#98cc5c", "#a89890")


def _swimmers(region):
    chance, markup = region.chance, ""
    for index, (x, y, color) in enumerate(_SHOALS):
        places = curves.points("0,0 -20,-10 -22,10 -42,0 22,-4 -2,-20 2,16")
        school = "".join(
            place(fish(color), *spot, chance.uniform(0.7, 0.95))
            for spot in curves.roughened(places, chance, 3)
        )
        markup += place(school, x, y, turn=chance.uniform(-14, 14), mirrored=index % 2)
    for x, y in region.anywhere(30, 140, 1760):
        for rise in range(4):
            size = 1.6 + rise * 0.9
            bubble = curves.oval(x + chance.uniform(-5, 5), y - 12 * rise, size, size, 12)
            markup += fill(bubble, "#fff", 0.18) + stroke(bubble, "#fff", 1, 0.6, closed=True)
    return markup


def _sunbeams(chance):
    beams = []
    for x in range(120, 1560, 130):
        width = chance.uniform(20, 60)
        beam = [(x, 0), (x + width, 0), (x + 200 + width * 2, 520), (x + 200, 520)]
        beams.append(graded(beam, (0, 0), (0, 520), "rgba(240,255,240,0.2)", "rgba(240,255,240,0)"))
    return "".join(beams)


def _plant(region):
    region.plant(_REEFS)
    return landforms.marks(region, "M-10 0q5-4 10 0t10 0", ("#2484b0", "#88e4dc"), 420, 60, 1800)


def build():
    """Returns the sea."""
    region = Region(2, mist=("#58c4e4", 0.13))
    region.plan_trail(_BENDS)
    west, east = curves.spline(_WEST_COAST), curves.spline(_EAST_COAST)
    bed = [_floor(region), _caustics(region), _shallows(west), _shallows(east), _relief(region)]
    islet = _sights(region)
    region.ground += [
        _beach(west) + _beach(east),
        inside(west + east, *bed, _plant(region)),
        _surf(west, 1) + _surf(east, -1),
        islet,
    ]
    region.paving.append(_sand_banks(region))
    region.air += [_swimmers(region), _sunbeams(region.chance)]
    return region
