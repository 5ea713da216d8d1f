"""The blank boards, cards and strips that the screens are laid out on."""

from art import palette

from . import materials
from .materials import DARK_WOOD, INK, OLD_PAPER, bevel, corner_plates, drop_shadow, hollow
from .materials import masonry, metal, parchment, stud, sunken, trim, wood
from .paint import box, cel, clipped, disc, fill, frame, glow, group, icon, inked, mirrored
from .paint import moved, rays, scatter, silhouette, stroke

STONE_INK = "#2b2438"
THORN = (
    "M-20 130Q-70 50-12-10Q30-60 0-135Q70-60 18 8Q-30 60 10 130Z"
    "M-30 70L-95 45L-32 35ZM-10 40L65 50L8 10ZM-8-10L-62-62L10-38ZM28-35L95-70L28-72ZM-14 105L50 100L-12 76Z"
)
BOLT = "M45-140L-70 20H-10L-45 140L75-35H12Z"

# Name: dark tone, light tone, watermark.
STAT_PANELS = {
    "ui_002": ("#3a0f1c", "#741f28", lambda: icon("fire_essence", 0, 0, 310)),
    "ui_003": ("#101c42", "#1f4078", lambda: icon("ice_essence", 0, 0, 310)),
    "ui_004": ("#11291c", "#2c5528", lambda: fill(THORN, "#fff")),
    "ui_005": ("#1d1238", "#452a72", lambda: fill(BOLT, "#fff")),
}


def arch(x, y, width, height):
    """Returns the path data of a round-topped opening."""
    radius = width / 2
    return f"M{x} {y + height}V{y + radius * 0.8}a{radius} {radius * 0.8} 0 0 1 {width} 0V{y + height}Z"


def stone(x, y, width, height, tone):
    """Draws one block of a stone frame; `tone` from 0 to 1 varies its colour."""
    color = palette.mix("#9892a8", "#b8aea8", tone)
    return cel(box(x, y, width, height, 5), color, data_outline=STONE_INK, data_line=1.8)


def folded_wing():
    """Draws the wing at the side of the result board."""
    web = "M378 96L436 34Q482 130 468 300Q452 290 444 308Q446 350 438 384Q424 366 414 384Q408 424 380 446Z"
    fingers = "M436 40Q468 150 467 296M436 40Q446 220 438 378M436 40Q420 250 388 434"
    arm = "M378 110Q392 58 428 28Q442 22 446 38Q444 50 432 56Q404 92 386 160Z"
    return group(
        cel(web, ("#ffab4a", "#ee6530"), data_line=2.5, data_depth=0.5, data_outline="#4f1018"),
        stroke(fingers, "#4f1018", 9),
        stroke(fingers, "#d8362c", 5.5),
        moved(-1, 0, stroke(fingers, "#ff8a66", 1.4)),
        cel("M430 30Q432 12 452 4Q446 18 446 36Z", palette.BONE, data_line=2),
        cel(arm, "#dc382c", data_line=2.4),
    )


def result_half(width, height):
    """Draws the right half of the result board. Its left edge is plain, to meet its mirror."""
    paper = box(-60, 14, 436, 452, 0)
    rails = (
        stone(-26 + 52 * index, y, 52, 19, tone if index else 0.5)
        for y in (4, 457)
        for index, (_, _, tone) in enumerate(scatter(y, 8, 0, 0, 1, 1))
    )
    post = (
        stone(368, 28 + 53 * index, 21, 53, tone)
        for index, (_, _, tone) in enumerate(scatter(7, 8, 0, 0, 1, 1))
    )
    corners = (stone(354, y, 40, 38, 1) + stud(374, y + 18, 9, palette.RED) for y in (3, 439))
    shades = (
        fill(box(0, 14, 376, 40, 0), ("#a86a28/.6", "#a86a28/0")),
        fill(box(0, 436, 376, 30, 0), ("#a86a28/0", "#a86a28/.4")),
        fill(box(336, 14, 40, 452, 0), ("#a86a28/0", "#a86a28/.45"), across=True),
    )
    sheet = group(parchment(paper, width, height, edge=0), *shades)
    return group(folded_wing(), sheet, *rails, *post, *corners)


def shop_card(width, height, wide):
    """Draws a card of the shop: title band, lit niche, a field for the amount, and a foot."""
    outer, inner = box(4, 4, width - 8, height - 11, 18), box(13, 13, width - 26, height - 29, 10)
    niche, middle = box(20, 66, width - 40, 149 if wide else 160, 14), width / 2
    tones = ("#40246e", "#8450b8") if wide else ("#173f6b", "#2f8fb0")
    plaque = box(30, 241, width - 60, 46, 12)
    light = rays(middle, 150, width * 0.62, "#fff0b8", 0.4) + glow(middle, 150, 85, "#fff0b8", 0.55)
    return group(
        drop_shadow(outer, 4),
        stroke(outer, INK, 5),
        wood(outer, width, height),
        bevel(outer, 3),
        stroke(inner, INK, 3),
        parchment(inner, width, height),
        fill(niche, tones),
        clipped(niche, light),
        sunken(niche, "#0c0820", 12),
        trim(niche, 3),
        "" if wide else hollow(plaque) + trim(plaque, 2.5),
        _title_band(width),
        mirrored(width, stud(26, height - 28, 3)),
    )


def _title_band(width):
    band = box(2, 22, width - 4, 50, 8)
    edges = f"M4 26H{width - 4}M4 68H{width - 4}"
    cloth = inked(band, ("#c4342e", "#8a1a26"), INK, 1.8)
    return drop_shadow(band) + cloth + stroke(edges, "#ffd35a", 1.5)


