"""Outlined lettering in three languages, fitted to its space.

Latin text is set in the game's pixel font; Korean and Japanese in heavy open typefaces that get
the same two tones, outline and drop shadow. Sizes are in image pixels, results are double density.
"""

from functools import cache
from typing import NamedTuple

from PIL import Image, ImageChops, ImageDraw, ImageFont

from . import palette as p
from . import typefaces
from .canvas import blank, paste, rect, scale
from .output import Dense
from .pixel_font import CAP_HEIGHT, pixel_text

DENSITY = 2
SMALLEST_DOT = 2
SMALLEST_EM = 18
#: Hangul and kana need more height than capitals to look as large.
EM_PER_CAP = 1.2
OVERSAMPLING = 3
UNASSIGNED = "\U0010fffd"


class Words(NamedTuple):
    """One caption in the three languages."""

    en: str
    ko: str
    ja: str

    def __call__(self, language):
        return getattr(self, language)


class Style(NamedTuple):
    """The colours of the upper and lower half of the letters, and of their outline, if any."""

    upper: tuple
    lower: tuple
    edge: tuple = p.INK


WHITE_TEXT = Style(p.WHITE, p.CREAM)
GOLD_TEXT = Style(p.LEMON, p.GOLD)
BLUE_TEXT = Style(p.ICE, p.SKY)
RED_TEXT = Style(p.SALMON, p.RED)
GREY_TEXT = Style(p.SILVER, p.GREY)
#: Without an outline: for light panels, and for small print on dark ones.
DARK_PRINT = Style(p.NAVY, p.NAVY, None)
LIGHT_PRINT = Style(p.SILVER, p.SILVER, None)


def lettering(text, size, style=WHITE_TEXT, room=(640, 480)):
    """The text with capitals `size` high, or as much smaller as it takes to fit `room`.

    Latin capitals come in steps of 4.5 from 9 up. Line feeds break lines, which are centred.
    Raises ValueError if a glyph is missing or the text does not fit at a readable size.
    """
    lines = text.split("\n")
    for masks, edge in _settings(lines, size * DENSITY):
        edge = edge if style.edge else 0
        width = max(mask.width for mask in masks) + 2 * edge
        height = sum(mask.height + 3 * edge for mask in masks) + _leading(masks, edge)
        if width <= room[0] * DENSITY and height <= room[1] * DENSITY:
            painted = [_paint(mask, edge, style, text.isascii()) for mask in masks]
            return Dense(_stack(painted, width, height), DENSITY)
    raise ValueError(f"{text!r} does not fit {room[0]} x {room[1]}")


def _settings(lines, cap_height):
    """The lines' masks and their outline's thickness at each size, from the largest down."""
    if "".join(lines).isascii():
        masks = [_trimmed(pixel_text(line).getchannel("A")) for line in lines]
        for dot in range(int(cap_height // CAP_HEIGHT), SMALLEST_DOT - 1, -1):
            yield [scale(mask, dot) for mask in masks], max(2, 1 + dot // 2)
    else:
        for em in range(round(cap_height * EM_PER_CAP), SMALLEST_EM - 1, -1):
            yield [_typeset(line, em) for line in lines], max(2, round(em / 11))


def _leading(masks, edge):
    return (len(masks) - 1) * (edge or masks[0].height // 3)


def _stack(lines, width, height):
    picture = blank(width, height)
    gap = (height - sum(line.height for line in lines)) // max(len(lines) - 1, 1)
    y = 0
    for line in lines:
        paste(picture, line, ((width - line.width) // 2, y))
        y += line.height + gap
    return picture


def _trimmed(mask):
    return mask.crop(mask.getbbox())


@cache
def _font(name, em):
    path = str(typefaces.font_file(name))
    return ImageFont.truetype(path, em, layout_engine=ImageFont.Layout.BASIC)


@cache
def _has_glyph(name, character):
    font = _font(name, 16)
    return character == " " or bytes(font.getmask(character)) not in (
        b"",
        bytes(font.getmask(UNASSIGNED)),
    )


@cache
def _typeset(line, em):
    korean = any("가" <= character <= "힣" for character in line)
    name = typefaces.KOREAN_DISPLAY if korean else typefaces.JAPANESE_DISPLAY
    missing = [character for character in line if not _has_glyph(name, character)]
    if missing:
        raise ValueError(f"{name} has no {missing} for {line!r}")
    size = em * OVERSAMPLING
    # The Korean face has no black weight, so its strokes are thickened to match the others.
    stroke = size // 40 if korean else 0
    mask = Image.new("L", (size * (len(line) + 1), size * 2))
    ImageDraw.Draw(mask).text((size // 2, 0), line, 255, _font(name, size), stroke_width=stroke)
    return _trimmed(mask).reduce(OVERSAMPLING)


def _thicken(mask, radius, square):
    """The mask grown on all sides, with square or with chamfered corners."""
    for step in range(radius):
        wide = _spread(mask, mask, (1, 0))
        mask = _spread(wide, wide if square or step % 2 == 0 else mask, (0, 1))
    return mask


def _spread(base, mask, step):
    ahead, behind = (ImageChops.offset(mask, sign * step[0], sign * step[1]) for sign in (1, -1))
    return ImageChops.lighter(base, ImageChops.lighter(ahead, behind))


def _paint(letters, edge, style, square):
    mask = letters.crop((-edge, -edge, letters.width + edge, letters.height + 2 * edge))
    fill = blank(*mask.size, style.lower)
    rect(fill, (0, 0, mask.width, edge + letters.height * 5 // 9), style.upper)
    fill.putalpha(mask)
    if not edge:
        return fill
    rim = _thicken(mask, edge, square)
    picture = blank(*mask.size, style.edge)
    picture.putalpha(ImageChops.lighter(rim, ImageChops.offset(rim, 0, edge)))
    return paste(picture, fill)
