"""The desert's rocks, bones and ruins."""

from props.brush import (
    cel,
    dark,
    dots,
    flat,
    ink,
    inside,
    limb,
    lined,
    oval,
    pale,
    placed,
    prop,
    rounded,
    shadow,
    soft,
    spline,
    star,
    stroke,
)
from props.nature import column, crag, rock, tuft
from props.desert.ground import RED_ROCK, SAND
from props.desert.plants import DEAD_WOOD, STRAW

SANDSTONE = "#d8ac78"
MASONRY = "#e0c8a0"
BONE = "#f4ead2"
HOLLOW = "#84604c"
CLAY = "#c87c54"


def drift(x, y, half):
    """Paints sand blown against the foot of something."""
    crest = f"M{x - half} {y}q{half * 0.5} -9 {half} -5t{half} 4"
    return soft(0.7, flat(SAND, crest + f"q{-half} 7 {-2 * half} 1Z")) + stroke(
        "#fbe6b4", 1.1, crest, opacity=0.8
    )


@prop(30005, 64, 48)
def red_rocks():
    yield shadow(33, 40, 28, 5)
    yield rock(RED_ROCK, 26, 39, 40, 32) + rock("#d49068", 48, 43, 23, 17)


@prop(30012, 92, 68)
def boulders():
    yield shadow(48, 58, 41, 7)
    yield rock("#cc9c6c", 46, 50, 46, 43) + rock(SANDSTONE, 24, 59, 38, 29) + rock(
        SANDSTONE, 67, 60, 38, 27
    )
    yield rock("#e0b888", 45, 63, 17, 11)


@prop(30028, 88, 108)
def rock_pillar():
    yield shadow(46, 98, 39, 7)
    yield crag("#bc7454", "M52 96L57 62L61 50L74 48L77 70L83 96Q68 101 52 96Z", 68, 64, 82)
    yield crag(
        RED_ROCK,
        "M6 98L12 78L20 73L18 54L24 46L19 38L16 14L27 7L52 6L58 12L57 36L53 44L58 54L57 74L67 99Q36 105 6 98Z",
        38,
        30,
        47,
        74,
        88,
    )
    yield flat(
        pale(RED_ROCK, 1), "M16 14L27 7L52 6L58 12L45 18L26 19Z", "M61 50L74 48L75 53L64 55Z"
    )
    yield stroke(ink(RED_ROCK), 1, "M45 18l-1 16l3 8M26 19l2 10M36 54l-2 12l3 8", opacity=0.45)
    yield rock("#d49068", 62, 104, 19, 12) + tuft(STRAW, 16, 103, 13, 4)


@prop(30033, 64, 100)
def termite_mound():
    mound = "M7 91Q13 76 13 58Q17 46 22 58Q26 40 27 14Q32 2 37 14Q39 30 41 46Q47 30 50 44Q50 72 58 91Q32 98 7 91Z"
    yield shadow(35, 91, 26, 6)
    yield cel("#c8945e", mound)
    yield stroke(HOLLOW, 1.1, "M22 58q1 12 -2 22M41 46q-1 16 2 30M31 58q1 14 -1 28", opacity=0.4)
    yield dots(HOLLOW, [(32, 22), (34, 44), (46, 54), (17, 70), (36, 78)], 1.8, 2.5)


@prop(30006, 56, 40)
def ox_skull():
    yield shadow(29, 31, 19, 5)
    yield cel(
        "#dcc8a0",
        limb(spline(21, 15, 10, 14, 6, 5), 6, 1.5),
        limb(spline(35, 15, 46, 14, 50, 5), 6, 1.5),
        line=0.9,
    )
    yield cel(BONE, "M18 12Q28 7 38 12Q41 21 35 25L33 35Q28 38 23 35L21 25Q15 21 18 12Z", line=0.9)
    yield dots(HOLLOW, [(23, 19), (33, 19)], 2.7, 3.1) + dots(
        HOLLOW, [(26.4, 31), (29.6, 31)], 0.9, 1.9
    )


