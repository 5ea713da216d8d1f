#!/usr/bin/python3
"""Builds everything the game loads (pictures, fonts, particles, sounds, tables) from assets/."""

import argparse
import json
import os
import subprocess
import sys
from pathlib import Path

from art.builder import cache
from art.catalog import SourceError

TOOLS = Path(__file__).resolve().parent
OWN_FOLDERS = ("image", "font", "particle", "json")
STAMP = ".art-stamp"
CONTENTS = "contents.txt"


def parse_arguments():
    """Returns the command line's options."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=TOOLS.parent / "build/release/assets")
    parser.add_argument("--cache", type=Path, default=TOOLS.parent / "build/asset-cache")
    parser.add_argument("--sources", type=Path, default=TOOLS.parent / "assets")
    parser.add_argument(
        "--levels",
        type=Path,
        default=TOOLS.parent / "game/levels/data",
        help="the level files to watch, since the map is drawn from them",
    )
    parser.add_argument("--no-sound", action="store_true", help="leave the sounds as they are")
    return parser.parse_args()


def digest_folder(folder):
    """Returns a name for all that is in a folder."""
    return cache.digest_files(folder, cache.files_under(folder))


def built_files(out):
    """Returns the paths of the files now in the folders that this tool fills."""
    return sorted(
        f"{name}/{path}" for name in OWN_FOLDERS for path in cache.files_under(out / name)
    )


def install_one(file, content):
    """Gives a file this content, and leaves it untouched if it has it already."""
    if not file.is_file() or file.read_bytes() != content:
        cache.write_whole(file, content)


def install(files, out):
    """Makes the output folders hold exactly these files."""
    for path in set(built_files(out)) - set(files):
        (out / path).unlink()
    for path, content in files.items():
        install_one(out / path, content)


def build_art(options):
    """Brings everything but the sounds up to date."""
    art, tables, stamp = options.sources / "art", options.sources / "json", options.out / STAMP
    tools_digest = digest_folder(TOOLS / "art")
    inputs = [
        tools_digest,
        digest_folder(art),
        digest_folder(tables),
        digest_folder(options.levels),
    ]
    if stamp.is_file() and stamp.read_text() == json.dumps([inputs, built_files(options.out)]):
        return
    os.environ["OPENBLAS_NUM_THREADS"] = "1"  # The pipeline already fills every processor.
    from art.builder import pipeline  # Slow to import, so only when there is work.

    files = pipeline.make_files(art, cache.Cache(options.cache / "art"), tools_digest)
    files.update({f"json/{p}": (tables / p).read_bytes() for p in cache.files_under(tables)})
    stamp.unlink(missing_ok=True)
    install(files, options.out)
    cache.write_whole(stamp, json.dumps([inputs, built_files(options.out)]).encode())


def start_sounds(options):
    """Starts the sound builder beside this one, and returns its process or None."""
    if options.no_sound:
        return None
    script = TOOLS / "sound" / "build_sounds.py"
    places = ["--out", options.out / "sound", "--cache", options.cache]
    return subprocess.Popen([sys.executable, script, *places])


def list_contents(out):
    """Writes down every packaged file, so that the host can tell when one has gone missing."""
    sounds = [f"sound/{path}" for path in sorted(cache.files_under(out / "sound"))]
    install_one(out / CONTENTS, "".join(f"{path}\n" for path in built_files(out) + sounds).encode())


def main():
    """Builds the assets; the exit status tells whether all of them were made."""
    options = parse_arguments()
    sounds = start_sounds(options)
    try:
        build_art(options)
    except SourceError as error:
        sys.exit(f"error: {error}")
    finally:
        sound_status = sounds.wait() if sounds else 0
    if sound_status != 0:
        sys.exit(sound_status)
    list_contents(options.out)


if __name__ == "__main__":
    main()
