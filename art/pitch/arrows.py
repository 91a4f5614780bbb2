"""The aim arrows. They point up from the middle of their bottom edge."""

from ..kit import palette as p
from ..kit.canvas import blank, gradient, line, outline, polygon, scale
from ..kit.output import Dense

#: The game turns and shrinks the arrow; finer pixels keep its edges even.
DENSITY = 2


def aim_arrow():
    """Grows hotter towards its tip, and starts clear of the ball."""
    width, height, head, gap = 38, 112, 26, 12
    middle = width // 2
    half = [(0.5, 0), (middle - 0.5, head), (7.5, head - 3), (2.5, height - gap)]
    corners = [(middle - 0.5 + side * x, y) for side in (1, -1) for x, y in half[::side]]
    shape = blank(width, height)
    polygon(shape, corners, p.WHITE)
    heat = blank(width, height)
    gradient(heat, (0, 0, width, height - gap), [p.RED, p.ORANGE, p.GOLD, p.LEMON], 0)
    for y in range(head + 6, height - gap, 16):
        chevron = [(middle - 9, y + 8), (middle - 1, y), (middle, y), (middle + 8, y + 8)]
        line(heat, chevron, p.CREAM, 2)
    heat.putalpha(shape.getchannel("A"))
    for colour in (p.WHITE, p.WHITE, p.INK, p.INK):
        heat = outline(heat, colour)
    return Dense(heat, DENSITY)


def minimap_arrow():
    arrow = blank(9, 24)
    polygon(arrow, [(4, 0), (8, 6), (5, 6), (5, 23), (3, 23), (3, 6), (0, 6)], p.LEMON)
    return scale(outline(arrow), 2)


def build(out):
    out.picture("test/ball_arrow.png", aim_arrow())
    out.picture("test/mini_arrow.png", minimap_arrow())
