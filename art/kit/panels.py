"""Bevelled frames of any size, stretched from small hand-drawn ones. All are plain pictures.

Frames are drawn in dots of two image pixels, the size of a figure's pixels on the screen.
"""

from typing import NamedTuple

import numpy as np
from PIL import Image

from . import palette as p
from .canvas import grid, paste, rect, scale, tile

DOT = 2


class Ramp(NamedTuple):
    """The tones of one material; in a frame's grid they are the digits 1 to 4."""

    light: tuple
    base: tuple
    shade: tuple
    dark: tuple

    def legend(self):
        return dict(zip("1234", self))


def _ramp(light, base, dark):
    return Ramp(light, base, p.mix(base, dark, 0.3), dark)


GREEN_RAMP = Ramp(p.LIME, p.GRASS, p.mix(p.GRASS, p.GREEN, 0.55), p.FOREST)
BLUE_RAMP = _ramp(p.SKY, p.BLUE, p.mix(p.OCEAN, p.NAVY, 0.3))
RED_RAMP = _ramp(p.SALMON, p.RED, p.WINE)
GOLD_RAMP = Ramp(p.LEMON, p.GOLD, p.mix(p.GOLD, p.ORANGE, 0.4), p.RUST)
ORANGE_RAMP = _ramp(p.GOLD, p.ORANGE, p.mix(p.RUST, p.BARK, 0.25))
VIOLET_RAMP = _ramp(p.LILAC, p.VIOLET, p.PLUM)
TEAL_RAMP = _ramp(p.mix(p.TEAL, p.ICE, 0.55), p.TEAL, p.mix(p.TEAL, p.PINE, 0.7))
GREY_RAMP = _ramp(p.SILVER, p.GREY, p.SLATE)
NAVY_RAMP = _ramp(p.DUSK, p.NAVY, p.NIGHT)
NIGHT_RAMP = _ramp(p.DUSK, p.NIGHT, p.INK)
CREAM_RAMP = Ramp(p.WHITE, p.CREAM, p.SAND, p.TAN)

_SLAB = """
    ..#####..
    .#11111#.
    #1222223#
    #1222223#
    #1222223#
    #1222223#
    #4333334#
    .#44444#.
    ..#####..
"""

_FRAME = """
    ..#########..
    .#111111111#.
    #1w222222223#
    #122#####223#
    #12#sssss#23#
    #12#fffff#23#
    #12#fffff#23#
    #12#fffff#23#
    #122#####223#
    #13222222233#
    #44444444444#
    .#444444444#.
    ..#########..
"""

_WELL = """
    .444.
    43334
    22222
    22222
    .111.
"""

_ROUNDED = """
    .222.
    22222
    22222
    22222
    .222.
"""


def stretch(source, width, height, dot=DOT):
    """A grid picture in dots, brought to a size by repeating its middle row and column."""
    pixels = np.asarray(scale(source, dot))
    rows, columns = _repeat_middle(len(pixels), height), _repeat_middle(pixels.shape[1], width)
    return Image.fromarray(pixels[np.ix_(rows, columns)]).copy()


def _repeat_middle(source, length):
    ends = min(source // 2, length // 2)
    return [*range(ends), *[source // 2] * (length - 2 * ends), *range(source - ends, source)]


def slab(width, height, ramp=NAVY_RAMP):
    """A raised, outlined plate: for name plates, cards and bars."""
    return stretch(grid(_SLAB, ramp.legend()), width, height)


def well(width, height, ramp=NIGHT_RAMP):
    """A sunken field without an outline, to lie on a panel: for numbers and slots."""
    return stretch(grid(_WELL, ramp.legend()), width, height)


def rounded(width, height, colour):
    """A flat patch with its corners clipped."""
    return stretch(grid(_ROUNDED, {"2": colour}), width, height)


def panel(width, height, rim=BLUE_RAMP, face=CREAM_RAMP):
    """A window: a face in a thick rim, 8 pixels wide and 10 at the bottom."""
    return stretch(grid(_FRAME, {**rim.legend(), "s": face.shade, "f": face.base}), width, height)


def stripes(width, height, colour, period=8):
    """Slanted stripes on nothing, to liven up a large face."""
    ys, xs = np.mgrid[:period, :period]
    pattern = np.where(((xs + ys) % period < period // 2)[..., None], colour, p.CLEAR)
    return tile(scale(Image.fromarray(pattern.astype(np.uint8)), DOT), width, height)


def titled_panel(width, height, header=48, rim=BLUE_RAMP, face=CREAM_RAMP):
    """A window whose face starts `header` pixels down, below a striped band for its title."""
    picture = panel(width, height, rim, face)
    lower = panel(width, height - header + 8, rim, face)
    rect(picture, (4, 6, width - 8, header - 8), rim.base)
    paste(picture, stripes(width - 16, header - 14, rim.shade, 12), (8, 8))
    return paste(picture, lower.crop((4, 6, width - 4, lower.height)), (4, header - 2))


def footed_panel(width, height, footer=58):
    """A light window whose face ends `footer` pixels up, above a striped band for its buttons."""
    picture = panel(width, height)
    edge = picture.crop((4, height - 10, width - 4, height - 8))
    rect(picture, (4, height - footer, width - 8, footer - 6), BLUE_RAMP.base)
    paste(picture, stripes(width - 16, footer - 12, BLUE_RAMP.shade, 12), (8, height - footer + 4))
    return paste(picture, edge, (4, height - footer))
