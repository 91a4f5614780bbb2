"""Things on wheels and things afloat. They face left."""

from functools import cache

from ..kit import palette as p
from ..kit.canvas import BOTTOM, blank, dot, ellipse, line, outline, paste, polygon, rect
from .buildings import awning
from .materials import AMBER, CHALK, LAMP, NEON_RED, ROSE, SCARLET, TIMBER, block, prop
from .people import spectator
from .trinkets import ICE_CREAM


def _wheel(picture, x, size=9, hub=p.SILVER):
    top = picture.height - size
    inset = size // 3
    ellipse(picture, (x, top, size, size), p.NIGHT, p.INK)
    ellipse(picture, (x + inset, top + inset, size - 2 * inset, size - 2 * inset), hub)


def _glass(picture, box):
    rect(picture, box, p.SKY)
    line(picture, [(box[0] + 1, box[1] + 3), (box[0] + 4, box[1])], p.ICE)


@cache
def car(paint=SCARLET):
    picture = blank(44, 21)
    polygon(picture, [(9, 8), (14, 0), (33, 0), (39, 8)], paint.mid)
    rect(picture, (14, 0, 20, 1), paint.light)
    for x in (14, 25):
        _glass(picture, (x, 2, 9, 6))
    block(picture, (0, 8, 44, 9), paint)
    rect(picture, (0, 10, 2, 2), p.LEMON)
    rect(picture, (0, 15, 44, 2), p.SILVER)
    rect(picture, (20, 10, 3, 1), paint.dark)
    for x in (5, 30):
        _wheel(picture, x)
    return outline(picture)


@cache
def bus(paint=AMBER):
    picture = blank(88, 32)
    block(picture, (10, 0, 78, 27), paint)
    block(picture, (0, 14, 12, 13), paint)
    for x in range(13, 84, 12):
        _glass(picture, (x, 4, 10, 9))
    for y in (16, 20):
        rect(picture, (12, y, 76, 1), p.BARK)
    rect(picture, (0, 16, 2, 3), p.WHITE)
    rect(picture, (0, 25, 88, 2), p.SLATE)
    for x in (8, 64):
        _wheel(picture, x, 12)
    return outline(picture)


@cache
def tractor(paint=SCARLET):
    picture = blank(46, 40)
    paste(picture, spectator(12), (32, 26), BOTTOM)
    rect(picture, (8, 9, 2, 11), p.SLATE)
    block(picture, (1, 19, 26, 12), paint)
    for x in (3, 5, 7):
        rect(picture, (x, 22, 1, 6), paint.dark)
    ellipse(picture, (22, 18, 23, 18), paint.mid, paint.light)
    _wheel(picture, 24, 19, p.GOLD)
    _wheel(picture, 2, 12, p.GOLD)
    return outline(picture)


@cache
def ice_cream_van():
    van = blank(60, 44)
    paste(van, prop(ICE_CREAM), (34, 13), BOTTOM)
    block(van, (8, 12, 52, 27), CHALK)
    _glass(van, (10, 16, 9, 9))
    rect(van, (24, 16, 30, 13), p.NAVY)
    paste(van, spectator(8), (39, 39), BOTTOM)
    block(van, (0, 29, 60, 10), ROSE)
    paste(van, awning(34, SCARLET, 5), (22, 13))
    dot(van, (1, 31), p.GOLD)
    for x in (7, 43):
        _wheel(van, x, 10)
    return outline(van)


@cache
def sailing_boat(paint=SCARLET):
    boat = blank(30, 28)
    polygon(boat, [(15, 0), (15, 19), (27, 19)], p.WHITE)
    polygon(boat, [(15, 11), (22, 11), (24, 14), (15, 14)], paint.mid)
    polygon(boat, [(12, 4), (12, 19), (3, 19)], paint.light)
    rect(boat, (14, 0, 1, 22), p.BROWN)
    polygon(boat, [(0, 22), (29, 22), (26, 27), (5, 27)], paint.dark)
    rect(boat, (0, 22, 30, 1), p.WHITE)
    return outline(boat)


@cache
def rowing_boat(seed):
    boat = blank(46, 36)
    paste(boat, spectator(seed), (27, 34), BOTTOM)
    polygon(boat, [(0, 26), (8, 28), (45, 28), (41, 35), (7, 35)], TIMBER.mid)
    line(boat, [(0, 26), (8, 28), (45, 28)], TIMBER.light)
    line(boat, [(6, 32), (42, 32)], TIMBER.dark)
    line(boat, [(9, 27), (9, 12), (4, 12)], TIMBER.light)
    ellipse(boat, (1, 14, 6, 7), LAMP, NEON_RED)
    return outline(boat)
