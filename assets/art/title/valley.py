"""The dragons' valley of forest, bay and dunes: at dawn, it is the backdrop of the menus."""

import math
import random

from art import kit, palette
from dragons import trimmings
from dragons.cast import place, stand
from interface import paint
from title.terrace import terrace

WIDTH, HEIGHT = 1494, 640
SUN = (1064, 365)  # The menus spin their rays about this point.
HORIZON = 392
ROOST = (WIDTH / 2, 420)  # Under the feet of the carousel's dragons.
DAWN = ("#3468b8", "#6f92d8", "#d9a8cc", "#ffc49a", "#ffe9a8")

CLOUD = (
    "M-150 0Q-128-16-100-14C-98-40-62-46-48-30C-40-72 22-74 32-38C52-54 84-42 86-20"
    "Q126-22 160 0Q0 12-150 0Z"
)
PINE = (
    "M0-62Q6-46 13-38L8-38Q13-26 20-19L13-19Q18-7 25 0Q0 7-25 0"
    "Q-18-7-13-19L-20-19Q-13-26-8-38L-13-38Q-6-46 0-62Z"
)
OAK = "M-18 0C-34-2-34-24-22-27C-24-46-2-52 6-42C22-48 32-32 25-23C36-14 30 2 16 0Q0 6-18 0Z"
PALM = (
    '<path d="M-3 0Q0-34 12-56L16-55Q6-32 5 0Z" fill="#8a5a48"/><path fill="#3f8a5c" d="M14-56'
    "Q-8-72-24-48Q-4-58 10-54Q-8-50-8-32Q2-48 14-53Q28-46 30-30Q36-48 20-55Q36-58 50-46Q40-72 17"
    '-59Q22-74 36-76Q16-82 13-61Q6-78-10-74Q4-70 14-56Z"/>'
)


def graded(data, colors, top, bottom):
    """Returns a shape whose colour runs through `colors` between two heights."""
    name = f"grade-{colors[0][1:]}-{top}"
    stops = "".join(
        f'<stop offset="{index / (len(colors) - 1)}" stop-color="{color}"/>'
        for index, color in enumerate(colors)
    )
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x2="0" y1="{top}" '
        f'y2="{bottom}">{stops}</linearGradient><path d="{data}" fill="url(#{name})"/>'
    )


def _flat(data, color, opacity=1):
    return f'<path d="{data}" fill="{color}" opacity="{opacity}"/>'


def _stroke(data, color, width, opacity=1):
    return (
        f'<path d="{data}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'stroke-linecap="round" opacity="{opacity}"/>'
    )


def sky(colors):
    """Returns the sky in colours that run from overhead to the horizon."""
    return graded(f"M0 0H{WIDTH}V{HEIGHT}H0Z", colors, 0, HORIZON)


def clouds(body, underside, places):
    """Returns clouds lit from below, each at (x, y, scale, opacity)."""
    cloud = _flat(CLOUD, underside) + place(_flat(CLOUD, body), -5, -6, 0.94)
    return "".join(
        place(cloud, x, y, scale, opacity=opacity, mirrored=index % 2)
        for index, (x, y, scale, opacity) in enumerate(places)
    )


def _mountain(x, height, color):
    peak = (
        _flat("M-130 0Q-70-30-44-66L-30-60L0-100Q22-76 36-56L48-60Q80-22 140 0Z", color)
        + _flat("M0-100Q22-76 36-56L48-60Q80-22 140 0H40L14-36L20-52L2-70Z", "#ffd0b0", 0.4)
        + _flat("M0-100L-22-71L-10-75L-4-64L6-76L16-66L24-73Z", "#ffeef0", 0.85)
    )
    return place(peak, x, HORIZON + 4, height / 100)


def _mountains():
    far = ((70, 190), (300, 160), (520, 122), (700, 70))
    near = ((180, 140), (440, 104), (610, 66))
    return (
        "".join(_mountain(x, height, "#ac9cd0") for x, height in far)
        + "".join(_mountain(x, height, "#8886c4") for x, height in near)
        + _flat("M790 393Q820 374 842 380Q856 368 872 378Q896 384 912 393Z", "#cfa0b8")
    )


def _bay(chance):
    water = graded(f"M0 {HORIZON}H{WIDTH}V{HEIGHT}H0Z", ("#b8dcd8", "#4cb8cc", "#2a8cb4"), 392, 540)
    ripples = []
    for _ in range(70):
        depth = chance.random()
        x, y = chance.uniform(520, 1250), HORIZON + 6 + 140 * depth
        ripples.append(_stroke(f"M{x:.0f} {y:.0f}h{10 + 26 * depth:.0f}", "#e0fbff", 1.6, 0.35))
    return water + "".join(ripples)


