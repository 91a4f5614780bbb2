"""Ground and water."""

import numpy as np

from ..kit import palette as p
from ..kit.canvas import blank, ellipse, paste, rect, stencil
from .materials import AZURE, Paint, noise, toned

GRAVEL = Paint(p.CREAM, p.SAND, p.mix(p.SAND, p.TAN, 0.6))
_EARTH = p.mix(p.mix(p.TAN, p.BROWN, 0.2), p.GRASS, 0.12)
SOIL = Paint(p.mix(_EARTH, p.SAND, 0.25), _EARTH, p.mix(_EARTH, p.BARK, 0.3))
SNOW = Paint(p.WHITE, p.mix(p.WHITE, p.ICE, 0.6), p.mix(p.SILVER, p.SKY, 0.25))
TARMAC = Paint(p.mix(p.SLATE, p.GREY, 0.35), p.SLATE, p.mix(p.SLATE, p.NAVY, 0.3))
MOWN = (
    Paint(p.LIME, p.GRASS, p.GREEN),
    Paint(p.GRASS, p.mix(p.GRASS, p.GREEN, 0.4), p.mix(p.GREEN, p.FOREST, 0.3)),
)

#: Blades of grass, as (across, down) from the root.
TUFTS = (
    [(0, 0), (-1, -1), (1, -1), (1, -2)],
    [(0, 0), (0, -1), (2, 0), (2, -1), (2, -2)],
    [(0, 0), (0, -1), (0, -2), (-2, 0), (-3, -1), (2, 0), (3, -1)],
    [(0, 0), (0, -1)],
)
DAISY = [(-1, 0), (1, 0), (0, -1), (0, 1)]
FALLEN_LEAF = [(0, 0), (1, 0), (1, -1), (2, -1)]
FLECK = [(0, 0), (1, 0)]


def sprinkle(shape, stamp, one_in, seed):
    """A mask with the (across, down) pixels of `stamp` at one place in `one_in`; it tiles."""
    chance = np.random.RandomState(seed)
    count = shape[0] * shape[1] // one_in
    rows, columns = (chance.randint(length, size=count) for length in shape)
    mask = np.zeros(shape, bool)
    for across, down in stamp:
        mask[(rows + down) % shape[0], (columns + across) % shape[1]] = True
    return mask


def tufts(shape, one_in, seed):
    masks = [sprinkle(shape, tuft, one_in * 4, seed + index) for index, tuft in enumerate(TUFTS)]
    return np.logical_or.reduce(masks)


def meadow(size, ramp, seed=0):
    shape = size[::-1]
    tones = np.ones(shape, np.int8)
    tones[tufts(shape, 110, seed)] = 0
    tones[tufts(shape, 70, seed + 9)] = 2
    return toned(tones, ramp)


def lawn(width, height):
    """Grass whose mown bands widen towards the viewer."""
    picture = blank(width, height)
    y = band = 0
    while y < height:
        depth = 6 + band * 3
        paste(picture, meadow((width, depth), MOWN[band % 2], band), (0, y))
        y, band = y + depth, band + 1
    return picture


def grit(size, ramp, seed=0):
    """Sand, gravel, snow or tarmac: a flat colour with drifts and specks."""
    shape = size[::-1]
    drift = noise(size, (26, 7), seed)
    tones = np.ones(shape, np.int8)
    tones[(drift > 0.8) & (np.roll(drift, 2, 0) <= 0.8)] = 0
    tones[(drift > 0.8) & (np.roll(drift, -1, 0) <= 0.8)] = 2
    tones[sprinkle(shape, [(0, 0)], 70, seed)] = 0
    tones[sprinkle(shape, FLECK, 130, seed + 1)] = 2
    return toned(tones, ramp)


def water(size, ramp=AZURE, seed=0):
    shape = size[::-1]
    tones = np.where(noise(size, (40, 4), seed) > 0.68, 2, 1)
    ripple = [(0, 0), (1, 0), (2, -1), (3, -1), (4, 0), (5, 0), (6, 0)]
    tones[sprinkle(shape, ripple, 190, seed)] = 0
    tones[sprinkle(shape, FLECK, 500, seed + 1)] = 3
    return toned(tones, (*ramp[:2], p.mix(ramp.mid, ramp.dark, 0.5), p.ICE))


def pond(width, height, ramp=AZURE, rim=GRAVEL):
    picture = blank(width, height)
    ellipse(picture, (0, 0, width, height), rim.mid, rim.dark)
    ellipse(picture, (3, 2, width - 6, height - 5), ramp.dark)
    surface = blank(width, height)
    ellipse(surface, (4, 5, width - 8, height - 8), p.WHITE)
    picture.paste(water((width, height), ramp, width), (0, 0), surface)
    return picture


def sea(width, depth):
    """The sea from above, with surf and wet sand along its lower edge."""
    picture = water((width, depth))
    shore = depth - 2 - noise((width, 1), (34, 1), 5).clip(0, 1) * 7
    inland = np.arange(depth)[:, None] - shore
    froth = noise((width, depth), (4, 2), 6) * 2.5
    for start, colour in [(-13 - froth, p.SKY), (-5 - froth, p.WHITE), (-3, GRAVEL.dark)]:
        stencil(picture, inland > start, colour)
    stencil(picture, inland > 1, p.CLEAR)
    return picture


def crop_rows(width, height):
    """A field of ripe wheat."""
    field = blank(width, height, p.GOLD)
    for y in range(3, height, 7):
        rect(field, (0, y + 3, width, 1), p.mix(p.GOLD, p.ORANGE, 0.6))
    stalk = [(0, 0), (0, -1), (0, -2), (1, -3)]
    stencil(field, sprinkle((height, width), stalk, 22, 1), p.ORANGE)
    stencil(field, sprinkle((height, width), stalk, 16, 2), p.LEMON)
    return field


def lay(picture, surface, at, seed=0):
    """Pastes a surface whose upper and lower edges fray into what is under it."""
    rows = np.arange(surface.height)[:, None]
    fray = noise(surface.size, (5, 3), seed) * 3
    frayed = surface.copy()
    stencil(frayed, np.minimum(rows, surface.height - 1 - rows) < fray - 0.5, p.CLEAR)
    paste(picture, frayed, at)
