"""The outlined font for amounts, prices and the roles over the players' heads."""

from string import ascii_letters

from ..kit.canvas import blank, outline, paste, rect, silhouette
from ..kit.icons import icon
from ..kit.palette import INK, SILVER, WHITE, mix
from ..kit.pixel_font import CAP_HEIGHT, GLYPHS, cut_glyphs
from .bitmap import Glyph

LINE_HEIGHT = 16
BASELINE = 14

_FIGURES = cut_glyphs(
    {
        "0123456789": """
        .######. ..###.. .######. #######. ###..### ######## .######. ######## .######. .######.
        ######## .####.. ######## ######## ###..### ######## #######. ######## ######## ########
        ###..### #####.. ###..### .....### ###..### ###..... ###..... .....### ###..### ###..###
        ###..### #####.. ###..### .....### ###..### ###..... ###..... .....### ###..### ###..###
        ###..### ..###.. .....### ..#####. ###..### #######. #######. ....#### .######. ###..###
        ###..### ..###.. ...##### ..#####. ###..### ######## ######## ...####. .######. ########
        ###..### ..###.. .######. .....### ######## .....### ###..### ...###.. ###..### .#######
        ###..### ..###.. #####... .....### ######## .....### ###..### ..####.. ###..### .....###
        ###..### ..###.. ###..... .....### .....### .....### ###..### ..###... ###..### .....###
        ###..### ..###.. ###..... .....### .....### .....### ###..### ..###... ###..### .....###
        ######## ####### ######## ######## .....### ######## ######## ..###... ######## .#######
        .######. ####### ######## #######. .....### #######. .######. ..###... .######. .######.
        """,
        "$-+.": """
        ...##... ...... ........ ...
        .####### ...... ........ ...
        ######## ...... ........ ...
        ##.##... ...... ...##... ...
        ##.##... ...... ...##... ...
        #######. ###### .######. ...
        .####### ###### .######. ...
        ...##.## ###### ...##... ...
        ...##.## ...... ...##... ...
        ######## ...... ........ ###
        #######. ...... ........ ###
        ...##... ...... ........ ###
        """,
    }
)
FIGURE_HEIGHT = 12


def _outlined(letter, ascent):
    """With a shaded foot, an outline that neighbours share, and a drop shadow."""
    shading = blank(*letter.size, mix(WHITE, SILVER, 0.7))
    rect(shading, (0, 0, letter.width, ascent * 2 // 3), WHITE)
    shading.putalpha(letter.getchannel("A"))
    body = outline(shading, corners=True)
    top = BASELINE - ascent - 1
    picture = blank(body.width, LINE_HEIGHT - top)
    paste(picture, silhouette(body, INK), (0, 1))
    return Glyph(paste(picture, body), top, letter.width + 1)


def glyphs():
    """The signs "#" and "@" are the gold coin and the premium coin."""
    font = {letter: _outlined(GLYPHS[letter], CAP_HEIGHT) for letter in ascii_letters + " "}
    font.update({sign: _outlined(shape, FIGURE_HEIGHT) for sign, shape in _FIGURES.items()})
    for sign, coin in {"#": icon("gold"), "@": icon("vexel")}.items():
        font[sign] = Glyph(coin, 0, coin.width + 2)
    return font
