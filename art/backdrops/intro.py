"""The intro's landscape: a still sky and ground, and three strips that scroll past on one baseline."""

import numpy as np

from ..kit import palette as p
from ..kit.canvas import BOTTOM, BOTTOM_LEFT, CENTRE, blank, gradient, paste, rect, scale, stencil
from ..kit.panels import DOT
from ..scenery import buildings, fences, furniture, land, plants, sky
from ..scenery import materials as m
from .common import DAY, FAR_GREEN, HAZE, HEIGHT, SIZE, WIDTH, add_clouds, heavens

BASELINE = 171


def background():
    """The ground has level bands only, since it stands still while the strips move."""
    picture = heavens(SIZE, BASELINE, DAY)
    paste(picture, sky.sun(22), (272, 56), CENTRE)
    greens = [p.GRASS, p.mix(p.GRASS, p.GREEN, 0.5), p.GREEN, p.mix(p.GREEN, p.FOREST, 0.5), p.FOREST]
    gradient(picture, (0, BASELINE, WIDTH, HEIGHT - BASELINE), greens, 0)
    rect(picture, (0, BASELINE + 4, WIDTH, 2), p.CREAM)
    return picture


def clouds():
    strip = blank(WIDTH, 150)
    add_clouds(strip, [(42, 34, 70), (132, 16, 40), (214, 48, 56), (290, 22, 44), (110, 68, 36)])
    return strip


def town():
    height = 96
    strip = blank(WIDTH, height)
    paste(strip, sky.skyline(WIDTH, 78, HAZE, p.ICE), (0, height - 14), BOTTOM_LEFT)
    paste(strip, sky.hills(WIDTH, 44, FAR_GREEN, 2), (0, height), BOTTOM_LEFT)
    street = [
        (plants.tree(1, plants.DEEP), 72),
        (plants.tree(2, plants.DEEP, 38), 180),
        (plants.tree(4), 300),
        (buildings.house(m.PLASTER, m.SCARLET), 30),
        (buildings.house(m.AMBER, m.AZURE, 4), 126),
        (buildings.house(m.BRICK, m.MINT), 232),
        (plants.tree(3, width=34), 274),
        (furniture.street_lamp(), 190),
    ]
    for prop, x in street:
        for copy in (x - WIDTH, x, x + WIDTH):
            paste(strip, prop, (copy, height - 9), BOTTOM)
    paste(strip, land.meadow((WIDTH, 10), m.LEAF), (0, height - 10))
    # The fence repeats every six pixels, which the strip's width does not; a bush hides the join.
    paste(strip, fences.picket_fence(WIDTH), (0, height - 6), BOTTOM_LEFT)
    for x in (0, 88, 206, WIDTH):
        paste(strip, plants.bush(x % WIDTH, bloom=p.PINK), (x, height - 4), BOTTOM)
    return strip


def verge():
    """Low enough to hide no more of the runners than their soles."""
    strip = blank(WIDTH, 7)
    for x, flower in zip(range(20, WIDTH, 61), plants.flowers()):
        paste(strip, flower, (x, 5), BOTTOM)
    for colour, seed in [(p.LIME, 1), (p.GRASS, 2)]:
        tops = 7 - (m.noise((WIDTH, 1), (1.6, 1), seed) * (6 - seed)).clip(1, 5)
        stencil(strip, np.arange(7)[:, None] >= tops, colour)
    return strip


def add_to(out):
    pictures = {"bg": background(), "cloud": clouds(), "city": town(), "ground": verge()}
    for name, picture in pictures.items():
        out.picture(f"title/tt_{name}.png", scale(picture, DOT))
