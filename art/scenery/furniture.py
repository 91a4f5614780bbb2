"""What stands about in parks, yards, on beaches and on roofs."""

from functools import cache

import numpy as np

from ..kit import palette as p
from ..kit.canvas import BOTTOM, blank, dot, ellipse, grid, line, outline, paste, polygon, rect
from .materials import (
    AMBER,
    AZURE,
    CHALK,
    FLAME,
    IRON,
    LAMP,
    SCARLET,
    STEEL,
    TIMBER,
    WOOD,
    block,
    planks,
    prop,
    toned,
)
from .people import spectator
from .trinkets import BASKET

LANTERN_HEAD = """
    ...n...
    .nnnnN.
    nnnnnNN
    .*****.
    .**+**.
    .*+++*.
    ..nnN..
"""


@cache
def bench(paint=WOOD, sitters=()):
    """A bench, with a spectator on it for each seed in `sitters`."""
    seat = blank(34, 15)
    for x in (3, 29):
        rect(seat, (x, 0, 2, 15), p.NAVY)
    for y in (0, 4):
        block(seat, (1, y, 32, 3), paint)
    block(seat, (0, 8, 34, 4), paint)
    picture = paste(blank(36, 38), outline(seat), (0, 21))
    for index, seed in enumerate(sitters):
        paste(picture, spectator(seed), (11 + index * 14, 36), BOTTOM)
    return picture


@cache
def street_lamp(height=40):
    lamp = blank(7, height)
    rect(lamp, (3, 7, 1, height), p.DUSK)
    rect(lamp, (2, height - 6, 3, 6), p.NAVY)
    return outline(paste(lamp, grid(LANTERN_HEAD, {"*": LAMP, "+": FLAME})))


@cache
def floodlight(height=66, from_behind=False):
    mast = blank(29, height)
    for y in range(14, height - 4, 6):
        line(mast, [(12, y), (16, y + 3), (12, y + 6)], p.SLATE)
    rect(mast, (11, 12, 1, height), p.SILVER)
    rect(mast, (17, 12, 1, height), p.GREY)
    block(mast, (9, height - 4, 11, 4), STEEL)
    rect(mast, (0, 0, 29, 15), LAMP if from_behind else p.SLATE)
    for x in range(1, 28, 7):
        for y in (1, 8):
            if from_behind:
                block(mast, (x, y, 7 if x < 22 else 6, 7), IRON)
            else:
                rect(mast, (x, y, 6, 6), LAMP)
                dot(mast, (x + 5, y + 5), FLAME)
    return outline(mast)


def _gores(width, height, paint):
    rows, columns = np.mgrid[:height, :width]
    across = (columns + 0.5) / width * 2 - 1
    reach = np.sqrt(1 - (1 - (rows + 0.7) / height) ** 2)
    gore = ((across / reach + 1) * 2.5).astype(int)
    tones = gore % 2 * 2 + ((rows > height - 3) | (gore > 3))
    return toned(np.where(abs(across) <= reach, tones, -1), (*paint[1:], *CHALK[:2]))


@cache
def parasol(paint=SCARLET):
    picture = blank(32, 32)
    rect(picture, (15, 0, 2, 32), p.CREAM)
    return outline(paste(picture, _gores(32, 11, paint), (0, 2)))


@cache
def towel(paint=AZURE):
    cloth = blank(28, 12, paint.mid)
    for x in range(2, 28, 7):
        rect(cloth, (x, 0, 3, 12), p.WHITE)
    return outline(cloth, paint.dark)


