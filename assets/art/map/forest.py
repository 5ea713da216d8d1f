"""The first stage: wooded highlands, two rivers and farmland, running down to the shore."""

from map import curves, landforms
from map.curves import fill, graded, haze, stroke
from map.region import Region

_BENDS = (
    "-200,420 -60,400 20,420 90,384",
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
    "1850,286 1925,292",
)
_FIELD = "M-400-100H2200V740H-400Z"


def _grassland(region):
    greens = ("#3f8a4c", "#86c452", "#94cc58", "#7cc056", "#a0c850", "#7cb058")
    return graded(_FIELD, (-300, 0), (1900, 0), *greens) + landforms.mottling(
        region, ("#c4e468", "#4c9c48", "#b0dc60"), -300, 1900, 150
    )


def build():
    """Returns the forest."""
    region = Region(1)
    region.plan_trail(_BENDS)
    region.ground += [_grassland(region)]
    region.paving += [
        landforms.road(region, "#ecd092", "#96783c", "#c8c4bc"),
        landforms.dots(region, "#fffaf0", "#a8743c"),
    ]
    return region
