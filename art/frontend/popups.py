"""The title's exit and registration popups, and the bar over the what's-new page."""

from ..figures import dog
from ..figures.dress import figure
from ..kit import palette as p
from ..kit.buttons import Button, State
from ..kit.canvas import BOTTOM, CENTRE, LEFT, blank, paste, rect, trim
from ..kit.icons import icon
from ..kit.lettering import DARK_PRINT, GOLD_TEXT, Words
from ..kit.ornaments import bubble
from ..kit.panels import GREEN_RAMP, NAVY_RAMP, RED_RAMP, footed_panel, slab
from ..kit.plate import Plate
from ..shared.park import ground_shadow
from ..shared.popups import ANSWER_SIZE

REGISTRATION_PRICE = 5
WEB_BAR_HEIGHT = 72


def exit_question(language):
    """The game puts its corner 27 pixels left of the popup's middle, where the player stands."""
    words = Words("QUIT THE\nGAME?", "게임을\n종료할까요?", "ゲームを\n終了しますか?")
    plate = Plate(206, 112).put(ground_shadow(), (27, 106), CENTRE)
    plate.put(trim(figure(face="sob")), (27, 108), BOTTOM, 2)
    plate.put(bubble(146, 62), (54, 4))
    plate.put(ground_shadow(), (127, 106), CENTRE)
    plate.put(trim(dog.animations()["idle"][0]), (127, 108), BOTTOM, 2)
    return plate.write(words(language), (62, 10, 130, 44), 14, DARK_PRINT)


def registration_table(_language):
    """The game writes all of its words."""
    table = footed_panel(516, 224)
    for centre in (130, 386):
        paste(table, slab(208, 70, NAVY_RAMP), (centre - 104, 92))
    return Plate.of(table).put(icon("next"), (258, 126), CENTRE, 2.5)


def _register_face(face, language):
    face.write(Words("REGISTER", "등록", "登録")(language), (2, 0, 70, face.height))
    face.put(icon("vexel"), (74, face.height / 2), LEFT)
    face.write(str(REGISTRATION_PRICE), (90, 0, 12, face.height), 14, GOLD_TEXT)


def web_bar():
    """Stretched to the width of the screen, so every column is the same."""
    bar = blank(16, WEB_BAR_HEIGHT, p.NAVY)
    for y, colour in [(12, p.NIGHT), (8, p.GOLD), (4, p.INK)]:
        rect(bar, (0, WEB_BAR_HEIGHT - y, 16, y), colour)
    return bar


def web_close(state):
    """Drawn at scale 1, so the double-density button's file pixels count as image pixels."""
    button = Button((52, WEB_BAR_HEIGHT // 2), RED_RAMP, icon=icon("cross"), icon_zoom=1.5)
    return button.draw(state).image


def build(out):
    out.localised("ui/quit.png", exit_question)
    out.localised("ui/regist_table.png", registration_table)
    register = Button(ANSWER_SIZE, GREEN_RAMP, decorate=_register_face, localised=True)
    register.write(out, "ui/pb_reok", locked=True)
    out.picture("webview/blackbar.png", web_bar())
    out.picture("webview/button_x.png", web_close(State.NORMAL))
    out.picture("webview/button_x_pushed.png", web_close(State.PRESSED))
