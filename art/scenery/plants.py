"""Trees, bushes, flowers and crops."""

import math
from functools import cache
from random import Random

import numpy as np

from ..kit import palette as p
from ..kit.canvas import (
    BOTTOM,
    blank,
    dot,
    ellipse,
    grid,
    line,
    outline,
    paste,
    polygon,
    rect,
    trim,
)
from .materials import noise, toned

# Foliage runs from its highlight to its outline.
SUMMER = (p.LIME, p.GRASS, p.GREEN, p.FOREST, p.PINE)
DEEP = (p.GRASS, p.GREEN, p.FOREST, p.PINE, p.INK)
AUTUMN = (p.LEMON, p.GOLD, p.ORANGE, p.RUST, p.BARK)
MAPLE = (p.GOLD, p.ORANGE, p.RED, p.WINE, p.BARK)
BLOSSOM = (p.WHITE, p.mix(p.PINK, p.WHITE, 0.45), p.PINK, p.mix(p.PINK, p.WINE, 0.35), p.WINE)

FLOWER = """
    .2.
    2Y2
    .2.
    .f.
"""

SUNFLOWER = """
    ..yYy..
    .yYYYY.
    yYTTKYo
    YYTKKYo
    .YYKYo.
    ..ooo..
    ...G...
    gg.G...
    .gGG.gG
    ...GGG.
    ...G...
    ...f...
    ...f...
"""

PUMPKIN = """
    .....Gf....
    ..YYoGooo..
    .YYoOYoOoo.
    YYoOYooOooO
    YooOYooOooO
    oooOoooOoOO
    .ooOoooOOO.
    ..OOOOOOO..
"""

REEDS = """
    ...T....
    T..T....
    T..K..T.
    K..g..T.
    g..g..K.
    .g.G..g.
    .g.G.g..
    .G.G.G..
    ..GfGf..
"""


def foliage(size, clumps, leaves, seed):
    """A mass of leaves from (x, y, radius) clumps, the later ones in front."""
    rows, columns = np.mgrid[: size[1], : size[0]]
    ragged = noise(size, (2.5, 2), seed) - 0.5
    overall = rows / size[1] + columns / size[0] * 0.5
    tones = np.full(rows.shape, -1)
    for x, y, radius in clumps:
        across, down = (columns - x) / radius, (rows - y) / radius
        inside = np.hypot(across, down * 1.1) + ragged * 0.3 < 1
        shade = np.hypot(across + 0.35, down + 0.55) * 1.5 + overall * 1.3 + ragged * 1.2 - 0.6
        tones[inside] = shade.clip(0, 3).astype(int)[inside]
    return outline(trim(toned(tones, leaves)), leaves[-1])


