"""Words with decoration: battle cries, the countdown, pennants, seals and the story's caption."""

from art import kit, palette

from .lines import BROWN, CREAM, CRIMSON, FIRE, GOLD, ICE, LEAF, ON_GREEN, ON_RED, SOFT_BROWN
from .lines import STORM, paragraph
from .materials import INK, drop_shadow, parchment, ribbon
from .paint import box, cel, disc, fill, frame, group, icon, inked, mirrored, moved
from .paint import polar, polygon, rays, scatter, sparkles, stroke

CRY_SIZE = 43
CRY_ZOOM = 1.75
WHITE_HOT = {"fill": ("#ffffff", "#ffe9a0", "#ff8a24"), "outline": "#4f1408"}
TONGUE = "M-9 6Q-13-6-5-12Q-4-7-1-7Q-3-16 5-23Q4-14 9-8Q13 0 8 6Z"
ICICLE = "M-7 0H7L0 18Z"
DRIP = "M-5 0H5Q2 3 2.5 7A3.4 3.4 0 1 1-2.5 7Q-2 3-5 0Z"

# Name: words, style, ornament, its tones, the height of its row, the icon either side.
CRIES = {
    "share_148": ("Bombs Away!", WHITE_HOT, None, None, 0, "bomb"),
    "share_267": ("Inferno!", FIRE, TONGUE, ("#f5402a", "#ffd23c"), 21, "fire_essence"),
    "share_268": ("Blizzard!", ICE, ICICLE, ("#6fc8fa", "#ffffff"), 43, "ice_essence"),
    "share_269": ("Venom Mist!", LEAF, DRIP, ("#4cb83a", "#b4f04a"), 46, "mist_essence"),
    "share_270": ("Thunderstorm!", STORM, None, None, 0, "storm_essence"),
}

# Name: width, height, words, size, colour.
COUNTDOWN = {
    "share_159": (120, 150, "3", 150, "#f5402a"),
    "share_160": (120, 150, "2", 150, "#ff8a1c"),
    "share_161": (120, 150, "1", 150, "#ffd21c"),
    "share_150": (240, 130, "Go!", 122, "#62d02c"),
}

PENNANTS = {
    "ui_622_red": ("#d4302a", "fire_essence", "+1 Fire Essence"),
    "ui_623_blue": ("#2f7fdc", "ice_essence", "+1 Ice Essence"),
    "ui_624_green": ("#3c9e38", "mist_essence", "+1 Mist Essence"),
}

STORY = (
    "Monsters are rising from forest, sea and sand.|"
    "Only four dragons stand between them and the last nest.|"
    "Take wing and hold the line!"
)


def cry(frame_width, _height, words, style, ornament, tones, row, emblem):
    """Draws the name of a skill as it is unleashed."""
    width = frame_width / CRY_ZOOM
    span = min(width - 84, kit.text_width(words, CRY_SIZE, 1.2) + 8)
    count, left = int(span / 19), (width - span) / 2 + 12
    ornaments = (
        moved(
            left + (span - 24) * index / (count - 1) + x,
            row,
            inked(ornament, tones, style["outline"], 1.5),
            scale=0.55 + size * 0.35,
        )
        for index, (x, _, size) in enumerate(scatter(4, count if ornament else 0, -3, 0, 6, 0))
    )
    emblems = (
        icon(emblem, width / 2 + side * (span / 2 + 21), 31, 40, side * 10) for side in (-1, 1)
    )
    name = kit.text(words, width / 2, 28, CRY_SIZE, fit=span, **style)
    return moved(0, 0, *ornaments, *emblems, name, scale=CRY_ZOOM)


