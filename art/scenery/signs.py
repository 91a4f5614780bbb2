"""Emblems, advertising boards and neon. Only the game's name is spelt out, so all can read them."""

from functools import cache

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, grid, outline, paste, rect, scale, silhouette
from .materials import AMBER, AZURE, CHALK, MIDNIGHT, MINT, PURPLE, SCARLET, block

NAME = """
    w..w.w..www.w..w.Y...Y..YY..Y...YYY
    w.w..w.w....w.w..Y...Y.Y..Y.Y....Y.
    ww...w.w....ww...Y...Y.Y..Y.Y....Y.
    w.w..w.w....w.w...Y.Y..Y..Y.Y....Y.
    w..w.w..www.w..w...Y....YY..YYY..Y.
"""

BOLT = """
    ...yyy
    ..yyY.
    .yyY..
    yyyyyy
    ..yyY.
    .yyY..
    .yY...
    yY....
"""

HEART = """
    .rr.rr.
    rerrrrr
    rrrrrrR
    .rrrrR.
    ..rrR..
    ...R...
"""

STAR = """
    ...y...
    ...y...
    yyyyyyy
    .yyyyY.
    ..yyY..
    .yY.YY.
    .Y...Y.
"""

BURGER = """
    ..ooYooo..
    .oYoooYoo.
    llgllgllgl
    KKKKKKKKKK
    .YYYrrYYY.
    .oooooooO.
"""

FISH = """
    ...iiii...i
    .iiiiiiii.i
    i#iiiiiiiii
    .wwwwwwww.i
    ...wwww...i
"""

NOODLES = """
    ..w..w...C.
    .w..w...C..
    ..yyyyyC...
    wwwwwwwwwws
    .rrrrrrrrR.
    ..wwwwwws..
    ...wwwss...
"""

BOARDS = [
    (MIDNIGHT, NAME, 1),
    (SCARLET, BURGER, 3),
    (AZURE, FISH, 3),
    (CHALK, HEART, 4),
    (PURPLE, STAR, 4),
    (AMBER, NOODLES, 3),
    (MINT, BOLT, 4),
]


@cache
def hoardings(width=56):
    """Pitch-side advertising boards, all of one size."""
    return [_hoarding(width, *board) for board in BOARDS]


def _hoarding(width, paint, emblem, count):
    board = blank(width - 2, 12)
    block(board, (0, 0, *board.size), paint)
    for index in range(count):
        paste(board, grid(emblem), (board.width * (index + 0.5) / count, 6), CENTRE)
    return outline(board, corners=True)


@cache
def neon(emblem, colour):
    """An emblem in glowing tubes, on a dark panel with legs."""
    shape = scale(grid(emblem), 2)
    if emblem is NAME:
        tubes = silhouette(shape, colour)
    else:
        tubes = paste(outline(shape, colour), silhouette(shape, p.PLUM), (1, 1))
    sign = blank(tubes.width + 10, tubes.height + 16)
    for x in (4, sign.width - 6):
        rect(sign, (x, 0, 2, sign.height), p.SLATE)
    rect(sign, (0, 0, sign.width, sign.height - 8), p.NIGHT, p.DUSK)
    return outline(paste(sign, tubes, (5, 4)))
