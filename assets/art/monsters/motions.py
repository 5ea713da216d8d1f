"""The movements that monsters' cycles are put together from.

A motion is a function from the time, 0 to 1, to the pose of one part, and it loops. `phase` shifts
it by a fraction of the cycle; a small negative phase makes a loose part trail the body.
"""

from art import kit

QUARTER = 0.25
OPPOSITE = 0.5
TRAILING = -0.17

_LEG_SWING = 22  # Degrees to either side.


def swing(degrees, phase=0, cycles=1):
    """Rocks to and fro about the pivot."""
    return lambda time: kit.Part(turn=degrees * kit.wave(time, phase, cycles))


def spin(degrees):
    """Turns steadily. The part must look the same again after `degrees`."""
    return lambda time: kit.Part(turn=degrees * time)


def stretch(across, down, phase=0, cycles=1):
    """Grows and shrinks by the given fractions; opposite signs make squash and stretch."""

    def pose(time):
        beat = kit.wave(time, phase, cycles)
        return kit.Part(scale=(1 + across * beat, 1 + down * beat))

    return pose


def step(lift, phase=0, degrees=_LEG_SWING):
    """A leg: lifted while it swings forward, planted while it pushes back."""

    def pose(time):
        raised = max(0, kit.wave(time, phase + QUARTER))
        return kit.Part(turn=degrees * kit.wave(time, phase), move=(0, -lift * raised))

    return pose


def bounce(height, roll=3, squash=0.05, cycles=2):
    """A body: squashed when it comes down, stretched when it rises, rolling from side to side."""

    def pose(time):
        rise = kit.wave(time, QUARTER, cycles)
        return kit.Part(
            turn=roll * kit.wave(time),
            move=(0, -height * rise / 2),
            scale=(1 - squash * rise, 1 + squash * rise),
        )

    return pose


def hop(height, squash):
    """A leap: flat on the ground, long at take-off, round again at the top."""

    def pose(time):
        length = kit.wave(time, 0.08)
        return kit.Part(
            move=(0, -height * max(0, kit.wave(time))),
            scale=(1 - squash * length, 1 + squash * length),
        )

    return pose


def flap(degrees, fold, cycles=1):
    """A wing: it turns, and is foreshortened by `fold` at the bottom of the downstroke."""

    def pose(time):
        down = kit.wave(time, -QUARTER, cycles)
        lag = kit.wave(time, 0, cycles)
        return kit.Part(
            turn=degrees * (down + 0.4 + 0.3 * lag), scale=(1, 1 - fold * (down + 1) / 2)
        )

    return pose


def drift(right, down, phase=0):
    """A puff or a spark: it swells, floats off and fades, and then starts again."""

    def pose(time):
        age = (time + phase) % 1
        return kit.Part(move=(right * age, down * age), scale=0.6 + 0.5 * age, opacity=1 - age**3)

    return pose


def two_legs(lift, degrees=_LEG_SWING):
    """The motions of "leg-near" and "leg-far", which take turns."""
    return {"leg-near": step(lift, 0, degrees), "leg-far": step(lift, OPPOSITE, degrees)}


def four_legs(lift, degrees=_LEG_SWING):
    """A trot: "hind-near" and "hind-far" each move with the foreleg diagonally opposite."""
    hind = {"hind-near": step(lift, OPPOSITE, degrees), "hind-far": step(lift, 0, degrees)}
    return two_legs(lift, degrees) | hind


def two_arms(degrees):
    """The motions of "arm-near" and "arm-far", which swing against the legs."""
    return {"arm-near": swing(degrees, OPPOSITE), "arm-far": swing(degrees)}
