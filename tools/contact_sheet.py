#!/usr/bin/python3
"""Renders the chosen pictures side by side in one PNG, each animation as a strip."""

import argparse
import dataclasses
import fnmatch
import multiprocessing
import sys
from pathlib import Path

from PIL import Image, ImageDraw

from art import catalog, document

GAP = 8
CAPTION_HEIGHT = 12
CAPTION_LETTER_WIDTH = 6
WORKERS = 3


def parse_arguments():
    """Returns the command line's options."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", help="names (with * and ?), sheets or source paths")
    parser.add_argument("-o", "--out", type=Path, default=Path("build/contact.png"))
    parser.add_argument("-z", "--zoom", type=float, default=1)
    parser.add_argument("-w", "--width", type=int, default=1600, help="of the sheet, in pixels")
    parser.add_argument("-b", "--background", default="#7d9a6a")
    parser.add_argument("--first", action="store_true", help="one frame of each animation")
    return parser.parse_args()


def matches(entry, pattern):
    """Tells whether a pattern names an entry, its sheet, its source or its source's folder."""
    source = entry.source.relative_to(catalog.art_folder())
    names = [entry.name, Path(entry.name).stem, entry.sheet, source, *source.parents]
    pattern = pattern.removeprefix("assets/art/").rstrip("/")
    return any(fnmatch.fnmatchcase(str(name), pattern) for name in names)


def render(name, zoom):
    """Returns an entry's picture; for loose files, the first picture among them."""
    entry = catalog.find(name)
    try:
        content = entry.draw()
        if entry.kind == "files":
            content = next(file for file in content.values() if isinstance(file, Image.Image))
        return document.render(content, zoom)
    except Exception as error:
        raise catalog.SourceError(f"{entry.source}: {name}: {error!r}") from error


def arrange(entries, images, width):
    """Returns each image's place, and the height of it all. A strip starts a new row."""
    places, x, y, bottom, strip = [], GAP, GAP, 0, ""
    for entry, image in zip(entries, images):
        if x > GAP and (x + image.width > width or entry.strip != strip):
            x, y = GAP, bottom
        places.append((x, y))
        x += max(image.width, CAPTION_LETTER_WIDTH * len(caption(entry))) + GAP
        bottom, strip = max(bottom, y + image.height + CAPTION_HEIGHT + GAP), entry.strip
    return places, bottom


def caption(entry):
    """Returns the words under a picture: within a strip, only the first frame has any."""
    return Path(entry.name).stem if entry.strip in ("", entry.name) else ""


def choose(options):
    """Returns the entries that the options ask for."""
    entries, broken = catalog.load()
    for message in broken:
        print("broken:", message, file=sys.stderr)
    chosen = {
        entry.name: entry
        for pattern in options.patterns or ["*"]
        for entry in entries.values()
        if matches(entry, pattern)
    }.values()
    if options.first:
        return [dataclasses.replace(entry, strip="") for entry in chosen if caption(entry)]
    return list(chosen)


def main():
    """Writes the contact sheet."""
    options = parse_arguments()
    entries = choose(options)
    if not entries:
        sys.exit("no picture matches")
    with multiprocessing.Pool(WORKERS) as pool:
        images = pool.starmap(render, [(entry.name, options.zoom) for entry in entries])
    width = max(options.width, max(image.width for image in images) + 2 * GAP)
    places, height = arrange(entries, images, width)
    sheet = Image.new("RGB", (width, height), options.background)
    for entry, image, (x, y) in zip(entries, images, places):
        sheet.paste(image, (x, y), image)
        ImageDraw.Draw(sheet).text((x, y + image.height), caption(entry), fill="white")
    options.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(options.out, compress_level=1)
    print(f"{options.out}: {len(entries)} pictures, {width}x{height}")


if __name__ == "__main__":
    main()
