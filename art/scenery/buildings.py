"""Houses, shops and landmarks, seen from the front."""

from functools import cache
from random import Random

from ..kit import palette as p
from ..kit.canvas import BOTTOM, CENTRE, blank, ellipse, grid, line, outline, paste, polygon, rect
from .materials import (
    AZURE,
    BRICK,
    CHALK,
    FLAME,
    LAMP,
    MIDNIGHT,
    NEON_BLUE,
    NEON_RED,
    PAINTS,
    PLASTER,
    SCARLET,
    SHADOW,
    TIMBER,
    WOOD,
    block,
    courses,
    muted,
    planks,
    prop,
)
from .people import spectator
from .trinkets import CRATE

WINDOW = """
    wwwwwwwwwww
    w3333w3333w
    w2212w2222w
    w2122w2222w
    wwwwwwwwwww
    w2222w2221w
    w2222w2212w
    w2222w2222w
    sssssssssss
"""


def window(lit=False):
    return grid(WINDOW, dict(zip("123", (LAMP, LAMP, FLAME) if lit else (p.ICE, p.SKY, p.BLUE))))


def door(paint=TIMBER, width=11):
    leaf = blank(width, 17)
    block(leaf, (0, 0, width, 17), paint)
    rect(leaf, (2, 2, width - 4, 5), paint.dark)
    rect(leaf, (width - 3, 9, 1, 2), p.LEMON)
    return outline(leaf, p.CREAM, corners=True).crop((0, 0, width + 2, 18))


def awning(width, paint, height=9):
    cloth = blank(width, height)
    for index, x in enumerate(range(0, width, 5)):
        top, hem = CHALK[:2] if index % 2 else paint[1:]
        rect(cloth, (x, 0, 5, height - 3), top)
        rect(cloth, (x, height - 3, 5, 2), hem)
        rect(cloth, (x + 1, height - 1, 3, 1), hem)
    return cloth


def roof(width, height, paint, snowy=False):
    tiles = blank(width, height)
    courses(tiles, (0, 0, width, height), paint, (6, 4))
    rect(tiles, (0, 0, width, 1), paint.light)
    if snowy:
        for colour, depth in [(p.SILVER, height - 1), (p.WHITE, height - 3)]:
            for x in range(-4, width, 7):
                ellipse(tiles, (x, -height, 12, height + depth - x % 3), colour)
    slope = height // 3
    polygon(tiles, [(-1, -1), (slope, -1), (-1, height - 1)], p.CLEAR)
    polygon(tiles, [(width, -1), (width - slope - 1, -1), (width, height - 1)], p.CLEAR)
    return tiles


@cache
def house(wall=PLASTER, tiles=SCARLET, bays=3, lit=False, snowy=False):
    width = bays * 18 + 10
    picture = blank(width, 48)
    courses(picture, (3, 22, width - 6, 26), muted(wall), (width if snowy else 8, 4))
    paste(picture, blank(width - 6, 3, SHADOW), (3, 23))
    for bay in range(bays):
        x = 14 + bay * 18
        part, y = (door(tiles), 48) if bay == 1 else (window(lit), 40)
        paste(picture, part, (x, y), BOTTOM)
    paste(picture, roof(width, 18, tiles, snowy), (0, 5))
    block(picture, (width - 20, 1, 7, 9), BRICK)
    block(picture, (width - 21, 0, 9, 3), CHALK)
    return outline(picture)


def clock_face():
    face = blank(13, 13)
    ellipse(face, (0, 0, 13, 13), p.WHITE, p.NAVY)
    line(face, [(6, 2), (6, 6), (9, 6)], p.INK)
    return face


@cache
def school(bays=6):
    """A brick school with `bays` windows on either side of its clock tower."""
    width = bays * 32 + 44
    middle = width // 2
    picture = blank(width, 58)
    courses(picture, (2, 22, width - 4, 36), muted(BRICK))
    paste(picture, roof(width, 11, AZURE), (0, 12))
    for bay in range(bays):
        for x in (middle - 29 - bay * 16, middle + 29 + bay * 16):
            for y in (36, 51):
                paste(picture, window(), (x, y), BOTTOM)
    block(picture, (middle - 17, 11, 34, 47), PLASTER)
    polygon(picture, [(middle - 21, 12), (middle, 0), (middle + 20, 12)], p.BLUE, p.OCEAN)
    paste(picture, clock_face(), (middle, 24), CENTRE)
    for x in (middle - 6, middle + 6):
        paste(picture, door(AZURE), (x, 58), BOTTOM)
    return outline(picture)


