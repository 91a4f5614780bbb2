"""The sky and what stands against it."""

from functools import cache
from random import Random

import numpy as np

from ..kit import palette as p
from ..kit.canvas import trim
from .materials import toned

CUMULUS = (p.WHITE, p.mix(p.ICE, p.WHITE, 0.3), p.mix(p.ICE, p.SKY, 0.4))


@cache
def cloud(seed, width=60, colours=CUMULUS):
    chance = Random(seed)
    height = width // 2
    rows, columns = np.mgrid[:height, :width]
    tones = np.full(rows.shape, -1)
    for place, size in [(0.46, 0.2), (0.66, 0.16), (0.27, 0.14), (0.85, 0.1), (0.12, 0.09)]:
        radius = width * size * chance.uniform(0.85, 1.1)
        across = (columns - width * (place + chance.uniform(-0.02, 0.02))) / radius
        down = (rows - height + radius * chance.uniform(0.7, 1.2)) / radius
        inside = np.hypot(across, down) < 1
        tones[inside] = (np.hypot(across + 0.2, down + 0.3) > 1)[inside]
    tones[(rows >= height - 2) & (tones >= 0)] = 2
    return trim(toned(tones, colours))