def count(width, height, words, size, color):
    """Draws a fat, glossy word of the countdown."""
    x, y, ink = width / 2, height / 2 - 4, palette.outline(color)
    letters = kit.text_path(
        words, x - kit.text_width(words, size, 8) / 2, y + size * 0.365, size, 8
    )
    return group(
        moved(0, 5, stroke(letters, ink, 24)),
        stroke(letters, ink, 24),
        stroke(letters, "#fff8e0", 16),
        cel(
            letters,
            (palette.light(color), color, color),
            data_line=2.5,
            data_outline=palette.shade(color),
            data_shade=palette.mix(color, palette.shade(color)),
        ),
    )


def pennant(width, _height, color, essence, words):
    """Draws the flag that slides in when essence is won."""
    flag = f"M30 10H{width - 3}L{width - 17} 31L{width - 3} 52H30Z"
    cloth = inked(flag, (palette.mix(color, palette.light(color)), palette.shade(color)), INK)
    edges = stroke(f"M30 14H{width - 10}M30 48H{width - 10}", "#ffd35a", 1.5)
    boss = inked(disc(31, 31, 27), ("#fff3a8", "#e08a14"), INK) + fill(
        disc(31, 31, 23), palette.outline(color)
    )
    lettering = kit.text(words, 141, 31, 23, fit=162, **CREAM)
    return drop_shadow(flag) + cloth + edges + boss + icon(essence, 31, 30, 46) + lettering


def victory(width, height):
    """Draws the ribbon of the victory board."""
    return ribbon(width / 2, height / 2, width - 8, height - 6) + kit.text(
        "Victory!", width / 2, 24, 37, **GOLD
    )


def try_again(width, _height):
    """Draws the cracked plate of the defeat board."""
    slab = "M14 5H96L102 10L107 5H240L255 16V44L247 54H176L171 49L165 54H16L5 45V30L10 26L5 22V13Z"
    cracks = stroke(
        "M228 5L222 16L231 24L226 35M222 16L212 19M30 54L36 43L28 35L32 27", "#2b2438", 1.8
    )
    plate = cel(slab, "#8f8aa2", data_depth=0.55, data_outline="#2b2438")
    return (
        plate + cracks + kit.text("Try again!", width / 2, 26, 34, ("#fff", "#d8dcf0"), "#2b2438")
    )


def defeat_stamp(width, height):
    """Draws the worn stamp."""
    red = "#c4202a"
    ink = stroke(box(-120, -48, 240, 96, 14), red, 8) + stroke(box(-109, -37, 218, 74, 7), red, 2.5)
    ink += kit.text("Defeat", 0, 0, 70, red, red, line=1.2, shadow=0, spacing=3, fit=204)
    wear = "".join(
        disc(x, y, 0.5 + 2 * size**4, 0.7) for x, y, size in scatter(5, 420, -125, -53, 250, 106)
    )
    mask = f'<mask id="wear">{fill(box(-140, -70, 280, 140, 0), "#fff")}{fill(wear, "#333")}</mask>'
    return moved(width / 2, height / 2, mask, group(ink, mask="url(#wear)", opacity=0.92), turn=-12)


def done_seal(width, height):
    """Draws the wax seal on a finished achievement."""
    x, y, green = width / 2, height / 2 - 1, "#48a838"
    lobes = "".join(
        disc(*polar(x, y, 27 + size * 2, index / 11), 9.5)
        for index, (_, _, size) in enumerate(scatter(6, 11, 0, 0, 1, 1))
    )
    tail = cel("M40 40L6 56L18 62L16 76L52 58Z", palette.RED)
    wax = cel(lobes + disc(x, y, 29), green, data_depth=0.35)
    ring = inked(disc(x, y, 27), ("#2f8a2c", "#4cb03a"), "#22701f", 1.2)
    return (
        mirrored(width, tail)
        + wax
        + ring
        + moved(x, y, kit.text("Done", 0, 0, 26, **ON_GREEN), turn=-14)
    )


