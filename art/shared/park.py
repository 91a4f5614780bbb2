"""A corner of the park, for figures to pose in on cards and buttons."""

from ..kit import palette as p
from ..kit.canvas import blank, gradient, grid, oval, paste, rect, scale, tile
from ..kit.panels import DOT

_CLOUD = """
    .....www......
    ...wwwwwww....
    .wwwwwwwwwwww.
    wwwwwwwwwwwwww
    .iiiiiiiiiiii.
"""

_HEDGE = """
    ...GGGG...........
    .GGGGGGGf...GGG...
    GGGfGGGfff.GGGGGf.
    GGfffGffffGGGfGfff
    fffffffffffGffffff
    ffffffffffffffffff
    ffffffffffffffffff
"""

_FENCE = """
    .c..
    ccC.
    ccCt
    ccC.
    ccCt
    CCt.
"""


def park(width, height, horizon):
    """Sky over a hedge and a fence, and mown grass from `horizon` pixels down."""
    width, height, horizon = width // DOT, height // DOT, horizon // DOT
    picture = blank(width, height, p.GRASS)
    gradient(picture, (0, 0, width, horizon), [p.SKY, p.mix(p.SKY, p.ICE, 0.5), p.ICE])
    for index, x in enumerate(range(2, width, 37)):
        paste(picture, grid(_CLOUD), (x, 2 + index % 2 * 4))
    paste(picture, tile(grid(_HEDGE), width, 7), (0, horizon - 10))
    rect(picture, (0, horizon - 3, width, 4), p.FOREST)
    paste(picture, tile(grid(_FENCE), width, 6), (0, horizon - 6))
    for y in range(horizon + 3, height, 8):
        rect(picture, (0, y, width, 4), p.mix(p.GRASS, p.GREEN, 0.35))
    return scale(picture, DOT)


def ground_shadow():
    return scale(oval(16, 4, p.with_alpha(p.PINE, 110)), DOT)
