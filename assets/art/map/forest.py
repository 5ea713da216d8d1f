"""The first stage: wooded highlands, two rivers and farmland, running down to the shore."""

from art import palette
from dragons.cast import place
from map import curves, landforms, plants, sky
from map.curves import graded, haze, inked, inside, stroke
from map.figures import Kinds, piece, tinted
from map.region import Region

_BENDS = (
    "-330,400 -200,420 -60,400 20,420 90,384",
    "262,322 232,246 226,206",
    "392,196",
    "556,280 468,352 452,424",
    "620,470 690,468",
    "864,420 850,330 752,272 748,222",
    "915,222 990,204",
    "1160,206 1130,272 1020,316 1016,372",
    "1172,398 1228,384",
    "1396,346 1356,420 1368,474",
    "1550,482 1590,410 1494,346 1476,292",
    "1660,292",
    "1830,284 1884,291",
)
_SEASIDE = "1860,-60 2200,-60 2200,720 1770,720 1750,520 1800,420 1860,330"
_FIELD = "M-400-100H2200V740H-400Z"


_HIGHLAND = (
    "-400,-60 600,-90 1700,-60 1640,60 1520,104 1440,150 1340,138 1270,150 1170,138 1130,70 "
    "1010,60 950,92 880,62 780,76 736,140 660,150 586,136 530,84 420,84 330,52 230,70 176,150 "
    "90,196 -20,186 -120,230 -400,210"
)
_KNOLLS = (
    "900,300 950,272 996,280 972,322 966,372 916,376 896,344",
    "1640,372 1700,344 1780,350 1776,396 1730,430 1660,424",
    "-60,500 40,478 130,500 170,560 120,620 -60,620",
)
_CLIFF_HEIGHT = 44
_FALLS = ((658, 150), (1212, 146))
_UPPER_RIVERS = ("700,-30 640,40 668,96 658,150", "1170,-30 1226,50 1204,100 1212,146")
_RIVERS = (
    "658,210 664,270 628,330 656,396 654,470 684,540 640,680",
    "1212,206 1196,268 1214,330 1200,396 1212,460 1160,510",
)
_LAKE = "950,510 1010,478 1100,484 1190,468 1270,500 1250,556 1120,580 990,560"
_PEAKS = ((1400, 104, 112), (1310, 116, 88), (1480, 96, 70), (40, 130, 110), (124, 128, 76))
_HILLS = ((380, 352, 96), (736, 362, 62), (1436, 270, 66), (1650, 200, 70))
_SHEEP = ((124, 436), (158, 422), (160, 456), (856, 512), (890, 496), (900, 526))
_CROPS = (
    ("196,432 290,416 304,470 204,488", "#f4d05c"),
    ("300,414 392,402 412,452 314,468", "#a8744c"),
    ("208,498 306,480 322,540 218,560", "#68b048"),
    ("316,478 416,462 444,520 332,538", "#f0c050"),
)

