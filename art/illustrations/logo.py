"""The game's name in leaning block letters, with a bolt of lightning for its I."""

from math import ceil

import numpy as np

from ..kit import palette as p
from ..kit.canvas import TOP, blank, gradient, outline, paste, polygon, stencil, trim
from ..kit.lettering import Words
from ..kit.masks import moved, opaque
from ..kit.ornaments import ribbon
from ..kit.panels import RED_RAMP
from ..kit.plate import Plate

_HEIGHT = 22
_LEAN = 5
_DEPTH = 3

# Each letter is its outline, as x and y in turn, and then any holes.
_LETTERS = {
    "K": ["0 0 7 0 7 7 12 0 20 0 13 10 21 21 12 21 7 14 7 21 0 21"],
    "C": ["4 0 18 0 18 6 9 6 7 8 7 13 9 15 18 15 18 21 4 21 0 17 0 4"],
    "V": ["0 0 7 0 11 12 15 0 22 0 15 21 7 21"],
    "O": ["4 0 17 0 21 4 21 17 17 21 4 21 0 17 0 4", "9 7 12 7 13 8 13 13 12 14 9 14 8 13 8 8"],
    "L": ["0 0 7 0 7 15 16 15 16 21 0 21"],
    "T": ["0 0 21 0 21 6 14 6 14 21 7 21 7 6 0 6"],
}
_BOLT = "9 0 20 0 13 12 20 12 2 36 7 19 0 19"

_SILVER = [p.WHITE, p.WHITE, p.ICE, p.SKY], p.OCEAN
_GOLD = [p.LEMON, p.GOLD, p.GOLD, p.ORANGE], p.RUST

_TAGLINE = Words("SUNDAY LEAGUE FOOTBALL", "킥볼트: 우당탕 동네 축구", "キックボルト ドタバタ草サッカー")


def _shape(outlines, lean):
    picture = blank(40, 40)
    for numbers, colour in zip(outlines, (p.WHITE, p.CLEAR)):
        polygon(picture, [int(number) for number in numbers.split()], colour)
    rows = [np.roll(row, max(_HEIGHT - 1 - y, 0) // lean) for y, row in enumerate(opaque(picture))]
    return np.pad(rows, 1)


def _solid(shape, material):
    """A flat shape as a block with a graded face, a bright upper edge and a dark side."""
    face, side = material
    picture = blank(*shape.shape[::-1])
    for step in range(1, _DEPTH + 1):
        stencil(picture, np.roll(shape, step, 0), side)
    front = blank(*picture.size)
    gradient(front, (0, 1, front.width, int(shape.any(axis=1).sum())), face, softness=0.3)
    stencil(front, ~shape, p.CLEAR)
    stencil(front, shape & ~moved(shape, 0, 1), p.WHITE)
    return outline(trim(paste(picture, front)))


def bolt():
    return _solid(_shape([_BOLT], lean=_HEIGHT), _GOLD)


def _word(letters, material, lefts):
    picture = blank(100, 44)
    for letter, x in zip(letters, lefts):
        paste(picture, _solid(_shape(_LETTERS[letter], _LEAN), material), (x, 7))
    return picture


def _kick():
    return paste(_word("KCK", _SILVER, (0, 38, 59)), bolt(), (21, 0))


def _volt():
    return _word("VOLT", _GOLD, (0, 22, 46, 63))


def wordmark():
    letters = trim(paste(paste(blank(180, 44), _volt(), (85, 0)), _kick()))
    return outline(outline(outline(letters, corners=True), p.WHITE), p.INK)


def title(language):
    """The name over a ribbon, low and narrow, so that the intro's ball and runners stay in view."""
    letters, zoom = wordmark(), 1.5
    width, top = ceil(letters.width * zoom), int(letters.height * zoom) - 14
    plate = Plate(width, top + 32).put(letters, (width / 2, 0), TOP, zoom)
    plate.put(ribbon(228, 32, RED_RAMP, tail=16, drop=4), (width / 2, top), TOP)
    return plate.write(_TAGLINE(language), (width / 2 - 92, top + 3, 184, 20), 11)