@cache
def tree(seed, leaves=SUMMER, width=46):
    chance = Random(seed)
    middle, reach = width / 2 + 4, width * 0.29
    turns = [chance.uniform(-0.25, 0.25) + step * math.tau / 8 for step in range(8)]
    ring = [(middle + reach * math.cos(a), middle + reach * 0.8 * math.sin(a)) for a in turns]
    spots = sorted(ring + [(middle - 4, middle - 2), (middle + 5, middle + 1)], key=lambda s: s[1])
    clumps = [(x, y, width * chance.uniform(0.19, 0.25)) for x, y in spots]
    crown = foliage((width + 8, width + 8), clumps, leaves, seed)
    picture = blank(crown.width, crown.height + width // 4)
    trunk = _trunk(max(4, width // 7), width // 2)
    paste(picture, trunk, (crown.width / 2, picture.height), BOTTOM)
    return paste(picture, crown)


def _trunk(width, height):
    trunk = blank(width + 4, height)
    roots = [(2, height - 4), (width + 1, height - 4), (width + 3, height), (0, height)]
    polygon(trunk, roots, p.BARK)
    rect(trunk, (2, 0, width, height), p.BARK)
    rect(trunk, (2, height * 2 // 3, width * 2 // 3, height), p.BROWN)
    rect(trunk, (2, height * 3 // 4, 1, height // 5), p.TAN)
    return outline(trunk)


@cache
def bush(seed, leaves=SUMMER, width=24, bloom=None):
    chance = Random(seed)
    clumps = [(x, chance.uniform(8, 11), chance.uniform(5, 7)) for x in range(10, width - 3, 7)]
    clumps += [(x, 14, chance.uniform(5, 6)) for x in range(7, width, 7)]
    picture = foliage((width + 8, 18), clumps, leaves, seed)
    for x in range(5, picture.width - 5, 4) if bloom else ():
        rect(picture, (x, chance.randrange(6, picture.height - 4), 2, 2), bloom)
    return picture


@cache
def pine(height=52, snowy=False):
    half = height * 3 // 10
    rows, columns = np.mgrid[:height, -half : half + 1]
    tones = np.where((abs(columns) < 3) & (rows > height / 2), 3, -1)
    for tier in range(4, 0, -1):
        hem = (height - 7) * (tier + 0.4) / 4.4 + abs(columns % 6 - 3) * 0.8 - abs(columns) * 0.15
        top = max(0, height * (tier - 1.9) / 5)
        fall = (rows - top) / (hem - top)
        inside = (fall >= 0) & (fall <= 1) & (abs(columns) <= fall * half * (tier + 1) / 5 + 0.5)
        shade = (columns > -2).astype(int) + ((columns > half * fall * 0.4) | (fall > 0.93))
        if snowy:
            shade = np.where(fall < 0.8, 4 + (columns > 1), shade.clip(1, 2))
        tones[inside] = shade[inside]
    return outline(trim(toned(tones, (p.GREEN, p.FOREST, p.PINE, p.BARK, p.WHITE, p.SILVER))))


@cache
def palm(lean=6, height=56):
    picture = blank(64, height)
    for y in range(height - 1, 14, -1):
        x = 30 + round(lean * ((height - y) / (height - 14)) ** 2)
        rect(picture, (x, y, 5, 1), p.BROWN)
        rect(picture, (x, y, 3, 1), p.TAN if y % 4 else p.BROWN)
    crown = blank(*picture.size)
    for reach, rise in [(-12, 15), (12, 15), (-22, 9), (22, 9), (-17, 1), (17, 1)]:
        paste(crown, _frond(picture.size, 32 + lean, reach, rise))
    for x, y in [(27, 15), (32, 16)]:
        ellipse(crown, (x + lean, y, 6, 6), p.BROWN, p.BARK)
        dot(crown, (x + lean + 2, y + 2), p.TAN)
    return paste(outline(picture, grow=False), crown)


def _frond(size, root, reach, rise):
    frond = blank(*size)
    for step in range(abs(reach) + 1):
        along = step / abs(reach)
        x = root + round(reach * along)
        y = round(15 - rise * 2.2 * along + (rise * 1.3 + 10) * along**2)
        droop = round(math.sin(along * 2.7 + 0.3) * (5 if step % 3 else 3))
        line(frond, [(x, y), (x, y + droop)], p.GREEN if reach < 0 else p.FOREST)
        line(frond, [(x, y - 1), (x, y)], p.LIME if reach < 0 else p.GRASS)
    return outline(frond, p.PINE, grow=False)


@cache
def flowers():
    return [grid(FLOWER, {"2": petal}) for petal in (p.RED, p.LEMON, p.PINK, p.WHITE, p.LILAC)]


@cache
def flower_bed(seed, width=44):
    chance = Random(seed)
    bed = blank(width, 16)
    ellipse(bed, (0, 4, width, 12), p.SILVER, p.SLATE)
    ellipse(bed, (2, 5, width - 4, 9), p.FOREST)
    colours = chance.sample([p.RED, p.LEMON, p.PINK, p.WHITE, p.LILAC], 2)
    for y, inset in [(3, 9), (6, 4), (9, 7)]:
        for x in range(inset, width - inset - 1, 4):
            top = y + chance.randrange(2)
            rect(bed, (x, top + 1, 3, 3), p.GREEN)
            ellipse(bed, (x, top - 1, 3, 3), chance.choice(colours))
            dot(bed, (x + 1, top), p.GOLD)
    return bed
