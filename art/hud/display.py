"""What stays on the screen through a match: score bar, minimap and pause button."""

from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import blank, ellipse, grid, line, paste, rect
from ..kit.icons import icon
from ..kit.ornaments import bubble
from ..kit.panels import BLUE_RAMP, CREAM_RAMP, GOLD_RAMP, NAVY_RAMP, RED_RAMP, rounded, slab
from ..stadiums import layout

MAP_SIZE = (132, 77)
#: A goal's depth, and its distance from the edge of the stadium's picture to each side.
GOAL = (36, 409)

_MARKER = """
    .####.
    #w111#
    #1112#
    #1122#
    #1222#
    .####.
"""

_BALL_MARKER = """
    ..###..
    .#www#.
    #wwwww#
    #wwnww#
    #wwwws#
    .#wss#.
    ..###..
"""


def score_bar():
    """Neither name plate has a team's colour, because the names change ends at half time."""
    bar = blank(376, 52)
    paste(bar, slab(64, 30, NAVY_RAMP), (156, 22))
    for x in (4, 220):
        paste(bar, slab(152, 30, CREAM_RAMP), (x, 2))
    paste(bar, slab(76, 33, GOLD_RAMP), (150, 0))
    return paste(bar, rounded(66, 23, p.NIGHT), (155, 5))


def _markings():
    """Pitch, penalty areas and goals, each by its corners on the stadium's picture."""
    near, far = layout.GOAL_LINE, layout.WIDTH - layout.GOAL_LINE
    yield near, layout.TOUCHLINE, far, layout.HEIGHT - layout.TOUCHLINE
    depth, side = layout.PENALTY_AREA
    for left in (near, far - depth):
        yield left, side, left + depth, layout.HEIGHT - side
    depth, side = GOAL
    for left in (near - depth, far):
        yield left, side, left + depth, layout.HEIGHT - side


def minimap():
    width, height = MAP_SIZE
    shrink = width / layout.WIDTH
    chalk = p.with_alpha(p.WHITE, 170)
    picture = rounded(width, height, p.with_alpha(p.INK, 90))
    for index, corners in enumerate(_markings()):
        left, top, right, bottom = (round(v * shrink) for v in corners)
        turf = p.with_alpha(p.PINE, 130) if index == 0 else None
        rect(picture, (left - 1, top, right - left + 2, bottom - top), turf, chalk)
    line(picture, [(width // 2, 8), (width // 2, height - 9)], chalk)
    ellipse(picture, (width // 2 - 9, height // 2 - 9, 19, 19), edge=chalk)
    return picture


def build(out):
    out.picture("test/scorebar.png", score_bar())
    out.picture("test/mini_map.png", minimap())
    for name, ramp in {"player1": BLUE_RAMP, "player2": RED_RAMP, "referee": GOLD_RAMP}.items():
        # Blue needs its light tone to show on the dark turf; that of red would pass for pink.
        legend = {"1": ramp.light if ramp is BLUE_RAMP else ramp.base, "2": ramp.base}
        out.picture(f"test/mini_{name}.png", grid(_MARKER, legend))
    out.picture("test/mini_ball.png", grid(_BALL_MARKER))
    Button((43, 43), BLUE_RAMP, icon=icon("pause")).write(out, "ui/b_pause")
    # The game sets the line of text from just below the picture's middle upwards.
    out.picture("ui/minitext_bubble.png", paste(blank(328, 56), bubble(328, 42), (0, 4)))