def _sun_path(chance):
    glitter = []
    for row in range(9):
        half = chance.uniform(20, 46) - row * 1.3
        x = SUN[0] - half + chance.uniform(-1, 1) * row * 1.6
        line = f"M{x:.0f} {HORIZON + 3 + row * 4.6:.0f}h{2 * half:.0f}"
        glitter.append(_stroke(line, "#fff6c8", 2.6, 1 - row / 11))
    return "".join(glitter)


def _desert():
    mesas = (
        "M1140 404L1162 372L1166 330Q1186 322 1208 329L1212 358L1228 362L1232 346H1250L1258 380"
        "L1290 404ZM1320 404L1346 350L1350 290Q1390 280 1430 290L1438 340L1494 380V404Z"
    )
    lit_faces = (
        "M1140 404L1162 372L1166 330L1178 326L1176 374L1164 404Z"
        "M1320 404L1346 350L1350 290L1368 286L1364 354L1350 404Z"
    )
    shore = "M1494 384Q1330 372 1210 398Q1120 404 1130 420Q1150 440 1060 462Q960 482 930 560H1494Z"
    cactus = "M0 0V-40M0-12Q-13-12-13-28M0-19Q12-19 12-33"
    cactus = _stroke(cactus, "#4f8a5c", 8) + place(_stroke(cactus, "#8cbc68", 2.5), -1.5, 0)
    cacti = place(cactus, 1190, 504, 0.9) + place(cactus, 1250, 440, 0.5, mirrored=True)
    return (
        graded(mesas, ("#c87878", "#e0a088"), 290, 404)
        + _flat(lit_faces, "#ffc490", 0.8)
        + _stroke("M1180 342h26M1178 356h20M1372 310h54M1370 330h40", "#a85c6c", 2.5, 0.5)
        + _stroke(shore, "#f0fcf4", 9, 0.7)
        + graded(shore, ("#ffdc9c", "#f0b468"), 390, 520)
        + _flat("M1170 452Q1250 420 1300 404Q1390 420 1494 410V560H1200Z", "#ffd488")
        + graded(
            "M1300 404Q1330 430 1290 446Q1280 470 1494 490V410Q1390 420 1300 404Z",
            ("#dc9868", "#f8c880"),
            404,
            490,
        )
        + _flat("M1010 540Q1140 490 1236 466Q1350 500 1494 486V580H1010Z", "#fcc874")
        + graded(
            "M1236 466Q1270 494 1230 512Q1200 530 1260 560H1494V486Q1350 500 1236 466Z",
            ("#d08858", "#f0b468"),
            466,
            560,
        )
        + cacti
        + place(PALM, 1090, 478, 0.8)
        + place(PALM, 1076, 482, 0.6, mirrored=True)
    )


def _tree(shape, color):
    lit = palette.mix(color, "#f4e88a", 0.34)
    return (
        _flat("M-3 9L-2-4H2L3 9Z", palette.mix(color, "#4a2a30"))
        + _flat(shape, palette.mix(color, "#1c3c58", 0.3))
        + place(_flat(shape, lit), 2, -3, 0.92)
        + place(_flat(shape, color), -2, -1, 0.86)
    )


def _wooded_hill(chance, top, shore_x, foot, color, tree_size):
    """Returns a hill that falls from `top` at the left edge to the water at (shore_x, foot)."""

    def crest(x):
        return top + (foot - top) * (x / shore_x) ** 2.2 + 7 * math.sin(x / 60 + top)

    line = "".join(f"L{x} {crest(x):.0f}" for x in range(0, shore_x + 1, 10))
    hill = f"M0 {HEIGHT}{line}Q{shore_x + 40} {foot + 14} {shore_x - 120} {foot + 40}V{HEIGHT}Z"
    spots = [chance.uniform(0, shore_x - 40) for _ in range(round(shore_x / tree_size / 11))]
    trees = sorted((crest(x) + chance.uniform(2, 10 + 50 * (1 - x / shore_x)), x) for x in spots)
    return (
        _stroke(hill, "#f8e4b0", 5)
        + _flat(hill, color)
        + "".join(
            place(
                _tree(
                    chance.choice((PINE, OAK)), palette.mix(color, "#2a7058", chance.random() / 2)
                ),
                x,
                y,
                tree_size * chance.uniform(0.75, 1.2),
            )
            for y, x in trees
        )
    )


