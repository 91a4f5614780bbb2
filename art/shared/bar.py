"""The currency bar along the top of the menus, and the buttons along their bottom."""

from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import CENTRE, LEFT, RIGHT, blank, flip, paste, rect
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, Words
from ..kit.panels import GOLD_RAMP, GREEN_RAMP, NIGHT_RAMP, RED_RAMP, rounded, slab, well
from ..kit.plate import Plate

#: Where each coin is painted, and where the game ends its amount.
PURSES = {"gold": (378, 454), "vexel": (514, 590)}
NAVIGATION_SIZE = (160, 52)


def currency_bar():
    bar = blank(640, 28, p.NAVY)
    rect(bar, (0, 24, 640, 2), p.NIGHT)
    rect(bar, (0, 26, 640, 2), p.INK)
    for coin_x, amount_end in PURSES.values():
        paste(bar, rounded(amount_end - coin_x + 16, 20, p.INK), (coin_x, 2))
    # The name shows on the title screen only: every other screen lays its title over it.
    plate = Plate.of(bar).put(icon("bolt"), (16, 12), CENTRE, 1.5)
    plate.write("KICKVOLT", (30, 1, 120, 24), 14, GOLD_TEXT, LEFT)
    for coin, (coin_x, _) in PURSES.items():
        plate.put(icon(coin), (coin_x, 13), CENTRE, 1.5)
    return plate


def arrow_table():
    """A slot for a short text. The stars show only where the game lays no arrows over them."""
    table = paste(slab(136, 44), well(68, 26, NIGHT_RAMP), (34, 10))
    for x in (18, 118):
        paste(table, icon("star"), (x, 22), CENTRE)
    return table


def build(out):
    out.picture("ui/mainbar.png", currency_bar())
    for coin in PURSES:
        Button((32, 28), GREEN_RAMP, icon=icon("plus"), icon_zoom=1.5).write(out, f"ui/{coin}plus")

    out.picture("ui/arrowtable.png", arrow_table())
    for stem, arrow in {"ui/b_arrow": icon("left"), "ui/b_arrow2": flip(icon("left"))}.items():
        Button((28, 32), GOLD_RAMP, icon=arrow).write(out, stem)

    back, onward = Words("BACK", "뒤로", "戻る"), Words("NEXT", "다음", "次へ")
    Button(NAVIGATION_SIZE, RED_RAMP, back, icon("back"), letter_size=18).write(out, "ui/b_back")
    Button(
        NAVIGATION_SIZE, GREEN_RAMP, onward, icon("next"), icon_side=RIGHT, letter_size=18
    ).write(out, "ui/b_next", locked=True)
