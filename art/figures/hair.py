"""Turns the flat haircuts into lit, outlined hair that fits the head."""

from functools import cache

import numpy as np

from ..kit.canvas import blank, paste, stencil
from ..kit.grids import named_grids
from ..kit.masks import around, moved, opaque
from ..kit.palette import INK, WHITE, rgba, with_alpha
from .faces import HEAD_FROM_HAIR, head
from .haircuts import SHEET

SIZE = 18

_BASE, _UNDERSIDE, _STRAND, _BAND = map(rgba, ("dedede", "b2aeb6", "96919c", "68626f"))
_ON_SKIN = with_alpha(INK, 70)

_CUTS = named_grids(SHEET, {"o": _BASE, "-": _STRAND, "=": _BAND})

#: The game's number for each haircut.
NUMBERS = {name: number for number, name in enumerate(_CUTS, start=1)}


@cache
def _skin():
    """The pixels of the hair's canvas that have skin behind them."""
    bald = paste(blank(SIZE, SIZE), head("blink"), (0, SIZE + HEAD_FROM_HAIR[1]))
    return opaque(bald) & (np.asarray(bald) != INK).any(axis=2)


@cache
def hair(name):
    cut = _CUTS[name]
    picture = paste(blank(SIZE, SIZE), cut, (1, SIZE - 1 - cut.height))
    shape = opaque(picture)
    plain = (np.asarray(picture) == _BASE).all(axis=2)
    stencil(picture, plain & ~(moved(shape, 0, -1) & moved(shape, -1, 0)), _UNDERSIDE)
    stencil(picture, plain & ~moved(shape, 1, 2) & moved(shape, -1, -1), WHITE)
    # A black line across the forehead would swallow the brows, so there the hair casts a shadow.
    stencil(picture, around(shape) & ~_skin(), INK)
    stencil(picture, moved(shape, 0, 1) & ~shape & _skin(), _ON_SKIN)
    return picture
