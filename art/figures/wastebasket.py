"""The overflowing bin that somebody left on the pitch."""

from ..kit.canvas import BOTTOM, blank, grid, outline, paste
from .rig import GROUND, HEIGHT, WIDTH, on_canvas

_BIN = """
    ..........Y.....
    ..........G.....
    ...ww....lG.....
    ..wwws...lGf....
    ..wswsrrrlGf.yY.
    .wwwSsrwrGGfyYYo
    wsssssssssSSSYZY
    sSSSSSSSSSZZYoZY
    .ZZZZZZZZZnnYnn.
    .wsSssSsSSZSoZZ.
    .wsSssSsSSZSSZZ.
    .wsSssSsSSZSSZZ.
    .wsSsgggGGZSSZZ.
    .wsSsgwwgGZSSZZ.
    .wsSsgwwgGZSSZZ.
    .wsSsGGGGfZSSZZ.
    .wsSssSsSSZSSZZ.
    .wsSssSsSSZSSZZ.
    .wsSssSsSSZSSZZ.
    .ssssssSSSSSZZZ.
    ..SSSSSZZZZZZn..
"""


def wastebasket():
    return paste(blank(WIDTH, HEIGHT), outline(grid(_BIN)), on_canvas(WIDTH / 2, GROUND), BOTTOM)
