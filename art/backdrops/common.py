"""The skies and lawns that the backdrops share."""

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, gradient, paste
from ..scenery import land, sky
from ..scenery.materials import Paint

#: A backdrop is drawn at this size and doubled. A wide screen shows rows 30 to 210 of it.
SIZE = WIDTH, HEIGHT = 320, 240

DAY = (p.BLUE, p.mix(p.BLUE, p.SKY, 0.5), p.SKY, p.mix(p.SKY, p.ICE, 0.5), p.ICE)
SUNSET = (p.PLUM, p.mix(p.VIOLET, p.SALMON, 0.35), p.SALMON, p.mix(p.SALMON, p.GOLD, 0.55), p.GOLD)
NIGHTTIME = (p.INK, p.NIGHT, p.NAVY, p.mix(p.NAVY, p.PLUM, 0.6), p.PLUM)

FAR_GREEN = p.mix(p.GREEN, p.SKY, 0.45)
HAZE = p.mix(p.SKY, p.DUSK, 0.22)
MOWN = (
    Paint(p.LIME, p.GRASS, p.GREEN),
    Paint(p.GRASS, p.mix(p.GRASS, p.GREEN, 0.4), p.mix(p.GREEN, p.FOREST, 0.3)),
)


def heavens(size, horizon, colours):
    """A picture of the sky down to the row `horizon`."""
    picture = blank(*size, colours[-1])
    gradient(picture, (0, 0, size[0], horizon), colours, 0.4)
    if colours is NIGHTTIME:
        sky.stars(picture, horizon * 3 // 4)
    return picture


def add_clouds(picture, places, colours=sky.CUMULUS):
    """Each place is (x, y, width)."""
    for seed, (x, y, width) in enumerate(places):
        paste(picture, sky.cloud(seed, width, colours), (x, y), CENTRE)


def lawn(width, height):
    """Grass whose mown bands widen towards the viewer."""
    picture = blank(width, height)
    y = band = 0
    while y < height:
        depth = 6 + band * 3
        paste(picture, land.meadow((width, depth), MOWN[band % 2], band), (0, y))
        y, band = y + depth, band + 1
    return picture
