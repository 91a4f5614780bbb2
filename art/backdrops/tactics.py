"""The formation screen's pitch: the whole stadium scaled down, so that its dots fall true."""

import numpy as np

from ..kit import palette as p
from ..kit.canvas import blank, paste, rect, scale, stencil
from ..kit.panels import DOT, panel
from ..scenery.fences import mesh
from ..scenery.land import tufts
from ..scenery.materials import toned
from ..stadiums import layout, turf
from ..stadiums.day import LAWN

SIZE = WIDTH, HEIGHT = 179, 105
RIM = 4
GOAL = (6, 17)


def _grass():
    step = layout.WIDTH / WIDTH
    across = (np.arange(WIDTH)[None, :] - WIDTH // 2) * step
    down = (np.arange(HEIGHT)[:, None] - HEIGHT // 2) * step
    beyond = (abs(across) > turf.HALF_LENGTH) | (abs(down) > turf.HALF_BREADTH)
    bands = np.where(beyond, 6, 3 + (across // (step * 13)).astype(int) % 2)
    picture = toned(bands + tufts(beyond.shape, 160, 1), LAWN.tones())
    stencil(picture, turf.chalk(across, down, step), p.CREAM)
    return picture


def _goal():
    goal = blank(*GOAL, p.FOREST)
    stencil(goal, mesh(GOAL, 2), p.SILVER)
    rect(goal, (0, 0, *GOAL), edge=p.WHITE)
    return goal


def formation_table():
    grass = _grass()
    left = round(layout.GOAL_LINE * WIDTH / layout.WIDTH) - GOAL[0]
    for x in (left, WIDTH - left - GOAL[0]):
        paste(grass, _goal(), (x, (HEIGHT - GOAL[1]) // 2))
    face = grass.crop((RIM, RIM, WIDTH - RIM, HEIGHT - RIM - 1))
    return paste(panel(WIDTH * DOT, HEIGHT * DOT), scale(face, DOT), (RIM * DOT, RIM * DOT))


def build(out):
    out.picture("ui/formationtable.png", formation_table())