def _meadow(chance):
    ground = "M0 500Q200 490 330 478C480 440 900 420 1080 466Q1260 540 1494 536V640H0Z"
    tuft = "M-7 0Q-8-8-12-12Q-4-9-2-4Q-2-12 1-18Q4-10 3-4Q7-10 13-11Q8-6 7 0Z"
    growth = []
    for index in range(130):
        x, y = chance.uniform(0, WIDTH), chance.uniform(556, 640)
        y -= 44 * (x < 900) * chance.random()
        if index % 4:
            plant = _flat(tuft, chance.choice(("#3f8a48", "#8cc858")), 0.7)
        else:
            petals = chance.choice(("#fff4d6", "#ffb0c8", "#ffe066"))
            plant = place(trimmings.SPARKLE.replace("#fff", petals), 0, 0, 0.6, 45)
            plant += '<circle r="2" fill="#f09a2a"/>'
        growth.append(place(plant, x, y, (y - 420) / 190))
    return (
        _stroke(ground, "#e4ec8c", 6)
        + graded(ground, ("#9ccc58", "#5aa84c", "#357c4c"), 460, 640)
        + _flat(
            "M266 500Q240 540 420 558C600 574 600 610 540 640H900C930 590 850 560 850 500H644"
            "C650 540 630 556 560 550Q300 530 302 500Z",
            "#e0c080",
            0.6,
        )
        + "".join(growth)
    )


def _thickets(chance):
    """Returns the fans of dark leaves that frame the bottom corners."""
    leaf = "M0 0C-20-24-18-66 6-100C12-70 26-30 0 0Z"
    veins = "M0-4Q-2-50 5-90M0-26L-9-42M0-26L10-40M0-46L-7-61M0-46L9-60"
    fans = []
    for x, size in ((20, 1.7), (1480, 1.6), (150, 1.2), (1350, 1.15), (270, 0.8), (1228, 0.8)):
        for turn in (-70, 66, -44, 40, -18, 12):
            color = palette.mix("#1c5448", "#3f9450", chance.random())
            blade = _stroke(leaf, "#16403c", 3) + _flat(leaf, color)
            blade += _stroke(veins, "#a8dc78", 1.2, 0.4)
            fans.append(place(blade, x, HEIGHT + 10, size * chance.uniform(0.85, 1.1), turn))
    return "".join(fans)


def wilderness():
    """Returns the mountains, the bay, the desert and the forest."""
    chance = random.Random(7)
    return "".join(
        (
            _mountains(),
            _bay(chance),
            place(_desert(), 64, 0),
            _wooded_hill(chance, 352, 760, 408, "#7aa4a8", 0.36),
            _wooded_hill(chance, 392, 700, 452, "#58a078", 0.55),
            _wooded_hill(chance, 432, 600, 500, "#449458", 0.85),
        )
    )


def _foreground(chance):
    tower = stand(kit.source("title/watchtower.svg"), 288, 516, 0.92)
    buildings = trimmings.shadow(276, 502, 90) + tower + terrace(*ROOST)
    return _meadow(chance) + buildings + _thickets(chance)


def _dawn():
    high = (
        (250, 130, 1.25, 0.8),
        (1210, 150, 1.3, 0.85),
        (640, 60, 0.7, 0.35),
        (1460, 70, 0.9, 0.5),
    )
    low = ((900, 300, 0.6, 0.7), (1240, 286, 0.7, 0.8), (560, 250, 0.7, 0.5), (40, 230, 0.8, 0.6))
    bird = _stroke("M-9-2Q-4-6 0 0Q4-6 9-2", "#6a5088", 1.8)
    flock = ((1120, 236, 1), (1146, 222, 0.8), (1164, 244, 0.7))
    return kit.svg(
        WIDTH,
        HEIGHT,
        sky(DAWN),
        paint.glow(*SUN, 420, "#ffe49a", 0.9),
        clouds("#ecd4ec", "#ffdcc0", high),
        clouds("#ffd4c0", "#fff3c8", low),
        paint.glow(*SUN, 120, "#fffbe0"),
        f'<circle cx="{SUN[0]}" cy="{SUN[1]}" r="44" fill="#fffef0"/>',
        *(place(bird, *at) for at in flock),
        wilderness(),
        _sun_path(random.Random(2)),
        _foreground(random.Random(3)),
        paint.glow(*SUN, 260, "#ffe49a", 0.3),
    )


kit.jpeg("main_1.jpg", _dawn)
