"""The questions of the confirm dialog, each acted out by a dragon."""

from art import kit
from dragons import trimmings
from dragons.cast import BRIAR, CINDER, RIME, UMBRA, face, pair, place, sleeper, stand
from interface import lines, paint

WIDTH, HEIGHT = 380, 330
MIDDLE = WIDTH / 2


def _ask(words, size=38, y=282):
    return lines.paragraph(MIDDLE, y, words, size, fit=WIDTH)


def _figure(drawing, x, ground, scale):
    return trimmings.shadow(x, ground - 8, 110 * scale) + stand(drawing, x, ground, scale)


def _quit(_width, _height):
    snores = (
        place(kit.text("Z", 0, 0, size, **lines.ICE), x, y, turn=12)
        for x, y, size in ((282, 78, 24), (306, 54, 32), (338, 28, 42))
    )
    return sleeper(CINDER, MIDDLE - 8, 244, 1.2) + "".join(snores) + _ask("Quit the game?")


def _leave(_width, _height):
    return (
        _figure(BRIAR.rig("standing").pose(), 142, 226, 0.7)
        + paint.icon("cream_map", 296, 124, 96, 10)
        + _ask("Leave this battle and|return to the map?", 34, 270)
    )


def _restart(_width, _height):
    return (
        _figure(UMBRA.rig("standing").pose(), 140, 242, 0.72)
        + paint.icon("cream_restart", 308, 130, 88)
        + _ask("Restart this level?")
    )


def _reset(_width, _height):
    details = "Levels, gold, diamonds and|upgrades are lost.|Unlocked dragons are kept."
    dismayed = RIME.rig("front").pose(face("sad", "sad") | pair("wing", turn=14, scale=0.9))
    return (
        _figure(dismayed, MIDDLE, 172, 0.6)
        + kit.text("Reset all progress?", MIDDLE, 196, 38, **lines.CRIMSON)
        + _ask(details, 24, 270)
    )


def _resetting(_width, _height):
    return (
        paint.rays(MIDDLE, 136, 130, "#ffb81f", 0.7)
        + stand(kit.source("dragons/egg.svg"), MIDDLE, 204, 1.25)
        + stand(kit.source("dragons/nest.svg"), MIDDLE, 230, 0.86)
        + _ask("Resetting...")
    )


def _no_gold(_width, _height):
    """Leaves room at the top for the dialog's heading."""
    penniless = CINDER.rig("front").pose(face("sad", "sad") | pair("arm", turn=-30))
    return (
        _figure(penniless, 132, 246, 0.72)
        + trimmings.shadow(284, 236, 62)
        + paint.icons(("chest_back", 284, 192, 116), ("chest_front", 284, 192, 116))
        + _ask("Your shots cost gold.|Visit the shop for more?", 28, 280)
    )


for _name, _draw in {
    "share_134": _leave,
    "share_136": _reset,
    "share_143": _restart,
    "share_144": _quit,
    "share_147": _resetting,
    "share_158": _no_gold,
}.items():
    paint.frame(_name, "share", WIDTH, HEIGHT, _draw)
