"""Team cards. The game lays the names, three figures and the stats over them."""

from ..kit import palette as p
from ..kit.canvas import CENTRE, paste, rect
from ..kit.icons import icon
from ..kit.ornaments import rays
from ..kit.panels import CREAM_RAMP, rounded, slab
from ..kit.plate import Plate
from .park import ground_shadow, park

WIDTH, HEIGHT = 136, 216
FIGURE_PLACES = (34, 68, 102)
STAT_ROWS = {"dumbbell": 133, "boot": 153, "heart": 173}


def draw_line_up(card, top, bottom, soles):
    """Paints the park between two rows of a card, with the shadows of three figures."""
    rect(card, (2, top - 2, WIDTH - 4, bottom - top + 4), p.INK)
    paste(card, park(WIDTH - 4, bottom - top, soles - top - 30), (2, top))
    for x in FIGURE_PLACES:
        paste(card, ground_shadow(), (x, soles - 2), CENTRE)


def _frame():
    card = slab(WIDTH, HEIGHT)
    rect(card, (2, 26, WIDTH - 4, 22), p.NIGHT)
    paste(card, slab(WIDTH, 40, CREAM_RAMP).crop((0, 0, WIDTH, 24)))
    rect(card, (2, 24, WIDTH - 4, 2), p.GOLD)
    for x in (10, 84):
        rect(card, (x, 202, 42, 2), p.DUSK)
    return card


def _finished(card):
    return Plate.of(card).put(icon("ball"), (WIDTH / 2, 203), CENTRE)


def team_card():
    card = _frame()
    draw_line_up(card, 50, 132, soles=130)
    for emblem, y in STAT_ROWS.items():
        paste(card, rounded(120, 18, p.NIGHT), (8, y))
        paste(card, icon(emblem), (21, y + 9), CENTRE)
    return _finished(card)


def search_card():
    """Stands in for an opponent who has not been found yet."""
    card = _frame()
    paste(card, rays(WIDTH - 8, 144, p.DUSK, centre=(0.5, 0.16), reach=130), (4, 50))
    paste(card, rounded(120, 24, p.NIGHT), (8, 93))
    plate = _finished(card).write("? ? ?", (8, 29, 120, 21))
    plate.put(icon("globe"), (68, 72), CENTRE, 2).put(icon("magnifier"), (68, 156), CENTRE, 3)
    return plate


def build(out):
    out.picture("ui/teamtable.png", team_card())
    out.picture("ui/teamtable_search.png", search_card())
