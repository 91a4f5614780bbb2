"""The screen between two periods."""

from ..figures import dog, extras
from ..figures.dress import figure, posed
from ..figures.poses import IDLE
from ..figures.rig import Pose
from ..figures.wastebasket import wastebasket
from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, fade, flip, grid, outline, paste, rect, scale, tile, tint
from ..kit.icons import icon
from ..kit.panels import panel
from .staging import HERO, TEAM_MATES, park, shadow, stand

#: The first row of the backdrop that a tip can reach, in dots.
_TIP_TOP = 178

_ORANGE_SLICE = """
    yYyYy
    oYyYo
    .ooo.
"""

_SNORE = """
    ......wwww
    ........w.
    .......w..
    www...wwww
    .w........
    www.......
"""

_SEATED = Pose(
    (11, 26), "joy", (20.5, 16, 20, 22), (16, 20, 13, 18, 11.5, 21.5), (24, 20, 26, 18, 26.5, 15.5),
    (18, 15, 14.5, 15, 14.5, 11), (21.5, 14.5, 19.5, 14, 20, 10),
)  # fmt: skip


def _backdrop():
    cell = blank(40, 40)
    for name, at in [("ball", (10, 10)), ("whistle", (30, 30))]:
        paste(cell, fade(tint(icon(name), p.DUSK), 150), at, CENTRE)
    picture = paste(blank(320, 240, p.NAVY), tile(cell, 320, 240))
    rect(picture, (0, _TIP_TOP, 320, 240 - _TIP_TOP), p.INK)
    rect(picture, (0, _TIP_TOP, 320, 1), p.DUSK)
    return scale(picture, 2)


def _bench(width):
    picture = blank(width, 22)
    for x in (4, width - 7):
        rect(picture, (x, 0, 3, 22), p.SLATE)
    for y in (1, 6, 14):
        rect(picture, (0, y, width, 4), p.TAN)
        rect(picture, (0, y, width, 1), p.SAND)
        rect(picture, (0, y + 3, width, 1), p.BROWN)
    return outline(picture)


def _oranges():
    """The team gets its breath back, and the dog gets the ball."""
    scene = park(135, 64, 27)
    paste(scene, _bench(72), (18, 22))
    stand(scene, wastebasket(), (9, 47))
    seated = [(TEAM_MATES[0], "joy"), (HERO, "calm"), (TEAM_MATES[1], "blink")]
    for x, (look, face) in zip((32, 56, 80), seated):
        stand(scene, flip(posed(_SEATED._replace(face=face), look)), (x, 45))
        paste(scene, outline(grid(_ORANGE_SLICE)), (x + 10, 28), CENTRE)
    stand(scene, extras.referee(IDLE[0]), (119, 42))
    stand(scene, figure("hit", 3, TEAM_MATES[2], face="blink"), (40, 62))
    paste(scene, outline(grid(_SNORE)), (58, 46))
    stand(scene, flip(dog.animations()["run"][0]), (100, 60))
    shadow(scene, (122, 60), 10)
    return paste(scene, icon("ball"), (123, 54), CENTRE)


def _card():
    picture = panel(420, 244)
    paste(picture, scale(_oranges(), 3).crop((0, 0, 404, 192)), (8, 42))
    rect(picture, (8, 40, 404, 2), p.INK)
    return picture


def build(out):
    out.picture("loading/loadbg.png", _backdrop())
    out.picture("free/fim_ad.png", _card())
