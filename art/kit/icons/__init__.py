"""Hand-drawn icons, outlined and at most 16 pixels square: `icon("gear")`."""

from ..canvas import grid, outline
from . import money, signs, sport, things

GRIDS = {**signs.GRIDS, **money.GRIDS, **sport.GRIDS, **things.GRIDS}


def icon(name):
    return outline(grid(GRIDS[name]))
