"""Dressed and tinted figures for illustrations, stacked as the game stacks them."""

from functools import cache
from typing import NamedTuple

from ..kit.canvas import flip, paste, rotate, tint
from ..kit.palette import BARK, BLUE, BROWN, GOLD, GREY, LEMON, ORANGE, PINK, RED, TEAL, WHITE
from .hair import NUMBERS, SIZE, hair
from .poses import ANIMATIONS
from .rig import HEIGHT, WIDTH, Drawing, Stuff

#: Hair and props overhang the body's canvas by up to this much, sideways and upward.
MARGIN = 8


class Look(NamedTuple):
    shirt: tuple = BLUE
    shorts: tuple = WHITE
    haircut: str = "quiff"
    hair_colour: tuple = BROWN
    skin: int = 150  #: the game's skin number, 10 (darkest) to 190
    striped: bool = False
    striped_shorts: bool = False


def skin_colour(number):
    red = 257 - 10_900_000 / (number**3 + 67_000)
    green = 470 - 100_000 / (number + 228)
    return (int(red), int(green), number)


def anybody(number, shirt=BLUE, shorts=WHITE, striped=False):
    """A different person for every number, in the given kit."""
    haircuts = list(NUMBERS)
    colours = [BROWN, GOLD, BARK, ORANGE, GREY, RED, BARK, LEMON, TEAL, BROWN, PINK]
    haircut = haircuts[number * 3 % len(haircuts)]
    skin = (160, 60, 130, 185, 40, 100)[number % 6]
    return Look(shirt, shorts, haircut, colours[number % len(colours)], skin, striped)


drawing = cache(Drawing)


def wear_kit(pose, look):
    """The tinted body and kit on the game's canvas, without hair."""
    layers = drawing(pose)
    picture = tint(layers.body(), skin_colour(look.skin))
    paste(picture, tint(layers.kit(Stuff.SHIRT, look.striped), look.shirt))
    return paste(picture, tint(layers.kit(Stuff.SHORTS, look.striped_shorts), look.shorts))


def posed(pose, look):
    """A figure that looks left, on the game's canvas grown by MARGIN at the sides and the top."""
    picture = wear_kit(pose, look).crop((-MARGIN, -MARGIN, WIDTH + MARGIN, HEIGHT))
    cut = tint(hair(look.haircut), look.hair_colour)
    x, y = MARGIN + pose.hair[0], picture.height - pose.hair[1] - SIZE
    if pose.face_down:
        return paste(picture, rotate(cut, -90), (x - SIZE, y))
    return paste(picture, cut, (x, y))


def figure(animation="idle", frame=1, look=Look(), right=False, face=None):
    """A frame (from 1) of an animation: 56 x 52, centred, with the soles 7 above the bottom."""
    pose = ANIMATIONS[animation][frame - 1]
    picture = posed(pose._replace(face=face or pose.face), look)
    return flip(picture) if right else picture
