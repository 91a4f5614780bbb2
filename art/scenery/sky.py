"""The sky and what stands against it."""

import math
from functools import cache
from random import Random

import numpy as np

from ..kit import palette as p
from ..kit.canvas import BOTTOM_LEFT, blank, ellipse, line, paste, stencil, trim
from .buildings import tower_block
from .land import sprinkle
from .materials import Paint, noise, toned

CUMULUS = (p.WHITE, p.mix(p.ICE, p.WHITE, 0.3), p.mix(p.ICE, p.SKY, 0.4))


@cache
def cloud(seed, width=60, colours=CUMULUS):
    chance = Random(seed)
    height = width // 2
    rows, columns = np.mgrid[:height, :width]
    tones = np.full(rows.shape, -1)
    for place, size in [(0.46, 0.2), (0.66, 0.16), (0.27, 0.14), (0.85, 0.1), (0.12, 0.09)]:
        radius = width * size * chance.uniform(0.85, 1.1)
        across = (columns - width * (place + chance.uniform(-0.02, 0.02))) / radius
        down = (rows - height + radius * chance.uniform(0.7, 1.2)) / radius
        inside = np.hypot(across, down) < 1
        tones[inside] = (np.hypot(across + 0.2, down + 0.3) > 1)[inside]
    tones[(rows >= height - 2) & (tones >= 0)] = 2
    return trim(toned(tones, colours))


def sun(size, colours=(p.LEMON, p.CREAM)):
    """A disc in two rings of haze."""
    rim, core = colours
    picture = blank(size * 2, size * 2)
    rings = [(0, p.with_alpha(rim, 40)), (size // 4, p.with_alpha(rim, 90)), (size // 2, rim)]
    for inset, colour in [*rings, (size // 2 + 2, core)]:
        ellipse(picture, (inset, inset, (size - inset) * 2, (size - inset) * 2), colour)
    return picture


def hills(width, height, colour, seed, breadth=80):
    """Rolling hills with a lighter crest; they tile sideways."""
    crest = noise((width, 1), (breadth, 1), seed).clip(0, 1) * height * 0.7
    depth = np.arange(height)[:, None] - crest
    return toned(np.where(depth < 0, -1, depth > 2), (p.mix(colour, p.CREAM, 0.2), colour))


def skyline(width, height, colour, pane, seed=0):
    """A row of distant high-rises in one colour; it tiles sideways."""
    chance = Random(seed)
    picture = blank(width, height)
    paint = Paint(p.mix(colour, p.WHITE, 0.14), colour, p.mix(colour, p.NAVY, 0.12))
    x = 0
    while x < width:
        design, rise = chance.randrange(99), chance.randint(height // 2, height)
        tower = tower_block(design, paint, rise, (pane,))
        for left in (x, x - width):
            paste(picture, tower, (left, height), BOTTOM_LEFT)
        x += tower.width + chance.randint(-4, 5)
    return picture


def stars(picture, height):
    """Scatters stars over the top `height` rows."""
    shape = (height, picture.width)
    stencil(picture, sprinkle(shape, [(0, 0)], 260, 1), p.GREY)
    stencil(picture, sprinkle(shape, [(0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)], 2200, 2), p.CREAM)


def firework(radius, paint):
    picture = blank(radius * 2 + 3, radius * 2 + 3)
    middle = radius + 1
    sparks = [((0.3, 0.55), paint.mid), ((0.6, 0.85), paint.light), ((1, 1), p.WHITE)]
    for ray in range(16):
        x, y = math.cos(ray * math.tau / 16), math.sin(ray * math.tau / 16)
        reach = radius * (0.72 if ray % 2 else 1)
        for span, colour in sparks:
            ends = [(round(middle + x * reach * at), round(middle + y * reach * at)) for at in span]
            line(picture, ends, colour)
    return picture
