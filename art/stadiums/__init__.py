"""The eight stadiums: four by day, then four by night."""

import numpy as np
from PIL import Image

from . import day, night
from .views import camera_views

GAME_SCALE = 1

PLACES = (
    day.park,
    day.school_yard,
    day.seaside,
    day.farm,
    night.arena,
    night.riverside,
    night.rooftop,
    night.winter_village,
)


def indexed(picture):
    """The picture in its 256 commonest colours: a quarter of the bytes for the game to inflate."""
    counted = sorted(picture.convert("RGB").getcolors(1 << 16), reverse=True)
    colours = np.array([colour for _, colour in counted])
    kept = colours[:256]
    nearest = np.zeros(1 << 24, np.uint8)
    distances = ((colours[:, None] - kept[None]) ** 2).sum(axis=2)
    nearest[colours @ (1, 1 << 8, 1 << 16)] = distances.argmin(axis=1)
    result = Image.fromarray(nearest[np.asarray(picture).view("<u4")[..., 0] & 0xFFFFFF])
    result.putpalette(kept.astype(np.uint8).tobytes())
    return result


def build(out):
    for number, place in enumerate(PLACES, start=1):
        out.picture(f"test/stadium{number}.png", indexed(place()))


def sheets():
    return {place.__name__: camera_views(place()) for place in PLACES}
