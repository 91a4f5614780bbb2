"""What goes on around a figure: its gauge, the stars of a stun, flashes and dust."""

from math import cos, pi, sin

from ..kit.canvas import CENTRE, blank, grid, line, outline, paste, polygon, rect, tile
from ..kit.palette import GOLD, INK, LEMON, LIME, ORANGE, RED, WHITE, WINE
from .rig import HEIGHT, WIDTH, on_canvas

_GAUGE_BAR_HEIGHT = 10
_GAUGE_BAR_ABOVE = 7

_BOLT = """
    ..##.
    .#y#.
    #yY##
    ##Yo#
    .#o#.
    .##..
"""

_NEAR_STAR = """
    ..y..
    yywYY
    .yYY.
    .Y.o.
"""

_FAR_STAR = """
    .y.
    yYo
    .o.
"""

_DUST = """
    ....www.....
    ...wwwwc..w.
    ...wwwcc....
    .ww.wccwww..
    wwwwccwwwwc.
    wwwccwwwwcc.
    wwcccwwwccc.
    .ccc.wcccc..
    ......ccc...
    ..ww......c.
    ..wc........
"""


def gauge_frame():
    """The empty tube, over a bolt that says what it holds."""
    picture = blank(5, _GAUGE_BAR_ABOVE + _GAUGE_BAR_HEIGHT + 1)
    rect(picture, (0, 0, 5, _GAUGE_BAR_HEIGHT + 2), WINE, INK)
    return paste(picture, grid(_BOLT), (0, _GAUGE_BAR_HEIGHT + 1))


def gauge_bar():
    """In cells like a battery's, and blue, because green is lost on the grass."""
    return tile(grid("iia\nabb"), 3, _GAUGE_BAR_HEIGHT)


def stun(frame, centre):
    """One of four frames of three stars circling a point of the figure's canvas."""
    picture = blank(WIDTH, HEIGHT)
    angles = [2 * pi * (star + frame / 4) / 3 for star in range(3)]
    for angle in sorted(angles, key=sin):
        star = outline(grid(_NEAR_STAR if sin(angle) >= 0 else _FAR_STAR))
        at = on_canvas(centre[0] + 8 * cos(angle), centre[1] - 2.5 * sin(angle))
        paste(picture, star, at, CENTRE)
    return picture


def _polar(centre, radius, angle):
    return (round(centre[0] + radius * cos(angle)), round(centre[1] - radius * sin(angle)))


def burst(size, colours, points=8):
    """A jagged star in rings of colour, outermost first."""
    picture = blank(size, size)
    middle = (size - 1) / 2
    for ring, colour in enumerate(colours):
        reach = middle * (1 - ring / (len(colours) + 0.5))
        radii = [reach * share for share in (1, 0.5, 0.8, 0.5)] * (points // 2)
        corners = [_polar((middle, middle), r, 0.2 + i * pi / points) for i, r in enumerate(radii)]
        polygon(picture, corners, colour)
    return picture


def _rays(picture, centre, angles, reach, colour, width=1):
    for angle in angles:
        line(picture, [_polar(centre, radius, angle) for radius in reach], colour, width)


def kick_flash(frame):
    """One of three frames: the smack on the ball, then sparks and turf flying from the boot."""
    picture = blank(36, 26)
    centre = (12, 18)
    if frame < 2:
        paste(picture, burst((15, 9)[frame], [GOLD, LEMON, WHITE]), centre, CENTRE)
    reach = [(8, 11), (9, 16), (16, 19)][frame]
    _rays(picture, centre, (-0.25, 0.25, 0.75, 1.25), reach, (WHITE, WHITE, LEMON)[frame])
    for angle in (1.8, 2.3, 2.9):
        rect(picture, (*_polar(centre, 7 + 2.5 * frame, angle), 2, 2 - frame // 2), LIME)
    return picture


def hit_flash():
    return outline(burst(23, [ORANGE, GOLD, LEMON, WHITE], points=10), RED)


def hit_sparks():
    picture = blank(39, 39)
    centre = (19, 19)
    _rays(picture, centre, [i * pi / 5 for i in range(10)], (8, 12), WHITE)
    for i in range(5):
        paste(picture, outline(grid(_NEAR_STAR)), _polar(centre, 15, 0.3 + i * 2 * pi / 5), CENTRE)
    return picture


def dust():
    return grid(_DUST)
