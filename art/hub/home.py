"""The tier ribbon and the buttons along the bottom of the hub."""

from ..kit.buttons import Button
from ..kit.canvas import CENTRE
from ..kit.icons import icon
from ..kit.lettering import Words
from ..kit.ornaments import ribbon
from ..kit.panels import BLUE_RAMP, GOLD_RAMP, GREEN_RAMP, RED_RAMP, TEAL_RAMP
from ..kit.plate import Plate

HEIGHT = 72

BUTTONS = {
    "main": Button((120, HEIGHT), BLUE_RAMP, Words("MENU", "메인", "メニュー"), icon("home")),
    "retire": Button((120, HEIGHT), RED_RAMP, "RETIRE", icon("flag"), 1.5),
    "colorsetting": Button(
        (166, HEIGHT), TEAL_RAMP, Words("EDIT TEAM", "팀 꾸미기", "チーム編集"), icon("brush")
    ),
    "gamestart": Button(
        (200, HEIGHT),
        GREEN_RAMP,
        Words("PLAY!", "경기 시작", "試合開始"),
        icon("ball"),
        icon_zoom=3,
        letter_size=23,
    ),
}


def tier_bar():
    plate = Plate(208, 36).put(ribbon(192, 36, GOLD_RAMP, BLUE_RAMP, tail=24, drop=2), (8, 0))
    for x in (52, 156):
        plate.put(icon("star"), (x, 16), CENTRE)
    return plate


def build(out):
    out.picture("ui/tierbar.png", tier_bar())
    for name, button in BUTTONS.items():
        button.write(out, f"ui/b_{name}")
