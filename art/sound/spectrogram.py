"""A picture of a sound, for the contact sheets."""

import numpy as np
from PIL import Image, ImageOps

from .dsp import RATE

WINDOW = 2048
HERTZ = np.geomspace(12000, 50, 200)
FLOOR_DB, CEILING_DB = -75, -20


def spectrogram(channels, pixels_per_second):
    """Time runs to the right, and pitch upward in equal octaves."""
    padded = np.pad(channels.mean(axis=0), WINDOW // 2)
    frames = np.lib.stride_tricks.sliding_window_view(padded, WINDOW)[:: RATE // pixels_per_second]
    amplitudes = np.abs(np.fft.rfft(frames * np.hanning(WINDOW))) * 4 / WINDOW
    rows = amplitudes[:, np.round(HERTZ * WINDOW / RATE).astype(int)].T
    shades = np.interp(20 * np.log10(rows + 1e-9), (FLOOR_DB, CEILING_DB), (0, 255))
    grey = Image.fromarray(shades.astype(np.uint8))
    return ImageOps.colorize(grey, "black", "white", mid="orangered").convert("RGBA")
