"""The frame of the question popups, and the buttons that answer them."""

from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import blank, ellipse, paste, rect, scale
from ..kit.icons import icon
from ..kit.lettering import Words
from ..kit.panels import DOT, GREEN_RAMP, RED_RAMP, footed_panel
from ..scenery.fences import bunting

ANSWER_SIZE = (112, 44)


def _chalk(width, height):
    """A pitch's markings in dots, faint enough to be written over."""
    picture, chalk = blank(width, height), p.mix(p.CREAM, p.SAND, 0.5)
    for box in [(0, 0, width, height), (0, 0, width // 2, height)]:
        rect(picture, box, edge=chalk)
    for depth, breadth in [(26, 30), (10, 14)]:
        for x in (0, width - depth):
            rect(picture, (x, (height - breadth) // 2, depth, breadth), edge=chalk)
    ellipse(picture, (width // 2 - 13, (height - 24) // 2, 25, 24), edge=chalk)
    return picture


def table():
    """The game centres its texts on the whole table, so bunting above balances the band below."""
    picture = footed_panel(388, 200, footer=54)
    paste(picture, scale(_chalk(178, 54), DOT), (16, 32))
    return paste(picture, scale(bunting(186, span=62, depth=2), DOT), (8, 8))


def build(out):
    out.picture("ui/popup_table.png", table())
    okay, cancel = Words("OK", "확인", "OK"), Words("CANCEL", "취소", "キャンセル")
    Button(ANSWER_SIZE, GREEN_RAMP, okay, icon("check"), 1.5).write(out, "ui/pb_ok", locked=True)
    Button(ANSWER_SIZE, RED_RAMP, cancel, icon("cross"), 1.5).write(out, "ui/pb_cancel")
    Button((112, 52), GREEN_RAMP, "OK", icon("check"), letter_size=18).write(out, "ui/ib_ok")
    Button((44, 44), RED_RAMP, icon=icon("cross")).write(out, "ui/b_x")
