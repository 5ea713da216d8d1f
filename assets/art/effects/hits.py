"""What is seen where a shot or a bomb lands."""

from art import palette
from effects.flame import Tongue, blaze, wreath
from effects.motion import burst, clamp, fade, mix, polar, swarm, swell
from effects.ramps import EMBER, FIRE, FROST, GOLD, SNOW, SOOT, STORM, VENOM, Ramp
from effects.reel import reel
from effects.shapes import (
    bubble,
    cloud,
    droplet,
    glow,
    halo,
    lightning,
    place,
    scatter,
    shard,
    spark,
    sparkle,
    starburst,
    whirl,
    zigzag,
)


def small_hit(t, ramp, heart, debris):
    """A `heart` that flashes and shrinks inside a breaking ring of `debris`."""
    size = mix(0.6, 1.2, t * 1.7) if t < 0.5 else 1.5 - 1.35 * t
    return [
        place(glow(33, ramp.body), opacity=fade(t, 0.3, 1.1)),
        place(whirl(12 + 15 * burst(t), 6 * fade(t, 0.3, 1.15), ramp.light), turn=70 * t),
        place(heart, turn=50 * t, scale=size),
        scatter(debris, ramp, swarm(8, 4), 13 + 17 * burst(t), 3.2 * fade(t, 0.45, 1.3)),
    ]


@reel("effect_magic_1", 4, "effect", (68, 68))
def fire_hit(t):
    """A flash and sparks."""
    return small_hit(t, FIRE, starburst(28, FIRE, 2), spark)


@reel("effect_magic_4", 4, "effect", (68, 68))
def frost_hit(t):
    """A flash and shards."""
    return small_hit(t, FROST, starburst(28, FROST, 5, spikes=6) + sparkle(24, FROST), shard)


@reel("effect_magic_7", 4, "effect", (68, 68))
def venom_hit(t):
    """A splash and droplets."""
    return small_hit(t, VENOM, splat(29, VENOM, 3), droplet)


def splat(radius, ramp, seed):
    """A splash of liquid whose arms end in beads."""
    motes = swarm(7, seed)
    reaches = [(mote, radius * 0.82 * mote.vigour) for mote in motes]
    arms = [
        Tongue(polar(mote.angle, reach), radius * 0.16, reach, mote.angle + 180, 0)
        for mote, reach in reaches
    ]
    roots = [Tongue((0, 0), radius * 0.4, reach, mote.angle, 0) for mote, reach in reaches]
    return blaze(arms + roots, ramp, radius * 0.3, ripple=0.4)


def cooled(hot, cold, share):
    """The ramp a share of the way from one to another."""
    return Ramp(*(palette.mix(first, second, clamp(share)) for first, second in zip(hot, cold)))


def ring_of_puffs(motes, distance, radius):
    """Puffs round a circle, for `cloud`."""
    return [
        (polar(mote.angle, distance * (0.9 + mote.side * 0.14)), radius * mote.vigour)
        for mote in motes
    ]


@reel("effect_magic_2", 10, "effect", (72, 72))
def fire_bomb(t):
    """A fireball that swells and breaks into smoke."""
    grown, burning = burst(t * 1.3), fade(t, 0.35, 0.8)
    smoke = ring_of_puffs(swarm(8, 7), 8 + 13 * grown + 4 * t, 14 * grown * fade(t, 0.55, 1.5))
    flames = wreath(swarm(9, 1), 11 * grown, 10 * burning, 21 * grown * burning**0.5 + 1)
    flames.append(Tongue((0, 0), (6 + 14 * grown) * burning, 12))
    return [
        place(glow(35, FIRE.body), opacity=burning),
        place(cloud(smoke, cooled(EMBER, SOOT, t * 3 - 0.7)), opacity=fade(t, 0.55, 1.05)),
        blaze(flames, FIRE, 13, t, ripple=1),
        scatter(spark, FIRE, swarm(7, 9), 16 + 17 * grown, 2.2 * fade(t, 0.4)),
    ]


@reel("effect_magic_5", 4, "effect", (88, 88))
def ice_bomb(t):
    """Spikes that burst out and shatter."""
    if t < 0.5:
        spikes = scatter(shard, FROST, swarm(9, 2), 46 * t, 3 + 11 * t)
        heart = starburst(14 + 30 * t, FROST, 8)
    else:
        spikes = scatter(shard, FROST, swarm(13, 2), 20 + 17 * t, 11.5 - 10 * t)
        heart = cloud(ring_of_puffs(swarm(6, 3), 20 * t, 23 - 20 * t), SNOW)
    return [
        place(glow(43, FROST.light), opacity=fade(t, 0.4, 1.1)),
        place(whirl(20 + 19 * burst(t), 7 * fade(t, 0.3, 1.2), FROST.core), turn=60 * t),
        spikes,
        heart,
        scatter(sparkle, FROST, swarm(6, 11), 20 + 18 * burst(t), 4),
    ]


