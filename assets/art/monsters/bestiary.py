"""Every monster: its picture number, its drawing, and how each of its parts moves."""

from art import kit
from monsters.frost import freeze
from monsters.motions import (
    OPPOSITE,
    QUARTER,
    TRAILING,
    bounce,
    drift,
    flap,
    four_legs,
    hop,
    spin,
    stretch,
    swing,
    two_arms,
    two_legs,
)

_SHEET = "monster"
_CYCLE_FRAMES = range(10001, 10007)


def monster(number, drawing, *gaits, **motions):
    """Registers a monster's cycle and its frozen still.

    Each keyword gives the motion of the part of that name, with "_" for "-". A gait is a
    dictionary of the motions of several parts.
    """
    rig = kit.Rig(f"monsters/{drawing}.svg")
    parts = {name: motion for gait in gaits for name, motion in gait.items()}
    parts |= {name.replace("_", "-"): motion for name, motion in motions.items()}

    def pose(time):
        return rig.pose({name: motion(time) for name, motion in parts.items()})

    kit.animation(f"monster_{number}_{{}}", _CYCLE_FRAMES, _SHEET, pose)
    kit.frame(f"monster_{number}_0", _SHEET, lambda: freeze(kit.render(pose(0))))


monster(1, "acorn_grunt", two_legs(2.5, 26), two_arms(9), body=bounce(2, 4), hat=swing(4, TRAILING))
monster(
    2,
    "bumble_brute",
    body=bounce(4, 4, cycles=1),
    wing_near=flap(22, 0.3, cycles=2),
    wing_far=flap(-18, 0.3, cycles=2),
    tail=swing(9, TRAILING),
    legs=swing(9, TRAILING),
    feelers=swing(8, TRAILING),
)
monster(
    3,
    "pinchling",
    two_legs(2, 7),
    body=bounce(2),
    claw=swing(9, -QUARTER),
    pincer=swing(18, cycles=2),
    eyes=swing(7, TRAILING),
    arm_near=swing(14),
)
monster(
    4,
    "puffcap",
    two_legs(3),
    two_arms(18),
    body=bounce(2),
    hat=swing(4, TRAILING),
    gem=stretch(-0.1, 0.1),
    mist_far=drift(0, 14),
    mist_near=drift(0, 14, OPPOSITE),
)
monster(
    5,
    "bramble_goblin",
    two_legs(3, 26),
    two_arms(8),
    body=bounce(3, 2),
    head=swing(4, TRAILING),
    ear_near=swing(9, TRAILING, 2),
    ear_far=swing(-9, TRAILING, 2),
)
monster(
    6,
    "dartfin",
    body=bounce(4, 5, 0.04, cycles=1),
    wing_near=flap(14, 0.3),
    wing_far=flap(-14, 0.4),
    tail=swing(16, TRAILING),
)
monster(
    7,
    "frost_snail",
    body=stretch(0.05, -0.05),
    head=swing(5, OPPOSITE),
    shell=swing(4, TRAILING),
    tail=stretch(0.1, 0, OPPOSITE),
    stalk_near=swing(12, QUARTER),
    stalk_far=swing(10),
    glint=stretch(0.5, 0.5),
)
monster(8, "dewdrop_slime", body=hop(4, 0.14), leaf=swing(20, TRAILING))
monster(
    9,
    "gilt_scarab",
    two_legs(2, 14),
    body=bounce(2),
    head=swing(5, TRAILING),
    arm_near=swing(16),
    ball_marks=spin(-120),
)
monster(
    10,
    "ember_imp",
    two_legs(3, 28),
    two_arms(14),
    body=bounce(2, 3, 0.04),
    head=swing(4, TRAILING),
    hair=stretch(-0.06, 0.12, cycles=2),
    hair_core=swing(12),
    tail=swing(12, TRAILING),
    spark=stretch(-0.15, 0.25, cycles=2),
)
monster(
    11,
    "bandit_badger",
    two_legs(5, 28),
    body=bounce(3),
    head=swing(4, OPPOSITE),
    bag=swing(5, TRAILING, 2),
    arm_far=swing(14),
    tail=swing(12),
    knot=swing(12, TRAILING),
)
monster(
    12,
    "gloom_owl",
    body=bounce(5, 2, cycles=1),
    wing_near=flap(28, 0.2),
    wing_far=flap(-28, 0.2),
    head=swing(5, TRAILING),
    tail=swing(9, TRAILING),
    legs=swing(9, TRAILING),
)
monster(
    13,
    "dust_locust",
    body=bounce(3, 4, cycles=1),
    wing_near=flap(16, 0.3, cycles=2),
    wing_far=flap(-18, 0.2, cycles=2),
    tail=swing(7, TRAILING),
    leg_near=swing(10),
    feelers=swing(7, TRAILING),
)
monster(
    14,
    "puffer_knight",
    two_legs(3, 18),
    body=bounce(2, 5, 0.06),
    spines=stretch(0.06, 0.06),
    hat=swing(4, TRAILING),
    plume=swing(12, TRAILING),
    tail=swing(14),
    arm_near=swing(22, cycles=2),
)
monster(
    15,
    "ironshell",
    four_legs(2.5, 14),
    body=bounce(2, 2, 0.025),
    head=swing(8, TRAILING),
    tail=swing(15),
    weed=swing(20, TRAILING),
)
monster(
    16,
    "cactus_bandit",
    two_legs(3, 26),
    two_arms(12),
    body=bounce(2, 5, 0.04),
    hat=swing(5, TRAILING),
    knot=swing(16, TRAILING),
)
monster(
    17,
    "dune_stinger",
    two_legs(2, 7),
    body=bounce(2, 2, 0.04),
    tail=swing(5),
    tail_mid=swing(7, TRAILING),
    sting=swing(10, 2 * TRAILING),
    claw_far=swing(8),
    claw_near=swing(6, OPPOSITE),
    pincer=swing(16, cycles=2),
)
monster(
    18,
    "rage_boar",
    four_legs(3, 24),
    body=bounce(3, 2),
    head=swing(5, TRAILING),
    mane=stretch(0, 0.1, cycles=2),
    ear=swing(12, TRAILING),
    ring=swing(18, TRAILING),
    tail=swing(16),
    steam=drift(0, 8, OPPOSITE),
)
monster(
    19,
    "shadow_ray",
    body=bounce(4, 3, 0.04, cycles=1),
    wing_near=stretch(0.04, -0.22, QUARTER),
    wing_far=flap(6, 0.45),
    tail=swing(9, TRAILING),
    tail_tip=swing(18, 2 * TRAILING),
    horn=swing(9),
)
monster(
    20,
    "bone_vulture",
    body=bounce(5, 2, 0.03, cycles=1),
    wing_near=flap(18, 0.5),
    wing_far=flap(-8, 0.45),
    head=swing(7, TRAILING),
    tail=swing(7, TRAILING),
    legs=swing(10, TRAILING),
)
monster(
    21,
    "tatter_mummy",
    two_legs(1.5, 18),
    two_arms(8),
    body=bounce(2, 4, 0.03),
    head=swing(6, TRAILING),
    rag_high=swing(14, 2 * TRAILING),
    rag_low=swing(16, TRAILING),
    rag_arm=swing(20),
)
monster(
    22,
    "captain_inkpot",
    four_legs(2, 16),
    two_arms(10),
    body=bounce(2, 3, 0.045),
    hat=swing(4, TRAILING),
    plume=swing(10, 2 * TRAILING),
)
monster(
    23,
    "hammerhead_raider",
    two_legs(3),
    body=bounce(2, 2, 0.035),
    head=swing(5, TRAILING),
    arm_far=swing(16),
    anchor=swing(4, OPPOSITE),
    tail=swing(10, TRAILING),
)
monster(
    24,
    "old_rotwood",
    two_legs(6, 12),
    two_arms(7),
    body=bounce(4, 2, 0.025),
    crown=swing(2.5, TRAILING),
    maw=stretch(-0.04, 0.12),
    glare=stretch(0, 0.12, cycles=2),
    crow_left=hop(4, 0.1),
    crow_top=swing(12),
    crow_right=bounce(3, -10, 0.1),
)
monster(
    25,
    "abyss_queen",
    four_legs(3, 9),
    two_arms(8),
    body=bounce(5, 2, 0.03, cycles=1),
    jaw=swing(4, TRAILING),
    lure=swing(5, TRAILING),
    lamp=swing(14, 2 * TRAILING),
    tail=swing(8),
    fin=swing(16),
    crown=swing(3, TRAILING),
)


