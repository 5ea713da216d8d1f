"""Builds every tune and effect of the game as Ogg files. See docs/sound.md."""

import argparse
import os
import sys
from pathlib import Path

from catalogue import SourceError, read_catalogue

DEFAULT_SOURCES = Path(__file__).resolve().parents[2] / "assets" / "sound"


def write_atomically(path, data):
    """Writes a file so that a concurrent reader sees all of it or none."""
    partial = path.with_name(f".{path.name}.{os.urandom(8).hex()}")
    partial.write_bytes(data)
    partial.replace(path)


def render_to_cache(sound, cache):
    """Renders one sound into the cache; a failure carries the name of its source."""
    from render import render

    try:
        encoded = render(sound)
    except (ValueError, TypeError, LookupError, AttributeError, OSError) as error:
        reason = f"missing or unknown {error}" if isinstance(error, KeyError) else error
        raise SourceError(f"{sound.source}: {sound.name}: {reason}") from error
    write_atomically(cache / sound.cache_name, encoded)


def render_all(sounds, cache):
    """Renders in parallel. The imports wait until here so that a no-change run stays quick."""
    from concurrent.futures import ProcessPoolExecutor

    os.environ["OPENBLAS_NUM_THREADS"] = "1"
    with ProcessPoolExecutor() as pool:
        list(pool.map(render_to_cache, sounds, [cache] * len(sounds)))


def publish(sounds, cache, out):
    """Makes `out` hold exactly these sounds, leaving unchanged files untouched."""
    wanted = {out / f"{sound.name}.ogg": cache / sound.cache_name for sound in sounds}
    for stale in set(out.glob("*.ogg")) - set(wanted):
        stale.unlink()
    for target, cached in wanted.items():
        data = cached.read_bytes()
        if not target.exists() or target.read_bytes() != data:
            write_atomically(target, data)


def build(sources, cache, out):
    """Brings `out` up to date, rendering only what the cache lacks."""
    sounds = read_catalogue(sources)
    cache.mkdir(parents=True, exist_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    missing = [sound for sound in sounds if not (cache / sound.cache_name).exists()]
    if missing:
        print(f"Rendering {len(missing)} of {len(sounds)} sounds", flush=True)
        render_all(missing, cache)
    publish(sounds, cache, out)


def main():
    """Runs the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder for the Ogg files")
    parser.add_argument("--cache", type=Path, required=True, help="may be shared by checkouts")
    parser.add_argument("--sources", type=Path, default=DEFAULT_SOURCES)
    arguments = parser.parse_args()
    try:
        build(arguments.sources, arguments.cache, arguments.out)
    except SourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
