"""Trees, corals, cacti and rocks at the map's scale. Each is drawn in whatever colour is asked."""

from art import kit, palette
from dragons.cast import place
from map.curves import fill, stroke

_CROWN = (
    "M14 46C2 46 0 31 9 27C5 16 16 8 23 11C27 1 43 3 45 13C56 12 60 24 54 30C61 39 53 49 44 46"
    "C38 53 20 53 14 46Z"
)
_FIR_TIERS = (
    "M22 28Q32 46 41 55Q35 59 30 57Q22 63 14 57Q9 59 3 55Q12 46 22 28Z",
    "M22 15Q29 32 37 40Q31 43 28 41Q22 46 16 41Q12 43 7 40Q15 32 22 15Z",
    "M22 3Q26 17 32 25Q22 31 12 25Q18 17 22 3Z",
)
_FROND = "M0 0Q12-15 29 1L22-1L21 3L15-1L13 3L8-1Z"
_BARK = "#94603c"


def _ink(color):
    """Returns an outline quieter than a level button's, so that the buttons stand out."""
    return palette.mix(palette.outline(color), color, 0.25)


def _shape(data, color):
    outline = f'data-outline="{_ink(color)}" data-line="1.4"'
    return f'<path class="cel" d="{data}" fill="{color}" {outline}/>'


def _limbs(data, color, width):
    return (
        stroke(data, _ink(color), width + 2.8)
        + stroke(data, palette.shade(color), width)
        + place(stroke(data, color, width * 0.68), -width / 8, -width / 8)
        + place(stroke(data, palette.light(color), width / 5), -width / 5, -width / 5)
    )


def _standing(width, height, *markup):
    shadow = f'cx="{width * 0.54}" cy="{height - 7}" rx="{width * 0.44}" ry="7"'
    return kit.svg(width, height, f'<ellipse class="ground-shadow" {shadow}/>', *markup)


def leafy_tree(color):
    """Returns a round-headed tree."""
    return _standing(
        64,
        68,
        _shape("M26 44H35Q34 56 38 61Q30 64 23 61Q27 56 26 44Z", _BARK),
        _shape(_CROWN, color),
        stroke("M17 27q4 4 8 1M34 21q4 4 8 0M29 37q5 4 10 0", palette.shade(color), 1.6),
        stroke("M25 18q3-4 7-3M14 34q2-3 5-2", palette.light(color), 1.8),
    )


def fir(color):
    """Returns a fir of three tiers."""
    tiers = (_shape(tier, color) for tier in _FIR_TIERS)
    return _standing(48, 72, _shape("M19 54H25L26 66H18Z", _BARK), *tiers)


def dead_tree(color):
    """Returns a bare, crooked tree."""
    twigs = "M24 36Q12 32 12 22L6 18M12 23L16 14M25 28Q36 26 37 16L43 13M25 22Q20 14 26 5"
    trunk = "M15 54Q24 46 20 36Q20 28 24 20L28 22Q26 32 29 40Q28 50 35 54Q25 57 15 54Z"
    return _standing(50, 61, _limbs(twigs, color, 3), _shape(trunk, color))


def bush(color):
    """Returns a low bush in flower."""
    leaves = "M7 23Q0 17 8 12Q9 3 18 6Q27 2 29 12Q38 16 31 23Q19 27 7 23Z"
    return _standing(
        38, 30, _shape(leaves, color), stroke("M13 13h0M23 11h0M20 19h0", "#fff0c8", 3)
    )


def boulders(color):
    """Returns a rock with a smaller one at its foot."""
    return _standing(
        46,
        36,
        _shape("M5 27L8 13L17 5L28 8L34 19L32 28Q18 32 5 27Z", color),
        stroke("M17 6L20 16L16 28M20 16L32 19", palette.shade(color), 1.2),
        _shape("M26 30L29 22L37 21L42 29Q34 33 26 30Z", color),
    )


def palm(color):
    """Returns a leaning date palm."""
    fronds = (
        place(_shape(_FROND, color), 36, 25, 1, -turn if mirrored else turn, mirrored=mirrored)
        for turn in (-52, 38, -8)
        for mirrored in (False, True)
    )
    return _standing(
        70,
        80,
        _shape("M25 73Q24 46 34 26L39 27Q32 48 35 73Q30 76 25 73Z", "#c08c54"),
        stroke("M26 64h6M27 55h5M29 46h4", _BARK, 1.3),
        *fronds,
        _limbs("M33 28h0M39 29h0", _BARK, 5),
    )


def cactus(color):
    """Returns a two-armed cactus."""
    return _standing(
        42,
        56,
        _limbs("M20 37Q8 38 8 24M20 29Q32 30 32 16", color, 7),
        _shape("M15 49V11Q20 1 25 11V49Q20 52 15 49Z", color),
        stroke("M21 13V46", palette.shade(color), 1, dashes="3 3"),
    )


def agave(color):
    """Returns a rosette of pointed leaves; under water it passes for sea grass."""
    leaf = _shape("M-2 0Q-6-10 0-22Q6-10 2 0Z", color)
    return _standing(42, 32, *(place(leaf, 21, 26, 0.9, turn) for turn in (0, -32, 32, -66, 66)))


def kelp(color):
    """Returns three swaying blades."""
    blade = _shape("M-2 0C-10-14 2-22-4-36C-8-48 2-54 2-64C12-50 2-46 6-34C10-20 0-14 3 0Z", color)
    blade += stroke("M0-4C-4-16 6-22 1-36", palette.light(color), 1, 0.7)
    blades = ((17, 0.72, -14), (27, 0.8, 13), (22, 1, 0))
    return _standing(46, 74, *(place(blade, x, 68, size, turn) for x, size, turn in blades))


def branching_coral(color):
    """Returns a coral like a pair of antlers."""
    branches = (
        "M26 46V34Q14 32 12 20L7 15M12 21L16 11M26 36Q28 22 25 8M27 22L34 13"
        "M27 40Q40 37 41 24L46 20M18 33L8 34"
    )
    return _standing(54, 54, _limbs(branches, color, 5.4))


def fan_coral(color):
    """Returns a veined sea fan."""
    fan = (
        "M23 40Q4 32 4 20Q6 14 10 14Q11 6 18 7Q24 1 30 7Q38 6 39 14Q46 16 44 24Q40 34 27 40V45H23Z"
    )
    veins = "M25 42L10 20M25 40L18 12M25 40L30 12M25 42L39 20"
    return _standing(50, 51, _shape(fan, color), stroke(veins, palette.shade(color), 1.4))


def brain_coral(color):
    """Returns a furrowed dome."""
    furrows = "M10 22q0-8 5-6t5-5M17 25q1-6 5-4t4-7M27 25q0-5 5-4"
    dome = _shape("M4 25Q4 6 21 6T38 25Q21 32 4 25Z", color)
    return _standing(44, 34, dome, stroke(furrows, palette.shade(color), 1.7))


def tube_sponge(color):
    """Returns three open pipes."""
    pipe = _shape("M-3 0Q-7-16-6-30Q0-35 6-30Q7-16 3 0Z", color)
    pipe += fill("M-4-29Q0-33 4-29Q0-26-4-29Z", _ink(color))
    pipes = ((20, 1.1, 2), (15, 0.8, -18), (25, 0.65, 20))
    return _standing(42, 48, *(place(pipe, x, 42, size, turn) for x, size, turn in pipes))
