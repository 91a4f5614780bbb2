"""Whose turn it is, aiming hints, the tutorial and the two players' halves of the screen."""

from ..kit import palette as p
from ..kit.canvas import (
    CENTRE,
    LEFT,
    RIGHT,
    TOP,
    blank,
    ellipse,
    fade,
    grid,
    outline,
    oval,
    paste,
    recolour,
    rect,
    scale,
)
from ..kit.icons import icon
from ..kit.lettering import BLUE_TEXT, GOLD_TEXT, RED_TEXT, lettering
from ..kit.panels import BLUE_RAMP, DOT, NAVY_RAMP, ORANGE_RAMP, RED_RAMP, slab
from ..kit.plate import Plate

NOTICES = {
    "test/intext_playerturn.png": ("ball", "YOUR TURN", BLUE_RAMP),
    "test/intext_enemyturn.png": ("ball", "THEIR TURN", RED_RAMP),
    "test/intext_1pturn.png": ("ball", "1P TURN", BLUE_RAMP),
    "test/intext_2pturn.png": ("ball", "2P TURN", RED_RAMP),
    "test/intext_cancel.png": ("cross", "CANCEL", NAVY_RAMP),
    "tutorial/tutotext_wrong.png": ("whistle", "WRONG WAY!", ORANGE_RAMP),
}

_HAND = """
    ....ww..........
    ...wwws.........
    ...wwws.........
    ...wwws.........
    ...wwws.........
    ...wwwsww.......
    ...wwwSwwsww....
    ...wwwSwwSwwsww.
    ww.wwwSwwSwwSwws
    wwswwwwwwwwwwwws
    wwSwwwwwwwwwwwws
    wwwwwwwwwwwwwwws
    .wwwwwwwwwwwwwws
    ..wwwwwwwwwwwwss
    ..swwwwwwwwwwss.
    ...sswwwwwwsss..
    ....sssssssss...
    ....yYYYYYYYo...
    ....YYYYYYYoo...
"""


def notice(emblem, text, ramp):
    words = lettering(text, 18)
    width = int(words.width) // DOT * DOT + 56
    plate = Plate.of(slab(width, 38, ramp)).put(icon(emblem), (22, 18), CENTRE, 1.5)
    return plate.put(words, (width - 14, 19), RIGHT)


def hand(touching):
    """Hovering, or lowered onto a ring; the fingertip is near the top left."""
    picture = blank(28, 32)
    if touching:
        ring = oval(13, 13, p.LEMON)
        ellipse(ring, (2, 2, 9, 9), p.CLEAR)
        paste(picture, outline(ring), (1, 0))
    return scale(paste(picture, outline(grid(_HAND)), (3, 5) if touching else (6, 9)), 3)


def tutorial_box():
    box = blank(640, 70, p.NIGHT)
    rect(box, (0, 64, 640, 2), p.GOLD)
    rect(box, (0, 66, 640, 2), p.RUST)
    rect(box, (0, 68, 640, 2), p.INK)
    return box


def tap_to_continue():
    plate = Plate.of(slab(196, 36)).put(icon("play"), (184, 17), RIGHT, 1.5)
    return plate.write("TAP TO CONTINUE", (10, 4, 156, 28), 14, GOLD_TEXT, LEFT)


def player_area(name, colour, style, tap_x):
    """The hand is off centre because the first player's opening tap counts only on the far left."""
    area = blank(320, 480, p.with_alpha(colour, 105))
    for y in range(0, 480, 24):
        for x in (2, 314):
            rect(area, (x, y + 4, 4, 16), p.with_alpha(p.WHITE, 220))
    plate = Plate.of(area).write(name, (60, 150, 200, 90), 63, style)
    plate.put(hand(True), (tap_x + 16, 246), TOP)
    return plate.write("TAP!", (tap_x - 40, 330, 100, 30), 18)


def fast_forward():
    arrows = blank(21, 12)
    for x in (0, 10):
        paste(arrows, icon("play"), (x, 0))
    return fade(scale(arrows, 4), 170)


def build(out):
    for path, look in NOTICES.items():
        out.picture(path, notice(*look))
    out.picture("ui/fastforward.png", fast_forward())
    wrong = recolour(icon("cross"), {p.WHITE: p.RED, p.SILVER: p.WINE})
    out.picture("ui/intext_x.png", scale(outline(wrong, p.WHITE), 4))
    out.picture("ui/1parea.png", player_area("1P", p.OCEAN, BLUE_TEXT, tap_x=90))
    out.picture("ui/2parea.png", player_area("2P", p.RED, RED_TEXT, tap_x=230))
    out.picture("tutorial/tutobox.png", tutorial_box())
    out.picture("tutorial/tap2con.png", tap_to_continue())
    out.frames("tutorial/tuto_touch", [hand(touching=False), hand(touching=True)])
