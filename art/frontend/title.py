"""The title screen: its two illustrated buttons, the team card between them and the small ones."""

from functools import partial

from ..figures.dress import anybody, figure
from ..figures.rig import GROUND
from ..kit import palette as p
from ..kit.buttons import Button
from ..kit.canvas import BOTTOM, CENTRE, LEFT, blank, paste, rect, silhouette
from ..kit.icons import icon
from ..kit.lettering import DARK_PRINT, GOLD_TEXT, Words
from ..kit.ornaments import bubble, sparkle
from ..kit.panels import (
    BLUE_RAMP,
    CREAM_RAMP,
    GREEN_RAMP,
    ORANGE_RAMP,
    RED_RAMP,
    TEAL_RAMP,
    VIOLET_RAMP,
    rounded,
    slab,
)
from ..kit.plate import Plate
from ..shared import cards
from ..shared.park import ground_shadow, park

SCENE_SIZE = (200, 92)
#: How far a figure's canvas reaches below its soles, at twice its size.
UNDERFOOT = GROUND * 2

#: Icon, caption, colour, and whether there is a locked picture.
SMALL_BUTTONS = {
    "options": ("gear", "OPTIONS", BLUE_RAMP, False),
    "rank": ("podium", "RANKING", TEAL_RAMP, True),
    "achievement": ("medal", "AWARDS", VIOLET_RAMP, True),
    "moregame": ("megaphone", "NEWS", BLUE_RAMP, False),
}


def _stand(scene, picture, x, soles):
    scene.put(ground_shadow(), (x, soles - 2), CENTRE)
    scene.put(picture, (x, soles + UNDERFOOT), BOTTOM, 2)


def team_scene():
    """Players of five clubs, showing off."""
    scene = Plate.of(park(*SCENE_SIZE, horizon=50))
    for x, soles, pose, look in [
        (22, 80, ("idle", 1), anybody(7, p.TEAL, p.NAVY)),
        (178, 80, ("idle", 1), anybody(4, p.VIOLET, p.WHITE)),
        (58, 84, ("ceremony", 1), anybody(2, p.RED, p.WHITE, striped=True)),
        (142, 84, ("ceremony", 4), anybody(9, p.GOLD, p.FOREST)),
        (100, 88, ("idle", 1), anybody(0)),
    ]:
        _stand(scene, figure(*pose, look, right=x <= 100, face="joy"), x, soles)
    return scene


def exhibition_scene():
    """A shot that the other side did not see coming."""
    scene = Plate.of(park(*SCENE_SIZE, horizon=50))
    _stand(scene, figure("kick", 3, anybody(0), right=True), 40, 86)
    _stand(scene, figure("hit", 1, anybody(3, p.RED, p.NAVY)), 164, 86)
    for x, y, length in [(76, 46, 24), (68, 54, 30), (80, 62, 22)]:
        scene.put(blank(length, 2, p.WHITE), (x, y))
    scene.put(icon("ball"), (118, 52), CENTRE, 2)
    return scene.put(sparkle(), (136, 34), CENTRE, 2)


def _illustrate(scene, words, face, language):
    face.put(rounded(SCENE_SIZE[0] + 4, SCENE_SIZE[1] + 4, p.INK), (4, 2)).put(scene, (6, 4))
    face.write(words(language), (4, 99, 204, 37), 23)


def _illustrated_button(ramp, scene, words):
    return Button((220, 148), ramp, decorate=partial(_illustrate, scene, words), localised=True)


def team_card():
    card = slab(cards.WIDTH, 160)
    rect(card, (2, 16, cards.WIDTH - 4, 20), p.NIGHT)
    cards.draw_line_up(card, 38, 134, soles=124)
    plate = Plate.of(card).write("PVP TEAM", (30, 138, 76, 16), 9, GOLD_TEXT)
    for x in (22, 114):
        plate.put(icon("globe"), (x, 146), CENTRE)
    for x in (54, 68, 82):
        plate.put(sparkle(), (x, 9), CENTRE)
    return plate


def empty_team_card():
    plate = team_card().write("? ? ?", (8, 16, 120, 20), 14, GOLD_TEXT)
    for number, x in enumerate(cards.FIGURE_PLACES):
        _stand(plate, silhouette(figure(look=anybody(number)), p.NAVY), x, 124)
    return plate


def _reward(plate, amount, y):
    plate.put(icon("vexel"), (plate.width - 56, y), LEFT, 1.5)
    return plate.write(f"+{amount}", (plate.width - 32, y - 10, 26, 20), 14, DARK_PRINT)


def video_badge():
    tag = paste(blank(66, 30), slab(60, 30, CREAM_RAMP), (6, 0))
    return _reward(Plate.of(paste(tag, icon("left"), (0, 14), LEFT)), 3, 15)


def build(out):
    team, match = Words("TEAM", "팀 선택", "チーム選択"), Words("EXHIBITION", "친선 경기", "エキシビション")
    _illustrated_button(ORANGE_RAMP, team_scene(), team).write(out, "free/fb_team")
    _illustrated_button(RED_RAMP, exhibition_scene(), match).write(out, "free/fb_exhibition")
    for name, (emblem, caption, ramp, locked) in SMALL_BUTTONS.items():
        Button((140, 48), ramp, caption, icon(emblem)).write(out, f"ui/b_{name}", locked)
    out.picture("free/fmteamtable.png", team_card())
    out.picture("free/fmteamtable_unselect.png", empty_team_card())

    Button((70, 50), GREEN_RAMP, icon=icon("video")).write(out, "free/fb_ad")
    out.picture("free/ad_reward.png", video_badge())
    out.picture("ui/moregame_reward.png", _reward(Plate.of(bubble(62, 38)), 1, 16))
