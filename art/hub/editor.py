"""The appearance editor: its window, tabs, sliders, stripe switch and name boxes."""

from functools import partial

from ..kit import palette as p
from ..kit.buttons import greyed
from ..kit.canvas import CENTRE, LEFT, blank, grid, outline, paste, rect, scale
from ..kit.icons import icon
from ..kit.lettering import DARK_PRINT, GOLD_TEXT, GREY_TEXT, WHITE_TEXT, Words
from ..kit.panels import (
    BLUE_RAMP,
    CREAM_RAMP,
    DOT,
    GREEN_RAMP,
    NAVY_RAMP,
    NIGHT_RAMP,
    RED_RAMP,
    footed_panel,
    rounded,
    slab,
    well,
)
from ..kit.plate import Plate
from ..shared.park import ground_shadow, park

WIDTH, HEIGHT = 516, 264
TAB_WIDTH, TAB_HEIGHT = 100, 40
TRACK_LEFT, TRACK_LENGTH, TRACK_STEP = 44, 200, 48
KNOB_HEIGHT = 32

_SHORTS = """
    ssssssssssss
    bbbbbbbbbbbB
    wabbbbbbbbwB
    wabbbbbbbbwB
    wbbbbBBbbbwB
    wbbbB..bbbwB
    wbbbB..bbbwB
    BBBBB..BBBBB
"""

_NAME_TAG = """
    .errrrrrrrrrr.
    errrrwwwwrrrrR
    rrrrrrrrrrrrRR
    wwwwwwwwwwwwwC
    wnnwnnnwnwnnwC
    wnwwnwnwnwnnwC
    wwwwwwwwwwwwwC
    .CCCCCCCCCCCC.
"""

_KNOB = """
    ..########..
    .#yyyyyyyy#.
    #ywYYYYYYYo#
    #yYYYYYYYYo#
    #yYYYYYYYYo#
    #yYYOyYOyYo#
    #yYYOyYOyYo#
    #yYYOyYOyYo#
    #yYYOyYOyYo#
    #yYYOyYOyYo#
    #yYYYYYYYYo#
    #yYYYYYYYYo#
    #OooooooooO#
    #OOOOOOOOOO#
    .#OOOOOOOO#.
    ..########..
"""

TABS = {
    "name": (outline(grid(_NAME_TAG)), Words("NAME", "이름", "名前")),
    "body": (icon("player"), Words("SKIN", "피부색", "肌の色")),
    "tshirt": (icon("shirt"), Words("SHIRT", "상의", "シャツ")),
    "trunk": (outline(grid(_SHORTS)), Words("SHORTS", "하의", "パンツ")),
}

CHANNELS = [("R", RED_RAMP), ("G", GREEN_RAMP), ("B", BLUE_RAMP)]


def _stage():
    """Where the preview stands, in pixels as large as the preview's."""
    scene = park(96, 72, 52)
    paste(scene, ground_shadow(), (48, 68), CENTRE)
    return scale(outline(scene, corners=True), 2)


def table(language):
    plate = Plate(WIDTH, HEIGHT).put(slab(116, TAB_HEIGHT + 8, RED_RAMP))
    plate.write(Words("EDIT", "팀 꾸미기", "チーム編集")(language), (8, 5, 100, 29), 18, GOLD_TEXT)
    plate.put(footed_panel(WIDTH, HEIGHT - TAB_HEIGHT + 4), (0, TAB_HEIGHT - 4))
    plate.put(_stage(), (14, 52))
    plate.put(well(56, 28), (338, 220)).put(icon("vexel"), (355, 234), CENTRE, 1.5)
    return plate.write("1", (368, 220, 22, 28), 14, GOLD_TEXT)


def tab(emblem, words, selected, language):
    """The selected tab stands taller, in the colour of the window's rim."""
    top = 0 if selected else 6
    ramp, style = (BLUE_RAMP, WHITE_TEXT) if selected else (NAVY_RAMP, GREY_TEXT)
    bottom = TAB_HEIGHT if selected else TAB_HEIGHT - 4
    body = slab(TAB_WIDTH - 2, 2 * TAB_HEIGHT, ramp).crop((0, 0, TAB_WIDTH - 2, bottom - top))
    plate = Plate(TAB_WIDTH, TAB_HEIGHT).put(body, (2, top))
    middle = 19 if selected else 22
    plate.put(emblem, (18, middle), CENTRE, 1.5)
    return plate.write(words(language), (30, middle - 12, 66, 24), 14, style)


def _track(ramp):
    """Runs from none of its colour to all of it."""
    track = slab(TRACK_LENGTH + 8, 20, NIGHT_RAMP)
    steps = 10
    for step in range(steps):
        colour = p.mix(p.INK, ramp.base, (step + 0.5) / (steps - 0.5))
        left, width = 4 + step * TRACK_LENGTH // steps, TRACK_LENGTH // steps
        rect(track, (left, 4, width, 12), colour)
        rect(track, (left, 4, width, DOT), p.mix(colour, ramp.light, step / steps))
    return track


def tracks():
    plate = Plate(264, 2 * TRACK_STEP + KNOB_HEIGHT)
    for row, (letter, ramp) in enumerate(CHANNELS):
        y = KNOB_HEIGHT // 2 + TRACK_STEP * row
        plate.put(slab(28, 28, ramp), (0, y), LEFT).write(letter, (0, y - 14, 28, 26))
        plate.put(_track(ramp), (TRACK_LEFT - 4, y), LEFT)
    return plate


def knob():
    """Its canvas is wider than it looks, since a quick finger has to stay within its box."""
    return paste(blank(48, KNOB_HEIGHT), scale(grid(_KNOB), DOT), (24, KNOB_HEIGHT // 2), CENTRE)


def stripe_switch(on):
    box = Plate.of(slab(28, 28, GREEN_RAMP if on else CREAM_RAMP))
    return box.put(icon("check"), (14, 13), CENTRE, 1.5) if on else box


def stripes_caption(language):
    words = Words("STRIPES", "줄무늬", "ストライプ")
    return Plate(104, 28).write(words(language), (4, 0, 100, 28), anchor=LEFT)


def name_captions(language):
    """One above each of the two boxes."""
    plate = Plate(136, 88)
    captions = {
        0: Words("TEAM NAME", "팀 이름", "チーム名"),
        66: Words("NICKNAME", "별명", "ニックネーム"),
    }
    for y, words in captions.items():
        plate.write(words(language), (0, y, 136, 20), 14, DARK_PRINT)
    return plate


def name_bar():
    """Drawn unscaled by the game, so its pixels are doubled here."""
    bar = rounded(24, 24, p.INK)
    return scale(paste(bar, well(20, 20, NAVY_RAMP), (2, 2)), 2)


def build(out):
    out.localised("ui/colorsettingtable.png", table)
    for name, (emblem, words) in TABS.items():
        out.localised(f"ui/b_{name}_on.png", partial(tab, emblem, words, True))
        out.localised(f"ui/b_{name}_off.png", partial(tab, emblem, words, False))
    out.picture("ui/rgb.png", tracks())
    out.picture("ui/b_rgb.png", knob())
    out.picture("ui/b_rgb_lock.png", greyed(knob()))
    out.picture("ui/b_stripes_on.png", stripe_switch(True))
    out.picture("ui/b_stripes_off.png", stripe_switch(False))
    out.localised("ui/text_stripes.png", stripes_caption)
    out.localised("ui/text_teamname.png", name_captions)
    out.picture("ui/namebar.png", name_bar())
