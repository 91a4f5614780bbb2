"""Contact sheets of what the match camera sees, with goals, players and a ball put in."""

from ..figures.dress import anybody, figure
from ..kit import palette as p
from ..kit.canvas import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, blank, flip, paste, scale
from ..pitch import balls, goals
from .layout import HEIGHT, WIDTH

VIEW = (320, 180)
ZOOM = 3
#: Top left corners: a corner flag, the far touchline, each goal, the centre, the near touchline.
CAMERAS = ((0, 0), (650, 0), (0, 365), (1300, 365), (690, 400), (1100, 765))
#: The goal pieces from back to front, with their y as the game counts it.
GOAL_PIECES = ((3, 404), (4, 537), (1, 448), (2, 404))
GOAL_X = 1512
KITS = (p.INK, p.WHITE, p.GREEN)


def camera_views(stadium):
    pieces = goals.pieces()
    for number, y in GOAL_PIECES:
        paste(stadium, pieces[number], (GOAL_X, HEIGHT - y), BOTTOM_LEFT)
        paste(stadium, flip(pieces[number]), (WIDTH - GOAL_X, HEIGHT - y), BOTTOM_RIGHT)
    sheet = blank(VIEW[0] * 2, VIEW[1] * 3)
    for index, (left, top) in enumerate(CAMERAS):
        view = stadium.crop((left, top, left + VIEW[0], top + VIEW[1]))
        for place, kit in enumerate(KITS):
            paste(view, figure(look=anybody(place, kit, kit)), (135 + place * 24, 130), BOTTOM)
        paste(view, balls.ball(balls.KINDS[index].pattern, 0), (160, 140), BOTTOM)
        paste(sheet, view, (index % 2 * VIEW[0], index // 2 * VIEW[1]))
    return scale(sheet, ZOOM)
