"""The frame of the question popups, and the buttons that answer them."""

from ..kit.buttons import Button
from ..kit.icons import icon
from ..kit.lettering import Words
from ..kit.panels import GREEN_RAMP, RED_RAMP, footed_panel

ANSWER_SIZE = (112, 44)


def build(out):
    out.picture("ui/popup_table.png", footed_panel(388, 200))
    okay, cancel = Words("OK", "확인", "OK"), Words("CANCEL", "취소", "キャンセル")
    Button(ANSWER_SIZE, GREEN_RAMP, okay, icon("check"), 1.5).write(out, "ui/pb_ok", locked=True)
    Button(ANSWER_SIZE, RED_RAMP, cancel, icon("cross"), 1.5).write(out, "ui/pb_cancel")
    Button((112, 52), GREEN_RAMP, "OK", icon("check"), letter_size=18).write(out, "ui/ib_ok")
    Button((44, 44), RED_RAMP, icon=icon("cross")).write(out, "ui/b_x")
