"""The placard and the confetti of a league title."""

from itertools import cycle

from ..kit import palette as p
from ..kit.canvas import CENTRE, TOP, blank, grid, line, outline, paste, scale
from ..kit.icons import icon
from ..kit.ornaments import ribbon, sag
from ..kit.panels import BLUE_RAMP, CREAM_RAMP, DOT, GOLD_RAMP, GREEN_RAMP, RED_RAMP

WIDTH, HEIGHT = 640, 120
SWAG = 160

_FLAG = """
    1111111
    2222223
    .22223.
    .22223.
    ..223..
    ..223..
    ...3...
"""

_CONFETTI = """
    .1122
    11223
    1223.
"""


def _bunting():
    """In dots: a string of flags that hangs in swags."""
    picture = blank(WIDTH // DOT, HEIGHT // DOT)
    string = [(x, 25 + sag(x, SWAG // DOT, 11)) for x in range(picture.width)]
    line(picture, string, p.INK)
    ramps = cycle([RED_RAMP, GOLD_RAMP, BLUE_RAMP, CREAM_RAMP, GREEN_RAMP])
    for knot, ramp in zip(string[5::10], ramps):
        paste(picture, outline(grid(_FLAG, ramp.legend())), knot, TOP)
    return picture


def placard():
    """The game writes the league's name between the two cups."""
    dots = _bunting()
    for x in (76, 243):
        line(dots, [(x, 0), (x, 8)], p.INK, 3)
        line(dots, [(x, 0), (x, 8)], p.SAND)
    picture = scale(dots, DOT)
    paste(picture, ribbon(520, 58, RED_RAMP, CREAM_RAMP, tail=44), (WIDTH // 2, 14), TOP)
    for x in (132, WIDTH - 132):
        paste(picture, scale(icon("trophy"), DOT), (x, 37), CENTRE)
    return picture


def build(out):
    out.picture("ui/placard.png", placard())
    ramps = (GOLD_RAMP, RED_RAMP, BLUE_RAMP)
    out.frames("ui/pollen", [scale(grid(_CONFETTI, ramp.legend()), 3) for ramp in ramps])
