"""Whatever runs in a line: fences, nets, bunting and strings of lights."""

from itertools import cycle

import numpy as np

from ..kit import palette as p
from ..kit.canvas import TOP, blank, grid, line, outline, paste, rect, stencil, tile
from ..kit.ornaments import sag
from .materials import CHALK, LIGHTS, PAINTS, STEEL, WOOD, block
from .trinkets import PAPER_LANTERN

PICKET = """
    .#....
    #1#...
    #12#..
    #12###
    #12332
    #12###
    #12#..
    #12###
    #12332
    #23###
    ####..
"""

PENNANT = """
    12222
    12223
    .223.
    .223.
    ..3..
"""

BULB = """
    .#.
    222
    222
    .2.
"""


def picket_fence(width, paint=CHALK):
    return tile(grid(PICKET, {**paint.legend(), "#": p.SLATE}), width, 11)


def rail_fence(width, paint=WOOD, snowy=False):
    fence = blank(width - 2, 12)
    for y in (2, 7):
        rect(fence, (0, y, width, 2), paint.mid)
        rect(fence, (0, y, width, 1), p.WHITE if snowy else paint.light)
    for x in range(0, width, 24):
        block(fence, (x, 0, 4, 12), paint)
        rect(fence, (x, 0, 4, 2), p.WHITE if snowy else paint.light)
    return outline(fence)


def end_on_fence(length, paint=WOOD):
    """A fence that runs away from the viewer."""
    fence = blank(4, length)
    rect(fence, (1, 0, 2, length), paint.mid)
    rect(fence, (1, 0, 1, length), paint.light)
    for y in range(0, length - 8, 20):
        block(fence, (0, y, 4, 9), paint)
        rect(fence, (0, y + 9, 4, 1), p.INK)
    return outline(fence)


def mesh(size, step):
    """Where the threads of a diamond net lie."""
    rows, columns = np.mgrid[: size[1], : size[0]]
    return ((rows + columns) % step == 0) | ((rows - columns) % step == 0)


def wire_fence(width, height=22, paint=STEEL):
    frame = blank(width, height)
    block(frame, (0, 1, width, 2), paint)
    for x in range(1, width, 47):
        block(frame, (x, 1, 2, height - 2), paint)
    fence = blank(width, height)
    stencil(fence, mesh((width, height - 3), 6), p.with_alpha(paint.light, 130), (0, 3))
    return paste(fence, outline(frame, grow=False))


def _garland(width, ornaments, span, step, depth=7):
    picture = blank(width, 16)
    string = [(x, sag(x, span, depth)) for x in range(width)]
    line(picture, string, p.INK)
    for (x, y), ornament in zip(string[step // 2 :: step], cycle(ornaments)):
        paste(picture, ornament, (x, y + 1), TOP)
    return picture


def bunting(width, span=80, depth=7):
    return _garland(width, [grid(PENNANT, paint.legend()) for paint in PAINTS], span, 8, depth)


def lanterns(width, span=96):
    ornaments = [grid(PAPER_LANTERN, {"2": light, "*": LIGHTS[0]}) for light in LIGHTS[1:4]]
    return _garland(width, ornaments, span, 16)


def fairy_lights(width, span=72):
    return _garland(width, [grid(BULB, {"2": light}) for light in LIGHTS], span, 12)
