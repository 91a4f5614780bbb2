"""Pixel drawing on Pillow RGBA images. The origin is the top left corner and y runs down.

A box is (x, y, width, height). Functions that take a colour and a place draw into the picture;
all others leave their arguments alone and return a new picture.
"""

from textwrap import dedent

import numpy as np
from PIL import Image, ImageChops, ImageDraw

from .palette import CLEAR, INK, LETTERS, WHITE

TOP_LEFT, TOP = (0, 0), (0.5, 0)
LEFT, CENTRE, RIGHT = (0, 0.5), (0.5, 0.5), (1, 0.5)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 1), (0.5, 1), (1, 1)

_BAYER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16 + 1 / 32
_SIDES = [(-1, 0), (1, 0), (0, -1), (0, 1)]
_CORNERS = [(-1, -1), (1, -1), (-1, 1), (1, 1)]


def blank(width, height, colour=CLEAR):
    return Image.new("RGBA", (width, height), colour)


def oval(width, height, colour):
    picture = blank(width, height)
    ellipse(picture, (0, 0, width, height), colour)
    return picture


def grid(text, legend=None):
    """A picture from rows of palette letters; `legend` adds letters or overrides them."""
    colours = {**LETTERS, **(legend or {})}
    rows = dedent(text).strip("\n").rstrip().split("\n")
    width = max(map(len, rows))
    picture = blank(width, len(rows))
    picture.putdata([colours[letter] for row in rows for letter in row.ljust(width)])
    return picture


def paste(picture, part, at=(0, 0), anchor=TOP_LEFT):
    """Blends `part` over `picture` with its `anchor` on the point `at`; what overhangs is cut."""
    x = int(at[0] - int(part.width * anchor[0]))
    y = int(at[1] - int(part.height * anchor[1]))
    if -part.width < x < picture.width and -part.height < y < picture.height:
        picture.alpha_composite(part, (max(x, 0), max(y, 0)), (max(-x, 0), max(-y, 0)))
    return picture


def pad(picture, margin):
    return picture.crop((-margin, -margin, picture.width + margin, picture.height + margin))


def trim(picture):
    return picture.crop(picture.getchannel("A").getbbox())


def silhouette(picture, colour):
    """The picture's shape in one colour."""
    shape = blank(*picture.size, colour)
    shape.putalpha(ImageChops.multiply(picture.getchannel("A"), shape.getchannel("A")))
    return shape


def outline(picture, colour=INK, corners=False, grow=True):
    """The picture with a one-pixel outline: a pixel larger on every side, unless not `grow`."""
    inner = pad(picture, 1) if grow else picture
    shape = silhouette(inner, colour)
    result = blank(*inner.size)
    for offset in _SIDES + (_CORNERS if corners else []):
        paste(result, shape, offset)
    return paste(result, inner)


def scale(picture, factor):
    size = (round(picture.width * factor), round(picture.height * factor))
    return picture.resize(size, Image.Resampling.NEAREST)


def flip(picture, vertical=False):
    turn = Image.Transpose.FLIP_TOP_BOTTOM if vertical else Image.Transpose.FLIP_LEFT_RIGHT
    return picture.transpose(turn)


def rotate(picture, degrees):
    """Turned clockwise without smoothing, on a canvas grown to fit."""
    return picture.rotate(-degrees, Image.Resampling.NEAREST, expand=True)


def tint(picture, colour):
    """Multiplied by a colour, as the game tints a sprite."""
    return ImageChops.multiply(picture, blank(*picture.size, (*colour, 255)[:4]))


def fade(picture, alpha):
    return tint(picture, (*WHITE[:3], alpha))


def recolour(picture, swaps):
    """With each colour that is a key of `swaps` replaced by its value."""
    source = np.asarray(picture)
    pixels = source.copy()
    for old, new in swaps.items():
        pixels[(source == old).all(axis=2)] = new
    return Image.fromarray(pixels)


def tile(part, width, height):
    repeats = (-(-height // part.height), -(-width // part.width), 1)
    return Image.fromarray(np.tile(np.asarray(part), repeats)[:height, :width].copy())


def _corners(box):
    x, y, width, height = box
    return (x, y, x + width - 1, y + height - 1)


# The shapes replace the pixels under them, so CLEAR cuts a hole. To blend, draw apart and paste.


def dot(picture, at, colour):
    ImageDraw.Draw(picture).point(at, colour)


def line(picture, points, colour, width=1):
    ImageDraw.Draw(picture).line(points, colour, width)


def rect(picture, box, colour=None, edge=None):
    ImageDraw.Draw(picture).rectangle(_corners(box), colour, edge)


def ellipse(picture, box, colour=None, edge=None):
    ImageDraw.Draw(picture).ellipse(_corners(box), colour, edge)


def polygon(picture, points, colour=None, edge=None):
    ImageDraw.Draw(picture).polygon(points, colour, edge)


def stencil(picture, mask, colour, at=(0, 0)):
    """Paints the colour where the boolean array `mask`, rows by columns, is true."""
    picture.paste(colour, at, Image.fromarray(mask.astype(np.uint8) * 255))


def dither(picture, box, colour, share=0.5):
    """Paints a share (0..1, a number or an array over the box) of the pixels in an even pattern."""
    x, y, width, height = box
    thresholds = _BAYER[np.ix_(np.arange(y, y + height) % 4, np.arange(x, x + width) % 4)]
    stencil(picture, thresholds < share, colour, (x, y))


def gradient(picture, box, colours, softness=0.5):
    """Bands of colour from top to bottom; `softness` is the share of each band that is dithered."""
    position = np.linspace(0, len(colours), box[3], endpoint=False)[:, None]
    rect(picture, box, colours[0])
    for index, colour in enumerate(colours[1:], start=1):
        dither(picture, box, colour, (position - index) / max(softness, 1e-6) + 0.5)
