"""A shaded football of any size, for places too large for a hand-drawn one."""

from itertools import product

import numpy as np

from . import palette as p
from .canvas import blank, outline, stencil

_PHI = (1 + 5**0.5) / 2
#: Shrinks the black panels against the white ones until the seams meet as on a real ball.
_PENTAGON_BIAS = 0.974
_LIGHT = np.array([-0.45, -0.55, 0.7])


def _directions(patterns):
    points = {
        tuple(np.roll(np.multiply(pattern, signs) + 0.0, turn))
        for pattern in patterns
        for signs in product((1, -1), repeat=3)
        for turn in range(3)
    }
    points = np.array(sorted(points))
    return points / np.linalg.norm(points, axis=1, keepdims=True)


def _panel_centres():
    """Twelve pentagons, then twenty hexagons, with a pentagon facing the viewer."""
    pentagons = _directions([(0, 1, _PHI)]) * _PENTAGON_BIAS
    hexagons = _directions([(1, 1, 1), (0, _PHI, 1 / _PHI)])
    cos, sin = np.array([_PHI, 1]) / np.hypot(_PHI, 1)
    return np.vstack([pentagons, hexagons]) @ np.array([[1, 0, 0], [0, cos, sin], [0, -sin, cos]])


def football(diameter):
    """An outlined ball that fills a square of this size."""
    size = diameter - 2
    ys, xs = (np.mgrid[:size, :size] + 0.5) / size * 2 - 1
    inside = xs**2 + ys**2 <= 1
    normals = np.dstack([xs, ys, np.sqrt(np.clip(1 - xs**2 - ys**2, 0, 1))])
    panels = np.argmax(normals @ _panel_centres().T, axis=2)
    seams = (panels != np.roll(panels, 1, 0)) | (panels != np.roll(panels, 1, 1))
    black, light = panels < 12, normals @ _LIGHT
    ball = blank(size, size)
    for mask, colour in [
        (inside, p.WHITE),
        (light < 0.42, p.SILVER),
        (light < -0.05, p.GREY),
        (seams, p.GREY),
        (seams & (light < 0.2), p.SLATE),
        (black, p.NAVY),
        (black & (light < 0.42), p.NIGHT),
        (black & (light > 0.85), p.DUSK),
    ]:
        stencil(ball, mask & inside, colour)
    return outline(ball)
