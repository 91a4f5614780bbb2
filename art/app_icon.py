"""The application's icon: a football struck by a bolt of lightning."""

from .kit.canvas import CENTRE, blank, gradient, grid, outline, paste, rect, scale
from .kit.palette import BLUE, CLEAR, GRASS, GREEN, LIME, SKY

GAME_SCALE = 1

BALL = """
    .....wwnnnw.....
    ...wwwwwnwwww...
    ..wwwwwwswwwww..
    .nwwwwwwswwwwwn.
    .nnwwwwnnwwwwnn.
    nnnsswnnnnwssnnN
    nnwwwnnnnnnwwwNN
    wwwwwnnnnnNwwwws
    wwwwwwnnnNwwwwws
    wwwwwwnNNNwwwwss
    wwwwwswwwwswwwss
    .wnnswwwwwwsnNs.
    .wnnnwwwwwsNNNs.
    ..nnnssssssNNN..
    ...nNssssssNN...
    .....ssssss.....
"""

BOLT = """
    .....yyyyyy
    ....yYYYYo.
    ...yYYYYo..
    ..yYYYYo...
    .yYYYYo....
    yYYYYYyyyy.
    ooooYYYYo..
    ...yYYYo...
    ...yYYo....
    ..yYYo.....
    ..yYo......
    .yYo.......
    .yo........
    yo.........
"""


def build(out):
    icon = blank(30, 30)
    gradient(icon, (0, 0, 30, 22), [BLUE, SKY])
    gradient(icon, (0, 21, 30, 9), [LIME, GRASS, GRASS, GREEN])
    paste(icon, outline(grid(BALL)), (12, 18), CENTRE)
    paste(icon, outline(grid(BOLT)), (16, 1))
    for x, y in [(0, 0), (29, 0), (0, 29), (29, 29)]:
        rect(icon, (x - 1, y, 3, 1), CLEAR)
        rect(icon, (x, y - 1, 1, 3), CLEAR)
    out.picture("icon.png", scale(outline(icon), 8))