@cache
def barn():
    gable = [(0, 27), (10, 9), (36, 0), (62, 9), (72, 27)]
    picture = blank(73, 56)
    planks(picture, (4, 0, 65, 56), SCARLET)
    polygon(picture, [(0, 0), *gable, (72, 0)], p.CLEAR)
    line(picture, [(x, y + 2) for x, y in gable], p.WHITE, 3)
    for x in (19, 36):
        rect(picture, (x, 31, 18, 25), p.WINE, p.WHITE)
        line(picture, [(x, 31), (x + 17, 55), (x, 55), (x + 17, 31)], p.WHITE)
    rect(picture, (30, 12, 13, 12), p.BARK, p.WHITE)
    ellipse(picture, (31, 18, 11, 5), p.GOLD)
    return outline(picture)


@cache
def windmill():
    picture = blank(49, 62)
    polygon(picture, [(18, 22), (31, 22), (36, 61), (13, 61)], p.CREAM)
    polygon(picture, [(28, 22), (31, 22), (36, 61), (31, 61)], p.SAND)
    ellipse(picture, (16, 13, 18, 15), p.RUST)
    paste(picture, door(width=7), (24, 64), BOTTOM)
    sails = blank(*picture.size)
    for dx, dy in [(1, 1), (-1, 1), (-1, -1), (1, -1)]:
        spar = [(24 + dx * 5, 21 + dy * 5), (24 + dx * 18, 21 + dy * 18)]
        hem = [(x + dy * 4, y - dx * 4) for x, y in reversed(spar)]
        polygon(sails, spar + hem, p.WHITE, p.SAND)
        line(sails, [(24, 21), spar[1]], p.BROWN, 2)
    return paste(outline(picture), outline(sails))


@cache
def beach_hut(paint):
    hut = blank(31, 36)
    for index, x in enumerate(range(2, 29, 3)):
        rect(hut, (x, 0, 3, 36), p.WHITE if index % 2 else paint.mid)
    gable = [(0, 12), (15, 1), (30, 12)]
    polygon(hut, [(0, 0), *gable, (30, 0)], p.CLEAR)
    line(hut, gable, paint.dark, 3)
    return outline(paste(hut, door(paint, 9), (15, 36), BOTTOM))


@cache
def lighthouse():
    tower = blank(21, 60)
    for y in range(16, 60):
        half = 5 + (y - 16) // 9
        lit, shaded = CHALK[:2] if (y - 16) // 9 % 2 else SCARLET[1:]
        rect(tower, (10 - half, y, half * 2 + 1, 1), shaded)
        rect(tower, (10 - half, y, half * 2 - 2, 1), lit)
    rect(tower, (6, 6, 9, 8), LAMP, p.NAVY)
    polygon(tower, [(4, 6), (10, 0), (16, 6)], p.RED)
    block(tower, (2, 13, 17, 3), MIDNIGHT)
    rect(tower, (8, 52, 5, 8), p.NAVY)
    return outline(tower)


@cache
def stall(paint, emblem, lit=False):
    """A market stall with its keeper, its wares and an emblem from `signs`."""
    chance = Random(f"{paint.mid}{emblem}")
    picture = blank(49, 42)
    rect(picture, (3, 8, 43, 22), FLAME if lit else p.BARK)
    paste(picture, spectator(chance.randrange(60)), (24, 35), BOTTOM)
    for x in (2, 45):
        rect(picture, (x, 8, 2, 24), p.BROWN)
    planks(picture, (2, 30, 45, 12), WOOD)
    for x in (10, 39):
        paste(picture, prop(CRATE, chance.choice(PAINTS)), (x, 32), BOTTOM)
    block(picture, (16, 31, 17, 10), MIDNIGHT)
    paste(picture, grid(emblem), (24, 36), CENTRE)
    return outline(paste(picture, outline(awning(45, paint, 11)), (1, 0)))


@cache
def tower_block(seed, paint=MIDNIGHT, height=60, panes=(LAMP, FLAME, NEON_BLUE)):
    """A distant high-rise; some of its windows take a colour from `panes`."""
    chance = Random(seed)
    width = chance.randrange(4, 8) * 5 + 4
    picture = blank(width, height)
    block(picture, (0, 9, width, height), paint)
    block(picture, (chance.randrange(2, 10), 6, 11, 4), paint)
    if seed % 3 == 0:
        rect(picture, (width - 6, 1, 1, 8), paint.light)
        rect(picture, (width - 6, 0, 1, 1), NEON_RED)
    pane = chance.choice(panes)
    for y in range(13, height, 6):
        for x in range(3, width - 3, 5):
            rect(picture, (x, y, 3, 3), pane if chance.random() < 0.35 else paint.dark)
    return picture
