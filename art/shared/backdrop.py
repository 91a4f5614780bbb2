"""What lies behind every menu: a drifting patterned sky, and a still stadium in front of it."""

from random import Random

from ..kit import palette as p
from ..kit.canvas import blank, dot, grid, line, paste, polygon, rect, scale, tile
from ..kit.ornaments import sag
from ..kit.panels import DOT

# In dots. A wide window shows rows 30 to 210.
WIDTH, HEIGHT = 320, 240
ROOF, BOARDS, GRASS = 134, 172, 180
BUNTING = 42

SKY = p.mix(p.BLUE, p.OCEAN, 0.25)
FESTIVE = [p.RED, p.GOLD, p.WHITE, p.GRASS, p.PINK, p.ORANGE]

#: The game slides the sky by one such tile a second.
_PATTERN = """
    ...1111.............
    ..11..11............
    .11111111...........
    1.11..11.1..........
    1.1....1.1..........
    111....111..........
    1111..1111..........
    .1.1111.1...........
    ..1.11.1............
    ...1111.............
    ...............111..
    ..............111...
    .............111....
    ............111111..
    ..............111...
    ..............11....
    .............11.....
    .............1......
    ....................
    ....................
"""

_FLOODLIGHT = """
    nnnnnnnnnnnnnnnn
    nwwnwwnwwnwwnwwn
    nyynyynyynyynyyn
    nnnnnnnnnnnnnnnn
    nwwnwwnwwnwwnwwn
    nyynyynyynyynyyn
    nnnnnnnnnnnnnnnn
    ....nn.nn.nn....
    .....nnnnnn.....
"""


def _far(colour, haze=0.45):
    """Dimmed by distance, so that the menus stand out."""
    return p.mix(colour, p.OCEAN, haze)


def sky():
    motif = grid(_PATTERN, {"1": p.mix(SKY, p.SKY, 0.2), ".": SKY})
    return tile(motif, WIDTH, HEIGHT)


def _draw_light(picture):
    for step, y in enumerate(range(62, ROOF, 12), start=1):
        rect(picture, (0, y, WIDTH, HEIGHT), p.with_alpha(p.ICE, 15 * step))
    for step, y in enumerate(range(50, 0, -12), start=1):
        rect(picture, (0, 0, WIDTH, y), p.with_alpha(p.NAVY, 22 * step))


def _draw_bunting(picture):
    string = [(x, BUNTING + sag(x, WIDTH // 4, 10)) for x in range(WIDTH)]
    for index, x in enumerate(range(2, WIDTH, 8)):
        tip = (x + 2, string[x + 2][1] + 6)
        polygon(picture, [string[x], string[x + 4], tip], _far(FESTIVE[index % len(FESTIVE)], 0.2))
    line(picture, string, p.NAVY)


def _draw_stand(picture):
    for x in (22, 110, 194, 282):
        rect(picture, (x + 7, ROOF - 22, 2, 22), p.DUSK)
        paste(picture, grid(_FLOODLIGHT, {"n": p.DUSK}), (x, ROOF - 31))
    rect(picture, (0, ROOF, WIDTH, BOARDS - ROOF), _far(p.NAVY, 0.3))
    _draw_crowd(picture)
    for x in range(0, WIDTH, 80):
        rect(picture, (x - 1, ROOF, 2, BOARDS - ROOF), _far(p.GREY))
    for index, x in enumerate(range(0, WIDTH, 8)):
        colour = _far(p.WHITE if index % 2 else p.RED, 0.3)
        rect(picture, (x, ROOF - 1, 8, 5), colour)
        rect(picture, (x + 1, ROOF + 4, 6, 1), colour)
    rect(picture, (0, ROOF - 2, WIDTH, 1), p.DUSK)


def _draw_crowd(picture):
    chance = Random(11)
    for row, y in enumerate(range(ROOF + 8, BOARDS - 2, 6)):
        haze = 0.72 - 0.04 * row
        rect(picture, (0, y + 5, WIDTH, 1), _far(p.DUSK))
        for x in range(row % 2 * 2, WIDTH, 5):
            if chance.random() < 0.85:
                top = y - (chance.random() < 0.25)
                skin = _far(chance.choice([p.SKIN, p.SKIN_SHADE, p.TAN]), haze)
                rect(picture, (x, top + 2, 4, y + 3 - top), _far(chance.choice(FESTIVE), haze))
                rect(picture, (x + 1, top, 2, 2), skin)


def _draw_boards(picture):
    for index, x in enumerate(range(0, WIDTH, 40)):
        colour = [p.CREAM, p.RED, p.GOLD, p.TEAL][index % 4]
        rect(picture, (x, BOARDS, 40, GRASS - BOARDS), _far(colour, 0.3), p.NAVY)
        for step in range(5, 34, 6):
            chevron = [(x + step, BOARDS + 2), (x + step + 2, BOARDS + 4), (x + step, BOARDS + 6)]
            line(picture, chevron, _far(colour, 0.5))


def _draw_grass(picture):
    rect(picture, (0, GRASS, WIDTH, HEIGHT), p.GREEN)
    mown = p.mix(p.GREEN, p.GRASS, 0.45)
    for x in range(-WIDTH // 2 - 8, WIDTH // 2, 32):
        far, near = [(WIDTH // 2 + x * spread, WIDTH // 2 + (x + 16) * spread) for spread in (1, 2)]
        band = [(far[0], GRASS), (far[1], GRASS), (near[1], HEIGHT), (near[0], HEIGHT)]
        polygon(picture, band, mown)
    rect(picture, (0, GRASS, WIDTH, 1), p.FOREST)
    rect(picture, (0, GRASS + 4, WIDTH, 1), p.mix(p.WHITE, p.GRASS, 0.35))
    chance = Random(5)
    for _ in range(130):
        x, y = chance.randrange(WIDTH), chance.randrange(GRASS + 7, HEIGHT)
        for at in [(x, y), (x + 1, y + 1), (x + 2, y)]:
            dot(picture, at, p.GRASS)


def stadium():
    picture = blank(WIDTH, HEIGHT)
    for draw in (_draw_light, _draw_bunting, _draw_stand, _draw_boards, _draw_grass):
        draw(picture)
    return picture


def build(out):
    out.picture("ui/mainbg.png", scale(sky(), DOT))
    out.picture("ui/mainbg2.png", scale(stadium(), DOT))
    out.picture("ui/blackbg.png", blank(WIDTH * DOT, HEIGHT * DOT, p.with_alpha(p.INK, 185)))
