"""The options popup. Its toggles are the same in every language, so the table names them."""

from ..figures.extras import referee
from ..figures.poses import IDLE
from ..kit.buttons import Button, State, greyed
from ..kit.canvas import BOTTOM, CENTRE, LEFT, trim
from ..kit.icons import icon
from ..kit.lettering import DARK_PRINT, GOLD_TEXT, Words
from ..kit.panels import BLUE_RAMP, GREEN_RAMP, GREY_RAMP, ORANGE_RAMP, titled_panel
from ..kit.plate import Plate
from ..shared.park import ground_shadow

TOGGLE_SIZE = (96, 50)
#: The left edge of each toggle on the table, its icon and its name.
TOGGLES = {
    "fx": (20, "speaker", Words("SOUND", "효과음", "効果音")),
    "bgm": (120, "note", Words("MUSIC", "배경 음악", "音楽")),
    "sfx": (220, "weather", Words("WEATHER", "날씨 효과", "天気の演出")),
}


def table(language):
    plate = Plate.of(titled_panel(388, 216, header=54)).put(icon("gear"), (34, 28), CENTRE, 2)
    plate.write(Words("OPTIONS", "설정", "設定")(language), (56, 8, 270, 40), 23, GOLD_TEXT, LEFT)
    for x, _, name in TOGGLES.values():
        plate.write(name(language), (x, 59, TOGGLE_SIZE[0], 18), 14, DARK_PRINT)
    plate.put(ground_shadow(), (348, 134), CENTRE)
    return plate.put(trim(referee(IDLE[0])), (348, 136), BOTTOM, 2)


def build(out):
    out.localised("ui/options_table.png", table)
    for name, (_, emblem, _) in TOGGLES.items():
        on = Button(TOGGLE_SIZE, GREEN_RAMP, "ON", icon(emblem), letter_size=18)
        off = Button(TOGGLE_SIZE, GREY_RAMP, "OFF", greyed(icon(emblem)), letter_size=18)
        out.picture(f"ui/b_{name}_on.png", on.draw())
        out.picture(f"ui/b_{name}_off.png", off.draw(State.PRESSED))
    Button((118, 52), BLUE_RAMP, "SAVE", icon("upload"), letter_size=18).write(out, "ui/b_save")
    Button((118, 52), ORANGE_RAMP, "LOAD", icon("download"), letter_size=18).write(out, "ui/b_load")
