"""The regular cast, and the simple sets that they are stood in."""

from random import Random

from ..figures.dress import Look
from ..figures.rig import GROUND
from ..kit import palette as p
from ..kit.canvas import BOTTOM, CENTRE, blank, gradient, grid, oval, paste, rect, scale
from ..kit.ornaments import rays
from ..kit.panels import DOT
from ..scenery.land import lawn
from ..scenery.plants import bush
from ..scenery.sky import cloud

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
    paste(picture, oval(width, 4, p.with_alpha(p.INK, 70)), at, CENTRE)


def stand(picture, sprite, at, lift=0):
    """Puts a sprite from a figure's canvas with its soles `lift` above a point of the ground."""
    shadow(picture, at, 16)
    return paste(picture, sprite, (at[0], at[1] + GROUND - lift), BOTTOM)


def sweat():
    return grid(_SWEAT)


def park(width, height, horizon):
    """Sky, clouds and a hedge over a lawn."""
    picture = blank(width, height)
    gradient(picture, (0, 0, width, horizon), [p.BLUE, p.SKY, p.SKY, p.ICE])
    for index, x in enumerate(range(-8, width, 47)):
        paste(picture, cloud(index, 30), (x, 2 + index % 2 * 5))
    for index, x in enumerate(range(4, width + 12, 19)):
        paste(picture, bush(index % 4), (x, horizon + 7 + index % 2 * 2), BOTTOM)
    return paste(picture, lawn(width, height - horizon), (0, horizon))


def sunburst(width, height, centre, colours):
    """Rays in the second colour on the first; `centre` is in shares of the size."""
    beams = rays(width * DOT, height * DOT, colours[1], centre=centre)
    return paste(blank(width, height, colours[0]), scale(beams, 1 / DOT))


def confetti(picture, box, count):
    dice = Random(count)
    for _ in range(count):
        at = (box[0] + dice.randrange(box[2]), box[1] + dice.randrange(box[3]))
        size = dice.choice([(1, 2), (2, 1), (2, 2)])
        rect(picture, (*at, *size), dice.choice(_CONFETTI))


def speed_lines(picture, starts, length, colour=p.WHITE):
    for x, y in starts:
        rect(picture, (x, y, length, 1), colour)
