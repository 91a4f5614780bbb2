"""The fonts of the game's labels: two open TrueType fonts and two bitmap fonts of our own."""

from ..kit import pixel_font, typefaces
from ..kit.canvas import scale
from . import numbers
from .bitmap import Glyph, write_font

GAME_SCALE = 4

#: The paths that the game asks for, and the open font that each one holds.
TRUETYPE_FONTS = {
    "fonts/08SeoulNamsanEB.ttf": typefaces.KOREAN,
    "fonts/Spoqa Han Sans JP Bold_subset.ttf": typefaces.JAPANESE,
}
TITLE_DOT = 2


def _title_glyphs():
    return {
        character: Glyph(scale(shape, TITLE_DOT), 0, (shape.width + 1) * TITLE_DOT)
        for character, shape in pixel_font.GLYPHS.items()
    }


def build(out):
    for path, name in TRUETYPE_FONTS.items():
        out.data(path, typefaces.font_file(name).read_bytes())
    write_font(out, "vbcfont", numbers.glyphs(), numbers.LINE_HEIGHT, numbers.BASELINE)
    line_height, baseline = pixel_font.LINE_HEIGHT * TITLE_DOT, pixel_font.CAP_HEIGHT * TITLE_DOT
    write_font(out, "ttfont", _title_glyphs(), line_height, baseline)
