"""A double-density picture on which pixel art and lettering are put together."""

from .canvas import CENTRE, TOP_LEFT, blank, paste, scale
from .lettering import DENSITY, WHITE_TEXT, lettering
from .output import Dense


class Plate(Dense):
    """All places and sizes are in image pixels from the top left, and may be halves."""

    def __init__(self, width, height):
        super().__init__(blank(width * DENSITY, height * DENSITY), DENSITY)

    @classmethod
    def of(cls, picture):
        """A plate that starts as a copy of a plain or a dense picture."""
        return cls(int(picture.width), int(picture.height)).put(picture)

    def put(self, part, at=(0, 0), anchor=TOP_LEFT, zoom=1):
        """Blends a plain or a dense picture on, `zoom` times its size (1, 1.5, 2 and so on)."""
        dense = part if isinstance(part, Dense) else Dense(part, 1)
        image = scale(dense.image, zoom * DENSITY / dense.density)
        paste(self.image, image, (at[0] * DENSITY, at[1] * DENSITY), anchor)
        return self

    def write(self, text, box, size=14, style=WHITE_TEXT, anchor=CENTRE):
        """Fits lettering into the box, at its `anchor`."""
        x, y, width, height = box
        at = (x + width * anchor[0], y + height * anchor[1])
        return self.put(lettering(text, size, style, (width, height)), at, anchor)
