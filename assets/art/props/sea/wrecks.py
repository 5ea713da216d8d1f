"""The sea floor's rocks, ruins and wreckage, and its bubbles."""

from props.brush import (
    blob,
    cel,
    dark,
    dots,
    flat,
    ink,
    inside,
    limb,
    lined,
    oval,
    placed,
    polar,
    polyline,
    prop,
    scallop,
    shadow,
    spline,
    star,
    stroke,
)
from props.nature import column, crag, rock
from props.sea.ground import DRIFTWOOD, REEF, barnacles
from props.sea.reef import frond

WEED = "#62b474"
DRIFT = "#7cc8bc"


@prop(20001, 132, 88)
def wrecked_boat():
    hull = "M12 34Q34 56 66 56L62 62L84 60L80 67L112 66Q100 78 60 78Q22 74 12 34Z"
    yield shadow(68, 73, 58, 10)
    yield cel(dark(dark(DRIFTWOOD)), "M14 34Q48 32 74 44L70 50L108 56L112 68L40 70Z")
    for x, top in ((42, 22), (60, 18), (78, 22), (95, 30), (109, 44)):
        yield cel(DRIFTWOOD, limb(spline(x - 6, 66, x + 4, (top + 66) / 2 + 4, x + 4, top), 6, 4))
    yield cel("#a09070", hull) + inside(
        hull, stroke(ink(DRIFTWOOD), 1, "M14 46Q36 66 84 64M20 60Q44 74 110 71", opacity=0.6)
    )
    yield cel(DRIFTWOOD, limb(spline(32, 72, 15, 48, 11, 16), 7, 6))
    yield flat(DRIFT, "M48 81Q76 68 96 72Q112 62 126 76Q92 85 48 81Z")
    yield barnacles(42, 63, 9, 4, 4) + frond(WEED, 118, 76, 30, 3, 7) + frond(
        WEED, 22, 78, 22, -6, 6
    )


@prop(20002, 84, 64)
def barnacled_rock():
    yield shadow(44, 53, 37, 8)
    yield rock(REEF, 39, 54, 62, 45) + rock("#92aebc", 66, 58, 24, 17)
    yield barnacles(30, 38, 11, 8, 5) + frond(WEED, 12, 57, 22, -3, 6)


@prop(20006, 104, 84)
def reef_boulder():
    yield shadow(54, 72, 47, 9)
    yield frond(WEED, 78, 50, 42, 8, 9)
    yield rock("#62809c", 48, 72, 78, 62)
    yield flat("#34496b", "M48 34L56 48L53 56L60 72H42L47 58L44 49Z")
    yield rock("#7390a8", 84, 77, 30, 24) + rock("#7390a8", 19, 77, 24, 15)
    yield cel("#d898ac", scallop(34, 20, 10, 4, 8), line=0.6) + barnacles(28, 48, 7, 7, 3)


@prop(20012, 120, 88)
def stone_arch():
    arch = "M10 76Q6 48 22 28Q38 8 64 10Q96 12 106 42Q114 60 110 76Q96 82 82 76Q84 44 60 42Q38 44 38 76Q24 82 10 76Z"
    yield shadow(62, 76, 54, 8)
    yield crag("#8ca6b6", arch, 60, 22)
    yield stroke(
        ink(REEF),
        1.1,
        "M14 50l12 4l14 0M34 19l6 14l8 11M82 15l-3 14l-7 15M107 50l-12 6l-13 1",
        opacity=0.45,
    )
    yield cel(WEED, scallop(54, 14, 19, 5, 10), line=0.6)
    yield barnacles(24, 64, 8, 8, 4) + barnacles(93, 38, 7, 8, 4)
    yield cel("#eec4c0", scallop(97, 68, 5, 4, 6), line=0.6) + frond(WEED, 42, 81, 24, 4, 6)


@prop(20013, 64, 56)
def column_stump():
    yield shadow(34, 48, 27, 5)
    yield column("#ccdcdc", 31, 50, 28, 45)
    yield frond(WEED, 52, 52, 24, 3, 6) + barnacles(19, 44, 5, 2, 2)


@prop(20029, 56, 44)
def mussels():
    yield shadow(30, 37, 24, 5)
    yield rock("#92aebc", 28, 38, 44, 20)
    shell = cel("#5870b0", "M0 0Q-8 -9 -4 -16Q1 -20 5 -14Q6 -7 0 0Z", line=0.7)
    for x, y, turn in ((27, 24, 0), (21, 27, -48), (33, 27, 50), (25, 35, -18), (31, 36, 34)):
        yield placed(x, y, shell, stroke("#a8c0ec", 1, "M-2 -13q2 -2 4 0"), turn=turn, scale=0.9)


@prop(20030, 36, 72)
def bubbles():
    for x, y, radius in ((17, 66, 2), (21, 57, 3), (14, 45, 4), (22, 31, 5), (15, 13, 7.5)):
        yield flat("#e4fffa", oval(x, y, radius), opacity=0.18)
        yield stroke("#e4fffa", 1, oval(x, y, radius), opacity=0.6)
        yield dots("#ffffff", [(x - radius * 0.35, y - radius * 0.4)], radius * 0.25, opacity=0.85)


@prop(20032, 88, 140)
def spire():
    yield shadow(46, 128, 39, 8)
    yield crag(
        "#6c8aa6", "M46 126L52 70L62 44L70 56L73 84L78 90L82 126Q64 132 46 126Z", 64, 72, 92, 110
    )
    yield crag(
        REEF,
        "M8 128L13 98L20 92L18 62L27 54L26 24L34 5L43 20L50 15L55 48L53 62L60 68L58 94L68 128Q38 136 8 128Z",
        40,
        36,
        64,
        92,
        112,
    )
    yield stroke(ink(REEF), 1.1, "M43 20l-2 20l4 12M27 54l9 5l-2 18M58 94l-12 5l2 16", opacity=0.45)
    yield frond(WEED, 22, 62, 30, -7, 7) + frond(WEED, 57, 69, 24, 5, 6)
    yield cel(WEED, scallop(25, 61, 8, 4, 7), scallop(54, 69, 7, 3, 7), line=0.7)
    yield barnacles(32, 106, 9, 9, 4) + frond(WEED, 13, 133, 42, -3, 9) + frond(
        "#d47c80", 66, 134, 28, 5, 8
    )


@prop(20035, 56, 40)
def smooth_stones():
    yield shadow(29, 32, 24, 5)
    yield cel("#9cb0bc", blob(22, 21, 18, 14, 7, 0.06)) + cel(
        "#b0c0c4", blob(41, 29, 11, 8, 7, 0.06)
    )


@prop(20020, 40, 36)
def urchin():
    yield shadow(21, 28, 15, 5)
    yield lined("#62588c", star(20, 18, 18, 16, 17, 0.5, 0.1), line=0.5) + cel(
        "#6c6098", oval(20, 19, 9, 8), line=0
    )
    yield stroke(
        "#b0a4d4",
        0.9,
        *(
            polyline([polar(20, 19, angle, 3), polar(20, 19, angle, 8)])
            for angle in range(0, 360, 45)
        )
    )