_GREENS = tinted(plants.leafy_tree, "#58ac44", "#6cbc48", "#48a050")
_FIRS = tinted(plants.fir, "#2f8858", "#3c9860", "#2c7c5c")
_OAKS = Kinds(_GREENS, 0.8, 23, 50)
_PINES = Kinds(_FIRS, 0.8, 19, 54)
_MIXED = Kinds(_GREENS + _FIRS, 0.8, 21, 52)
_BLOSSOM = Kinds(tinted(plants.leafy_tree, "#ffa8c4", "#ffc4d4"), 0.72, 23, 46)
_AUTUMN = Kinds(tinted(plants.leafy_tree, "#f09434", "#e86c38", "#f4c040", "#a8bc40"), 0.8, 23, 50)
_GLOOMY = Kinds(
    tinted(plants.fir, "#3c6068", "#4c5478") + tinted(plants.leafy_tree, "#70589c"), 0.8, 20, 52
)
_WOODS = (
    (_BLOSSOM, (936, 326, 40, 46), 14),
    (_BLOSSOM, (930, 440, 70, 40), 12),
    (_PINES, (-100, 120, 300, 150), 700),
    (_MIXED, (-120, 420, 230, 290), 1200),
    (_MIXED, (120, 600, 130, 130), 200),
    (_MIXED, (460, 40, 330, 100), 400),
    (_PINES, (940, 50, 260, 100), 300),
    (_GLOOMY, (1720, 110, 150, 110), 260),
    (_GLOOMY, (1706, 384, 60, 36), 30),
    (_PINES, (1380, 130, 220, 90), 90),
    (_OAKS, (566, 340, 46, 56), 30),
    (_OAKS, (720, 310, 30, 40), 4),
    (_OAKS, (700, 620, 330, 90), 330),
    (_PINES, (1130, 680, 220, 50), 140),
    (_AUTUMN, (1520, 620, 250, 80), 300),
    (_AUTUMN, (1650, 500, 80, 70), 60),
    (_AUTUMN, (1310, 460, 50, 90), 40),
    (_AUTUMN, (1440, 380, 70, 60), 16),
    (_GLOOMY, (1720, 380, 90, 70), 30),
)
_STRAYS = (
    (Kinds(tinted(plants.dead_tree, "#7c6470"), 0.85, 22, 46), (1740, 330, 110, 130), 26),
    (_MIXED, (820, 320, 860, 330), 70),
    (Kinds(tinted(plants.bush, "#58ac44", "#78c048"), 0.7, 20, 14), (860, 320, 920, 330), 150),
    (Kinds(tinted(plants.boulders, "#b4b0b8"), 0.6, 22, 14), (860, 320, 920, 330), 50),
)


def _grassland(region):
    greens = ("#3f8a4c", "#86c452", "#94cc58", "#84c456", "#a8cc54", "#7cb058")
    return (
        graded(_FIELD, (-300, 0), (1900, 0), *greens)
        + landforms.mottling(region, ("#c4e468", "#4c9c48", "#b0dc60"), -300, 1900, 150)
        + "".join(haze(x, y, a * 1.3, b * 1.3, "#246c48", 0.4) for _, (x, y, a, b), _ in _WOODS[2:])
        + haze(1750, 190, 220, 170, "#4c4474", 0.55)
    )


def _hill(x, y, size):
    mound = "M-100 0C-60-8-50-58-4-58C44-58 56-10 100 0Q0 26-100 0Z"
    flank = "M-4-58C44-58 56-10 100 0Q60 10 14 13C44-6 30-48-4-58Z"
    body = graded(mound, (0, -58), (0, 12), "#bce468", "#a0d45c", "rgba(148,204,88,0)")
    body += graded(flank, (0, -58), (0, 14), "#74b450", "#68ac50", "rgba(104,172,80,0)")
    body += stroke("M-76-10C-54-26-42-58-4-58C34-58 48-26 74-10", "#4c8c44", 1.8, 0.8)
    return place(body, x, y, size / 100)


def _waterfall(chance, x, y):
    drop = _CLIFF_HEIGHT + 12
    sheet = f"M-16-4Q0-1 16-4Q20 8 20 {drop}H-20Q-20 8-16-4Z"
    streaks = "".join(
        f"M{across} {chance.uniform(2, 22):.0f}v{chance.uniform(12, 30):.0f}"
        for across in range(-14, 15, 5)
    )
    foam = "".join(
        curves.data(curves.oval(across, drop + chance.uniform(-3, 3), 8, chance.uniform(5, 9), 14))
        for across in range(-24, 25, 8)
    )
    water = graded(sheet, (0, -4), (0, drop), "#48b8e4", "#a8ecf8", "#e8fcff")
    return place(water + stroke(streaks, "#fff", 1.8, 0.85) + inked(foam, "#fff", "#b0e8f4"), x, y)


