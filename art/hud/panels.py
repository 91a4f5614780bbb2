"""The panel of the pause and of the result, and all that goes on it."""

from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import BOTTOM, CENTRE, TOP, blank, flip, grid, outline, paste, scale
from ..kit.icons import icon
from ..kit.lettering import BLUE_TEXT, GOLD_TEXT, GREY_TEXT, RED_TEXT, Words
from ..kit.ornaments import rays, ribbon, sparkle
from ..kit.panels import GREEN_RAMP, NAVY_RAMP, RED_RAMP, panel
from ..kit.plate import Plate

PAUSE_BUTTONS = {
    "resume": (GREEN_RAMP, Words("RESUME", "계속하기", "続ける"), "play"),
    "abandon": (RED_RAMP, Words("ABANDON", "기권하기", "棄権する"), "flag"),
    "quit": (RED_RAMP, Words("QUIT", "나가기", "やめる"), "door"),
}

#: The left half; the right is its mirror image.
_CROWN = """
    ..............yw
    .............yyY
    .yw..........yYY
    yyYY..........Yo
    yYYo...yw.....yY
    .Yo...yYYo...yyY
    .yY....Yo....yYY
    .yYY...yY...yyYY
    .yyYY.yyYY..yYYY
    ..yYYYyYYYYyyYYY
    ..yyYYYYYYYYYYYe
    ..yyYYYYYYYYYYer
    ..YyYYaaYYYYYerr
    ...yYYbBYYYYYYrR
    ...yYYYYYYYYYYYR
    ...YYYYYYYYYYYYY
    ...ooooooooooooo
    ..yyyyyyyyyyyyyy
    ..YYlgYYYppYYYaa
    ..ooGfooovVooobB
    ..OOOOOOOOOOOOOO
"""

_RAIN_CLOUD = """
    .........sssss..........
    .......sssssssss.sss....
    ...sss.sssssssssssssss..
    ..ssssssssssssssssssssS.
    .ssssssNssssssNsssssssSS
    sssssssNssssssNsssssssSS
    sssssssasssssssssssssSSS
    SssssssassNNssssssssSSSS
    .SSSsssssNssNssssSSSSSS.
    ..SSSSSSSSSSSSSSSSSSSS..
    ........................
    ....a.....a.....a....a..
    ...ab....ab....ab...ab..
"""


def table():
    glow = rays(304, 220, p.with_alpha(p.DUSK, 200), 14, (0.5, 0.36), reach=230)
    return paste(panel(320, 240, face=NAVY_RAMP), glow, (8, 10))


def crown():
    """Stands clear of the canvas's foot, which the ribbon covers."""
    half = grid(_CROWN)
    whole = paste(paste(blank(32, half.height), half), flip(half), (16, 0))
    return paste(blank(102, 96), scale(outline(whole), 3))


def winner_ribbon():
    plate = Plate.of(ribbon(368, 56, RED_RAMP, drop=12)).write("WINNER", (100, 4, 168, 36), 23)
    for x in (76, 104, 264, 292):
        plate.put(icon("star"), (x, 21), CENTRE, 1.5)
    return plate


def verdict(text, style, emblem=None):
    plate = Plate(288, 92).write(text, (0, 44, 288, 48), 36, style, BOTTOM)
    if emblem:
        return plate.put(emblem, (144, 8), TOP, 2)
    for at in [(12, 46), (276, 50), (268, 84), (22, 82)]:
        plate.put(sparkle(), at, CENTRE, 2)
    return plate


def pause_title(language):
    words = Words("PAUSED", "일시 정지", "一時停止")
    return Plate(240, 44).write(words(language), (0, 0, 240, 44), 27, GOLD_TEXT)


def build(out):
    out.picture("ui/intable.png", table())
    out.localised("ui/text_pause.png", pause_title)
    for name, (ramp, words, emblem) in PAUSE_BUTTONS.items():
        Button((160, 58), ramp, words, icon(emblem), letter_size=18).write(out, f"ui/b_{name}")

    out.picture("ui/fx_win.png", rays(560, 560, p.LEMON, 12, reach=280))
    out.picture("ui/crown.png", crown())
    out.picture("ui/ribbon.png", winner_ribbon())
    out.picture("ui/text_youwin.png", verdict("YOU WIN!", GOLD_TEXT))
    out.picture("ui/text_youlose.png", verdict("YOU LOSE", GREY_TEXT, outline(grid(_RAIN_CLOUD))))
    out.picture("ui/text_1pwin.png", verdict("1P WINS!", BLUE_TEXT))
    # The second player's win comes without crown and ribbon, so it brings a trophy of its own.
    out.picture("ui/text_2pwin.png", verdict("2P WINS!", RED_TEXT, icon("trophy")))
