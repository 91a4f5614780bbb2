"""The skies that the backdrops share."""

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, gradient, paste
from ..scenery import sky

#: A backdrop is drawn at this size and doubled. A wide screen shows rows 30 to 210 of it.
SIZE = WIDTH, HEIGHT = 320, 240

DAY = (p.BLUE, p.mix(p.BLUE, p.SKY, 0.5), p.SKY, p.mix(p.SKY, p.ICE, 0.5), p.ICE)
SUNSET = (p.PLUM, p.mix(p.VIOLET, p.SALMON, 0.35), p.SALMON, p.mix(p.SALMON, p.GOLD, 0.55), p.GOLD)
NIGHTTIME = (p.INK, p.NIGHT, p.NAVY, p.mix(p.NAVY, p.PLUM, 0.6), p.PLUM)

FAR_GREEN = p.mix(p.GREEN, p.SKY, 0.45)
HAZE = p.mix(p.SKY, p.DUSK, 0.22)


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
