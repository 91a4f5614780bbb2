"""The end of a campaign that won every league: the podium, the team photograph, the credits."""

from ..figures import dog, extras
from ..figures.dress import figure
from ..figures.poses import IDLE
from ..figures.trophies import trophy
from ..kit import palette as p
from ..kit.canvas import BOTTOM, CENTRE, blank, ellipse, flip, outline, paste, rect
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, LIGHT_PRINT
from ..kit.panels import GOLD_RAMP, NIGHT_RAMP, panel
from ..kit.plate import Plate
from .staging import HERO, TEAM_MATES, confetti, park, stand, sunburst

#: Both pictures end at the top of a wide screen.
_WIDTH, _HEIGHT = 360, 387
_LAST_LEAGUE = 9

_CREDITS = [
    ("GAME, ART AND MUSIC", "The Kickvolt project"),
    ("FONTS", "Nanum Gothic, NanumSquareRound, M PLUS 1"),
    ("LIBRARIES", "SDL, SQLite, fmt, CLI11, libcurl, litehtml"),
]


def _step(width, height):
    block = blank(width, height, p.CREAM)
    rect(block, (width - 2, 0, 2, height), p.SAND)
    rect(block, (0, 0, width, 3), p.RED)
    rect(block, (0, 0, width, 1), p.SALMON)
    rect(block, (0, 3, width, 1), p.GOLD)
    return outline(block)


def _arch(width, height):
    """A board behind the podium, without which the winners would be lost in the crowd."""
    board = sunburst(width, height, (0.5, 0.55), [p.PLUM, p.VIOLET])
    shape = blank(width, height)
    ellipse(shape, (0, 0, width, width), p.WHITE)
    rect(shape, (0, width // 2, width, height), p.WHITE)
    board.putalpha(shape.getchannel("A"))
    return outline(outline(outline(board), p.GOLD, corners=True))


def _podium():
    scene = blank(_WIDTH // 3, _HEIGHT // 3)
    floor = 110
    paste(scene, _arch(104, 74), (60, floor - 2), BOTTOM)
    confetti(scene, (0, 4, scene.width - 2, 84), 70)
    for x, height in [(30, 20), (90, 20), (60, 32)]:
        paste(scene, _step(30, height), (x, floor), BOTTOM)
    paste(scene, icon("star"), (60, floor - 18), CENTRE)
    stand(scene, figure("ceremony", 3, TEAM_MATES[0], right=True), (29, floor - 21), lift=1)
    stand(scene, figure("ceremony", 1, TEAM_MATES[1]), (92, floor - 21))
    stand(scene, figure("ceremony", 1, HERO), (58, floor - 33))
    paste(scene, trophy(_LAST_LEAGUE), (69, floor - 54), BOTTOM)
    stand(scene, figure("ceremony", 2, TEAM_MATES[3], right=True), (13, floor + 7))
    stand(scene, figure("ceremony", 6, TEAM_MATES[2]), (106, floor + 7))
    stand(scene, flip(dog.animations()["idle"][0]), (42, floor + 8))
    plate = Plate(_WIDTH, _HEIGHT).put(scene, zoom=3)
    return plate.write("CHAMPIONS!", (0, 24, _WIDTH, 60), 41, GOLD_TEXT)


def _photograph():
    """It hangs above the place where the credits come to rest."""
    scene = park(172, 66, 30)
    stand(scene, flip(extras.referee(IDLE[0])), (12, 48))
    for place, look in enumerate(TEAM_MATES[:6]):
        face = ("calm", "joy", "blink")[place % 3]
        stand(scene, figure("idle", 1, look, place < 3, face), (36 + 24 * place, 44))
    for place, look in enumerate([*TEAM_MATES[6:8], HERO, *TEAM_MATES[8:]]):
        face = ("joy", "calm")[place % 2]
        stand(scene, figure("idle", 2, look, place < 2, face), (48 + 24 * place, 62))
    paste(scene, trophy(_LAST_LEAGUE), (162, 65), BOTTOM)
    stand(scene, flip(dog.animations()["idle"][1]), (22, 63))
    plate = Plate(_WIDTH, _HEIGHT).put(panel(_WIDTH, 150, GOLD_RAMP), (0, 4))
    return plate.put(scene, (8, 12), zoom=2)


def _credits():
    plate = Plate.of(panel(294, 140, GOLD_RAMP, NIGHT_RAMP))
    plate.write("THANKS FOR PLAYING!", (10, 13, 274, 24), 14)
    for index, (role, names) in enumerate(_CREDITS):
        y = 40 + 29 * index
        plate.write(role, (10, y, 274, 13), 9, GOLD_TEXT)
        plate.write(names, (10, y + 13, 274, 13), 9, LIGHT_PRINT)
    return plate


def build(out):
    out.picture("ui/ending_1.png", _podium())
    out.picture("ui/ending_2.png", _photograph())
    out.picture("ui/ending_credits.png", _credits())
