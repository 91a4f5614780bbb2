"""The playing surface: mown grass, wear and chalk."""

from dataclasses import dataclass
from functools import cache
from typing import Callable

import numpy as np

from ..kit import palette as p
from ..kit.canvas import stencil
from ..scenery.land import SOIL, sprinkle, tufts
from ..scenery.materials import Paint, noise, toned
from . import layout
from .layout import GOAL_LINE, HEIGHT, MIDDLE_X, MIDDLE_Y, SIZE, TOUCHLINE, WIDTH

SHAPE = (HEIGHT, WIDTH)
#: Pixel centres, as offsets from the centre spot.
ACROSS = (np.arange(WIDTH, dtype=np.float32) + 0.5 - MIDDLE_X)[None, :]
DOWN = (np.arange(HEIGHT, dtype=np.float32) + 0.5 - MIDDLE_Y)[:, None]
HALF_LENGTH, HALF_BREADTH = MIDDLE_X - GOAL_LINE, MIDDLE_Y - TOUCHLINE


def stripes(x, _):
    return x // 64


def lengthways(_, y):
    return y // 42.5


def chequers(x, y):
    return x // 64 + y // 63.75


def diagonals(x, y):
    return (x + y) // 72


def diamonds(x, y):
    return (x + y * 1.5) // 110 + (x - y * 1.5) // 110


def rings(x, y):
    return np.hypot(x, y) // 58


def chevrons(x, y):
    return (abs(x) + abs(y % 255 - 127.5) * 0.6) // 56


@dataclass(frozen=True)
class Turf:
    """`mowing` numbers the bands of the cut; `litter` is (stamp, colour, one pixel in so many)."""

    colour: tuple
    mowing: Callable
    wear: float
    litter: tuple = ()
    soil: Paint = SOIL

    def tones(self):
        """From the sunlit tips, by way of the two bands, to the deepest shade."""
        lighter = [p.mix(self.colour, p.LEMON, share) for share in (0.42, 0.26, 0.13, 0)]
        return lighter + [p.mix(self.colour, p.FOREST, share) for share in (0.18, 0.36, 0.52, 0.68)]

    def verge(self):
        """The ramp of the rough grass around the pitch."""
        tones = self.tones()
        return Paint(tones[3], tones[5], p.mix(self.colour, p.FOREST, 0.8))


def beyond_pitch():
    """How far each pixel lies outside the lines; negative within them."""
    return np.maximum(abs(ACROSS) - HALF_LENGTH, abs(DOWN) - HALF_BREADTH)


@cache
def raggedness():
    """Noise of about -0.5..0.5 that turns a smooth boundary into a grassy one."""
    return noise(SIZE, (15, 9), 1) * 0.55 + noise(SIZE, (2.5, 2.5), 2) * 0.45 - 0.5


@cache
def _traffic():
    """How hard each spot is trodden, 0..1."""
    places = [
        (HALF_LENGTH - 20, 0, 36, 70, 1.0),
        (MIDDLE_X - layout.PENALTY_SPOT, 0, 24, 15, 0.8),
        (HALF_LENGTH - 85, 0, 70, 80, 0.42),
        (0, 0, 36, 22, 0.85),
        (HALF_LENGTH - 9, HALF_BREADTH - 12, 15, 11, 0.7),
        (260, HALF_BREADTH + 8, 300, 5, 0.62),
    ]
    traffic = 0
    for x, y, width, height, depth in places:
        along = np.exp(-(((abs(ACROSS) - x) / width) ** 2))
        traffic = np.maximum(traffic, depth * along * np.exp(-(((abs(DOWN) - y) / height) ** 2)))
    return traffic


def chalk(across, down, width):
    """Which of these offsets from the centre spot lie on lines `width` wide."""
    x, y = abs(across), abs(down)
    outside = np.maximum(x - HALF_LENGTH, y - HALF_BREADTH)
    from_centre = np.hypot(x, y)
    from_spot = np.hypot(x - (MIDDLE_X - layout.PENALTY_SPOT), y)
    boxes = [
        np.maximum(HALF_LENGTH - depth - x, y - (MIDDLE_Y - side))
        for depth, side in (layout.GOAL_AREA, layout.PENALTY_AREA)
    ]
    edges = [
        outside,
        *boxes,
        x + 0 * y,
        from_centre - layout.CIRCLE_RADIUS,
        np.where(boxes[1] > 0, from_spot - layout.CIRCLE_RADIUS, np.inf),
        np.hypot(x - HALF_LENGTH, y - HALF_BREADTH) - 18,
    ]
    lines = np.logical_or.reduce([abs(edge) < width / 2 for edge in edges])
    spots = np.minimum(from_centre, from_spot) < width / 2 + 2.2
    return (lines | spots) & (outside < width / 2)


@cache
def markings():
    """A stadium's lines: two pixels wide, centred on those that the rules use."""
    return chalk(ACROSS, DOWN, 2)


def grass(turf, seed):
    """A whole stadium of grass, with the pitch marked out on it."""
    fray = np.round(noise(SIZE, (2, 2), seed) * 2.4 - 1.2)
    tones = 3 + turf.mowing(ACROSS + fray, DOWN + fray).astype(np.int8) % 2
    lush = noise(SIZE, (44, 28), seed + 1)
    shaded = tufts(SHAPE, 210, seed * 20) | (tufts(SHAPE, 45, seed * 20 + 4) & (lush > 0.7))
    sunlit = tufts(SHAPE, 170, seed * 20 + 8) | (tufts(SHAPE, 50, seed * 20 + 12) & (lush < 0.25))
    tall = tufts(SHAPE, 1000, seed * 20 + 16)
    tips = np.roll(tall, -2, axis=0)
    blades = np.select([tall, tips, shaded, sunlit], [3, -3, 1, -2])
    picture = toned(tones + blades, turf.tones())
    for index, (stamp, colour, one_in) in enumerate(turf.litter):
        stencil(picture, sprinkle(SHAPE, stamp, one_in, seed + index) & (lush > 0.35), colour)
    _wear(picture, turf, shaded | tall, seed)
    stencil(picture, markings(), p.mix(p.WHITE, p.CREAM, 0.4))
    stencil(picture, markings() & (shaded | sunlit), p.mix(p.WHITE, turf.colour, 0.35))
    return picture


def _wear(picture, turf, survivors, seed):
    traffic = np.maximum(_traffic(), noise(SIZE, (60, 36), seed + 30) * 0.33)
    worn = np.where(survivors, 0, traffic * turf.wear + raggedness() * 0.42)
    bare = worn > 0.56
    stencil(picture, worn > 0.42, p.mix(turf.colour, turf.soil.light, 0.3))
    stencil(picture, worn > 0.5, p.mix(turf.colour, turf.soil.mid, 0.62))
    stencil(picture, bare, turf.soil.mid)
    stencil(picture, worn > 0.86, turf.soil.light)
    stencil(picture, bare & sprinkle(SHAPE, [(0, 0), (1, 0), (3, 1)], 60, 7), turf.soil.dark)
