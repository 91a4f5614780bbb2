"""A postcard of where each league is played. Its trophy will stand in the lower right corner."""

from ..kit import palette as p
from ..kit.canvas import BOTTOM_LEFT, CENTRE, blank, flip, paste
from ..scenery import (
    animals,
    buildings,
    fences,
    furniture,
    land,
    landmarks,
    plants,
    signs,
    sky,
    trinkets,
    vehicles,
)
from ..scenery import materials as m
from ..scenery.materials import prop
from ..scenery.night import nightfall
from ..scenery.people import huddle
from ..scenery.stage import Stage
from .common import DAY, FAR_GREEN, HAZE, NIGHTTIME, SUNSET, add_clouds, heavens

SIZE = WIDTH, HEIGHT = 116, 98
HORIZON = 66


def _postcard(colours, distance, props, ground=None):
    """`props` are (picture, x, y), on `ground` or grass, before the picture `distance`."""
    picture = heavens(SIZE, HORIZON, colours)
    if colours is DAY:
        add_clouds(picture, [(20, 12, 34), (92, 18, 40)])
    paste(picture, distance, (0, HORIZON), BOTTOM_LEFT)
    stage = Stage(paste(blank(*SIZE), ground or land.lawn(WIDTH, HEIGHT - HORIZON), (0, HORIZON)))
    for standing in props:
        stage.put(*standing, shadow=standing[2] > HORIZON)
    scene = stage.finish()
    return paste(picture, nightfall(scene, 3) if colours is NIGHTTIME else scene)


def _hills(seed):
    return sky.hills(WIDTH, 30, FAR_GREEN, seed, 40)


def _fireworks(backdrop):
    picture = blank(WIDTH, HORIZON)
    for (x, y, radius), paint in zip([(20, 16, 14), (96, 15, 13), (58, 12, 10)], m.PAINTS):
        paste(picture, sky.firework(radius, paint), (x, y), CENTRE)
    return paste(picture, backdrop, (0, HORIZON), BOTTOM_LEFT)


def _ground(ramp):
    return land.grit((WIDTH, HEIGHT - HORIZON), ramp)


def grocery():
    props = [
        (buildings.house(m.PLASTER, m.LEAF), 66, 68),
        (buildings.stall(m.LEAF, signs.HEART), 30, 82),
        (prop(trinkets.CRATE, m.SCARLET), 14, 93),
        (prop(trinkets.CRATE, m.LEAF), 31, 95),
        (prop(plants.PUMPKIN), 52, 92),
        (plants.tree(1), 108, 67),
    ]
    return _postcard(DAY, _hills(1), props, _ground(land.GRAVEL))


def lake():
    ground = paste(land.lawn(WIDTH, HEIGHT - HORIZON), land.sea(WIDTH, 28))
    props = [
        (plants.pine(44), 10, 66),
        (plants.pine(32), 28, 66),
        (plants.pine(40), 106, 66),
        (vehicles.sailing_boat(), 50, 76),
        (flip(prop(animals.DUCK, m.AMBER)), 18, 83),
        (prop(plants.REEDS), 7, 97),
    ]
    return _postcard(DAY, sky.hills(WIDTH, 56, HAZE, 7, 29), props, ground)


def market():
    props = [
        (fences.bunting(WIDTH, 58), 58, 28),
        (buildings.stall(m.SCARLET, signs.FISH), 27, 72),
        (buildings.stall(m.AMBER, signs.NOODLES), 82, 72),
        (huddle(3, 3, from_behind=True), 34, 96),
    ]
    return _postcard(DAY, _hills(3), props, _ground(land.GRAVEL))


def schools():
    props = [(buildings.school(3), 50, 70), (huddle(5, 3), 34, 95)]
    return _postcard(DAY, _hills(4), props)


def high_street():
    props = [
        (landmarks.bank(), 42, 72),
        (vehicles.car(), 32, 95),
        (furniture.street_lamp(), 86, 72),
    ]
    return _postcard(DAY, sky.skyline(WIDTH, 56, HAZE, p.ICE), props, _ground(land.TARMAC))


def city_festival():
    props = [
        (signs.neon(signs.BOLT, m.LAMP), 22, 70),
        (signs.neon(signs.HEART, m.NEON_PINK), 56, 70),
        (huddle(8, 4), 36, 96),
    ]
    towers = sky.skyline(WIDTH, 44, p.DUSK, m.LAMP, 2)
    return _postcard(NIGHTTIME, _fireworks(towers), props, _ground(m.muted(m.STEEL)))


def town_hall():
    props = [
        (landmarks.town_hall(), 44, 82),
        (plants.tree(2, plants.BLOSSOM), 100, 68),
        (plants.flower_bed(1), 30, 99),
    ]
    return _postcard(DAY, _hills(6), props)


def colosseum():
    props = [(landmarks.colosseum(104), 54, 74), (huddle(11, 3), 32, 97)]
    return _postcard(SUNSET, sky.hills(WIDTH, 30, p.PLUM, 1, 40), props, _ground(land.GRAVEL))


def national_stadium():
    props = [(furniture.floodlight(52), 58, 65), (landmarks.grandstand(WIDTH, 2), 58, 80)]
    return _postcard(NIGHTTIME, _fireworks(blank(1, 1)), props)
