"""The people who are on the pitch without playing: referee, drunkard and cyclist. Full colour."""

from math import cos, pi, sin

from ..kit.canvas import BOTTOM, blank, ellipse, grid, line, outline, paste, recolour
from ..kit.palette import BROWN, CREAM, DUSK, INK, NIGHT, PINK, RED, SILVER, SLATE, WHITE
from .dress import Look, wear_kit
from .poses import IDLE, RUN
from .rig import GROUND, HEIGHT, STRIPE, STRIPE_SHADE, WIDTH, Pose, on_canvas

#: How many rows of a headgear's grid lie below the hair point.
_BELOW_HAIR = 4

_CAP_AND_WHISTLE = """
    .......#####......
    .....##dddnn##....
    ....#ddnnnnnnN#...
    ...#dnYYnnnnnnN#..
    .###nnYYnnnnnNN#..
    #dddddnnNNNNNNN#..
    .############SS#..
    .............sS#..
    .............s....
    ..................
    ......HHH.........
    ....TTTTTTK.......
    .###KK##KKK.......
    #yYYY#............
    .#Yo#.............
    ..##..............
"""

_TIE_AND_RED_NOSE = """
    ......#..#........
    .....#K##K#.#.....
    ....##KKTKK#K#....
    ...#KTKKKKKKKK#.#.
    ..#eerrrrrrrrrR#r#
    ..#rrrrrrrrrRRrr#.
    .............KK#r#
    .............K.#rr
    ................#R
    .....eer..........
    ....errrR.........
    .....rRR..........
    ...........H......
    ...H......H.......
    .....H.H.H........
    ..................
"""

_HELMET_AND_GOGGLES = """
    .....########.....
    ...##yyyyYYYY###..
    ..#yyOOyYOOYYYYY##
    .#yyYYYYYYYYOOYYo#
    .#YYYYYYYYYYYYoo#.
    #oooooooooooooo#..
    .###############..
    .#iiab#iiab#NNN#..
    .#iabb#iabb#.N....
    ..####.####..N....
    ............N.....
    ............N.....
    ...........N......
    ..........N.......
    ..................
    ..................
"""

_BOTTLE = """
    .Y.
    .G.
    .G.
    lGf
    ccC
    ccC
    lGf
    GGf
"""


def _wear(picture, pose, headgear):
    x, y = pose.hair
    gear = grid(headgear)
    return paste(picture, gear, on_canvas(x, y - _BELOW_HAIR + gear.height))


def referee(pose):
    pose = pose._replace(face="stern", girth=4.6)
    picture = wear_kit(pose, Look(WHITE, NIGHT, skin=160, striped=True))
    black_stripes = recolour(picture, {STRIPE: NIGHT, STRIPE_SHADE: NIGHT})
    return _wear(black_stripes, pose, _CAP_AND_WHISTLE)


def _reeling(lean, dip, far_leg, near_leg):
    """The drunkard, bottle held out, his head `lean` pixels behind his feet."""
    x, y = 20 + lean, 23 - dip
    bottle_arm = (x - 4, y - 2, x - 8, y - 4, x - 10.5, y - 1.5 + lean)
    loose_arm = (x + 4, y - 2, x + 7.5, y - 3 - lean / 2, x + 9.5, y - 5.5 - lean)
    spine = (20, 16.5 - dip, x, y)
    return Pose((x - 9, y + 4), "tipsy", spine, bottle_arm, loose_arm, far_leg, near_leg, girth=5.4)


DRUNKARD_IDLE = [
    _reeling(lean, dip, IDLE[dip].far_leg, IDLE[dip].near_leg)
    for lean, dip in [(-1, 0), (0, 1), (1, 0), (0, 1)]
]
DRUNKARD_RUN = [
    _reeling(lean, dip, stride.far_leg, stride.near_leg)
    for lean, dip, stride in zip((-3, -2, 0, 3, 2, -1), (1, 2, 0) * 2, RUN)
]


def drunkard(pose):
    picture = wear_kit(pose, Look(CREAM, BROWN, skin=165))
    x, y = pose.far_arm[4:]
    paste(picture, outline(grid(_BOTTLE)), on_canvas(x - 1, y - 2), BOTTOM)
    return _wear(picture, pose, _TIE_AND_RED_NOSE)


def _bicycle(turn):
    picture = blank(WIDTH, HEIGHT)
    front, rear, crank = on_canvas(9, 13), on_canvas(30, 13), on_canvas(21, 13)
    stem, saddle = on_canvas(12, 21), on_canvas(25, 19)
    for x, y in (front, rear):
        ellipse(picture, (x - 5, y - 5, 11, 11), edge=INK)
        ellipse(picture, (x - 4, y - 4, 9, 9), edge=SLATE)
        for angle in (turn * pi / 2, (turn + 1) * pi / 2):
            dx, dy = round(3 * cos(angle)), round(3 * sin(angle))
            line(picture, [(x - dx, y - dy), (x + dx, y + dy)], SILVER)
    frame = blank(WIDTH, HEIGHT)
    line(frame, [front, stem, crank, rear, saddle, crank], RED)
    line(frame, [stem, on_canvas(13, 23), on_canvas(10, 23)], SILVER)
    return paste(picture, outline(frame, grow=False))


def _pedalling(turn):
    """The leg whose pedal is a share `turn` of the way round."""
    x, y = 21 - 2.5 * sin(2 * pi * turn), 13 + 2.5 * cos(2 * pi * turn)
    return (24, 19, 19.5 + (x - 21) / 2, y + 4, x, y)


def cyclist(frame, moving):
    """One of four frames; at rest he has a foot on the ground."""
    turn, dip = (frame / 4, frame % 2) if moving else (0, frame // 2)
    near_leg = _pedalling(turn) if moving else (24, 18, 22, 14, 22.5, GROUND + 2)
    arms = (17, 23 - dip, 13, 22, 10.5, 23.5), (20, 23 - dip, 17, 21, 13.5, 22.5)
    spine = (24, 20.5, 19, 25 - dip)
    face = "shout" if moving else "calm"
    pose = Pose((8, 30 - dip), face, spine, *arms, _pedalling(turn + 0.5), near_leg, girth=3.5)
    picture = paste(_bicycle(turn), wear_kit(pose, Look(PINK, DUSK, skin=120)))
    return _wear(picture, pose, _HELMET_AND_GOGGLES)
