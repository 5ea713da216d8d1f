"""Every picture that is only words."""

from art import kit

from .lines import BROWN, CREAM, CRIMSON, DIM, FIRE, GOLD, ICE, LEAF, ON_DARK, ON_GREEN, ON_RED
from .lines import SOFT_BROWN, STORM, label, paragraph
from .paint import frame, icon

# The bright picture of a tab is numbered one after the dim one: (dim, words).
MAIN_TABS = (
    (3, "Home"),
    (5, "Map"),
    (7, "Upgrade"),
    (9, "Skills"),
    (11, "Dragons"),
    (13, "Monsters"),
)
PAGE_TABS = (
    ("share_055", "share_056", "share", "Gold"),
    ("share_057", "share_058", "share", "Diamonds"),
    ("share_060", "share_061", "share", "Options"),
    ("share_064", "share_065", "share", "Records"),
    ("ui_512", "ui_513", "newUI", "Packs"),
)

# By sheet: name, width, height, then the arguments of `label`.
LABELS = {
    "share": (
        ("share_053", 110, 30, "Gold", 26, GOLD),
        ("share_066", 88, 32, "Music", 30, BROWN),
        ("share_067", 88, 32, "Sound", 30, BROWN),
        ("share_068", 140, 40, "Reset Game", 27, CREAM),
        ("share_078", 132, 28, "Total stars", 21, BROWN, "start"),
        ("share_080", 132, 28, "Gold earned", 21, BROWN, "start"),
        ("share_082", 132, 28, "Monsters slain", 21, BROWN, "start"),
        ("share_084", 132, 28, "Objects smashed", 21, BROWN, "start"),
        ("share_131", 140, 40, "Yes", 32, CREAM),
        ("share_132", 140, 40, "No", 32, CREAM),
        ("share_133", 140, 40, "OK", 32, CREAM),
        ("share_137", 320, 36, "Pay with diamonds:", 25, SOFT_BROWN),
        ("share_142", 80, 32, " gold", 28, BROWN, "start"),
        ("share_145", 124, 32, "You need ", 28, BROWN, "end"),
        ("share_146", 340, 48, "Not enough gold!", 38, GOLD),
        ("share_250", 150, 44, "To Battle!", 28, ON_RED),
        ("share_265", 140, 44, "Start", 36, CREAM),
        ("share_271", 110, 32, "Claim", 26, ON_GREEN),
        ("share_303", 120, 32, "No thanks", 24, ON_GREEN),
        ("share_304", 150, 16, "Free and instant", 14, {**ON_DARK, "line": 1, "shadow": 0}),
    ),
    "newUI": (
        ("ui_008", 100, 30, "Skill", 23, CREAM),
        ("ui_009", 100, 30, "Advance", 23, CREAM),
        ("ui_020", 100, 30, "Stats", 23, CREAM),
        ("ui_015", 30, 22, "Lv.", 19, ON_DARK),
        ("ui_017", 88, 26, "Speed", 21, GOLD, "start"),
        ("ui_018", 88, 26, "Damage", 21, GOLD, "start"),
        ("ui_019", 88, 26, "Life", 21, GOLD, "start"),
        ("ui_021", 124, 24, "Upgrade to", 19, ON_DARK, "end"),
        ("ui_025", 160, 24, "Upgrade skill to", 19, ON_DARK, "end"),
        ("ui_026", 40, 28, "Lv.", 24, GOLD),
        ("ui_027", 116, 24, "Advance to", 19, ON_DARK, "end"),
        ("ui_034", 124, 30, "Max Level", 23, ON_GREEN),
        ("ui_544", 50, 30, "x15", 26, BROWN),
        ("ui_546", 124, 30, "A pack of", 24, BROWN, "end"),
        ("ui_602", 220, 40, "Resume", 30, CREAM),
        ("ui_603", 220, 40, "Music: On", 30, CREAM),
        ("ui_605", 220, 40, "Leave Battle", 30, CREAM),
        ("ui_617", 220, 40, "Music: Off", 30, CREAM),
        ("ui_621", 110, 32, "Claim", 26, ON_GREEN),
        ("ui_704", 210, 44, "Free Max Skill", 30, CREAM),
        ("ui_705", 210, 44, "Upgrade Dragon", 30, CREAM),
    ),
    "prize": (
        ("ui_515", 200, 32, "Big Gift", 26, GOLD),
        ("ui_516", 200, 32, "Mystery Pack", 26, CREAM),
        ("ui_517", 200, 32, "Fire Pack", 26, FIRE),
        ("ui_518", 200, 32, "Ice Pack", 26, ICE),
        ("ui_519", 200, 32, "Mist Pack", 26, LEAF),
        ("ui_520", 200, 32, "Storm Pack", 26, STORM),
        ("ui_645", 300, 48, "Dragon Gift", 38, GOLD),
    ),
    "achievement": (("achievement_jiangshang", 64, 24, "Reward", 18, SOFT_BROWN),),
}

ACHIEVEMENTS = {
    0: "Flawless Guardian",
    1: "Star Gatherer",
    2: "Wrecking Wings",
    3: "Dragon's Hoard",
    4: "Monster Bane",
    6: "Cup Collector",
    7: "Frost Adept",
    8: "Glacier Maker",
    9: "Venom Master",
}

# The tutorial's bubbles: name, sheet and lesson.
HINTS = (
    ("share_171", "share", "Smash every object|to win the cup."),
    ("share_174", "share", "Touch and hold the|field to shoot."),
    ("share_301", "share", "Glowing monsters|can drop pickups."),
    ("ui_629", "newUI", "The bomb wipes out|every monster."),
    ("ui_630", "newUI", "A pickup! Tap it|to collect it."),
)

