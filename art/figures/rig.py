"""Draws a pose as the layers that the game tints and stacks: body, shirt and shorts.

Points are in the game's own figure coordinates: from the bottom left corner of the canvas, y up,
with whole numbers on the corners of pixels. Every figure looks to the left.
"""

from enum import IntEnum
from typing import NamedTuple

import numpy as np

from ..kit.canvas import blank, paste, rotate, stencil
from ..kit.masks import around, moved, opaque
from ..kit.palette import INK, WHITE, rgba
from .faces import HEAD_FROM_HAIR, LIGHT, SHADE, head

WIDTH, HEIGHT = 40, 44
#: The height of the soles above the bottom edge.
GROUND = 7

STRIPE, STRIPE_SHADE = rgba("7c7c8e"), rgba("646478")

_POINTS = np.stack(np.meshgrid(np.arange(WIDTH) + 0.5, HEIGHT - 0.5 - np.arange(HEIGHT)), axis=2)
_NOWHERE = np.zeros((HEIGHT, WIDTH), bool)


class Pose(NamedTuple):
    """A limb is three points as six numbers: shoulder, elbow, hand, or hip, knee, ankle."""

    hair: tuple  #: where the game puts the hair's bottom left corner
    face: str
    spine: tuple  #: waist and neck
    far_arm: tuple
    near_arm: tuple
    far_leg: tuple
    near_leg: tuple
    face_down: bool = False  #: head and hair are turned a quarter about the hair's corner
    girth: float = 4


class Stuff(IntEnum):
    NOTHING, OUTLINE, SKIN, BOOT, SHIRT, SHORTS = range(6)


def on_canvas(x, y):
    """A point of a pose as a picture's pixel, y down."""
    return (int(x), int(HEIGHT - y))


def _joints(numbers):
    return np.reshape(np.array(numbers, float), (-1, 2))


def _axes(start, end):
    """Each pixel's distance along and across the line from start to end, and the line's length."""
    length = np.hypot(*(end - start))
    ahead = (end - start) / length
    return (_POINTS - start) @ ahead, (_POINTS - start) @ (ahead[1], -ahead[0]), length


def _disc(centre, radius):
    return np.linalg.norm(_POINTS - centre, axis=2) <= radius


def _bone(start, end, radius):
    along, across, length = _axes(start, end)
    return np.hypot(along - np.clip(along, 0, length), across) <= radius


class Drawing:
    """A pose, painted back to front. Each pixel is one stuff, so the layers cannot disagree."""

    def __init__(self, pose):
        self.stuff = np.full((HEIGHT, WIDTH), Stuff.NOTHING)
        self.shaded = _NOWHERE.copy()
        self.striped = _NOWHERE.copy()
        self._arm(pose.far_arm)
        self._leg(pose.far_leg)
        self.shaded |= (self.stuff != Stuff.SKIN) & ~moved(self.stuff > Stuff.OUTLINE, -2, 0)
        self._leg(pose.near_leg)
        self._trunk(pose.spine, pose.girth)
        self._head(pose)
        self._arm(pose.near_arm)

    def _part(self, pieces, joint=_NOWHERE, stripes=_NOWHERE):
        """Paints (stuff, mask) pieces as one outlined part, grown on to the figure at `joint`."""
        shape = np.any([mask for _, mask in pieces], axis=0)
        self.stuff[around(shape) & ~(joint & (self.stuff > Stuff.OUTLINE))] = Stuff.OUTLINE
        for stuff, mask in pieces:
            self.stuff[mask] = stuff
        self.shaded[shape] = ~moved(shape, -1, 0)[shape]
        self.striped[shape] = stripes[shape]

    def _arm(self, limb):
        shoulder, elbow, hand = _joints(limb)
        skin = _bone(shoulder, elbow, 1.1) | _bone(elbow, hand, 1.1) | _disc(hand, 1.6)
        sleeve = _bone(shoulder, shoulder + (elbow - shoulder) * 0.45, 1.6)
        self._part([(Stuff.SKIN, skin), (Stuff.SHIRT, sleeve)], joint=_disc(shoulder, 2.6))

    def _leg(self, limb):
        hip, knee, ankle = _joints(limb)
        down = (ankle - knee) / np.hypot(*(ankle - knee))
        planted = ankle[1] <= GROUND + 2
        toe = ankle + 2.2 * np.array((-1, 0) if planted else (down[1], -down[0]))
        shin = _bone(knee, ankle - down, 1.4)
        sock = shin & (_axes(knee, ankle)[0] > 0.4)
        along, across, thigh = _axes(hip, knee)
        shorts = _bone(hip, knee, 2) & (along < max(thigh - 1.5, 1))
        pieces = [
            (Stuff.SKIN, _bone(hip, knee, 1.4) | shin),
            (Stuff.SHIRT, sock),
            (Stuff.SHORTS, shorts),
            (Stuff.BOOT, _bone(ankle, toe, 1.45)),
        ]
        self._part(pieces, joint=_disc(hip, 2.6), stripes=shorts & (abs(across) < 0.8))

    def _trunk(self, spine, girth):
        waist, neck = _joints(spine)
        along, across, length = _axes(waist, neck)
        height = (along + 1 - length / 2) / (length / 2 + 1.5)
        trunk = height**4 + (across / (girth + 0.2)) ** 4 <= 1
        stripes = (abs(across) + 1) % 4 >= 2
        pieces = [(Stuff.SHORTS, trunk), (Stuff.SHIRT, trunk & (along >= 0))]
        self._part(pieces, joint=(self.stuff == Stuff.SHORTS) | _disc(neck, 6), stripes=stripes)

    def _head(self, pose):
        x, y = on_canvas(*pose.hair)
        face = head(pose.face)
        if pose.face_down:
            at = (x + HEAD_FROM_HAIR[1], y - face.width)
            face = rotate(face, -90)
        else:
            at = (x, y + HEAD_FROM_HAIR[1])
        self.head = paste(blank(WIDTH, HEIGHT), face, at)
        covered = opaque(self.head)
        self.stuff[covered] = Stuff.NOTHING
        self.shaded |= moved(covered, 0, 1)

    def _colour(self, picture, mask, light, dark):
        stencil(picture, mask, light)
        stencil(picture, mask & self.shaded, dark)

    def body(self):
        """The whole silhouette, also under the kit, because the game makes the shadow from it."""
        picture = self.head.copy()
        self._colour(picture, self.stuff > Stuff.OUTLINE, LIGHT, SHADE)
        boots = self.stuff == Stuff.BOOT
        stencil(picture, boots, rgba("4a4658"))
        stencil(picture, boots & ~moved(boots, 0, 1), rgba("6e6a7e"))
        stencil(picture, self.stuff == Stuff.OUTLINE, INK)
        return picture

    def kit(self, stuff, striped):
        picture = blank(WIDTH, HEIGHT)
        cloth = self.stuff == stuff
        self._colour(picture, cloth, WHITE, rgba("c4c4d2"))
        if striped:
            self._colour(picture, cloth & self.striped, STRIPE, STRIPE_SHADE)
        return picture
