"""The second stage: the sea floor between two beaches, with its reefs, trenches and wrecks."""

from map import curves, landforms
from map.curves import fill, graded, haze, inside, stroke
from map.region import Region

_BENDS = (
    "5,292 80,286 140,226",
    "340,196 300,262 310,304",
    "480,344",
    "660,344 690,388",
    "862,372 826,300 740,256 746,212",
    "900,200 962,150",
    "1130,164 1104,240 1000,280 902,330",
    "1030,430 1090,446",
    "1262,418 1270,340 1218,286 1232,240",
    "1388,262",
    "1556,290 1500,366 1392,424 1396,478",
    "1564,500",
    "1760,440 1830,392 1905,372",
)
_WEST_COAST = "30,-60 -10,40 26,130 -6,210 22,290 -14,370 -90,440 -110,530 -50,610 -70,700"
_EAST_COAST = "1900,700 1930,590 1870,500 1890,400 1850,310 1800,230 1826,140 1790,50 1830,-60"


def build():
    """Returns the sea."""
    region = Region(2)
    region.plan_trail(_BENDS)
    water = curves.spline(_WEST_COAST)[::-1] + curves.spline(_EAST_COAST)[::-1]
    blues = ("#6cdcd4", "#38b8cc", "#30a4c8", "#2c94c0", "#2878b0", "#58d0d0")
    region.ground += [
        stroke(water, "#f8e4a8", 90, closed=True),
        graded(water, (0, 0), (1900, 0), *blues),
    ]
    region.paving += [
        landforms.road(region, "#d4ecd0", "#3c94a8", "#a8c8d8"),
        landforms.dots(region, "#fffaf0", "#2c7c98"),
    ]
    return region
