"""What stands on the map and drifts over it: level markers, the arrow and clouds."""

from art import kit, palette

from .boards import STONE_INK, arch
from .gauges import plaque
from .lines import ON_RED
from .paint import blurred, box, cel, clipped, disc, fill, frame, glow, ground_shadow, group
from .paint import icon, inked, mirrored, moved, scatter, stroke

CLOUD_TONES = {"data_outline": "#b4c4e6", "data_shade": "#d3def5", "data_light": "none"}


def rock(data, color):
    """Draws one weathered stone."""
    return cel(data, color, data_outline=STONE_INK)


def tuft(x, y):
    """Draws a tuft of grass."""
    return moved(x, y, cel("M-7 0L-10-9L-3-4L0-13L3-4L10-8L7 0Z", palette.GREEN, data_line=1.2))


def war_flag(x, y):
    """Draws the monsters' flag, planted at (x, y)."""
    cloth = cel("M1-34Q12-38 22-34T42-34L36-24L43-13Q32-9 22-13T1-13Z", "#7a3cb4", data_line=1.6)
    pole = stroke("M0 0V-34", STONE_INK, 6) + stroke("M0 0V-34", palette.BONE, 2.6)
    return moved(x, y, cloth, icon("skull", 19, -23, 22), pole)


def cairn(_width, _height):
    """Draws the marker of a level that is not yet won, and so may be the next to play."""
    return group(
        ground_shadow(68, 96, 62),
        war_flag(58, 38),
        rock("M40 52Q38 36 52 33H82Q97 36 95 52Z", "#b3adb8"),
        rock("M24 78Q18 54 36 47Q68 41 98 47Q116 54 110 78Z", "#a09cb0"),
        rock("M14 92Q12 76 30 75Q50 76 52 96Q30 102 14 92Z", "#948fa6"),
        rock("M84 97Q84 76 104 75Q122 78 120 92Q104 102 84 97Z", "#aaa0a2"),
        rock("M45 96Q44 77 66 77Q90 77 90 97Q68 105 45 96Z", "#b3adb8"),
        cel("M22 60Q22 48 38 45Q44 49 36 52Q34 58 28 56Q27 63 22 60Z", palette.GREEN, data_line=1),
        stroke("M62 86L67 91L64 97M104 82L108 88", STONE_INK, 1.2, opacity=0.6),
        plaque(32, 51, 70, 28),
        tuft(20, 99),
        tuft(108, 101),
    )


def chain(x, y, turn, links):
    """Draws a taut chain from (x, y)."""
    rings = "".join(box(index * 15, -3.5, 11, 7, 3.5) for index in range(links))
    joins = "".join(f"M{index * 15 + 8} 0h10" for index in range(links))
    strokes = (
        stroke(part, color, width)
        for part in (rings, joins)
        for color, width in ((STONE_INK, 5), ("#cfd8e6", 2.3))
    )
    return moved(x, y, *strokes, turn=turn)


def boss_gate(width, _height):
    """Draws the marker of a boss's level that is not yet won."""
    opening = arch(68, 52, 78, 92)
    bars = "".join(f"M{x} 50V144" for x in range(77, 146, 15)) + "M66 128H148"
    tower = group(
        cel("M34 50Q22 36 30 16Q38 34 54 40Z", palette.BONE),
        *(
            rock(box(28 - row, 52 + row * 23, 32 + row, 23, 5), ("#837c9c", "#736c8e")[row % 2])
            for row in range(4)
        ),
        rock(box(23, 41, 42, 14, 4), "#9892ae"),
        rock(box(17, 135, 50, 14, 4), "#9892ae"),
    )
    inside = clipped(opening, glow(107, 125, 62, "#ff4a2a"), stroke(bars, "#1c1226", 5))
    return group(
        ground_shadow(107, 143, 100),
        rock(arch(52, 32, 110, 112), "#736c8e"),
        stroke("M72 48L81 60M142 48L133 60", STONE_INK, 1.6),
        inked(opening, "#2a0f24", STONE_INK) + inside,
        mirrored(width, tower, chain(42, 64, 28, 10)),
        plaque(72, 91, 70, 28, ("#4a0f1c", "#7a1a26")),
        icon("skull", 107, 33, 66),
    )


def next_arrow(_width, _height):
    """Draws the arrow over the next level to play."""
    shape = "M16 4H28Q31 4 31 7V22H38Q42 23 39 27L25 46Q22 49 19 46L5 27Q2 23 6 22H13V7Q13 4 16 4Z"
    return cel(shape, ("#ffd23c", "#ff7a1c"), data_line=2.4, data_shade="#e8560f")


def notice(_width, _height):
    """Draws the dot that says a reward is waiting."""
    dot = inked(disc(14, 14, 12), "#fff", "#560d18", 1.4) + cel(
        disc(14, 14, 10.3), "#f0302a", data_line=0
    )
    return dot + kit.text("!", 14, 14, 20, **{**ON_RED, "fill": "#fff", "line": 0.6})


def puffs(placings, squash=1):
    """Returns the path data of discs, each given as (x, y, radius)."""
    return "".join(disc(*placing, squash) for placing in placings)


def cloud_bank(width, height):
    """Draws two ranks of cloud that repeat from left to right."""

    def rank(seed, y, count):
        strewn = enumerate(scatter(seed, count, -10, y, 20, 14))
        row = [(index * width / count + x, y, 22 + 14 * size) for index, (x, y, size) in strewn]
        return puffs([(x + lap * width, y, r) for lap in (-1, 0, 1) for x, y, r in row], 0.75)

    far = group(fill(rank(1, 38, 22), "#e6eeff"), opacity=0.5)
    near = fill(rank(2, 60, 24), ("#ffffff", "#dfe8fa"))
    return far + near + fill(box(0, 46, width, height - 46, 0), ("#fff/0", "#f4f7ff/.9", "#f4f7ff"))


def cloud(_width, _height, placings, squash):
    """Draws a half-transparent cloud."""
    return group(cel(puffs(placings, squash), "#fff", data_line=0, **CLOUD_TONES), opacity=0.62)


def wisp(_width, _height):
    """Draws a wisp of mist."""
    body = fill(puffs([(56, 44, 38), (96, 34, 36), (114, 48, 28)], 0.4), "#fff")
    return group(blurred(5, body), opacity=0.36)


FLUFFY = [(26, 47, 20), (52, 34, 26), (84, 29, 29), (110, 42, 22), (129, 50, 15), (72, 49, 22)]
STREAKY = [(36, 38, 32), (78, 24, 42), (122, 30, 44), (158, 40, 28), (90, 42, 40)]

frame("share_085", "share", 960, 72, cloud_bank, trim=False)
frame("share_088", "share", 134, 110, cairn)
frame("share_192", "share", 214, 160, boss_gate)
frame("share_193", "share", 44, 52, next_arrow)
frame("share_194", "share", 160, 80, wisp)
frame("share_195", "share", 150, 70, cloud, FLUFFY, 0.85)
frame("share_196", "share", 190, 60, cloud, STREAKY, 0.36)
frame("share_197", "share", 28, 28, notice)
