"""The third stage: dunes, mesas, a canyon, an oasis and the ruins of an old kingdom."""

from dragons.cast import place
from map import curves, landforms, plants
from map.curves import fill, graded, haze, stroke
from map.figures import Kinds, piece, tinted
from map.region import Region

_BENDS = (
    "-4,370 60,356",
    "236,362 238,432 272,464",
    "436,444 432,372 362,312 370,268",
    "514,256 580,250",
    "732,270 690,332 612,372 622,412",
    "790,420 826,362",
    "970,322 1040,296",
    "1222,292 1196,366 1144,420 1166,466",
    "1336,458 1362,380 1336,316 1362,278",
    "1522,296 1496,360 1434,408 1448,448",
    "1606,462 1672,444",
    "1846,396 1820,326 1724,286 1728,242",
    "1900,236 1990,270 2080,260",
)
_FIELD = "M-300-100H2300V740H-300Z"


_MESAS = (
    ("380,-60 960,-60 930,50 850,78 770,110 720,60 600,56 530,110 440,84", 52),
    ("1190,-60 1500,-60 1470,50 1390,70 1320,130 1240,116 1196,60", 52),
    ("1062,372 1084,356 1124,360 1130,376 1094,386", 48),
    ("1690,500 1730,478 1790,486 1850,462 1910,480 1880,510 1800,520 1730,522", 44),
    ("500,336 524,318 570,320 582,338 540,350", 46),
    ("84,462 120,440 176,446 196,470 150,486 104,482", 46),
)
_CANYON = (
    "1010,-60 1150,-60 1130,50 1090,110 1096,160 1050,210 1046,310 1024,370 1030,420 990,470 "
    "1060,510 1150,560 1190,700 1000,700 990,590 910,540 872,470 900,416 962,384 976,320 "
    "972,240 944,180 966,110 1016,60"
)
_CANYON_RIVER = (
    "1090,0 1060,110 1024,190 1012,260 1014,340 984,430 946,490 1000,560 1080,630 1100,720"
)
_OASES = (
    "150,186 190,160 240,168 290,146 338,170 320,204 270,206 230,230 176,222",
    "470,512 506,482 556,494 604,492 640,520 590,546 540,536 496,544",
)
_BEACH_PALMS = ((-64, 250), (-36, 276), (-48, 130), (22, 500), (48, 570))
_PYRAMIDS = ((1650, 170, 0.8), (1566, 214, 1.05), (1650, 252, 0.55))

_PALMS = Kinds(tinted(plants.palm, "#58b048", "#409c50", "#78bc48"), 0.85, 24, 56)
_REEDS = Kinds(tinted(plants.agave, "#58b048") + tinted(plants.bush, "#68b448"), 0.65, 16, 14)
_CACTI = Kinds(tinted(plants.cactus, "#68ac58", "#84b858"), 0.8, 26, 38)
_SCRUB = Kinds(
    tinted(plants.boulders, "#d88858", "#e4a870") + tinted(plants.agave, "#9cb070"), 0.65, 28, 16
)
_GROVES = (
    (_PALMS, (240, 146, 120, 26), 40),
    (_PALMS, (124, 200, 24, 34), 8),
    (_PALMS, (520, 470, 50, 14), 8),
    (_PALMS, (450, 540, 24, 34), 8),
    (_PALMS, (656, 550, 16, 24), 5),
    (_REEDS, (244, 200, 124, 60), 90),
    (_REEDS, (556, 524, 110, 50), 70),
    (_CACTI, (300, 330, 60, 50), 6),
    (_CACTI, (780, 310, 50, 40), 5),
    (_CACTI, (1400, 550, 240, 40), 12),
    (_CACTI, (960, 320, 900, 320), 56),
    (Kinds(tinted(plants.dead_tree, "#8c5c50"), 0.85, 26, 46), (1850, 240, 110, 190), 22),
    (_SCRUB, (980, 320, 960, 340), 130),
)