def wide_shop_card(width, height):
    """Draws the card of a pack, inside its clear margin."""
    return moved(10, 20, shop_card(width - 20, height - 26, True))


def dragon_card(width, height):
    """Draws the slab that shows one dragon."""
    slab, alcove = box(7, 7, width - 14, height - 14, 14), arch(30, 24, 340, 286)
    beam = fill("M160 20H240L350 310H50Z", ("#fff3c4/.42", "#fff3c4/.05"))
    floor = fill(disc(196, 300, 190, 0.24), "#5d5578") + glow(196, 284, 140, "#ffeeb8", 0.6, 0.2)
    foot = box(46, 320, 308, 64, 12)
    return group(
        masonry(slab, width, height),
        sunken(slab, "#0c0818", 20),
        fill(alcove, ("#191530", "#3a3260")),
        clipped(alcove, glow(196, 160, 180, "#8f86d8", 0.5), floor, beam),
        sunken(alcove, "#080414", 16),
        trim(alcove, 5, "#8d86a6"),
        hollow(foot, ("#17122a", "#262040")),
        trim(slab, 8),
        corner_plates(width, height, 0.7),
    )


def stat_panel(width, height, dark, light, watermark):
    """Draws the coloured panel behind a dragon's figures, set left to clear the skill texts."""
    panel = box(4, 9, width - 30, height - 15, 14)
    mark = group(silhouette("#fff", moved(270, 180, watermark())), opacity=0.06)
    foot = fill(box(0, 296, width, 100, 0), "#000", opacity=0.25)
    inside = clipped(panel, mark, foot, stroke(f"M0 296H{width}", "#fff", 1, opacity=0.12))
    return fill(panel, (light, dark)) + inside + sunken(panel, "#000", 14) + trim(panel, 2.5)


def scroll_hint(x, y):
    """Draws arrows up and down, as a list that fills its board exactly hides that it goes on."""
    arrows = "M-7-22L0-31L7-22M-7-36L0-45L7-36M-7 22L0 31L7 22M-7 36L0 45L7 36M0-6V6"
    return moved(x, y, stroke(arrows, materials.INK, 7), stroke(arrows, palette.GOLD, 3.4))


def achievements_half(width, height):
    """Draws the left half of the achievements board. Its right edge is plain."""
    panel = box(9, 9, width + 60, height - 18, 20)
    plate = moved(
        2,
        2,
        metal("M0 14Q0 0 14 0H56L64 9L54 18H34Q33 33 18 34V54L9 64L0 56Z"),
        stud(16, 16, 7, palette.RED),
    )
    plates = plate + group(plate, transform=f"matrix(1 0 0 -1 0 {height})")
    return (
        wood(panel, width, height, DARK_WOOD, 58)
        + sunken(panel, "#000", 24)
        + trim(panel, 10)
        + plates
        + scroll_hint(29, height / 2)
    )


def torn_edge(width, height, inset):
    """Returns the path data of a sheet of paper with nicked edges."""
    right, bottom = width - inset, height - inset - 2
    return (
        f"M{inset + 8} {inset}H{width * 0.23}l5 5l4-5H{width * 0.71}l3 4l6-4H{right - 8}q8 0 8 8"
        f"V{height * 0.55}l-7 4l7 4V{bottom - 8}q0 8-8 8H{width * 0.56}l-4-5l-5 5H{width * 0.12}"
        f"l-3-4l-4 4H{inset + 8}q-8 0-8-8V{height * 0.42}l8-4l-8-4V{inset + 8}q0-8 8-8Z"
    )


def paper_strip(width, height, tones=materials.PAPER):
    """Draws a loose strip of parchment."""
    sheet = torn_edge(width, height, 3)
    return (
        drop_shadow(sheet, 2)
        + stroke(sheet, "#6b3f1e", 3.4)
        + parchment(sheet, width, height, tones, 9)
    )


def achievement_row(width, height):
    """Draws the strip of one achievement."""
    rules = stroke("M560 20V98", "#b9853f", 2, stroke_dasharray="1 7")
    return paper_strip(width, height) + glow(110, 58, 100, "#d9a24e", 0.4, 0.5) + rules


def record_row(width, height):
    """Draws the strip of one record, with its dotted leader."""
    leader = stroke("M205 38H450", "#8a5a30", 3, stroke_dasharray="0.1 10")
    return paper_strip(width, height, OLD_PAPER) + leader


def hint_bubble(width, height):
    """Draws the bubble of the guide's hints."""
    bubble = box(3, 3, width - 6, height - 9, 18)
    paper = inked(bubble, ("#fffdf2", "#ffeec2"), "#6b3a1f", 2.6)
    return drop_shadow(bubble) + paper + sunken(bubble, "#f0b040", 4)


frame("share_029", "share", 726, 450, materials.board)
frame("share_128", "share", 448, 398, materials.board, 13)
frame("share_110", "share", 476, 480, result_half, trim=False)
frame("share_052", "share", 204, 450, shop_card, False)
frame("share_076", "share", 640, 64, record_row)
frame("share_177", "share", 220, 96, hint_bubble)
frame("ui_514", "newUI", 328, 470, wide_shop_card)
frame("ui_001", "newUI", 912, 400, dragon_card)
frame("background", "achievement", 422, 600, achievements_half, trim=False)
frame("achievement_fweew", "achievement", 840, 120, achievement_row)
for name, look in STAT_PANELS.items():
    frame(name, "newUI", 476, 376, stat_panel, *look)
