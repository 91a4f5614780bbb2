"""The shop: its table with three slots, two tabs and the coins on sale."""

from functools import partial

from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import CENTRE, blank, paste
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, GREY_TEXT, WHITE_TEXT, Words
from ..kit.ornaments import rays, sparkle
from ..kit.panels import (
    GOLD_RAMP,
    GREEN_RAMP,
    NAVY_RAMP,
    VIOLET_RAMP,
    slab,
    titled_panel,
    well,
)
from ..kit.plate import Plate

SLOT_CENTRES = (93, 258, 423)
SLOT_SIZE = (152, 200)
SPARKLES = [(36, 34), (118, 24), (112, 56), (24, 62), (130, 72), (50, 14)]

TABS = {
    "gold": (GOLD_RAMP, Words("GOLD", "골드", "ゴールド")),
    "vexel": (VIOLET_RAMP, Words("VEXEL", "벡셀", "ベクセル")),
}


def _slot(grade):
    """The larger the pack, the more it glitters. The game adds coin, amount, price and button."""
    width, height = SLOT_SIZE
    glow = p.with_alpha(p.mix(p.SKY, p.LEMON, (grade - 1) / 2), 90 + 40 * grade)
    card = slab(width, height)
    paste(card, rays(width - 8, 108, glow, centre=(0.5, 0.3), reach=56 + 10 * grade), (4, 4))
    paste(card, well(88, 22), (32, 57))
    paste(card, well(120, 26), (16, 117))
    plate = Plate.of(card)
    for at in SPARKLES[: 2 * grade]:
        plate.put(sparkle(), at, CENTRE, 1.5)
    for index in range(grade):
        plate.put(icon("star"), (width / 2 + 26 * (index - (grade - 1) / 2), 98), CENTRE, 1.5)
    return plate


def table(language):
    plate = Plate.of(titled_panel(516, 276, header=54))
    plate.write(Words("SHOP", "상점", "ショップ")(language), (12, 8, 100, 40), 23, GOLD_TEXT)
    for grade, x in enumerate(SLOT_CENTRES, start=1):
        plate.put(_slot(grade), (x - SLOT_SIZE[0] // 2, 62))
    return plate


def tab(coin, chosen, language):
    """A chosen tab is bright and stands taller; the table's face hides the foot of both."""
    ramp, words = TABS[coin]
    top = 0 if chosen else 6
    plate = Plate.of(paste(blank(172, 44), slab(166, 60, ramp if chosen else NAVY_RAMP), (2, top)))
    plate.put(icon(coin), (28, 23 + top / 2), CENTRE, 2 if chosen else 1.5)
    style = WHITE_TEXT if chosen else GREY_TEXT
    return plate.write(words(language), (46, 4 + top, 112, 40 - top), 18, style)


def build(out):
    out.localised("ui/shop_table.png", table)
    for coin in TABS:
        out.picture(f"ui/{coin}.png", Plate(40, 40).put(icon(coin), zoom=2.5))
        out.localised(f"ui/b_{coin}shop_on.png", partial(tab, coin, True))
        out.localised(f"ui/b_{coin}shop_off.png", partial(tab, coin, False))
    buy = Words("BUY", "구매", "購入")
    Button((120, 44), GREEN_RAMP, buy, icon("cart"), 1.5, letter_size=18).write(out, "ui/b_buy")
