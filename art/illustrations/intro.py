"""The two cards of the splash, and everything in the intro but its landscape."""

from ..figures import dog, extras
from ..figures.dress import figure
from ..figures.effects import burst
from ..figures.poses import RUN
from ..figures.rig import GROUND
from ..kit import palette as p
from ..kit.canvas import BOTTOM, CENTRE, TOP, blank, flip, outline, oval, paste, scale
from ..kit.football import football
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, lettering
from ..kit.plate import Plate
from . import logo
from .staging import HERO, RIVAL, TEAM_MATES, park, shadow, speed_lines, stand, sunburst

_BALL_DOTS = 92
#: How far the grass, which is drawn over the runners, rises above their baseline.
_TURF = 3


def _bordered(picture):
    return outline(outline(outline(picture), p.WHITE, corners=True), p.WHITE)


def _emblem():
    """The hero's best volley, in a roundel."""
    size = 68
    picture = sunburst(size, size, (0.72, 0.6), [p.BLUE, p.SKY])
    paste(picture, burst(31, [p.GOLD, p.LEMON, p.WHITE]), (47, 42), CENTRE)
    paste(picture, figure("kick", 4, HERO, right=True), (23, 60), BOTTOM)
    paste(picture, icon("ball"), (50, 41), CENTRE)
    picture.putalpha(oval(size, size, p.WHITE).getchannel("A"))
    return _bordered(picture)


def _splash():
    name = logo.wordmark()
    picture = paste(blank(name.width, 104), _emblem(), (name.width / 2, 0), TOP)
    return scale(paste(picture, name, (0, picture.height - name.height)), 2)


def _chase():
    """Everybody after one ball."""
    scene = park(220, 70, 40)
    stand(scene, flip(extras.referee(RUN[2])), (20, 56))
    stand(scene, figure("hit", 2, TEAM_MATES[2]), (50, 62), lift=5)
    stand(scene, figure("run", 1, TEAM_MATES[0], right=True), (86, 55))
    stand(scene, figure("run", 6, RIVAL, right=True, face="grit"), (110, 63))
    stand(scene, figure("run", 3, HERO, right=True, face="shout"), (138, 58))
    stand(scene, flip(dog.animations()["run"][0]), (170, 63))
    shadow(scene, (203, 61), 10)
    speed_lines(scene, [(188, 42), (186, 46), (188, 50)], 6)
    paste(scene, icon("ball"), (203, 46), CENTRE)
    framed = _bordered(scene)
    plate = Plate(framed.width * 2, 200).put(framed, zoom=2)
    return plate.write("ONE BALL. NO PLAN.", (0, 164, framed.width * 2, 36), 18, GOLD_TEXT)


def _on_soles(sprite, lift=0):
    """Cut off `lift` under the soles and over the tallest hair, and doubled."""
    floor = sprite.height - GROUND + lift
    return scale(sprite.crop((0, floor - 40, sprite.width, floor)), 2)


def build(out):
    out.picture("title/logo.png", _splash())
    out.picture("ui/present.png", _chase())
    out.localised("free/ftt_title.png", logo.title)
    out.picture("title/tap2s.png", lettering("TAP TO START", 18))
    out.picture("title/tt_ball.png", scale(football(_BALL_DOTS), 2))
    mascot = [figure("ceremony", frame, HERO, right=True) for frame in range(1, 7)]
    out.frames("title/ttch1_", map(_on_soles, mascot))
    runners = [
        [figure("run", frame, RIVAL, face="shock") for frame in (1, 2, 3)],
        [extras.referee(pose) for pose in RUN[:3]],
        dog.animations()["run"][:3],
    ]
    for number, stride in enumerate(runners, start=2):
        # The intro shows only every other frame, so each step of the stride is held for two.
        frames = [_on_soles(flip(step), _TURF) for step in stride for _ in range(2)]
        out.frames(f"title/ttch{number}_", frames)
