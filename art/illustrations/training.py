"""The three looping drills of the training popup."""

from math import pi, sin

from ..figures import dog
from ..figures.dress import figure, posed
from ..figures.effects import burst
from ..figures.poses import IDLE
from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, flip, grid, line, outline, paste, rect, scale
from .staging import HERO, park, shadow, speed_lines, stand, sweat

_WIDTH, _HEIGHT = 60, 45
_FLOOR = 42

_SANDBAG = """
    ...Ct....
    ..CttT...
    .errrrrR.
    eerrrrrRR
    eerrrrrRR
    wwccccCCt
    eerrrrrRR
    eerrrrrRR
    eerrrrrRR
    eerrrrrRR
    eerrrrrRR
    wwccccCCt
    eerrrrrRR
    errrrrRRR
    .rRRRRRR.
"""


def _ground():
    return park(_WIDTH, _HEIGHT, 33)


def _power(frame):
    """He kicks a sandbag, which swings away and back."""
    scene = _ground()
    swing = (0, 0, 1, 9, 7, 2)[frame]
    x, y = 37 + swing, 22 - swing * swing // 16
    shadow(scene, (x, _FLOOR), 10)
    line(scene, [(37, 0), (x, y)], p.INK)
    paste(scene, outline(grid(_SANDBAG)), (x - 5, y))
    pose = ("kick", frame + 1) if frame < 5 else ("idle", 2)
    stand(scene, figure(*pose, HERO, right=True), (19, _FLOOR))
    if frame == 2:
        paste(scene, burst(13, [p.GOLD, p.WHITE]), (34, 36), CENTRE)
    return scene


def _speed(frame):
    """Nothing makes a man run like a dog behind him."""
    scene = _ground()
    starts = [((x - frame * 12) % 72 - 12, y) for x, y in [(0, 4), (40, 9), (18, 29), (55, 35)]]
    speed_lines(scene, starts, 12)
    stand(scene, flip(dog.animations()["run"][frame % 3]), (13, _FLOOR))
    stand(scene, figure("run", frame + 1, HERO, right=True, face="shock"), (43, _FLOOR))
    return paste(scene, sweat(), (31 - frame % 3 * 3, 12 + (frame % 3) ** 2))


def _rope(hands, bulge):
    """A skipping rope between the hands, hanging `bulge` below them."""
    picture = blank(_WIDTH, _HEIGHT)
    shares = [step / 16 for step in range(17)]
    width = [round(-11 * (1 - 2 * share) - 3.5 * sin(2 * pi * share)) for share in shares]
    depth = [round(bulge * sin(pi * share)) for share in shares]
    line(picture, [(hands[0] + x, hands[1] + y) for x, y in zip(width, depth)], p.LEMON)
    return outline(picture, p.WINE, grow=False)


def _stamina(frame):
    """He skips, and sweats."""
    scene = _ground()
    lift, bulge = [(0, -28), (2, -12), (5, 16), (2, 7)][frame]
    pose = IDLE[1 if frame == 0 else 0]._replace(
        face="grit" if frame < 2 else "shout",
        far_arm=(16, 20.5, 12.5, 18, 9.5, 18),
        near_arm=(24, 20.5, 27.5, 18, 30.5, 18),
    )
    skipper = stand(blank(_WIDTH, _HEIGHT), posed(pose, HERO), (30, _FLOOR), lift)
    rope = _rope((30, _FLOOR - 11 - lift), bulge)
    for layer in (skipper, rope) if frame == 3 else (rope, skipper):
        paste(scene, layer)
    for side in (-1, 1):
        paste(scene, sweat(), (30 + side * (13 + 3 * frame), 12 + frame * (frame - 1)), CENTRE)
    return scene


def _framed(scene):
    for x in (0, _WIDTH - 1):
        for y in (0, _HEIGHT - 1):
            rect(scene, (x, y, 1, 1), p.CLEAR)
    return scale(outline(scene), 2)


def build(out):
    for name, drill, count in [("pw", _power, 6), ("spd", _speed, 6), ("stp", _stamina, 4)]:
        out.frames(f"training/img_{name}", [_framed(drill(frame)) for frame in range(count)])
