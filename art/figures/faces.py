"""The one head that everybody shares, and its expressions. It looks to the left."""

from ..kit.canvas import grid, paste
from ..kit.grids import named_grids
from ..kit.palette import INK, WHITE, rgba

#: The greys of every layer that the game tints.
LIGHT, SHADE, DEEP = rgba("fcfcfc"), rgba("d6d0d6"), rgba("968c96")

#: Where the head's top left corner lies from the hair's bottom left corner, y down.
HEAD_FROM_HAIR = (0, -11)

_TONES = {"o": LIGHT, "-": SHADE, "=": DEEP, "w": WHITE, "#": INK, "p": rgba("ffb4c8")}
#: A tint can only darken, so on a dark skin the features need all the depth that there is.
_FEATURE_TONES = {**_TONES, "=": rgba("544c5c"), "#": rgba("080610")}

_HEAD = """
    ......######......
    ....##wwwooo##....
    ...#wwoooooooo#...
    ..#owooooooooo-#..
    ..#ooooooooooo-#..
    ..#ooooooooooo-#..
    ..#ooooooooooo-#..
    ..#oooooooooo-oo#.
    .#ooooooooooo-=o#.
    .#ooooooooooo-oo#.
    .#ooooooooooo--#..
    .#ooooooooooo--#..
    ..#ooooooooo--#...
    ...##-ooo---##....
    .....#######......
"""

_FEATURES_AT = (2, 5)

_FEATURES = """
    calm         blink        keen         grit         shout        joy
    ..==...==..  ...........  ..=.....=..  ..#.....#..  ..#.....#..  ...........
    ...........  ..==...==..  ...=...=...  ...#...#...  ...#...#...  ...........
    ..##...##..  ...........  ..##...##..  ..##...##..  ..##...##..  ..##...##..
    ..##...##..  ...........  ..##...##..  ..##...##..  ..##...##..  .#..#.#..#.
    ..##-..##..  .###-..###.  ..##-..##..  ....-......  ....-......  ...........
    pp.......pp  pp.......pp  pp.......pp  ...#####...  ....###....  pp.#####.pp
    ...#...#...  ...........  ...........  ..#wwwww#..  ....###....  ...#####...
    ....###....  ....###....  ....###....  ...#####...  ....#p#....  ....#p#....
    ...........  ...........  ...........  ...........  ...........  ...........

    shock        dizzy        sad          sob          tipsy        stern
    ..#.....#..  ...........  ...=...=...  ...=...=...  .......==..  ...........
    .#w#...#w#.  ...........  ..=.....=..  ..=.....=..  ..==.......  .###...###.
    .#w#...#w#.  .#.#...#.#.  ...........  ...........  .......###.  ...........
    ..#.....#..  ..#.....#..  ..##...##..  .###...###.  .###...##..  ..##...##..
    ...........  .#.#...#.#.  ..##-..##..  ..w.....w..  ...........  ..##...##..
    ....###....  ...........  ...........  ..w.###.w..  pp......ppp  ...........
    ....###....  ...#####...  ....###....  ...#####...  ........#..  ...........
    ....#p#....  .....pp....  ...#...#...  ...#ppp#...  ....####...  ...........
    ...........  .....pp....  ...........  ...........  ...........  ...........
"""

EXPRESSIONS = named_grids(_FEATURES, _FEATURE_TONES)


def head(expression):
    return paste(grid(_HEAD, _TONES), EXPRESSIONS[expression], _FEATURES_AT)