def bonus(_width, _height):
    """Draws the ribbon across a card's corner."""
    band = polygon([(3, 40), (40, 3), (72, 3), (3, 72)])
    cloth = inked(band, ("#ff6a4a", "#e02a2a"), INK, 1.8) + stroke(
        "M4 43L43 4M4 67L67 4", "#ffd35a", 1.2
    )
    return cloth + moved(27.5, 27.5, kit.text("Bonus", 0, 0, 17, line=1.4, **ON_RED), turn=-45)


def success(width, height):
    """Draws the heading of a completed purchase."""
    x, y = width / 2, height / 2
    light = group(rays(0, 0, x, "#ffb81f", count=18), transform=f"translate({x} {y}) scale(1 .34)")
    stars = (icon("star", x + side * 128, y - 8, 52, side * 15) for side in (-1, 1))
    return group(
        light,
        ribbon(x, y + 4, width - 16, 84, "#4cb02c"),
        *stars,
        kit.text("Success!", x, y - 6, 48, **GOLD),
        sparkles((x - 92, y - 38, 10), (x + 96, y + 22, 9), (x + 70, y - 40, 7)),
    )


def tap_below(_width, _height):
    """Draws the strip above a card's button."""
    arrow = inked("M147 10H159L153 19Z", palette.GREEN, "#1b4a12", 1.4)
    strip = fill(box(2, 2, 166, 24, 12), "#b9853f", opacity=0.22)
    return strip + kit.text("Tap below to get", 76, 13.5, 18, fit=130, **BROWN) + arrow


def swipe(width, _height):
    """Draws the line under the carousel."""
    curl = cel(
        "M4 18Q16 16 24 11Q32 7 34 13Q40 12 46 18Q40 24 34 23Q32 29 24 25Q16 20 4 18Z",
        palette.GOLD,
        data_line=1.6,
    )
    words = kit.text("Swipe to choose your dragon", width / 2, 16, 24, fit=width - 104, **CREAM)
    return mirrored(width, curl, fill(disc(35, 18, 2.5), palette.RED)) + words


def story_scroll(_width, _height):
    """Draws the opening words on a scroll, at the left of a frame that stands right of centre."""
    width, height = 680, 200
    sheet = "M30 20Q180 10 340 18T650 18V180Q500 190 340 182T30 182Z"
    pole = box(15, 8, 14, height - 16, 6)
    roll = inked(
        box(7, 18, 30, height - 36, 7),
        ("#d9b370", "#fff4d6", "#e8c88a", "#b98a48"),
        "#5a3218",
        across=True,
    )
    knobs = cel(disc(22, 11, 8.5), palette.GOLD) + cel(disc(22, height - 11, 8.5), palette.GOLD)
    *opening, call = STORY.split("|")
    scroll = group(
        drop_shadow(sheet, 4),
        stroke(sheet, "#5a3218", 4),
        parchment(sheet, width, height),
        mirrored(width, fill(pole, palette.WOOD), roll, knobs),
        paragraph(width / 2, 65, "|".join(opening), 27, fit=width - 104),
        kit.text(call, width / 2, 120, 31, **CRIMSON),
        kit.text("Tap to begin", width / 2, 159, 20, **SOFT_BROWN),
    )
    return moved(20, 4, scroll, scale=0.94)


for name, look in CRIES.items():
    frame(name, "share", 596, 106, cry, *look)
for name, (width, height, *look) in COUNTDOWN.items():
    frame(name, "share", width, height, count, *look)
for name, look in PENNANTS.items():
    frame(name, "newUI", 240, 64, pennant, *look)
frame("share_059", "share", 170, 28, tap_below)
frame("share_113", "share", 320, 64, victory)
frame("share_114", "share", 260, 60, try_again)
frame("share_116", "share", 280, 170, defeat_stamp)
frame("share_155", "share", 380, 130, success)
frame("share_162", "share", 90, 86, bonus)
frame("share_266", "share", 400, 36, swipe)
frame("achievement_done", "achievement", 120, 84, done_seal)
frame("storybackground_01", "storybackground", 940, 200, story_scroll)
