"""Six balls that look as they play. Each is a pattern on a sphere, so that it can spin."""

import math
from typing import Callable, NamedTuple

import numpy as np

from ..kit import palette as p
from ..kit.canvas import blank, ellipse, outline, rect
from ..scenery import materials as m

#: The rules measure the ball's height from its picture.
SIZE = 12
SPIN_FRAMES = 6

WHITE = m.Paint(p.WHITE, p.WHITE, p.mix(p.SILVER, p.GREY, 0.4))
BLACK = m.Paint(p.NAVY, p.NAVY, p.NAVY)


# A pattern takes a point's place along the axis of spin (-1..1) and its angle about that axis,
# and returns what the ball is made of there.


def _near(along, angle, spot, radius):
    spot_along, spot_angle = spot
    rings = math.sqrt((1 - along**2) * (1 - spot_along**2))
    return along * spot_along + rings * math.cos(angle - spot_angle) > math.cos(radius)


def football(along, angle):
    angle = math.remainder(angle, math.tau / 4)
    flanks = [(side, end) for side in (-0.68, 0.68) for end in (-math.tau / 8, math.tau / 8)]
    on_flank = any(_near(along, angle, patch, 0.34) for patch in flanks)
    return BLACK if on_flank or _near(along, angle, (0, 0), 0.4) else WHITE


def old_leather(along, angle):
    if abs(along) < 0.4 and abs(math.sin(angle)) < 0.4 and math.cos(angle) > 0:
        return m.PLASTER
    seam = abs(abs(along) - 0.5) < 0.1 or abs(math.cos(angle)) < 0.14
    return m.Paint(p.BROWN, p.BARK, p.BARK) if seam else m.Paint(p.SAND, p.TAN, p.BROWN)


def beach_ball(along, angle):
    gores = (m.SCARLET, WHITE, m.AZURE, WHITE, m.AMBER, WHITE)
    ring = math.sqrt(1 - along**2)
    around_valve = math.atan2(ring * math.sin(angle + 0.5), along - 0.2 * math.cos(angle))
    return gores[math.floor(around_valve / math.tau * len(gores)) % len(gores)]


def cannonball(along, angle):
    rivets = [(side, turn * math.tau / 2 + side) for turn in range(2) for side in (-0.45, 0.45)]
    if any(_near(along, angle, rivet, 0.25) for rivet in rivets):
        return m.CHALK
    return m.Paint(p.SILVER, p.SLATE, p.NAVY)


def bowling_ball(along, angle):
    holes = [(-0.3, 0.3), (0.3, 0.3), (0, -0.35)]
    if any(_near(along, angle, hole, 0.19) for hole in holes):
        return BLACK
    return m.ROSE if abs(math.sin(angle * 0.5 + along * 0.6 + 1.5)) < 0.12 else m.PURPLE


def bouncy_ball(along, angle):
    zigzag = 0.3 * math.sin(angle * 2)
    return m.SCARLET if abs(along - zigzag) < 0.26 else m.Paint(p.WHITE, p.LEMON, p.ORANGE)


class Kind(NamedTuple):
    """`repeat` is the share of a turn that the spin frames cover; the pattern repeats there."""

    pattern: Callable
    shadow_alpha: int
    repeat: float = 1


#: Plain, heavy, light and dead, very heavy, long-rolling, and the ball of extra time.
KINDS = (
    Kind(football, 100, 0.5),
    Kind(old_leather, 115),
    Kind(beach_ball, 70),
    Kind(cannonball, 150, 0.5),
    Kind(bowling_ball, 130),
    Kind(bouncy_ball, 100, 0.5),
)


def ball(pattern, turn):
    """The ball after rolling `turn` radians down the screen."""
    across = SIZE - 2
    picture = blank(across, across)
    for row, column in np.ndindex(across, across):
        x, y = ((place + 0.5) / across * 2 - 1 for place in (column, row))
        if x * x + y * y < 1:
            z = math.sqrt(1 - x * x - y * y)
            light = -0.45 * x - 0.55 * y + 0.7 * z
            material = pattern(x, math.atan2(y, z) - turn)
            picture.putpixel((column, row), material[0 if light > 0.9 else 1 if light > 0.2 else 2])
    return outline(picture)


def shadow(alpha):
    picture = blank(SIZE, SIZE)
    ellipse(picture, (0, 3, SIZE, 6), p.with_alpha(p.INK, alpha * 2 // 3))
    rect(picture, (2, 4, SIZE - 4, 4), p.with_alpha(p.INK, alpha))
    return picture


def build(out):
    for number, (pattern, alpha, repeat) in enumerate(KINDS, start=1):
        for way, sign in (("s", 1), ("n", -1)):
            turns = [sign * frame * repeat * math.tau / SPIN_FRAMES for frame in range(SPIN_FRAMES)]
            out.frames(f"test/ball{number}_{way}", [ball(pattern, turn) for turn in turns])
        out.picture(f"test/shadow{number}.png", shadow(alpha))
    # What the camera follows.
    out.picture("test/ball.png", ball(football, 0))
