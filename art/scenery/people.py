"""Spectators: smaller than the players, so that nobody takes one for a team-mate."""

from functools import cache
from random import Random

from ..kit import palette as p
from ..kit.canvas import BOTTOM, blank, flip, grid, outline, paste
from .materials import CHALK, LEAF, PAINTS, ROSE

SKINS = [(p.SKIN, p.SKIN_SHADE), (p.SKIN, p.SKIN_SHADE), (p.SKIN_SHADE, p.BROWN), (p.TAN, p.BROWN)]
HAIR = [(p.BROWN, p.BARK), (p.NAVY, p.NIGHT), (p.GOLD, p.ORANGE), (p.RUST, p.BROWN), CHALK[1:]]
TROUSERS = (p.NAVY, p.OCEAN, p.BARK, p.SLATE)
CLOTHES = (*PAINTS, CHALK, ROSE, LEAF)

# In these grids m and M are hair, 1 to 3 the shirt, 4 and 5 a second colour and L the trousers.
FACES = [
    """
    .hhhhhhhh.
    hhhhhhhhhH
    hh#hhhh#hH
    hh#hhhh#hH
    hhhhRRhhhH
    .HhhRRhhH.
    """,
    """
    .hhhhhhhh.
    hhhhhhhhhH
    hh#hhh#hhH
    hh#hhh#hhH
    hehhhhheHH
    .HhhKKhhH.
    """,
    """
    .hhhhhhhh.
    hhhhhhhhhH
    ####h####H
    h#d#h#d#hH
    hhhhhhhhhH
    .HhwwwhhH.
    """,
]
FACE_WEIGHTS = (5, 4, 1)

BACK_OF_HEAD = """
    .mmmmmmmm.
    mmmmmmmmmM
    mmmmmmmmMM
    hmmmmmmMMH
    hMMMMMMMMH
    .HMMMMMMH.
"""

HAIRDOS = [
    """
    ............
    ............
    ...mmmmmm...
    ..mmmmmmmM..
    .mmmmmmmmMM.
    .mM...mMMMM.
    .M........M.
    """,
    """
    ............
    ............
    ...mmmmmm...
    ..mmmmmmmM..
    .mmmmMmmmMM.
    mmmM...MMMMM
    mM........MM
    mM........MM
    mM........MM
    MM........MM
    """,
    """
    ............
    ............
    ...444444...
    ..444ww445..
    .4444444455.
    555555555M..
    .M........M.
    """,
    """
    .....ww.....
    .....ws.....
    ...444445...
    ..44444455..
    .wwwwwwwsss.
    .4545454555.
    """,
    """
    ...mmmmmm...
    .mmmmmmmmmM.
    mmmmmmmmmmMM
    mmmmmmmmmMMM
    mmmMmmMmMMMM
    mMM......MMM
    .M........M.
    """,
    """
    ............
    ..m..m..m...
    ..mmmmmmmM..
    .mmmmmmmmMM.
    .mmmmmmmmMM.
    .M.M..M..MM.
    """,
]

BODIES = [
    """
    ....11222223....
    ...1122222233...
    ...1322222233...
    ...h32222233H...
    ...h.333333.H...
    .....LLLLLL.....
    .....LL..LL.....
    ....KKK..KKK....
    """,
    """
    hh............hh
    hH............hH
    12............23
    12............23
    .12..........23.
    .11222222222233.
    ....12222223....
    .....222223.....
    .....222233.....
    .....333333.....
    .....LLLLLL.....
    ....LL....LL....
    ...KKK....KKK...
    """,
    """
    ..............hh
    ..............hH
    ..............23
    .............223
    ....44w44w44233.
    ...1222224533...
    ...132222w3.....
    ...h3222245.....
    ...h.333333.....
    .....LLLLLL.....
    .....LL..LL.....
    ....KKK..KKK....
    """,
]

#: What the waving body may hold up; the hand is below the left column.
WAVED = [
    """
    C44444.
    C444445
    Cwwwww5
    C44444s
    C444445
    C....55
    C.......
    C.......
    """,
    """
    .4445.
    4w4445
    444445
    444455
    .4455.
    ..5...
    ..s...
    .s....
    .s....
    s.....
    s.....
    """,
]


@cache
def spectator(seed, from_behind=False, colours=CLOTHES):
    chance = Random(seed)
    legend = {
        **dict(zip("hH", chance.choice(SKINS))),
        **dict(zip("mM", chance.choice(HAIR))),
        **chance.choice(colours).legend(),
        **dict(zip("45", chance.choice(colours)[1:])),
        "L": chance.choice(TROUSERS),
    }
    body = chance.choice(BODIES)
    face = chance.choices(FACES, FACE_WEIGHTS)[0]
    picture = blank(30, 32)
    paste(picture, grid(body, legend), (15, 32), BOTTOM)
    paste(picture, grid(BACK_OF_HEAD if from_behind else face, legend), (10, 18))
    paste(picture, grid(chance.choice(HAIRDOS), legend), (9, 14))
    if body is BODIES[-1] and chance.random() < 0.6:
        paste(picture, grid(chance.choice(WAVED), legend), (22, 20), (0, 1))
    return outline(flip(picture) if chance.random() < 0.5 else picture)


@cache
def huddle(seed, count, from_behind=False):
    """A few friends side by side."""
    chance = Random(seed)
    picture = blank(count * 14 + 18, 37)
    places = [(35 + chance.randrange(3), 16 + index * 14) for index in range(count)]
    for y, x in sorted(places):
        paste(picture, spectator(chance.randrange(150), from_behind), (x, y), BOTTOM)
    return picture


def onlookers(from_behind=False):
    return [spectator(seed, from_behind) for seed in range(60)]


def huddles(from_behind=False):
    return [huddle(seed, 1 + seed % 4, from_behind) for seed in range(24)]
