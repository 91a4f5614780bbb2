"""The weather that lies over a match. All of it is thin enough to leave the ball in plain sight."""

from random import Random

import numpy as np
from PIL import Image

from .kit import palette as p
from .kit.canvas import blank, fade, line, paste, silhouette
from .scenery.materials import noise
from .scenery.sky import cloud

GAME_SCALE = 1

#: The screen is 320 x 240 at most; the sunshine drifts across it, so it needs room to spare.
SUNSHINE_SIZE = (520, 380)
DARK_SIZE = (400, 300)
FOG_SIZE = (320, 320)
RAIN_SIZE = (640, 640)


def veil(colour, alpha, step):
    """One colour at an array of opacities, in bands `step` apart to match the pixel art."""
    picture = blank(*alpha.shape[::-1], colour)
    picture.putalpha(Image.fromarray((alpha.clip(0, 255) // step * step).astype(np.uint8)))
    return picture


def _from_middle(size):
    """Each pixel's place, from -1 to 1 across and down."""
    return np.meshgrid(*(np.linspace(-1, 1, length) for length in size))


def sunshine():
    x, y = _from_middle(SUNSHINE_SIZE)
    distance, bearing = np.hypot(x + 1, y + 1.2), np.arctan2(y + 1.2, x + 1)
    rays = (np.sin(bearing * 23) + np.sin(bearing * 37 + 1) * 0.6 > 0.3) * 1.0
    glow = (1.9 - distance).clip(0) * (13 + rays * 26)
    for place, radius in [(-0.3, 0.055), (-0.17, 0.028), (0.16, 0.085), (0.3, 0.035)]:
        glow += (np.hypot((x - place) * 1.37, y - place * 1.1) < radius) * 13
    return veil(p.mix(p.GOLD, p.CREAM, 0.5), glow, 4)


def passing_cloud(seed):
    """A wisp overhead, with its shadow on the grass below."""
    puff = cloud(seed, 90 + seed * 22)
    picture = blank(puff.width + 24, puff.height + 56)
    paste(picture, silhouette(puff, p.with_alpha(p.NIGHT, 36)), (24, 56))
    return paste(picture, fade(puff, 84))


def rain():
    chance = Random(1)
    width, height = RAIN_SIZE
    sheet = blank(width, height)
    for length, alpha, count in [(9, 80, 420), (16, 130, 190), (24, 190, 60)]:
        for _ in range(count):
            x, y = chance.randrange(width), chance.randrange(height)
            for top in (y, y - height):
                line(sheet, [(x, top), (x - length // 8, top + length)], p.with_alpha(p.ICE, alpha))
    return sheet


def fog(colour, thinnest, thickest, seed):
    banks = noise(FOG_SIZE, (106, 32), seed) * 0.75 + noise(FOG_SIZE, (32, 10), seed + 1) * 0.25
    return veil(colour, thinnest + banks.clip(0, 1) ** 2.2 * (thickest - thinnest), 14)


def dark():
    x, y = _from_middle(DARK_SIZE)
    return veil(p.INK, np.minimum((x * x + y * y * 1.5) * 105, 115), 7)


def beam():
    """Shafts that fan out from a mast. The game slides them sideways, so they have no apex."""
    x, y = _from_middle((130, 280))
    spread = x / (0.12 + (y + 1) * 0.44)
    shafts = 0.7 + 0.3 * (np.cos(spread * 11) > 0)
    strength = np.minimum((y + 0.75) * 3, (1 - y) * 0.75).clip(0)
    return veil(p.CREAM, (abs(spread) < 1) * shafts * strength * 100, 8)


def light_pool():
    x, y = _from_middle((132, 84))
    return veil(p.LEMON, ((1 - np.hypot(x, y)) * 190).clip(0, 45), 15)


def build(out):
    pictures = {
        "sunshine": sunshine(),
        "rain": rain(),
        "rainfog": fog(p.DUSK, 28, 100, 1),
        "fog": fog(p.mix(p.WHITE, p.ICE, 0.5), 0, 130, 3),
        "dark": dark(),
    }
    for name, picture in pictures.items():
        out.picture(f"eff/bgfx_{name}.png", picture)
    out.frames("eff/bgfx_cloud", map(passing_cloud, range(3)))
    out.frames("eff/bgfx_lighting", [beam(), light_pool()])
