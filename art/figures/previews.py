"""Contact sheets of figures as a match shows them: dressed, on their shadows, on the grass."""

from ..kit.canvas import BOTTOM, blank, flip, paste, scale, silhouette
from ..kit.palette import FOREST, GRASS, INK, WHITE, with_alpha
from .dress import MARGIN, Look, anybody, figure
from .hair import NUMBERS
from .poses import ANIMATIONS
from .rig import HEIGHT

_SCALE = 4
_CELL = (40, 48)
_COLUMNS = 12
#: The top of the shadow above the figure's anchor, in world units.
_SHADOW_TOP = 36

_DARKEST = Look((37, 38, 53), (40, 36, 65), "dreadlocks", (40, 30, 30), skin=10)
_LIGHTEST = Look(WHITE, WHITE, "curtains", WHITE, skin=190, striped=True, striped_shorts=True)


def _shadow(picture):
    body = picture.crop((0, MARGIN, picture.width, MARGIN + HEIGHT))
    shape = flip(silhouette(body, with_alpha(INK, 127)), vertical=True)
    return shape.resize((shape.width * _SCALE, HEIGHT), 0)


def _on_grass(pictures, grass):
    width, height = (side * _SCALE for side in _CELL)
    sheet = blank(width * _COLUMNS, height * -(-len(pictures) // _COLUMNS) + MARGIN * 2, grass)
    for index, picture in enumerate(pictures):
        x, y = width * (index % _COLUMNS + 0.5), height * (index // _COLUMNS + 1)
        paste(sheet, _shadow(picture), (x, y - _SHADOW_TOP + HEIGHT), BOTTOM)
        paste(sheet, scale(picture, _SCALE), (x, y), BOTTOM)
    return sheet


def _every_frame(look, right):
    return [
        figure(name, frame + 1, look, right)
        for name, poses in ANIMATIONS.items()
        for frame in range(len(poses))
    ]


def sheets():
    frames = _every_frame(_DARKEST, right=False) + _every_frame(_LIGHTEST, right=True)
    haircuts = [figure(look=anybody(n)._replace(haircut=name)) for name, n in NUMBERS.items()]
    return {
        "day": _on_grass(frames, GRASS),
        "night": _on_grass(frames, FOREST),
        "haircuts": _on_grass(haircuts, GRASS),
    }
