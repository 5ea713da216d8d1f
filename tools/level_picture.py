#!/usr/bin/python3
"""Draws battlefields from their level files as the game does, with the monsters' paths on top."""

import argparse
import functools
import json
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageOps

from art import kit

LEVEL_FOLDER = Path(__file__).resolve().parents[1] / "game" / "levels" / "data"
DESIGN_WIDTH, HEIGHT = 960, 640
PICTURES_PER_STAGE = 10000
DRAGON_PLACE = (480, 85)
DRAGON_PICTURE = "dragon_110001"
DRAGON_DROP = 20  # From the point that the dragon turns about down to the middle of its picture.
GROUND_PATCH_Z = 100  # Lies under every other prop.
GROUND_COLOR, SKY_COLOR = "#d01818", "#1848e0"
POINT_RADIUS = 3
LABEL_INSET = 24


def parse_arguments():
    """Returns the command line's options."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="+", help="such as 1_9 or 3_12")
    parser.add_argument("-o", "--out", type=Path, default=Path("build/level.png"))
    parser.add_argument("-w", "--width", type=int, default=1138, help="of the screen, in points")
    parser.add_argument("-c", "--columns", type=int, default=2, help="when drawing several levels")
    parser.add_argument("-m", "--monster", type=int, help="stands this monster on every path point")
    parser.add_argument("--no-paths", action="store_true")
    return parser.parse_args()


@functools.cache
def picture(name):
    """Returns a finished picture of the game."""
    return kit.render(kit.picture(name))


class Field:
    """A screen to draw on in design points: y runs upwards, and the design area is centred."""

    def __init__(self, width):
        self.image = Image.new("RGB", (width, HEIGHT))

    def to_pixel(self, point):
        """Returns where a design point is in the image."""
        return point[0] + (self.image.width - DESIGN_WIDTH) // 2, HEIGHT - point[1]

    def put(self, name, point, rotation=0):
        """Draws a picture centred on a point and turned clockwise."""
        sprite = picture(name).rotate(-rotation, Image.BICUBIC, expand=True)
        x, y = self.to_pixel(point)
        self.image.paste(
            sprite, (round(x - sprite.width / 2), round(y - sprite.height / 2)), sprite
        )

    def put_ground(self, stage):
        """Mirrors the stage's quarter four ways, each copy reaching one point past the centre."""
        quarter = picture(f"prop_{stage * PICTURES_PER_STAGE}")
        x, y = self.image.width // 2, HEIGHT // 2
        for half, top in ((quarter, y + 1 - quarter.height), (ImageOps.flip(quarter), y - 1)):
            self.image.paste(ImageOps.mirror(half), (x + 1 - quarter.width, top))
            self.image.paste(half, (x - 1, top))

    def put_props(self, rows):
        """Draws one list of props by depth, and those of one depth in their order."""
        for row in sorted(rows, key=lambda row: (row.get("z") != GROUND_PATCH_Z, row.get("z", 0))):
            self.put(f"prop_{row['type']}", row["at"], row["rotation"])

    def put_path(self, path):
        """Draws a path with its points and its key."""
        color = SKY_COLOR if is_flown(path) else GROUND_COLOR
        pixels = [self.to_pixel(point) for point in [*path["points"], DRAGON_PLACE]]
        pen = ImageDraw.Draw(self.image)
        pen.line(pixels, color)
        for x, y in pixels:
            pen.ellipse(
                (x - POINT_RADIUS, y - POINT_RADIUS, x + POINT_RADIUS, y + POINT_RADIUS), color
            )
        x, y = pixels[1]
        pen.text((x + 2 * POINT_RADIUS, max(y, LABEL_INSET)), path["key"], color)


def is_flown(path):
    """Tells a sky path, whose key ends in a letter, from a ground path."""
    return path["key"][-1].isalpha()


def draw_level(name, options):
    """Returns the picture of one level, its layers in the battle's order."""
    level = json.loads((LEVEL_FOLDER / f"{name}.json").read_text(encoding="utf-8"))
    paths = [path for path in level["paths"] if "points" in path]
    field = Field(options.width)
    field.put_ground(level["stage"])
    field.put_props(level["backProps"])
    if options.monster:
        for point in (point for path in paths if not is_flown(path) for point in path["points"]):
            field.put(f"monster_{options.monster}_10001", point)
    field.put_props(level["frontProps"])
    for item in level["items"]:
        field.put(f"item_{item['type']}", item["at"])
    field.put(DRAGON_PICTURE, (DRAGON_PLACE[0], DRAGON_PLACE[1] - DRAGON_DROP))
    if not options.no_paths:
        for path in paths:
            field.put_path(path)
    return field.image


def main():
    """Writes the picture."""
    options = parse_arguments()
    columns = min(options.columns, len(options.levels))
    rows = math.ceil(len(options.levels) / columns)
    sheet = Image.new("RGB", (columns * options.width, rows * HEIGHT))
    for index, name in enumerate(options.levels):
        row, column = divmod(index, columns)
        sheet.paste(draw_level(name, options), (column * options.width, row * HEIGHT))
    options.out.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(options.out, compress_level=1)
    print(f"{options.out}: {sheet.width}x{sheet.height}")


if __name__ == "__main__":
    main()
