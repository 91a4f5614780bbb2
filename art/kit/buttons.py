"""Glossy buttons that sink when pressed and turn grey when locked."""

from dataclasses import dataclass
from enum import Enum
from typing import Callable

from PIL import ImageOps

from . import palette as p
from .canvas import BOTTOM, CENTRE, LEFT, RIGHT, grid, rect
from .lettering import WHITE_TEXT, Style, Words, lettering
from .output import Dense
from .panels import DOT, GREY_RAMP, Ramp, stretch
from .plate import Plate

#: What the outline and the lip below the face take of a button's size.
SIDE, TOP, LIP = 4, 4, 8
SINK = 4
ICON_GAP = 3

_RAISED = """
    ..#########..
    .#111111111#.
    #1ww22222222#
    #1w222222222#
    #12222222222#
    #12222222222#
    #12222222222#
    #12222222222#
    #42222222224#
    #44444444444#
    #44444444444#
    .#444444444#.
    ..#########..
"""

_SUNK = """
    .............
    .............
    ..#########..
    .#444444444#.
    #43333333334#
    #33333333333#
    #33333333333#
    #33333333333#
    #33333333333#
    #33333333333#
    #43333333334#
    .#444444444#.
    ..#########..
"""


class State(Enum):
    """Each value is the ending of that picture's file name."""

    NORMAL = ""
    PRESSED = "_push"
    LOCKED = "_lock"


def greyed(picture):
    """A plain or dense picture in the cold greys of something locked."""
    if isinstance(picture, Dense):
        return Dense(greyed(picture.image), picture.density)
    grey = ImageOps.colorize(picture.convert("L"), p.NAVY[:3], p.SILVER[:3], p.GREY[:3])
    grey.putalpha(picture.getchannel("A"))
    return grey


def button_body(width, height, ramp, state=State.NORMAL):
    """An empty button."""
    ramp = GREY_RAMP if state is State.LOCKED else ramp
    if state is State.PRESSED:
        return stretch(grid(_SUNK, ramp.legend()), width, height)
    body = stretch(grid(_RAISED, ramp.legend()), width, height)
    middle = (height - LIP) // (2 * DOT) * DOT + DOT
    rect(body, (SIDE, middle, width - SIDE - DOT, height - LIP - DOT - middle), ramp.shade)
    rect(body, (SIDE, height - LIP - DOT, width - 2 * SIDE, DOT), ramp.shade)
    return body


@dataclass(frozen=True)
class Button:
    """A button's look. With `Words` for a caption, or if `localised`, it has three languages.

    The icon stands left of the caption unless `icon_side` is RIGHT, or above it if `stacked`.
    `decorate(face, language)` may draw more on the `Plate` of the face, which is the button
    without its `SIDE`s, `TOP` and `LIP`, before the icon and the caption go on.
    """

    size: tuple
    ramp: Ramp
    caption: object = ""
    icon: object = None
    icon_zoom: float = 2
    icon_side: tuple = LEFT
    stacked: bool = False
    letter_size: float = 14
    style: Style = WHITE_TEXT
    decorate: Callable = None
    localised: bool = False

    def draw(self, state=State.NORMAL, language="en"):
        face = self._face(language)
        plate = Plate.of(button_body(*self.size, self.ramp, state))
        at = (SIDE, TOP + (SINK if state is State.PRESSED else 0))
        return plate.put(greyed(face) if state is State.LOCKED else face, at)

    def write(self, out, stem, locked=False):
        """Adds `stem`.png, `stem`_push.png and, if `locked`, `stem`_lock.png."""
        for state in State if locked else (State.NORMAL, State.PRESSED):
            self.write_state(out, f"{stem}{state.value}.png", state)

    def write_state(self, out, path, state):
        if self.localised or isinstance(self.caption, Words):
            out.localised(path, lambda language: self.draw(state, language))
        else:
            out.picture(path, self.draw(state))

    def _face(self, language):
        face = Plate(self.size[0] - 2 * SIDE, self.size[1] - TOP - LIP)
        if self.decorate:
            self.decorate(face, language)
        text = self.caption(language) if isinstance(self.caption, Words) else self.caption
        if text and self.icon:
            (self._put_stacked if self.stacked else self._put_in_a_row)(face, text)
        elif text:
            face.write(text, (2, 0, face.width - 4, face.height), self.letter_size, self.style)
        elif self.icon:
            face.put(self.icon, (face.width / 2, face.height / 2), CENTRE, self.icon_zoom)
        return face

    def _put_in_a_row(self, face, text):
        icon_width = self.icon.width * self.icon_zoom
        room = (face.width - icon_width - ICON_GAP - 2, face.height)
        words = lettering(text, self.letter_size, self.style, room)
        margin = (face.width - icon_width - ICON_GAP - words.width) / 2
        ends = {LEFT: (margin, face.height / 2), RIGHT: (face.width - margin, face.height / 2)}
        words_side = RIGHT if self.icon_side == LEFT else LEFT
        face.put(self.icon, ends[self.icon_side], self.icon_side, self.icon_zoom)
        face.put(words, ends[words_side], words_side)

    def _put_stacked(self, face, text):
        icon_height = self.icon.height * self.icon_zoom
        room = (face.width - 4, face.height - icon_height)
        words = lettering(text, self.letter_size, self.style, room)
        margin = (room[1] - words.height) / 3
        face.put(self.icon, (face.width / 2, margin + icon_height), BOTTOM, self.icon_zoom)
        face.put(words, (face.width / 2, face.height - margin), BOTTOM)
