"""The intro's landscape: a still sky and ground, and three strips that scroll past."""

import numpy as np

from ..kit import palette as p
from ..kit.canvas import (
    BOTTOM,
    BOTTOM_LEFT,
    CENTRE,
    blank,
    gradient,
    paste,
    rect,
    scale,
    silhouette,
    stencil,
)
from ..kit.panels import DOT
from ..scenery import buildings, fences, furniture, land, plants, sky
from ..scenery import materials as m
from .common import DAY, FAR_GREEN, HAZE, HEIGHT, SIZE, WIDTH, add_clouds, heavens

BASELINE = 171
LAWN_DEPTH = 20


def background():
    """The ground has level bands only, since it stands still while the strips move."""
    picture = heavens(SIZE, BASELINE, DAY)
    paste(picture, sky.sun(22), (272, 56), CENTRE)
    greens = [p.mix(p.GRASS, p.FOREST, band / 6) for band in range(6)]
    gradient(picture, (0, BASELINE, WIDTH, HEIGHT - BASELINE), greens, 0.35)
    rect(picture, (0, BASELINE + 4, WIDTH, 2), p.CREAM)
    return picture


def clouds():
    strip = blank(WIDTH, 150)
    add_clouds(strip, [(42, 34, 70), (132, 16, 40), (214, 48, 56), (290, 22, 44), (110, 68, 36)])
    return strip


def _street():
    strip = blank(WIDTH, 84)
    foot = strip.height
    paste(strip, sky.skyline(WIDTH, 78, HAZE, p.ICE), (0, foot - 5), BOTTOM_LEFT)
    paste(strip, sky.hills(WIDTH, 36, FAR_GREEN, 2), (0, foot), BOTTOM_LEFT)
    props = [
        (plants.tree(1, plants.DEEP), 72),
        (plants.tree(2, plants.DEEP, 38), 180),
        (plants.tree(4), 300),
        (buildings.house(m.PLASTER, m.SCARLET), 30),
        (buildings.house(m.AMBER, m.AZURE, 4), 126),
        (buildings.house(m.BRICK, m.MINT), 232),
        (plants.tree(3, width=34), 274),
        (furniture.street_lamp(), 190),
    ]
    for prop, x in props:
        for copy in (x - WIDTH, x, x + WIDTH):
            paste(strip, prop, (copy, foot), BOTTOM)
    # The fence repeats every six pixels, which the strip's width does not; a bush hides the join.
    paste(strip, fences.picket_fence(WIDTH), (0, foot + 1), BOTTOM_LEFT)
    for x in (0, 88, 206, WIDTH):
        paste(strip, plants.bush(x % WIDTH, bloom=p.PINK), (x, foot + 1), BOTTOM)
    return strip


def town():
    """Hazy, and set back behind a lawn, so that the logo and the runners stand out against it."""
    street = _street()
    paste(street, silhouette(street, p.with_alpha(p.ICE, 70)))
    strip = paste(blank(WIDTH, street.height + LAWN_DEPTH), street)
    return paste(strip, land.lawn(WIDTH, LAWN_DEPTH), (0, street.height))


def verge():
    """Low enough to hide no more of the runners than their soles."""
    strip = blank(WIDTH, 7)
    for x, flower in zip(range(20, WIDTH, 61), plants.flowers()):
        paste(strip, flower, (x, 5), BOTTOM)
    for colour, seed in [(p.LIME, 1), (p.GRASS, 2)]:
        tops = 7 - (m.noise((WIDTH, 1), (1.6, 1), seed) * (6 - seed)).clip(1, 5)
        stencil(strip, np.arange(7)[:, None] >= tops, colour)
    return strip


def build(out):
    pictures = {"bg": background(), "cloud": clouds(), "city": town(), "ground": verge()}
    for name, picture in pictures.items():
        out.picture(f"title/tt_{name}.png", scale(picture, DOT))