def _dune(x, y, size):
    """Returns a dune: a sunny slope and a shaded one, either side of a winding crest."""
    sunny = "M-110 6Q-50-8-4-44Q30-20 100 8Q0 34-110 6Z"
    shaded = "M-4-44Q40-26 110 6Q60 26-8 26C30 8 22-6 6-16Q-8-28-4-44Z"
    return place(
        graded(sunny, (0, -44), (0, 20), "#ffe8a8", "#fcd888", "rgba(252,216,136,0)")
        + graded(shaded, (0, -44), (6, 26), "#d48850", "#e0a05c", "rgba(224,160,92,0)")
        + stroke("M-80-2Q-40-15-4-44Q30-30 76-9", "#c07c44", 1.4, 0.6)
        + stroke("M-48-4q18-3 30-14M-36 5q20-2 32-13", "#e4ac60", 1.3, 0.7),
        x,
        y,
        size,
    )


def _sands(region):
    chance = region.chance
    sands = ("#fadc96", "#f6c874", "#f0b868", "#f6ca78", "#f0b86c", "#dc9868")
    grid = [(x + y % 140, y) for y in range(80, 700, 70) for x in range(100, 2000, 210)]
    spots = [spot for spot in curves.roughened(grid, chance, 26) if region.is_free(*spot)]
    return (
        graded(_FIELD, (0, 0), (2000, 0), *sands)
        + landforms.mottling(region, ("#ffecb0", "#e09c58"), 0, 2000)
        + "".join(_dune(x, y, chance.uniform(0.7, 1.1)) for x, y in spots)
        + haze(1800, 180, 230, 170, "#a04c68", 0.4)
    )


def _rocks(region):
    chance = region.chance
    river = curves.spline(_CANYON_RIVER)
    stream = fill(curves.ribbon(river, 22), "#3898b8")
    stream += "".join(landforms.ripple(x, y, 0.5) for x, y, _ in curves.paced(river, 37))
    markup = landforms.chasm(region, landforms.crags(_CANYON, chance), "#d87c4c", "#5c2c40", stream)
    for knots, height in _MESAS:
        outline = landforms.crags(knots, chance, 14)
        markup += landforms.tableland(region, outline, height, "#f0b070", "#d47c50")
    return markup


def _oases(region):
    pools = [curves.spline(knots, closed=True) for knots in _OASES]
    lawns = "".join(
        fill(curves.blob(region.chance, x, y, across, across * 0.6, 0.3), color)
        for across, color in ((46, "#d8d070"), (34, "#94c45c"))
        for pool in pools
        for x, y in pool[::7]
    )
    return lawns + landforms.waters(region, pools, "#c89858", "#f4e4a0")


def _sights(region):
    for x, y in _BEACH_PALMS:
        region.stand(_PALMS.drawings[0], x, y, 0.9)
    for x, y, scale in _PYRAMIDS:
        region.stand(piece("pyramid"), x, y, scale, room=80 * scale)
    region.stand(piece("skeleton"), 846, 226, 0.85, room=60)
    region.reserve(curves.oval(846, 206, 96, 44))
    region.stand(piece("temple"), 1630, 372, 0.85, room=58)
    region.reserve(curves.oval(1630, 320, 60, 50))
    region.stand(piece("colossus"), 1268, 376, 0.72, room=44)
    for x, y in ((726, 546), (776, 536), (824, 520)):
        region.stand(piece("camel"), x, y, 0.9, room=34)


def _plant(region):
    region.plant(_GROVES)
    return landforms.marks(region, "M-12 0q6-4 12-1t12-2", ("#d8984c", "#ffecb0"), 520, 0, 1980)


def build():
    """Returns the desert."""
    region = Region(3, mist=("#f8d490", 0.11))
    region.plan_trail(_BENDS)
    region.ground += [_sands(region), _rocks(region), _oases(region)]
    _sights(region)
    region.ground.append(_plant(region))
    region.paving += [
        landforms.road(region, "#fdeec0", "#b87840", "#d8a070"),
        landforms.dots(region, "#e88c50", "#a85830"),
        landforms.bridge(region, 1010, 308, 104, -7),
    ]
    return region