PACKS = {
    "ui_527": "50 diamonds, 50000 gold|and 5 bombs",
    "ui_528": "15 essence for|one random dragon",
    "ui_529": "15 Fire Essence|to advance Cinder",
    "ui_530": "15 Ice Essence|to advance Rime",
    "ui_531": "15 Mist Essence|to advance Briar",
    "ui_532": "15 Storm Essence|to advance Umbra",
}

# By dragon number: name, style, skill, essence, where the essence comes from.
DRAGONS = {
    1: ("Cinder", FIRE, "Inferno", "Fire", "Ember Imps drop Fire Essence|in battle."),
    2: ("Rime", ICE, "Blizzard", "Ice", "Frost Snails drop Ice Essence|in battle."),
    3: ("Briar", LEAF, "Venom Mist", "Mist", "Puffcaps drop Mist Essence|in battle."),
    4: ("Umbra", STORM, "Thunderstorm", "Storm", "No monster drops the rare|Storm Essence."),
}

# The game draws numbers in the gaps, so each run of words has its own place: (x, y, words).
SKILL_TEXTS = {
    1: (
        (3, 33, "Scorches every monster in reach"),
        (3, 69, "with a ring of flame that"),
        (3, 105, "does"),
        (116, 105, "damage"),
    ),
    2: (
        (3, 32, "Chills every monster in reach for"),
        (35, 71, "seconds, slowing them"),
        (3, 110, "to"),
        (57, 110, "% of their speed"),
    ),
    3: (
        (3, 31, "Poisons every monster in reach for"),
        (35, 68, "seconds, draining"),
        (71, 105, "life each second"),
    ),
    4: (
        (3, 30, "Drains and slows monsters for"),
        (35, 67, "seconds under a storm cloud"),
        (3, 104, "with"),
        (77, 104, "% of daylight left"),
    ),
}
SKILL_TEXT_SIZE = 21


def centred(width, height, words, size, style=BROWN):
    """Sets lines in the middle of a picture."""
    return paragraph(width / 2, height / 2 - 1, words, size, style, fit=width)


def hint(width, _height, lesson):
    """Sets a lesson over the way out of it: the battle waits until the bubble is touched."""
    way_out = kit.text("Tap here to go on", width / 2, 68, 18, **CRIMSON)
    return paragraph(width / 2, 28, lesson, 21, fit=width) + way_out


def skill_text(width, _height, runs):
    """Sets a skill's description around the gaps for its numbers."""
    return "".join(
        kit.text(words, x, y, SKILL_TEXT_SIZE, anchor="start", fit=width - x, **ON_DARK)
        for x, y, words in runs
    )


def advance_text(_width, _height, dragon, origin):
    """Explains what a rank is worth and where its essence is found."""
    worth = f"Each star raises {dragon}'s|Life and Damage ratings."
    first = paragraph(3, 36, worth, SKILL_TEXT_SIZE, ON_DARK, anchor="start")
    return first + paragraph(3, 95, origin, 20, {**ON_DARK, "fill": "#ffd778"}, anchor="start")


def pack_text(width, _height, contents):
    """Describes a pack in the shop."""
    offer = kit.text("Free! Tap below to claim", width / 2, 70, 19, "#2c7a1e", None)
    return paragraph(width / 2, 27, contents, 22, fit=width) + offer


def locked(width, height):
    """Marks what a level asks for, and a dragon's price, which begins close to its right."""
    padlock = icon("padlock", 16, height / 2, 30)
    return padlock + kit.text("Locked", 32, height / 2, 22, anchor="start", **GOLD)


for number, words in MAIN_TABS:
    frame(f"share_{number:03}", "share", 120, 36, label, words, 27, DIM)
    frame(f"share_{number + 1:03}", "share", 120, 36, label, words, 27, CREAM)
for dim, bright, sheet, words in PAGE_TABS:
    frame(dim, sheet, 102, 30, label, words, 23, DIM)
    frame(bright, sheet, 102, 30, label, words, 23, GOLD)
for sheet, rows in LABELS.items():
    for name, width, height, *arguments in rows:
        frame(name, sheet, width, height, label, *arguments)
for number, words in ACHIEVEMENTS.items():
    frame(f"achievement_rey{number}0", "achievement", 280, 36, label, words, 29, GOLD)
for name, sheet, lesson in HINTS:
    frame(name, sheet, 204, 84, hint, lesson)
for name, contents in PACKS.items():
    frame(name, "prize", 270, 84, pack_text, contents)
for number, (dragon, style, skill, essence, origin) in DRAGONS.items():
    frame(f"ui_01{number}", "newUI", 150, 26, label, dragon, 24, {**style, "shadow": 0.5})
    frame(f"ui_{number}01", "newUI", 166, 32, label, skill, 27, style, "start")
    frame(f"ui_{number}03", "newUI", 340, 130, skill_text, SKILL_TEXTS[number])
    frame(f"ui_{number}04", "newUI", 140, 30, label, f"{essence} Essence", 24, style)
    frame(f"ui_{number}07", "newUI", 340, 130, advance_text, dragon, origin)
frame("share_039", "share", 128, 36, locked)
frame("share_054", "share", 110, 44, centred, "Free|Diamonds", 18, CREAM)
frame("share_157", "share", 240, 36, lambda *_: kit.text("You received:", 105, 17, 30, **BROWN))
