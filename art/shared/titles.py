"""The titles at the top of the screens."""

from functools import partial

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, outline, paste, polygon, rect, scale
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, Words
from ..kit.ornaments import ribbon
from ..kit.panels import BLUE_RAMP, CREAM_RAMP, DOT, NAVY_RAMP, RED_RAMP
from ..kit.plate import Plate

SCREENS = {
    "teamselect": ("shirt", Words("TEAMS", "팀 선택", "チーム選択")),
    "exhibition": ("ball", Words("EXHIBITION", "친선 경기", "エキシビション")),
    "management": ("tactics", Words("MY TEAM", "팀 관리", "チーム管理")),
    "selectleague": ("trophy", Words("LEAGUES", "리그 선택", "リーグ選択")),
    "listofmatches": ("podium", Words("THE DRAW", "대진표", "トーナメント表")),
}

#: Each mode's caption, between an icon for either side.
MODES = {
    "1pvs2p": ("player", "1P vs 2P", "player"),
    "1pvscpu": ("player", "1P vs CPU", "robot"),
    "pvp": ("globe", "PVP MATCH", "globe"),
}


def _pennant(width, height, ramp):
    """A band that comes in from the left edge of the screen and ends in a slant."""
    right, bottom = width // DOT - 2, height // DOT - 3
    band = blank(right + 1, bottom + 1, ramp.base)
    rect(band, (0, bottom // 2, right + 1, bottom), ramp.shade)
    rect(band, (0, 0, right + 1, 1), ramp.light)
    rect(band, (0, bottom - 1, right + 1, 2), ramp.dark)
    polygon(band, [(right + 1, 0), (right + 1, bottom), (right + 1 - bottom // 4, bottom)], p.CLEAR)
    return scale(outline(band), DOT).crop((DOT, 0, width + DOT, height))


def screen_title(emblem, words, language):
    plate = Plate.of(_pennant(182, 48, RED_RAMP)).put(icon(emblem), (19, 22), CENTRE, 2)
    return plate.write(words(language), (36, 4, 134, 38), 18, GOLD_TEXT)


def _match_ribbon(face):
    """Narrower than its canvas, whose ends reach over the formation arrows."""
    banner = ribbon(328, 46, RED_RAMP, face, tail=28)
    return Plate.of(paste(blank(384, 48), banner, (28, 0)))


def mode_title(left, caption, right):
    plate = _match_ribbon(RED_RAMP).write(caption, (104, 3, 176, 30), 18, GOLD_TEXT)
    return plate.put(icon(left), (88, 17), CENTRE, 1.5).put(icon(right), (296, 17), CENTRE, 1.5)


def first_player_title(language):
    words = Words("1P, PICK A TEAM", "1P 팀을 고르세요", "1Pのチームを選ぼう")
    banner = Plate.of(ribbon(224, 32, BLUE_RAMP, tail=18, drop=4))
    return banner.write(words(language), (24, 2, 176, 24))


def build(out):
    for name, title in SCREENS.items():
        out.localised(f"ui/tittle_{name}.png", partial(screen_title, *title))
    for name, mode in MODES.items():
        out.picture(f"ui/tittle_{name}.png", mode_title(*mode))
    out.picture("ui/tittle_vs.png", _match_ribbon(CREAM_RAMP))
    out.localised("ui/tittle_1pselect.png", first_player_title)
    out.picture("ui/tittle_sub.png", _pennant(108, 38, NAVY_RAMP))
