"""Grand buildings for the illustrations."""

from functools import cache

from ..kit import palette as p
from ..kit.canvas import (
    BOTTOM,
    CENTRE,
    blank,
    ellipse,
    grid,
    outline,
    paste,
    polygon,
    rect,
    stencil,
)
from . import signs
from .buildings import clock_face, door
from .fences import mesh
from .materials import AMBER, CHALK, MINT, PLASTER, STEEL, WOOD, block, courses, muted
from .people import spectator
from .stage import Stage


def _portico(width, emblem, stone):
    front = blank(width, 52)
    rect(front, (4, 18, width - 8, 30), p.SLATE)
    paste(front, door(AMBER), (width // 2, 47), BOTTOM)
    for inset in (4, 16):
        for x in (inset, width - inset - 6):
            block(front, (x, 20, 6, 27), stone)
    polygon(front, [(0, 17), (width // 2, 0), (width - 1, 17)], stone.mid, stone.light)
    paste(front, emblem, (width // 2, 10), CENTRE)
    for y, inset in [(17, 0), (46, 2), (49, 0)]:
        block(front, (inset, y, width - 2 * inset, 3), stone)
    return front


@cache
def bank():
    return outline(_portico(69, outline(grid(signs.BOLT), p.RUST), CHALK))


@cache
def town_hall():
    hall = blank(73, 80)
    rect(hall, (36, 0, 1, 12), p.SILVER)
    rect(hall, (37, 0, 8, 5), p.RED)
    ellipse(hall, (19, 10, 35, 38), MINT.dark)
    ellipse(hall, (19, 10, 31, 36), MINT.mid)
    ellipse(hall, (25, 14, 6, 5), MINT.light)
    block(hall, (17, 27, 39, 16), PLASTER)
    return outline(paste(hall, outline(_portico(71, clock_face(), PLASTER)), (0, 27)))


@cache
def colosseum(width=116):
    walls = blank(width, 60)
    courses(walls, (0, 0, width, 60), muted(WOOD._replace(light=p.CREAM, mid=p.SAND, dark=p.TAN)))
    for y in (0, 20, 40):
        block(walls, (0, y, width, 3), PLASTER)
        for x in range(4, width - 8, 14):
            ellipse(walls, (x, y + 6, 9, 9), p.BARK)
            rect(walls, (x, y + 10, 9, 10), p.BARK)
            rect(walls, (x + 7, y + 10, 2, 10), p.BROWN)
    for step in range(5):
        rect(walls, (width - 44 + step * 7, 0, width, 4 + step * 4), p.CLEAR)
    return outline(walls)


def grandstand(width, tiers):
    """A full stand behind a row of advertising boards."""
    height = tiers * 11 + 30
    stage = Stage(blank(width, height))
    block(stage.ground, (-1, 14, width + 2, height), STEEL._replace(mid=p.NAVY))
    fans = [spectator(seed) for seed in range(60)]
    for tier in range(tiers):
        stage.row(fans, 32 + tier * 11, (-16, width + 30), (-19, -16), 1, shadow=False)
    stage.row(signs.hoardings(), height, shadow=False)
    return stage.finish()


@cache
def goal_from_the_front(width=92, height=44):
    frame = blank(width, height)
    for box in [(1, 1, 3, height - 2), (width - 4, 1, 3, height - 2), (1, 1, width - 2, 3)]:
        block(frame, box, CHALK._replace(mid=p.WHITE))
    net = blank(width, height)
    stencil(net, mesh((width - 6, height - 8), 6), p.with_alpha(p.WHITE, 150), (3, 3))
    return paste(net, outline(frame, grow=False))
