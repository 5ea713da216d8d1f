"""The third stage: dunes, mesas, a canyon, an oasis and the ruins of an old kingdom."""

from map import curves, landforms
from map.curves import fill, graded, haze, inside, stroke
from map.region import Region

_BENDS = (
    "-15,372 60,356",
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


def build():
    """Returns the desert."""
    region = Region(3)
    region.plan_trail(_BENDS)
    sands = ("#fadc96", "#f4c470", "#f0b868", "#f6ca78", "#eeb468", "#dc9868")
    region.ground += [graded(_FIELD, (0, 0), (2000, 0), *sands)]
    region.paving += [
        landforms.road(region, "#fdeec0", "#b87840", "#d8a070"),
        landforms.dots(region, "#d8683c", "#8a4028"),
    ]
    return region
