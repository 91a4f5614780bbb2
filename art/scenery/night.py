"""Turns a scene drawn in daylight colours into night."""

import numpy as np
from PIL import Image, ImageChops, ImageFilter

from .materials import LIGHTS, toned

#: What colours are multiplied by, from moonlight to the heart of a lamp's glow.
LIGHT_LEVELS = (
    (112, 120, 190, 255),
    (140, 154, 214, 255),
    (164, 190, 236, 255),
    (208, 216, 232, 255),
    (255, 244, 220, 255),
)
GLOW_RADIUS = 7
GLOW_STRENGTH = 15
MAX_GLOW = 2.4


def nightfall(picture, light=0):
    """The picture by night. `light`, a number or an array, is the level that floods it."""
    packed = np.asarray(picture).view(np.uint32)[..., 0]
    shining = np.isin(packed, np.array(LIGHTS, np.uint8).view(np.uint32))
    mask = Image.fromarray(shining.astype(np.uint8) * 255)
    halo = np.asarray(mask.filter(ImageFilter.GaussianBlur(GLOW_RADIUS)), np.float32) / 255
    level = light + np.minimum(halo * GLOW_STRENGTH, MAX_GLOW) + np.zeros_like(halo)
    level[::2, ::2] += 0.14
    level[1::2, 1::2] += 0.14
    steps = (level + 0.4).clip(0, len(LIGHT_LEVELS) - 1).astype(np.int8)
    return Image.composite(picture, ImageChops.multiply(picture, toned(steps, LIGHT_LEVELS)), mask)