def _highlands(region):
    chance = region.chance
    cliffs = landforms.tableland(
        region, landforms.crags(_HIGHLAND, chance), _CLIFF_HEIGHT, "#7cbc58", "#b09478"
    )
    for knots in _KNOLLS:
        cliffs += landforms.tableland(
            region, landforms.crags(knots, chance), 24, "#98cc5c", "#b09478"
        )
    for x, y, height in _PEAKS:
        cliffs += landforms.peak(chance, x, y + 16, height, "#a8a4bc", "#ffffff", "#565078")
        region.reserve(
            [(x - height * 0.9, y + 26), (x, y - height), (x + height * 0.9, y + 26)], 12
        )
        for along in (-0.8, -0.5, 0.1, 0.55, 0.85):
            region.stand(chance.choice(_FIRS), x + along * height, y + chance.uniform(24, 34), 0.5)
    return cliffs


def _rivers(region):
    chance = region.chance
    shapes = [curves.ribbon(curves.spline(knots), 36) for knots in _RIVERS]
    shapes += [curves.blob(chance, x, y + _CLIFF_HEIGHT + 24, 46, 22) for x, y in _FALLS]
    for x, y in _FALLS:
        region.reserve(curves.oval(x, y + _CLIFF_HEIGHT + 44, 66, 56))
    shapes += [curves.spline(_LAKE, closed=True)]
    upper = [curves.ribbon(curves.spline(knots), 26) for knots in _UPPER_RIVERS]
    return (
        landforms.waters(region, shapes, "#a07c50", "#c8dc80")
        + landforms.waters(region, upper, "#a07c50", "#a4cc68")
        + "".join(_waterfall(chance, x, y) for x, y in _FALLS)
    )


def _farm(region):
    fields = []
    for corners, color in _CROPS:
        plot = curves.points(corners)
        region.reserve(plot, margin=10)
        furrows = [curves.shifted(plot[:2], 0, down) for down in range(8, 64, 9)]
        rows = (
            stroke(row, palette.shade(color), 3)
            + stroke(curves.shifted(row, 0, -3), palette.light(color), 3, dashes="1 5")
            for row in ([(a - 4, b), (c + 30, d - 5)] for (a, b), (c, d) in furrows)
        )
        fields.append(inked(plot, color, "#5c8c3c", 2.2) + inside(plot, *rows))
    region.stand(piece("windmill"), 356, 340, 0.8, room=40)
    for x, y, scale in ((300, 398, 0.8), (396, 390, 0.7), (1010, 468, 0.7)):
        region.stand(piece("cottage"), x, y, scale, room=34)
    for x, y in _SHEEP:
        region.stand(piece("sheep"), x, y, 0.9)
        region.reserve(curves.oval(x, y + 14, 40, 40))
    region.stand(piece("boat"), 1130, 534, 0.75)
    return "".join(fields)


def _plant(region):
    region.plant(_WOODS + _STRAYS)
    tufts = landforms.marks(
        region, "M-4 0l-2-4M0 0v-6M4 0l2-4", ("#4c9844", "#c8ec78"), 900, 0, 1850
    )
    petals = ("#ffffff", "#ffe860", "#ffc0dc")
    return tufts + landforms.marks(region, "M0 0h1M7 3h1M3-5h1M-5 4h1", petals, 400, 0, 1700)


def build():
    """Returns the forest."""
    region = Region(1, mist=("#a4d080", 0.11))
    region.plan_trail(_BENDS)
    region.reserve(curves.points(_SEASIDE))
    region.ground += [_grassland(region), *(_hill(*hill) for hill in _HILLS)]
    region.ground += [_highlands(region), _rivers(region), _farm(region), _plant(region)]
    region.paving += [
        landforms.road(region, "#ecd092", "#96783c", "#c8c4bc"),
        landforms.dots(region, "#fffaf0", "#a8743c"),
        landforms.bridge(region, 655, 470, 72, 8),
        landforms.bridge(region, 1201, 393, 66, 8),
    ]
    region.air.append(sky.bank(region.chance, -220, -1))
    return region
