"""Round blasts that the game swells to many times their size, so they have no ink outline."""

from effects.flame import Tongue, blaze, wreath
from effects.hits import ring_of_puffs
from effects.motion import swarm
from effects.ramps import FIRE, FROST, GOLD, VENOM
from effects.reel import still
from effects.shapes import (
    bubble,
    cloud,
    glow,
    halo,
    place,
    scatter,
    shard,
    snowflake,
    spark,
    starburst,
    whirl,
)

SIZE = (112, 112)


def soft(markup, blur=0.5):
    """The markup, slightly out of focus."""
    lens = f'<filter id="soft"><feGaussianBlur stdDeviation="{blur}"/></filter>'
    return f'{lens}<g filter="url(#soft)">{"".join(markup)}</g>'


def inkless(ramp):
    """The ramp with its outline in the dark tone."""
    return ramp._replace(edge=ramp.dark)


@still("magic_firebomb_explosion", "magic", SIZE)
def fire_burst():
    """A ball of whirling fire."""
    flames = wreath(swarm(14, 3), 25, 14, 26, lean=25) + [Tongue((0, 0), 34, 20)]
    embers = scatter(spark, FIRE, swarm(12, 4), 52, 2)
    return soft([glow(56, FIRE.body, 1), blaze(flames, inkless(FIRE), 22), embers])


@still("magic_icebomb_explosion", "magic", SIZE)
def frost_burst():
    """A star of ice."""
    ramp = inkless(FROST)
    return soft(
        [
            place(halo(34, 55, ramp), opacity=0.7),
            glow(52, ramp.light, 1),
            scatter(shard, ramp, swarm(14, 5), 36, 7.5),
            starburst(42, ramp, 3, spikes=12),
            snowflake(19, ramp),
        ]
    )


@still("magic_poisonbomb_explosion", "magic", SIZE)
def poison_burst():
    """A ball of gas."""
    ramp = inkless(VENOM)
    puffs = ring_of_puffs(swarm(12, 2), 34, 17) + ring_of_puffs(swarm(6, 4), 17, 20)
    gas = place(cloud(puffs, ramp), opacity=0.88)
    bubbles = scatter(bubble, VENOM, swarm(9, 6), 48, 4.5)
    return soft([glow(56, ramp.body, 1), gas, glow(26, ramp.core, 1), bubbles])


@still("magic_firerain_explosion", "magic", SIZE)
def flame_ring():
    """A ring of flame and embers."""
    flames = blaze(wreath(swarm(24, 8), 37, 8.5, 20, lean=50), inkless(FIRE), 8, ripple=0.8)
    return soft([halo(27, 56, FIRE), flames, scatter(spark, FIRE, swarm(14, 1), 30, 1.7)])


@still("magic_nuclear_explosion", "magic", SIZE)
def shock_ring():
    """A white-hot shock front."""
    wake = place(whirl(38, 2.5, FIRE.core, arms=5), opacity=0.55)
    front = halo(39, 56, FIRE._replace(light=FIRE.core, body=FIRE.light, dark=FIRE.body))
    return soft([place(halo(28, 54, GOLD), opacity=0.3), wake, front], blur=0.7)


@still("magic_6_11300", "magic", SIZE)
def golden_ring():
    """A golden shock front with a red fringe."""
    fringe = place(whirl(53, 5, FIRE.dark, arms=9), opacity=0.7)
    wake = place(whirl(38, 3, GOLD.body, arms=4), turn=20, opacity=0.6)
    front = halo(38, 56, FIRE._replace(core=GOLD.light))
    return soft([fringe, wake, front, whirl(45, 2.5, GOLD.core, arms=6)], blur=0.7)
