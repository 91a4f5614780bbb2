"""The poster for the paid edition's two-player mode."""

from functools import cache

from ..figures import dog
from ..figures.dress import figure
from ..figures.effects import burst
from ..kit import palette as p
from ..kit.canvas import CENTRE, paste, polygon, scale
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, Words
from ..kit.output import Dense
from ..kit.panels import GOLD_RAMP, GREEN_RAMP, NIGHT_RAMP, panel, slab
from ..kit.plate import Plate
from ..scenery.land import lawn
from .staging import HERO, RIVAL, speed_lines, stand, sunburst

_WIDTH, _HEIGHT = 516, 318
_ZOOM = 4

_HEADLINE = Words("TWO PLAYERS, ONE SCREEN!", "한 화면에서 둘이 대결!", "ひとつの画面でふたり対戦!")
_OFFER = Words(
    "Take on a friend\nin the full edition",
    "정식 버전에서\n친구와 겨뤄 보세요",
    "製品版なら\n友だちと対戦できる!",
)
_CALL = Words("GET IT!", "스토어로 가기", "ストアへ")


@cache
def _duel():
    width, height = 125, 59
    scene = sunburst(width, height, (0.55, 0.6), [p.OCEAN, p.BLUE])
    red_half = sunburst(width, height, (0.55, 0.6), [p.WINE, p.RED])
    divide = [(70, 0), (60, 22), (67, 22), (56, height)]
    polygon(red_half, [(0, 0), *divide, (0, height)], p.CLEAR)
    paste(scene, red_half)
    paste(scene, lawn(width, 13), (0, height - 13))
    stand(scene, dog.animations()["idle"][0], (111, 57))
    stand(scene, figure("kick", 4, HERO, right=True), (33, 54))
    stand(scene, figure("hit", 1, RIVAL), (85, 54), lift=2)
    paste(scene, burst(31, [p.GOLD, p.LEMON, p.WHITE]), (70, 35), CENTRE)
    speed_lines(scene, [(47, 30), (49, 35), (50, 40)], 7)
    return paste(scene, icon("ball"), (69, 35), CENTRE)


def _poster(language):
    plate = Plate.of(panel(_WIDTH, _HEIGHT, GOLD_RAMP, NIGHT_RAMP))
    plate.put(_duel(), (8, 8), zoom=_ZOOM)
    # The top right corner is left to the close button.
    plate.write(_HEADLINE(language), (56, 14, 404, 36), 18, GOLD_TEXT)
    plate.write("1P", (20, 84, 72, 48), 36)
    plate.write("VS", (214, 52, 68, 44), 32, GOLD_TEXT)
    plate.write("2P", (424, 84, 72, 48), 36)
    plate.write(_OFFER(language), (20, 250, 290, 54), 16)
    plate.put(slab(176, 48, GREEN_RAMP), (320, 252))
    plate.write(_CALL(language), (328, 256, 160, 36), 18)
    # The game draws this one picture at scale 1, not 2.
    return Dense(scale(plate.image, 2), plate.density)


def build(out):
    out.localised("free/poster.png", _poster)
