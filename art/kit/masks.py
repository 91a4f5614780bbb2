"""Boolean pixel masks, rows by columns."""

import numpy as np


def opaque(picture):
    return np.asarray(picture)[..., 3] > 0


def moved(mask, right, down):
    """The mask shifted by up to two pixels; what comes in from the edge is false."""
    return np.roll(np.pad(mask, 2), (down, right), (0, 1))[2:-2, 2:-2]


def around(mask):
    """The pixels that outline the mask."""
    beside = moved(mask, 1, 0) | moved(mask, -1, 0) | moved(mask, 0, 1) | moved(mask, 0, -1)
    return beside & ~mask
