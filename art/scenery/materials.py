"""What props are made of: paints, the colours that shine at night, and surfaces."""

from typing import NamedTuple

import numpy as np
from PIL import Image

from ..kit import palette as p
from ..kit.canvas import grid, line, outline, rect


class Paint(NamedTuple):
    """A ramp of three tones; in a prop's grid they are the digits 1 to 3."""

    light: tuple
    mid: tuple
    dark: tuple

    def legend(self):
        return dict(zip("123", self))


WOOD = Paint(p.SAND, p.TAN, p.BROWN)
TIMBER = Paint(p.TAN, p.BROWN, p.BARK)
STEEL = Paint(p.SILVER, p.GREY, p.SLATE)
IRON = Paint(p.GREY, p.SLATE, p.NAVY)
CHALK = Paint(p.WHITE, p.SILVER, p.GREY)
PLASTER = Paint(p.WHITE, p.CREAM, p.SAND)
BRICK = Paint(p.SKIN_SHADE, p.RUST, p.BROWN)
SCARLET = Paint(p.SALMON, p.RED, p.WINE)
COPPER = Paint(p.GOLD, p.ORANGE, p.RUST)
AMBER = Paint(p.LEMON, p.GOLD, p.ORANGE)
LEAF = Paint(p.GRASS, p.GREEN, p.FOREST)
MINT = Paint(p.ICE, p.TEAL, p.FOREST)
AZURE = Paint(p.SKY, p.BLUE, p.OCEAN)
MIDNIGHT = Paint(p.DUSK, p.NAVY, p.NIGHT)
PURPLE = Paint(p.LILAC, p.VIOLET, p.PLUM)
ROSE = Paint(p.CREAM, p.PINK, p.LILAC)
PAINTS = (SCARLET, AZURE, AMBER, MINT, PURPLE, COPPER)

# Nightfall spares these colours and lights up what is near them, so only lights may use them.
LAMP = p.mix(p.LEMON, p.WHITE, 0.3)
FLAME = p.mix(p.GOLD, p.ORANGE, 0.3)
NEON_RED = p.mix(p.RED, p.SALMON, 0.4)
NEON_PINK = p.mix(p.PINK, p.RED, 0.15)
NEON_BLUE = p.mix(p.SKY, p.ICE, 0.4)
LIGHTS = (LAMP, FLAME, NEON_RED, NEON_PINK, NEON_BLUE)

SHADOW = p.with_alpha(p.NIGHT, 64)


def prop(text, paint=SCARLET):
    """An outlined grid in which 1, 2 and 3 are the tones of `paint`; * and + are alight."""
    return outline(grid(text, {**paint.legend(), "*": LAMP, "+": FLAME}))


def block(picture, box, ramp):
    """A box lit from the top left."""
    x, y, width, height = box
    right, bottom = x + width - 1, y + height - 1
    rect(picture, box, ramp.mid)
    line(picture, [(x, bottom), (x, y), (right, y)], ramp.light)
    line(picture, [(x, bottom), (right, bottom), (right, y + 1)], ramp.dark)


def courses(picture, box, ramp, unit=(8, 4)):
    """Staggered bricks, tiles or paving stones, each `unit` in size."""
    x, y, width, height = box
    rows, columns = np.mgrid[:height, :width]
    course = rows // unit[1]
    along = columns + course % 2 * (unit[0] // 2)
    tone = np.ones((height, width), int)
    tone[(rows % unit[1] == 0) & ((along // unit[0] * 7 + course * 3) % 5 < 2)] = 0
    tone[(rows % unit[1] == unit[1] - 1) | (along % unit[0] == unit[0] - 1)] = 2
    picture.paste(toned(tone, ramp), (x, y))


def planks(picture, box, ramp, step=5):
    """Upright boards."""
    x, y, width, height = box
    rect(picture, box, ramp.mid)
    for left in range(x, x + width, step):
        rect(picture, (left, y, 1, height), ramp.dark)
    rect(picture, (x, y, width, 1), ramp.light)


def muted(ramp, share=0.55):
    """The ramp with less contrast, for large surfaces."""
    return Paint(p.mix(ramp.light, ramp.mid, share), ramp.mid, p.mix(ramp.dark, ramp.mid, share))


def toned(tones, colours):
    """The picture of an array of indices into `colours`; -1 is clear."""
    packed = np.array([*colours, p.CLEAR], np.uint8).view(np.uint32)[:, 0]
    return Image.fromarray(packed[tones].view(np.uint8).reshape(*tones.shape, 4))


def noise(size, cell, seed):
    """Smooth values of about 0..1 with features `cell` (across, down) in size; it tiles."""
    across, down = (max(1, round(length / step)) for length, step in zip(size, cell))
    knots = np.random.RandomState(seed).rand(down, across).astype(np.float32)
    wrapped = Image.fromarray(np.pad(knots, 2, "wrap"))
    return np.asarray(wrapped.resize(size, Image.Resampling.BICUBIC, (2, 2, across + 2, down + 2)))