@cache
def picnic(seed, paint=SCARLET):
    rows, columns = np.mgrid[:15, :42]
    cloth = toned(rows // 3 % 2 + columns // 3 % 2, (p.WHITE, paint.light, paint.mid))
    picture = paste(blank(44, 36), outline(cloth, paint.dark), (0, 19))
    paste(picture, spectator(seed), (12, 29), BOTTOM)
    return paste(picture, prop(BASKET), (31, 32), BOTTOM)


@cache
def swings():
    frame = blank(50, 32)
    for x in (5, 44):
        line(frame, [(x - 4, 31), (x, 1), (x + 4, 31)], p.RED, 2)
    block(frame, (3, 0, 44, 3), AMBER)
    for x in (13, 29):
        block(frame, (x, 23, 9, 3), AZURE)
    picture = outline(frame)
    for x in (15, 21, 31, 37):
        rect(picture, (x, 5, 1, 18), p.SILVER)
    return picture


@cache
def slide():
    picture = blank(44, 28)
    for x in (1, 9):
        rect(picture, (x, 0, 2, 28), p.BLUE)
    for y in range(7, 28, 5):
        rect(picture, (1, y, 10, 1), p.SKY)
    chute = [(10, 7), (15, 8), (33, 24), (43, 25)]
    line(picture, [(x, y + 1) for x, y in chute], p.ORANGE, 4)
    line(picture, [(x, y - 1) for x, y in chute], p.LEMON, 2)
    return outline(picture)


@cache
def hay_bale():
    bale = blank(22, 16)
    ellipse(bale, (7, 0, 15, 16), p.ORANGE)
    rect(bale, (7, 0, 8, 16), p.ORANGE)
    rect(bale, (7, 0, 10, 5), p.GOLD)
    for inset in (0, 3, 6):
        ellipse(bale, (inset, inset, 15 - inset * 2, 16 - inset * 2), p.LEMON, p.GOLD)
    return outline(bale)


@cache
def lookout(seed=3):
    """A lifeguard's high chair."""
    tower = blank(26, 24)
    for path in ([(1, 23), (5, 2)], [(24, 23), (20, 2)], [(4, 8), (22, 20)], [(21, 8), (3, 20)]):
        line(tower, path, p.WHITE, 2)
    block(tower, (1, 0, 24, 6), SCARLET)
    picture = paste(blank(32, 54), spectator(seed, colours=(AMBER,)), (16, 33), BOTTOM)
    return paste(picture, outline(tower), (16, 54), BOTTOM)


@cache
def air_conditioner():
    unit = blank(26, 19)
    block(unit, (0, 0, 26, 4), CHALK)
    block(unit, (0, 4, 26, 15), STEEL)
    ellipse(unit, (2, 6, 11, 11), p.NAVY, p.SLATE)
    line(unit, [(4, 9), (10, 13)], p.GREY)
    line(unit, [(9, 8), (5, 14)], p.GREY)
    for y in range(7, 16, 2):
        rect(unit, (15, y, 8, 1), p.SLATE)
    dot(unit, (23, 2), FLAME)
    return outline(unit)


@cache
def water_tank():
    tank = blank(30, 46)
    line(tank, [(4, 45), (4, 31), (25, 45), (25, 31), (4, 45)], p.SLATE)
    planks(tank, (2, 9, 26, 22), WOOD, 4)
    rect(tank, (23, 9, 5, 22), p.BROWN)
    for y in (14, 25):
        rect(tank, (2, y, 26, 1), p.NAVY)
    polygon(tank, [(0, 9), (14, 0), (15, 0), (29, 9)], TIMBER.mid)
    polygon(tank, [(0, 9), (14, 0), (11, 9)], TIMBER.light)
    return outline(tank)


@cache
def dugout(paint):
    shelter = blank(72, 32)
    rect(shelter, (1, 4, 70, 26), p.NIGHT)
    block(shelter, (2, 22, 68, 4), paint)
    for index in range(4):
        paste(shelter, spectator(index * 7, colours=(paint,)), (13 + index * 15, 32), BOTTOM)
    for x in (0, 69):
        block(shelter, (x, 4, 3, 28), STEEL)
    block(shelter, (0, 0, 72, 7), paint)
    return outline(shelter)
