"""The regular cast, and the simple sets that they are stood in."""

from random import Random

import numpy as np

from ..figures.dress import Look
from ..figures.rig import GROUND
from ..kit import palette as p
from ..kit.canvas import BOTTOM, CENTRE, blank, ellipse, gradient, grid, line, paste, rect, stencil

HERO = Look(p.BLUE, p.WHITE, "spikes", p.GOLD, skin=155)
RIVAL = Look(p.RED, p.NIGHT, "pompadour", p.BARK, skin=125, striped=True)
TEAM_MATES = [
    HERO._replace(haircut=haircut, hair_colour=colour, skin=skin)
    for haircut, colour, skin in [
        ("afro", p.BARK, 45),
        ("ponytail", p.ORANGE, 175),
        ("professor", p.WHITE, 140),
        ("mohawk", p.RED, 100),
        ("bowl", p.BROWN, 185),
        ("dreadlocks", p.LEMON, 35),
        ("two buns", p.PINK, 130),
        ("flat top", p.NAVY, 60),
        ("mullet", p.RUST, 165),
        ("top knot", p.TEAL, 110),
    ]
]

_CONFETTI = [p.LEMON, p.SALMON, p.WHITE, p.LIME, p.PINK, p.SKY]

_SWEAT = """
    .i.
    iia
    aab
"""


def shadow(picture, at, width):
    patch = blank(width, 4)
    ellipse(patch, (0, 0, width, 4), p.with_alpha(p.INK, 70))
    paste(picture, patch, at, CENTRE)


def stand(picture, sprite, at, lift=0):
    """Puts a sprite from a figure's canvas with its soles `lift` above a point of the ground."""
    shadow(picture, at, 16)
    return paste(picture, sprite, (at[0], at[1] + GROUND - lift), BOTTOM)


def sweat():
    return grid(_SWEAT)


def lawn(picture, top):
    """Mown grass from a row down, in stripes that widen towards the viewer."""
    width, height = picture.size
    rect(picture, (0, top, width, height - top), p.GRASS)
    y, depth = top, 2
    while y < height:
        rect(picture, (0, y, width, depth), p.mix(p.GRASS, p.GREEN, 0.4))
        y, depth = y + 2 * depth + 1, depth + 2
    dice = Random(top)
    for _ in range(width * (height - top) // 130):
        x, y = dice.randrange(width), dice.randrange(top + 3, height)
        line(picture, [(x - 1, y - 1), (x, y), (x + 1, y - 1)], dice.choice([p.LIME, p.GREEN]))


def _puffs(picture, xs, y, size, colours, dice):
    """A row of round shapes, each lit from the top left."""
    for x in xs:
        across = size + dice.randrange(size // 2)
        top = y - across * 2 // 3
        for inset, colour in enumerate(colours):
            inner = across - 4 * inset
            ellipse(picture, (x + inset, top + inset, inner, inner), colour)


def park(width, height, horizon):
    """Sky, clouds and bushes over a lawn."""
    picture = blank(width, height)
    dice = Random(width)
    gradient(picture, (0, 0, width, horizon), [p.BLUE, p.SKY, p.SKY, p.ICE])
    _puffs(picture, range(-6, width, 15), horizon - 8, 18, [p.ICE, p.WHITE], dice)
    _puffs(picture, range(-4, width, 9), horizon, 12, [p.FOREST, p.GREEN], dice)
    lawn(picture, horizon)
    return picture


def sunburst(width, height, centre, colours, rays=12):
    ys, xs = np.mgrid[:height, :width]
    turn = np.arctan2(ys - centre[1], xs - centre[0]) / (2 * np.pi)
    picture = blank(width, height, colours[0])
    stencil(picture, turn * rays % 1 < 0.5, colours[1])
    return picture


def confetti(picture, box, count):
    dice = Random(count)
    for _ in range(count):
        at = (box[0] + dice.randrange(box[2]), box[1] + dice.randrange(box[3]))
        size = dice.choice([(1, 2), (2, 1), (2, 2)])
        rect(picture, (*at, *size), dice.choice(_CONFETTI))


def speed_lines(picture, starts, length, colour=p.WHITE):
    for x, y in starts:
        rect(picture, (x, y, length, 1), colour)
