"""What the eight places have in common: the surround, the fences and the touchline clutter."""

from itertools import pairwise

import numpy as np
from PIL import Image

from ..kit.canvas import flip
from ..scenery import trinkets
from ..scenery.fences import end_on_fence
from ..scenery.furniture import floodlight
from ..scenery.materials import AZURE, SCARLET, prop
from ..scenery.night import nightfall
from ..scenery.people import huddles, onlookers
from ..scenery.stage import Stage
from .layout import BOTTOM, ENDS, GOAL_LINE, HEIGHT, LEFT, MASTS, RIGHT, TOP, TOUCHLINE, WIDTH
from .turf import ACROSS, DOWN, HALF_BREADTH, beyond_pitch, grass, markings, raggedness

CORNER_FLAG = """
    w1122....
    w12222223
    w2222233.
    w2333....
    w........
    w........
    w........
    w........
    w........
    w........
    w........
    w........
    s........
"""

#: The foot of the near fence, far enough down that it hides none of the pitch.
NEAR_FENCE = BOTTOM + 12
FENCE_LENGTH = RIGHT - LEFT + 8
BETWEEN_MASTS = [(left + 16, right - 16) for left, right in pairwise((-20, *MASTS, WIDTH + 40))]


def open_ground(turf, surround, seed, fray=8):
    """A stage with the pitch let into the picture `surround`, its edge `fray` pixels ragged."""
    outside = np.maximum(abs(ACROSS) - (RIGHT - LEFT) / 2, abs(DOWN) - (BOTTOM - TOP) / 2)
    mask = Image.fromarray(outside + raggedness() * fray > 0)
    stage = Stage(Image.composite(surround, grass(turf, seed), mask), seed)
    for y in (TOUCHLINE + 1, HEIGHT - TOUCHLINE + 1):
        stage.put(flip(prop(CORNER_FLAG)), GOAL_LINE - 5, y, shadow=False)
        stage.put(prop(CORNER_FLAG), WIDTH - GOAL_LINE + 4, y, shadow=False)
    return stage


def enclose(stage, fence, paint):
    """Runs the picture `fence` along both touchlines and posts of `paint` behind both goals."""
    for y in (TOP, NEAR_FENCE):
        stage.put(fence, WIDTH // 2, y, shadow=False)
    for x in (LEFT - 2, RIGHT + 2):
        stage.put(end_on_fence(NEAR_FENCE - TOP + 8, paint), x, NEAR_FENCE, shadow=False)


def invite(stage, gap):
    """Spectators all round the fence, in groups `gap` (least, most) apart."""
    stage.row(huddles(), TOP - 6, (LEFT, RIGHT), gap)
    stage.row(huddles(from_behind=True), NEAR_FENCE + 15, (LEFT, RIGHT), gap)
    for x in (LEFT - 13, RIGHT + 13):
        stage.column(onlookers(), x, (TOP + 40, BOTTOM), (18, gap[1]), 2)


def leave_kit(stage):
    """Each side's bags, cones and bottles, between the far fence and the touchline."""
    for paint, span in [(AZURE, (640, 760)), (SCARLET, (860, 980))]:
        things = (trinkets.KIT_BAG, trinkets.CONE, trinkets.BOTTLES)
        stage.row([prop(thing, paint) for thing in things], TOP + 9, span, (4, 22), 1)


def line_ends(stage, props, step, sway=6, shift=0):
    """A column of props behind each goal, `shift` pixels further out than usual."""
    for x in (ENDS[0] - shift, ENDS[1] + shift):
        stage.column(props, x, (TOP + 30, BOTTOM + 10), step, sway)


def both_ways(*props):
    return [*props, *map(flip, props)]


def floodlit(stage, margins=1):
    """The finished picture by night, with the masts up and at least the light level `margins`."""
    light = np.clip(2.6 - beyond_pitch() / 44, margins, 2)
    for x in MASTS:
        stage.put(floodlight(), x, TOP + 1)
        stage.put(floodlight(from_behind=True), x, HEIGHT - 4)
        reach = np.hypot((ACROSS + WIDTH / 2 - x) / 120, (abs(DOWN) - HALF_BREADTH + 18) / 56)
        light = light + np.clip(2.2 - reach * 1.8, 0, 1)
    return nightfall(stage.finish(), light + markings() * 1.0)
