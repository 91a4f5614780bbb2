"""Writes bitmap fonts in the AngelCode text format: a description and one page of glyphs."""

from typing import NamedTuple

from ..kit.canvas import blank, paste

PAGE_WIDTH = 256
#: Clear pixels round each glyph on the page, so that scaling never picks up a neighbour.
SPACING = 2


class Glyph(NamedTuple):
    picture: object
    #: How far below the line's top the picture starts, and how far the pen moves on after it.
    top: int
    advance: int


def write_font(out, name, glyphs, line_height, baseline):
    """Adds font/`name`.fnt and its page, from a dictionary of character to `Glyph`."""
    places = _pack(glyphs, line_height)
    page = blank(PAGE_WIDTH, max(y for _, y in places.values()) + line_height + SPACING)
    lines = [
        f'info face="{name}" size={line_height} bold=0 italic=0 charset="" unicode=1 '
        f"stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing={SPACING},{SPACING}",
        f"common lineHeight={line_height} base={baseline} "
        f"scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for character, (x, y) in places.items():
        picture, top, advance = glyphs[character]
        paste(page, picture, (x, y))
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={picture.width} height={picture.height} "
            f"xoffset=0 yoffset={top} xadvance={advance} page=0 chnl=15"
        )
    out.picture(f"font/{name}.png", page)
    out.data(f"font/{name}.fnt", "\n".join([*lines, ""]).encode())


def _pack(glyphs, line_height):
    places = {}
    x = y = SPACING
    for character, glyph in sorted(glyphs.items()):
        if x + glyph.picture.width + SPACING > PAGE_WIDTH:
            x, y = SPACING, y + line_height + SPACING
        places[character] = (x, y)
        x += glyph.picture.width + SPACING
    return places
