"""The nine league cards: name, venue, trophy, and a slot in which the game writes the result."""

from functools import partial

from ..figures.trophies import trophy
from ..kit import palette as p
from ..kit import panels
from ..kit.buttons import SIDE, TOP, Button, State
from ..kit.canvas import BOTTOM, CENTRE, outline, trim
from ..kit.icons import icon
from ..kit.lettering import Words
from . import venues

SIZE = (136, 204)
# Places on the card's face.
NAME = (2, 2, 124, 46)
VENUE = (5, 49)
TROPHY = (100, 149)
RESULT = (20, 152, 88, 34)

LEAGUES = (
    (
        Words("BROWN'S\nGROCERY CUP", "야채가게\n김씨배 시합", "青物屋の\n山田さんリーグ"),
        venues.grocery,
        panels.GREEN_RAMP,
    ),
    (
        Words("LAKE NAVI\nCUP", "동네 향우회\n기념대회", "町の和合会\nリーグ"),
        venues.lake,
        panels.GREEN_RAMP,
    ),
    (
        Words("5-DAY\nMARKET CUP", "5일장 기념\n축구대회", "市場発展\n蹴球リーグ"),
        venues.market,
        panels.TEAL_RAMP,
    ),
    (
        Words("NORTH\nSCHOOLS' CUP", "벡셀초등학교배\n축구대회", "ベクセル小學校\n蹴球リーグ"),
        venues.schools,
        panels.TEAL_RAMP,
    ),
    (
        Words("PLX BANK\nCUP", "전자상가\n화합축구리그", "電気商店街会\nリーグ"),
        venues.high_street,
        panels.ORANGE_RAMP,
    ),
    (
        Words("PLX CITY\nFEST. CUP", "벡셀전자 직장인\n축구대회", "ベクセル電子\n勤め人リーグ"),
        venues.city_festival,
        panels.ORANGE_RAMP,
    ),
    (
        Words("GOVERNOR\nBILL'S CUP", "동민\n대축제", "地域大統合\nリーグ"),
        venues.town_hall,
        panels.RED_RAMP,
    ),
    (
        Words("NATIONAL\nAMATEUR\nLEAGUE", "내셔널\n콜로세움", "ナショナル\nコロセウムリーグ"),
        venues.colosseum,
        panels.VIOLET_RAMP,
    ),
    (
        Words("NATIONAL\nPROFESSIONAL\nLEAGUE", "전국\n조기축구리그", "全国早起き\nサッカーリーグ"),
        venues.national_stadium,
        panels.GOLD_RAMP,
    ),
)


def _card(number, name, venue, ramp):
    postcard = outline(venue(), corners=True)
    prize = outline(trim(trophy(number)), p.CREAM)

    def decorate(face, language):
        face.write(name(language), NAME).put(postcard, VENUE).put(prize, TROPHY, BOTTOM, zoom=2)
        face.put(panels.well(*RESULT[2:]), RESULT[:2])

    return Button(SIZE, ramp, decorate=decorate, localised=True)


def _locked(card, language):
    x, y, width, height = RESULT
    middle = (SIDE + x + width / 2, TOP + y + height / 2)
    return card.draw(State.LOCKED, language).put(icon("lock"), middle, CENTRE, zoom=2)


def build(out):
    for number, league in enumerate(LEAGUES, start=1):
        card = _card(number, *league)
        card.write(out, f"ui/b_league{number}")
        out.localised(f"ui/b_league{number}_lock.png", partial(_locked, card))