def _cobra_sway(time):
    """The cobra's raised body: it sways, and rears up and forward as the coils behind it bunch."""
    rise = kit.wave(time, QUARTER)
    return kit.Part(
        turn=7 * kit.wave(time),
        move=(-3 * rise, -3 * max(0, rise)),
        scale=(1 - 0.04 * rise, 1 + 0.06 * rise),
    )


def _cobra_head(time):
    """Leads the sway the other way, and darts forward at the top of it."""
    return kit.Part(
        turn=-11 * kit.wave(time, TRAILING), move=(-2.5 * max(0, kit.wave(time, 0.15)), 0)
    )


def _cobra_coil(time):
    """The coils ripple: squashed and pulled in while the body rears, long again as it drops."""
    bunch = kit.wave(time, OPPOSITE + QUARTER)
    return kit.Part(move=(2 * bunch, 0), scale=(1 - 0.1 * bunch, 1 + 0.09 * bunch))


monster(
    26,
    "hood_cobra",
    body=_cobra_sway,
    head=_cobra_head,
    hood=stretch(0.17, 0.06, QUARTER),
    tongue=stretch(0.35, 0.3, cycles=2),
    coil=_cobra_coil,
    tail=swing(14, TRAILING),
)
monster(
    27,
    "sandstone_pharaoh",
    two_legs(6, 12),
    two_arms(6),
    body=bounce(4, 1.5, 0.02),
    head=swing(3, TRAILING),
    jaw=swing(6, OPPOSITE),
    crook=swing(5, OPPOSITE),
    glare=stretch(0.06, 0.2),
    core=stretch(0.2, 0.2),
)
