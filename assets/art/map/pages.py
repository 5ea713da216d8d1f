"""Cuts the world map's six pictures out of one landscape, so that they join without a seam."""

import functools

from PIL import Image

from art import kit
from dragons.cast import place
from map import desert, forest, sea, sky
from map.region import HEIGHT, OVERHANG, WIDTH

_END_WIDTH = 300


@functools.cache
def _sprite(draw, scale, mist):
    sprite, (color, amount) = kit.render(draw(), scale), mist
    veil = Image.new("RGBA", sprite.size, color)
    veil.putalpha(sprite.getchannel("A"))
    return Image.blend(sprite, veil, amount)


def _layer(regions, names, left, width):
    markup = (
        place("".join(getattr(region, name)), region.left - left, 0)
        for name in names
        for region in regions
    )
    return kit.render(kit.svg(width, HEIGHT, *markup))


def _page(left, width):
    # The sea comes after both its shores, since it laps over them.
    regions = [
        region
        for region in (forest.build(), desert.build(), sea.build(), sky.build())
        if -WIDTH - OVERHANG < region.left - left < width + OVERHANG
    ]
    page = _layer(regions, ("ground", "paving"), left, width)
    figures = (figure for region in regions for figure in region.figures)
    for figure in sorted(figures, key=lambda figure: figure.y):
        if -OVERHANG < figure.x - left < width + OVERHANG:
            sprite = _sprite(figure.draw, figure.scale, figure.mist)
            corner = round(figure.x) - left - sprite.width // 2, round(figure.y) - sprite.height
            page.alpha_composite(sprite, corner)
    page.alpha_composite(_layer(regions, ("air",), left, width))
    return page


kit.jpeg("map_1_0.jpg", functools.partial(_page, -_END_WIDTH, _END_WIDTH))
for _stage in range(1, 5):
    kit.jpeg(f"map_{_stage}.jpg", functools.partial(_page, (_stage - 1) * WIDTH, WIDTH))
kit.jpeg("map_4_0.jpg", functools.partial(_page, 4 * WIDTH, _END_WIDTH))
