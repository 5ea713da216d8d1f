"""The forest's flowers, ferns and fungi, and its pond."""

from props.brush import cel, dots, limb, lined, placed, prop, scatter, shadow, spline, stroke
from props.nature import arching_leaf, flower, pool, rock, tuft
from props.forest.ground import GRASS

STEM = "#4f9146"


def flower_bed(color, heart, petals):
    """Paints a few flowers over their leaves."""
    leaves = tuft(STEM, 18, 31, 14, 5, 75, 4) + tuft(GRASS, 27, 32, 14, 5, 75, 4)
    heads = [
        flower(color, heart, x, y, 4.4 + x % 1.4, petals) for x, y in scatter(22, 17, 16, 10, 5)
    ]
    return leaves + "".join(heads)


@prop(10018, 44, 36)
def daisies():
    yield flower_bed("#fbf8ec", "#f0c040", 7)


@prop(10027, 44, 36)
def buttercups():
    yield flower_bed("#f6d850", "#dd9a30", 5)


@prop(10024, 40, 36)
def bluebells():
    yield tuft(STEM, 20, 33, 17, 6, 75)
    for x, y in ((10, 13), (30, 11), (19, 6)):
        yield stroke(STEM, 1.3, f"M20 32Q{x + 4} {y - 9} {x} {y}")
        for bell in (placed(x, y, "{}", turn=15), placed(x + 3, y + 8, "{}", turn=-20, scale=0.85)):
            yield bell.format(
                cel("#8c9ae8", "M-4 6Q-3 4 -3 2Q0 -2 3 2Q3 4 4 6L1.5 5L0 7L-1.5 5Z", line=0.5)
            )


@prop(10025, 40, 32)
def long_grass():
    yield shadow(21, 27, 13, 3)
    yield tuft(GRASS, 19, 28, 25, 6, 38) + tuft("#8fbf55", 25, 29, 16, 5, 38)


@prop(10015, 56, 44)
def ferns():
    yield shadow(29, 38, 19, 4)
    for angle, length in ((0, 32), (-36, 31), (38, 30), (-72, 25), (74, 25)):
        yield arching_leaf("#62b05a", 28, 38, angle, length)


@prop(10022, 40, 32)
def mushrooms():
    yield shadow(21, 27, 16, 3)
    stalk = cel("#eee0c0", "M-2.5 -9L-3.5 0Q0 2 3.5 0L2.5 -9Z", line=0.7)
    cap = cel("#b9824f", "M-9 -8Q-8 -17 0 -17T9 -8Q0 -5 -9 -8Z", line=0.7)
    spots = dots("#f0dcb4", [(-3, -13), (3, -11), (2, -15)], 1.1)
    for x, y, turn, scale in ((19, 25, 0, 1.15), (9, 28, -14, 0.7), (30, 28, 14, 0.8)):
        yield placed(x, y, stalk, cap, spots, turn=turn, scale=scale)


@prop(10034, 52, 60)
def bulrushes():
    yield shadow(27, 54, 18, 4)
    for x, y in ((14, 16), (27, 8), (39, 19)):
        yield stroke(STEM, 1.6, f"M{(x + 26) / 2} 54Q{x} 34 {x} {y - 5}")
        yield cel("#96643e", limb(spline(x, y + 11, x, y), 5.5, 5), line=0.7)
    yield tuft(STEM, 20, 56, 32, 5, 35) + tuft(GRASS, 32, 56, 28, 5, 38)


@prop(10012, 132, 88)
def pond():
    yield pool("#bca872", "#58b4d4", 66, 45, 62, 40)
    for x, y, size in ((44, 48, 1), (58, 58, 0.75), (88, 43, 0.9)):
        yield placed(x, y, lined("#74b85a", "M0 0L8 -3A9 5.5 0 1 0 8.5 2Z", line=0.6), scale=size)
    yield flower("#f8c6d6", "#f6d850", 43, 45, 5, 6)
    yield rock("#a9a9a0", 104, 69, 18, 12) + rock("#a9a9a0", 92, 74, 12, 8)
    yield tuft(STEM, 22, 36, 24) + tuft(GRASS, 32, 27, 18) + tuft(GRASS, 114, 56, 16)