@reel("effect_magic_8", 4, "effect", (88, 88))
def poison_bomb(t):
    """A bubble that swells and pops into gas."""
    light = place(glow(43, VENOM.body), opacity=fade(t, 0.4, 1.1))
    if t < 0.5:
        return [
            light,
            splat(6 + 48 * t, VENOM, 6),
            bubble(6 + 52 * t, VENOM),
            scatter(bubble, VENOM, swarm(6, 6), 18 + 38 * t, 5),
        ]
    gas = cloud(ring_of_puffs(swarm(8, 5), 6 + 25 * t, 31 - 25 * t), VENOM)
    return [
        light,
        place(gas, opacity=fade(t, 0.6, 1.5)),
        scatter(bubble, VENOM, swarm(4, 2), 16 * t, 4),
        scatter(droplet, VENOM, swarm(9, 8), 34 + 7 * t, 5.5 - 4 * t),
    ]


@reel("effect_magic_100", 6, "effect", (88, 88))
def comet_impact(t):
    """A flash, a ring of flame, embers."""
    grown, burning = burst(t), fade(t, 0.45, 1.1)
    flames = wreath(swarm(15, 4), 7 + 20 * grown, 8.5 * burning, 6 + 12 * burning, lean=35)
    return [
        place(glow(43, FIRE.body), opacity=burning),
        blaze(flames, FIRE, 8, t, ripple=0.8),
        place(starburst(40, FIRE, 6, spikes=11), scale=fade(t, 0.15, 0.62)) if t < 0.6 else "",
        scatter(spark, FIRE, swarm(10, 2), 18 + 23 * grown, 2.6 * fade(t, 0.5, 1.3)),
    ]


def mushroom(t, ramp):
    """The bomb's cloud, standing on the origin."""
    grown, whole = burst(t * 1.15), fade(t, 0.62, 1.9)
    height = 72 * grown + 14 * t
    stem = [
        ((mote.side * 3, -height * mote.turn), (9 + 14 * abs(mote.turn - 0.5)) * fade(t, 0.5, 1.6))
        for mote in swarm(8, 3)
    ]
    skirt = _flat_ring(swarm(11, 6), 14 + 28 * burst(t * 1.5), 0, 14 * fade(t, 0.4, 1.6))
    crown = [
        (polar(angle, 17 * grown, (0, 4 - height)), 21 * grown * whole) for angle in (200, 340, 270)
    ]
    brim = _flat_ring(swarm(9, 2), 30 * grown + 9 * t, 6 - height, 19 * grown * whole)
    return cloud(skirt[:5] + stem + skirt[5:], ramp) + cloud(brim[:4] + crown + brim[4:], ramp)


def _flat_ring(motes, distance, level, radius):
    """Puffs round a ring seen from the side, the farthest first."""
    puffs = ring_of_puffs(motes, distance, radius)
    flattened = [((x, level + y * 0.24), size) for (x, y), size in puffs]
    return sorted(flattened, key=lambda puff: puff[0][1])


@reel("effect_magic_nuclear", 14, "effect", (120, 146), origin=(60, 122))
def bomb_blast(t):
    """A flash, a rising mushroom cloud, smoke."""
    ramp = cooled(cooled(GOLD, EMBER, t * 4), SOOT, (t - 0.42) * 3.6)
    shock = place(halo(40, 58, FIRE), scale=(burst(t * 3), burst(t * 3) * 0.4))
    flash = place(starburst(56, FIRE, 3, spikes=12), (0, -24), scale=0.85 * fade(t, 0.1, 0.3))
    embers = scatter(spark, FIRE, swarm(12, 5), 24 + 32 * burst(t), 2.6 * fade(t, 0.4, 0.95))
    return [
        place(glow(58, FIRE.light), (0, -52), scale=(1, 1.15), opacity=fade(t, 0.2, 0.75)),
        place(shock, opacity=fade(t, 0.2, 0.5)),
        place(mushroom(t, ramp), opacity=fade(t, 0.66, 1.06)),
        flash if t < 0.25 else "",
        place(embers, (0, -40 - 20 * swell(t * 0.7))),
    ]


@reel("effect_mine", 5, "effect", (88, 116), origin=(44, 88))
def thunderbolt(t):
    """A bolt that strikes the ground and bursts."""
    seed, power = round(t * 50), fade(t, 0.4, 0.85)
    trunk = zigzag((9, -83), (0, 0), seed, kinks=4, stray=0.17)
    bolts = [(trunk, 11 * power), (zigzag(trunk[2], (-28, -26), seed, 3), 4 * power)]
    arcs = [
        (zigzag(polar(mote.angle, 26 * t), polar(mote.angle, 14 + 25 * burst(t)), seed, 2, 0.2), 3)
        for mote in swarm(7, 3)
    ]
    ground = [glow(43, STORM.dark), whirl(14 + 24 * burst(t), 8 * fade(t, 0.3, 1.1), STORM.light)]
    return [
        place([*ground, lightning(arcs, STORM)], scale=(1, 0.6), opacity=fade(t, 0.6, 1.2)),
        lightning(bolts, STORM) if power else "",
        place(starburst(27, STORM, 4), (0, -3), 40 * t, swell(t * 1.1)),
        place(scatter(sparkle, STORM, swarm(7, 6), 16 + 21 * t, 4.5), (0, -8 - 16 * t)),
    ]
