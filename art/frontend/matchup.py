"""Choosing a kind of match, and the formation and versus screens that come before it."""

from functools import partial

from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import CENTRE, grid, recolour
from ..kit.icons import icon
from ..kit.lettering import BLUE_TEXT, RED_TEXT, lettering
from ..kit.ornaments import rays
from ..kit.panels import BLUE_RAMP, GREEN_RAMP, ORANGE_RAMP, RED_RAMP, VIOLET_RAMP, stripes
from ..kit.plate import Plate

MODE_SIZE = (192, 76)

_DOT = """
    ...######...
    ..#wwwwww#..
    .#ww1122ww#.
    #ww112222ww#
    #w11222222w#
    #w12222223w#
    #w22222233w#
    #w22222333w#
    #ww223333ww#
    .#ww3333ww#.
    ..#wwwwww#..
    ...######...
"""


def _rival():
    red_kit = {p.SKY: p.SALMON, p.BLUE: p.RED, p.OCEAN: p.WINE}
    fair_hair = {p.TAN: p.LEMON, p.BROWN: p.GOLD, p.BARK: p.ORANGE}
    return recolour(icon("player"), {**red_kit, **fair_hair})


def _face_off(left, right, caption, face, _language):
    face.put(stripes(184, 60, p.with_alpha(p.WHITE, 22), 12), (0, 2))
    face.put(left, (28, 32), CENTRE, 3).put(right, (156, 32), CENTRE, 3)
    face.write(caption, (52, 2, 80, 62), 23 if "\n" not in caption else 18)


def _mode_button(ramp, right, caption):
    return Button(MODE_SIZE, ramp, decorate=partial(_face_off, icon("player"), right, caption))


def versus_emblem():
    plate = Plate.of(rays(128, 128, p.LEMON, reach=64)).put(icon("bolt"), (64, 64), CENTRE, 7)
    plate.put(lettering("V", 45, BLUE_TEXT), (32, 52), CENTRE)
    return plate.put(lettering("S", 45, RED_TEXT), (96, 76), CENTRE)


def build(out):
    _mode_button(VIOLET_RAMP, icon("globe"), "PVP").write(out, "ui/b_pvp", locked=True)
    _mode_button(GREEN_RAMP, icon("robot"), "1P vs\nCPU").write(out, "ui/b_1vc")
    _mode_button(ORANGE_RAMP, _rival(), "1P vs\n2P").write(out, "free/fb_1v2")
    Button((160, 52), BLUE_RAMP, "FORMATION", icon("tactics")).write(out, "ui/b_formation")
    out.picture("ui/vs.png", versus_emblem())
    out.picture("ui/formation_p1.png", grid(_DOT, BLUE_RAMP.legend()))
    out.picture("ui/formation_p2.png", grid(_DOT, RED_RAMP.legend()))
