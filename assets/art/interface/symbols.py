"""Pictures that are one icon, or a few, from icons/."""

from art import kit

from .lines import BROWN
from .materials import INK, metal, stud
from .paint import disc, frame, glow, group, icon, icons, inked, moved, polar, silhouette, sparkles

# By sheet: name, side, icon.
ICONS = {
    "share": (
        ("share_017", 26, "coin"),
        ("share_018", 26, "diamond"),
        ("share_019", 64, "star_plump"),
        ("share_022", 48, "cream_crown"),
        ("share_023", 48, "cream_back"),
        ("share_024", 48, "cream_play"),
        ("share_025", 48, "cream_purse"),
        ("share_026", 48, "cream_cog"),
        ("share_027", 48, "cream_pause"),
        ("share_028", 48, "cream_restart"),
        ("share_077", 48, "star"),
        ("share_081", 48, "monster"),
        ("share_083", 48, "barrel"),
        ("share_086", 66, "cup"),
        ("share_089", 26, "star"),
        ("share_090", 26, "star_empty"),
        ("share_100", 48, "cream_map"),
        ("share_117", 128, "star"),
        ("share_118", 128, "star_socket"),
        ("share_119", 56, "coin"),
        ("share_120", 56, "diamond"),
        ("share_127", 120, "cup"),
        ("share_130", 32, "cream_cross"),
    ),
    "newUI": (
        ("ui_010", 48, "heart"),
        ("ui_028", 30, "star"),
        ("ui_032", 48, "claws"),
        ("ui_033", 48, "wing"),
        ("ui_036", 48, "cream_dragon"),
        ("ui_106", 36, "fire_essence"),
        ("ui_206", 36, "ice_essence"),
        ("ui_306", 36, "mist_essence"),
        ("ui_406", 36, "storm_essence"),
        ("ui_405", 72, "storm_essence"),
    ),
    "prize": (
        ("nirvana", 72, "orb"),
        ("prize", 72, "gift"),
        ("red", 72, "fire_essence"),
        ("blue", 72, "ice_essence"),
        ("green", 72, "mist_essence"),
    ),
}

COIN_STACK = [("coin_flat", 26 + index % 2 * 2, 47 - index * 8, 44) for index in range(5)]
COINS = (*COIN_STACK, ("coin", 45, 42, 34))

# The achievement badges in order: the colour of the field, and the icons on it.
BADGES = (
    ("#3f74c8", [("star", 20, 37, 23, -15), ("star", 44, 37, 23, 15), ("star", 32, 26, 28)]),
    ("#3f74c8", [("star", 32, 31, 42)]),
    ("#4f9a45", [("barrel", 32, 31, 40)]),
    ("#8a45b8", [(name, 11 + x * 0.66, 9 + y * 0.66, side * 0.66) for name, x, y, side in COINS]),
    ("#b3302a", [("skull", 32, 32, 42)]),
    ("#2a8f8a", [("cup", 32, 33, 42)]),
    ("#2a8f8a", [("cup", 24, 29, 32, -10), ("cup", 39, 36, 34, 8)]),
    ("#274a94", [("ice_shard", 32, 31, 42)]),
    ("#274a94", [("ice_bomb", 32, 32, 44)]),
    ("#55307f", [("poison_bomb", 32, 30, 42)]),
)


def single(width, height, name, side=None):
    """Centres one icon."""
    return icon(name, width / 2, height / 2, side or width * 0.98)


def unearned(width, height, name, side):
    """Draws the grey silhouette of something not yet won."""
    shape = single(width, height, name, side)
    inner = single(width, height, name, side - 7)
    return group(silhouette("#5f5660", shape), silhouette("#8f8790", inner), opacity=0.8)


def counted(_width, height, name, words):
    """Draws a tiny icon and the word for what is counted."""
    return icon(name, 17, height / 2, 33) + kit.text(
        words, 38, 17, 22, anchor="start", fit=92, **BROWN
    )


def badge(_width, _height, color, placings):
    """Draws an achievement's badge."""
    rivets = (stud(*polar(32, 32, 26.7, index / 8), 1) for index in range(8))
    field = inked(disc(32, 32, 23), color, INK, 1.2) + glow(30, 28, 21, "#fff", 0.35)
    return group(metal(disc(32, 32, 29.5)), *rivets, field, icons(*placings))


def fireballs(_width, _height):
    """Draws the power pickup."""
    fan = icons(
        ("fireball", 18, 43, 40, -32), ("fireball", 54, 43, 40, 32), ("fireball", 36, 31, 54)
    )
    return fan + sparkles((14, 14, 5), (59, 15, 4))


for sheet, rows in ICONS.items():
    for name, side, drawing in rows:
        frame(name, sheet, side, side, single, drawing)
for number, (color, placings) in enumerate(BADGES):
    frame(f"achievement_{number:02}", "achievement", 64, 64, badge, color, placings)
frame("share_079", "share", 48, 48, lambda *_: moved(0, 0, icons(*COINS), scale=0.75))
frame("share_087", "share", 66, 66, unearned, "cup", 64)
frame("share_121", "share", 130, 34, counted, "monster", "Monsters")
frame("share_122", "share", 130, 34, counted, "barrel", "Objects")
frame("share_175", "share", 64, 48, single, "glove", 64)
frame("ui_006", "newUI", 28, 28, single, "star_empty", 25)
frame("ui_007", "newUI", 28, 28, single, "star", 25)
frame("ui_035", "newUI", 60, 70, single, "padlock", 70)
frame("fire", "prize", 72, 72, fireballs)
frame("achievement_huangguan1", "achievement", 64, 56, single, "crown", 64)
frame("achievement_huangguan2", "achievement", 64, 56, unearned, "crown", 64)
