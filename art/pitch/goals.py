"""The right goal, in the pieces that the game sorts by depth, and the flash on the goal line.

Height goes straight up the screen, as does the goal line, so both posts and the bar lie in one
column: the near post, then the bar, which hides the far post.
"""

import numpy as np

from ..kit import palette as p
from ..kit.canvas import blank, line, outline, paste, polygon, rect, scale, stencil, tint
from ..kit.output import Dense
from ..scenery.fences import mesh
from ..scenery.materials import SHADOW

MOUTH = 133
BAR_HEIGHT = 44
ROOF_DEPTH, NET_DEPTH = 22, 38
#: The roof sags this much from the bar to its back edge.
SAG = 5
SIZE = (NET_DEPTH + 6, MOUTH + BAR_HEIGHT + 2)
FOOT = SIZE[1] - 1
POST_WIDTH = 5
NIGHT_TINT = (226, 232, 255)
#: The game smooths the night goals, which leaves them sharp only if they are drawn at its scale.
NIGHT_DENSITY = 4

FLASH_SIZE = (72, 131)
FLASH_LINE = 47
FLASH_FRAMES = 4
CHEVRON_STEP = 12


def _side(along):
    """A side net's corners, `along` the goal line: bar, back of the roof, peg, foot of the post."""
    ground = FOOT - along
    top = ground - BAR_HEIGHT
    return [(2, top), (ROOF_DEPTH, top + SAG), (NET_DEPTH, ground - 1), (2, ground - 1)]


def _net(corners, thread, haze):
    area = blank(*SIZE)
    polygon(area, corners, p.with_alpha(p.WHITE, haze))
    inside = np.asarray(area)[..., 3] > 0
    stencil(area, inside & np.roll(mesh(SIZE, 6), 1, 0), p.with_alpha(p.PINE, 70))
    stencil(area, inside & mesh(SIZE, 6), thread)
    return area


def _tubes(*paths, colour=p.SILVER):
    frame = blank(*SIZE)
    for path in paths:
        line(frame, path, colour)
    return outline(frame, p.with_alpha(p.NAVY, 200), grow=False)


def _post(top, length, tones):
    post = blank(*SIZE)
    rect(post, (0, top, POST_WIDTH, length), p.INK)
    for x, tone in enumerate(tones, start=1):
        rect(post, (x, top + 1, 1, length - 2), tone)
    return post


def _cut(picture, along, height):
    """The piece whose lower left corner the game puts `along` the goal line from the near post."""
    bottom = SIZE[1] - along
    return picture.crop((0, bottom - height, SIZE[0], bottom))


def _back():
    near, far = _side(0), _side(MOUTH)
    net = _net([near[1], far[1], far[2], near[2]], p.with_alpha(p.SILVER, 215), 26)
    return paste(net, _tubes([near[2], far[2]], colour=p.GREY))


def roof():
    near, far = _side(0), _side(MOUTH)
    picture = paste(_back(), _net([near[0], far[0], far[1], near[1]], p.WHITE, 50))
    paste(picture, _tubes(far[:3], [near[1], far[1]]))
    paste(picture, _post(0, MOUTH + 6, (p.WHITE, p.WHITE, p.SILVER)))
    return _cut(picture, BAR_HEIGHT, MOUTH + 2)


def post(tones, thread):
    """A post with its side net."""
    corners = _side(0)
    picture = paste(_net(corners, thread, 30), _tubes(corners, colour=tones[1]))
    paste(picture, _post(FOOT - BAR_HEIGHT - 1, BAR_HEIGHT + 2, tones))
    rect(picture, (1, FOOT - 8, 3, 8), p.RED)
    rect(picture, (3, FOOT - 8, 1, 8), p.WINE)
    return _cut(picture, 0, BAR_HEIGHT + 2)


def floor():
    """The goal's shadow, and the foot of the back net, which lies below the roof's corner."""
    picture = blank(*SIZE)
    rect(picture, (3, FOOT - MOUTH, NET_DEPTH + 2, MOUTH + 1), SHADOW)
    paste(picture, _cut(_back(), 0, BAR_HEIGHT), (0, SIZE[1] - BAR_HEIGHT))
    return _cut(picture, 0, MOUTH + 1)


def flash(frame):
    """The left goal line alight, with chevrons that march across it into the net."""
    picture = blank(*FLASH_SIZE)
    rows, columns = np.mgrid[: FLASH_SIZE[1], : FLASH_SIZE[0]]
    away = abs(columns + 0.5 - FLASH_LINE)
    march = columns + frame * CHEVRON_STEP // FLASH_FRAMES - abs(rows % 26 - 13) // 2
    for reach, alpha in [(24, 45), (17, 85), (10, 135)]:
        stencil(picture, away < reach, p.with_alpha(p.GOLD, alpha))
        chevrons = (away < reach) & (march % CHEVRON_STEP < 3)
        stencil(picture, chevrons, p.with_alpha(p.LEMON, alpha + 110))
    stencil(picture, away < 4, (p.LEMON, p.GOLD, p.ORANGE, p.GOLD)[frame])
    stencil(picture, away < 2, p.WHITE)
    return picture


def pieces():
    """By the number in their file names."""
    return {
        1: roof(),
        2: post((p.WHITE, p.SILVER, p.GREY), p.with_alpha(p.WHITE, 225)),
        3: floor(),
        4: post((p.SILVER, p.GREY, p.SLATE), p.with_alpha(p.GREY, 90)),
    }


def build(out):
    for number, piece in pieces().items():
        out.picture(f"test/goalpost{number}.png", piece)
        by_night = scale(tint(piece, NIGHT_TINT), NIGHT_DENSITY)
        out.picture(f"test/goalpost{number}n.png", Dense(by_night, NIGHT_DENSITY))
    out.frames("ui/goalline", map(flash, range(FLASH_FRAMES)))