@prop(30009, 88, 52)
def rib_cage():
    yield shadow(45, 42, 38, 6)
    for x, top in ((20, 15), (33, 9), (46, 10), (58, 16), (69, 25)):
        yield cel("#dccca8", limb(spline(x + 9, 37, x + 10, top + 10, x + 3, top), 4, 3), line=0.8)
    yield cel(BONE, limb(spline(12, 20, 34, 8, 58, 15, 82, 38), 6, 3), line=0.9)
    for x, top in ((20, 15), (33, 9), (46, 10), (58, 16), (69, 25)):
        yield cel(BONE, limb(spline(x + 1, top, x - 7, top / 2 + 19, x - 4, 43), 5, 3), line=0.9)
    yield drift(32, 46, 26)


@prop(30013, 80, 48)
def column_drum():
    yield shadow(42, 38, 35, 6)
    yield cel(MASONRY, "M18 12L62 7L68 14L65 20L72 26L68 35L20 41Z")
    yield stroke(ink(MASONRY), 1.2, "M26 18L62 14M28 26L64 22M27 34L66 29", opacity=0.35)
    yield lined(pale(MASONRY), oval(19, 26.5, 10, 14.5)) + flat(dark(MASONRY), "M16 23h6v7h-6Z")
    yield drift(54, 41, 20)


@prop(30014, 96, 60)
def ruined_wall():
    yield shadow(50, 50, 43, 7)
    for row, (first, count) in enumerate(((6, 5), (12, 4), (6, 3), (14, 1))):
        for index in range(count):
            x, y = first + index * 16.5, 41 - row * 10.5
            color = dark("#d4a070", (index * 2 + row) % 3 * 0.3)
            yield cel(
                color, rounded([(x, y), (x + 16, y), (x + 16, y + 10), (x, y + 10)], 0.14), line=0.7
            )
    yield rock("#d4a070", 84, 56, 14, 8) + drift(36, 54, 24) + tuft(STRAW, 68, 56, 13, 4)


@prop(30025, 56, 116)
def broken_column():
    yield shadow(30, 107, 24, 6)
    yield column(MASONRY, 27, 109, 26, 102) + drift(36, 111, 16)


@prop(30027, 52, 120)
def banner():
    yield shadow(19, 112, 15, 4)
    yield cel(DEAD_WOOD, limb(spline(14, 110, 13, 8), 4.5, 3.5), limb(spline(9, 17, 46, 15), 3, 3))
    yield cel(
        "#c46c5c", "M18 17L44 16Q42 38 47 64L40 57L37 72L31 60L27 66L25 56L19 70Q21 42 18 17Z"
    )
    yield flat("#f0d090", star(31, 36, 10, 10, 8, 0.55, 0.1)) + stroke(
        "#f0d090", 1.5, "M20 22l22 -1"
    )
    yield rock(SANDSTONE, 11, 115, 15, 11) + rock(SANDSTONE, 22, 116, 13, 8)


@prop(30029, 52, 36)
def potsherds():
    pot = "M8 12L14 16L18 9L23 15L30 10Q35 26 25 30H14Q4 26 8 12Z"
    yield shadow(26, 29, 22, 4)
    yield flat(HOLLOW, oval(19, 13, 11, 5)) + cel(CLAY, pot, line=0.9)
    yield inside(pot, stroke("#f4dcac", 1.3, "M6 20l4 4l4 -3l4 4l4 -4l4 3l4 -4l4 2"))
    yield cel(CLAY, "M35 25L42 20L47 28L38 30Z", "M38 13L44 12L42 17Z", line=0.8)


@prop(30038, 72, 56)
def buried_face():
    head = cel("#d4b488", "M-23 20L-21 -12Q-18 -26 0 -26T21 -12L23 20Z")
    crown = cel("#c49c6c", "M-23 -9Q-22 -28 0 -28T23 -9Q0 -17 -23 -9Z") + stroke(
        HOLLOW, 1, "M-12 -23v9M0 -26v11M12 -23v9", opacity=0.4
    )
    features = stroke(
        HOLLOW, 1.5, "M-16 -3q5 5 11 0M5 -3q6 5 11 0M-1 -4l-3 11h7M-7 13q7 3 14 0M15 -11l-3 4"
    )
    yield shadow(38, 47, 31, 6)
    yield inside("M0 0H72V48H0Z", placed(36, 32, head, crown, features, turn=-12))
    yield drift(22, 50, 19) + drift(52, 50, 18)
