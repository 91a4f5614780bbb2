"""Rays, ribbons, bubbles and other trimmings. All are plain pictures drawn in two-pixel dots."""

import numpy as np

from . import palette as p
from .canvas import blank, flip, grid, outline, paste, polygon, rect, scale, stencil
from .panels import DOT, slab, stretch

_SPARKLE = """
    ...y...
    ...w...
    ..ywy..
    ywwwwwy
    ..ywy..
    ...w...
    ...y...
"""

_BUBBLE = """
    ..###..
    .#www#.
    #wwwww#
    #wwwww#
    #wwwws#
    .#sss#.
    ..###..
"""

_BUBBLE_TAIL = """
    #swwwwws#
    .#wwwws#.
    ..#wws#..
    ...#s#...
    ....#....
"""


def sparkle():
    return grid(_SPARKLE)


def sag(x, span, depth):
    """How far down, at column `x`, a string hangs that is tied up every `span`."""
    share = x % span / span
    return round(4 * depth * share * (1 - share))


def _polar(width, height, centre=(0.5, 0.5)):
    """Each dot's distance from the centre, in pixels, and its bearing, in turns."""
    ys, xs = (np.mgrid[: height // DOT, : width // DOT] + 0.5) * DOT
    xs, ys = xs - width * centre[0], ys - height * centre[1]
    return np.hypot(xs, ys), np.arctan2(ys, xs) / (2 * np.pi) % 1


def rays(width, height, colour, count=12, centre=(0.5, 0.5), reach=None):
    """A sunburst; with a `reach` it fades out in steps towards that distance."""
    distance, bearing = _polar(width, height, centre)
    lit = (bearing * count + 0.25) % 1 < 0.5
    picture = blank(width // DOT, height // DOT)
    steps = 6 if reach else 1
    for step in range(steps):
        within = distance < (reach or np.inf) * (1 - step / steps)
        stencil(picture, lit & within, p.with_alpha(colour, colour[3] * (step + 1) // steps))
    return scale(picture, DOT)


def ribbon(width, height, ramp, face=None, tail=36, drop=10):
    """A banner whose forked tails hang `drop` lower than its face and `tail` beyond it."""
    length, thickness = tail // DOT + 8, (height - drop) // DOT - 4
    end = blank(length, thickness, ramp.shade)
    rect(end, (0, 0, length, 1), ramp.base)
    rect(end, (length - 10, 0, 10, thickness), ramp.dark)
    rect(end, (0, thickness - 1, length, 1), ramp.dark)
    polygon(end, [(-1, 0), (thickness // 2 - 2, (thickness - 1) / 2), (-1, thickness - 1)], p.CLEAR)
    end = scale(outline(end), DOT)
    picture = blank(width, height)
    paste(picture, end, (0, height - end.height))
    paste(picture, flip(end), (width - end.width, height - end.height))
    return paste(picture, slab(width - 2 * tail, height - drop, face or ramp), (tail, 0))


def bubble(width, height):
    """A speech bubble whose tail, at the bottom centre, takes the lowest 6 pixels."""
    picture = blank(width, height)
    paste(picture, stretch(grid(_BUBBLE), width, height - 6))
    tail = scale(grid(_BUBBLE_TAIL), DOT)
    return paste(picture, tail, ((width - tail.width) // 2, height - tail.height))
