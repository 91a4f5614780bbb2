"""The one palette of the game, as RGBA tuples. Ramps run from light to dark.

Highlights lean towards yellow and shadows towards violet, so that shading never turns muddy.
"""


def rgba(code):
    """The opaque colour written as six hex digits."""
    return (*bytes.fromhex(code), 255)


CLEAR = (0, 0, 0, 0)

# Outlines, dark panels and night.
INK = rgba("1a1633")
NIGHT = rgba("232450")
NAVY = rgba("2f3a73")
DUSK = rgba("47559b")

WHITE = rgba("ffffff")
SILVER = rgba("d3dbe8")
GREY = rgba("9aa5be")
SLATE = rgba("636c8c")

# Light panels, paper and soil.
CREAM = rgba("fff4d6")
SAND = rgba("efd199")
TAN = rgba("cf9a5c")
BROWN = rgba("96593b")
BARK = rgba("5c3434")

LIME = rgba("b5e655")
GRASS = rgba("72c447")
GREEN = rgba("45a344")
FOREST = rgba("2a7548")
PINE = rgba("1c4a45")

ICE = rgba("c8f3ff")
SKY = rgba("6fcdf7")
BLUE = rgba("3592e8")
OCEAN = rgba("2a5cc0")
TEAL = rgba("2bb8a8")

LEMON = rgba("fff07a")
GOLD = rgba("ffc531")
ORANGE = rgba("f58a25")
RUST = rgba("c4562a")

SALMON = rgba("ff8a7a")
RED = rgba("e8413f")
WINE = rgba("a02545")

PINK = rgba("ffa8dc")
LILAC = rgba("cf94ff")
VIOLET = rgba("9856e8")
PLUM = rgba("5f329f")

SKIN = rgba("ffcfa3")
SKIN_SHADE = rgba("e59a78")

#: The letter for each colour in a text grid. A capital is the darker relative of its small letter.
LETTERS = {
    ".": CLEAR, " ": CLEAR,
    "#": INK, "N": NIGHT, "n": NAVY, "d": DUSK,
    "w": WHITE, "s": SILVER, "S": GREY, "Z": SLATE,
    "c": CREAM, "C": SAND, "t": TAN, "T": BROWN, "K": BARK,
    "l": LIME, "g": GRASS, "G": GREEN, "f": FOREST, "F": PINE,
    "i": ICE, "a": SKY, "b": BLUE, "B": OCEAN, "q": TEAL,
    "y": LEMON, "Y": GOLD, "o": ORANGE, "O": RUST,
    "e": SALMON, "r": RED, "R": WINE,
    "p": PINK, "u": LILAC, "v": VIOLET, "V": PLUM,
    "h": SKIN, "H": SKIN_SHADE,
}  # fmt: skip


def with_alpha(colour, alpha):
    """The colour at another opacity, 0..255."""
    return (*colour[:3], alpha)


def mix(first, second, share):
    """The colour that lies `share` (0..1) of the way from `first` to `second`."""
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))
