"""The fonts of the game's labels."""

from ..kit import typefaces

#: The paths that the game asks for, and the open font that each one holds.
TRUETYPE_FONTS = {
    "fonts/08SeoulNamsanEB.ttf": typefaces.KOREAN,
    "fonts/Spoqa Han Sans JP Bold_subset.ttf": typefaces.JAPANESE,
}


def build(out):
    for path, name in TRUETYPE_FONTS.items():
        out.data(path, typefaces.font_file(name).read_bytes())
