"""The sounds of the spectators and of players who have been run over."""

import numpy as np

from . import dsp
from .instruments import burst
from .voices import CHILD, MAN, WOMAN, Cry, crowd, laugh, solo

FAMILIES = {MAN: 14, WOMAN: 9, CHILD: 5}
REGULARS = {MAN: 20, WOMAN: 4}


def _in_the_stands(*entries):
    return dsp.reverberate(dsp.mix(*entries), 0.6, 0.6)


def _on_the_touchline(*entries):
    """Drier than the stands, whose wash would run the syllables of a laugh together."""
    return dsp.reverberate(dsp.mix(*entries), 0.25, 0.15)


def _applause(seconds, seed):
    rng = np.random.default_rng(seed)
    hands = [burst(low, 3 * low, 0.035) for low in (700, 900, 1200, 1600)]
    starts = rng.triangular(0, seconds / 3, seconds, round(seconds * 60))
    claps = [(start, hands[rng.integers(len(hands))] * rng.uniform(0.3, 1)) for start in starts]
    return dsp.fade(dsp.mix(*claps), fall=seconds / 2)


def _finger_whistle():
    t = dsp.clock(0.55)
    hertz = dsp.contour(t, (0, 1700), (0.12, 2700), (0.35, 2800), (0.55, 1900))
    return dsp.fade(dsp.sine(hertz), 0.05, 0.15)


def yeah():
    cry = Cry(
        pitch=[(0, 4), (0.25, 10), (0.9, 9), (1.9, 4)],
        loudness=[(0, 0), (0.12, 1), (0.8, 0.85), (1.9, 0)],
        vowels=[(0.05, "ee"), (0.25, "eh"), (0.6, "ah")],
    )
    roar = crowd(cry, FAMILIES, breath=0.7, stagger=0.15, seed=1)
    return _in_the_stands((0, roar), (0.2, 0.9 * _applause(2, seed=1)))


def hooray():
    cry = Cry(
        pitch=[(0, 4), (0.22, 4), (0.4, 11), (1, 10), (1.9, 5)],
        loudness=[(0, 0), (0.06, 0.6), (0.2, 0.35), (0.36, 1), (1, 0.8), (1.9, 0)],
        vowels=[(0.22, "oo"), (0.4, "eh"), (1.1, "eh"), (1.8, "ee")],
    )
    roar = crowd(cry, FAMILIES, breath=0.7, stagger=0.09, seed=2)
    whistle = 0.5 * _finger_whistle()
    return _in_the_stands((0, roar), (0.4, 0.8 * _applause(1.8, seed=2)), (0.6, whistle))


def boo():
    cry = Cry(
        pitch=[(0, -1), (0.2, 2), (0.8, 1), (1.4, -3)],
        loudness=[(0, 0), (0.08, 1), (0.8, 0.85), (1.4, 0)],
        vowels=[(0, "oo")],
    )
    return _in_the_stands((0, crowd(cry, REGULARS, breath=0.25, stagger=0.2, seed=3)))


def groan():
    """The "ooh-aww" of a near miss."""
    cry = Cry(
        pitch=[(0, 3), (0.3, 8), (0.7, 3), (1.4, -3)],
        loudness=[(0, 0), (0.2, 1), (0.7, 0.9), (1.4, 0)],
        vowels=[(0.1, "oo"), (0.45, "oh")],
    )
    return _in_the_stands((0, crowd(cry, REGULARS, breath=0.4, stagger=0.1, seed=4)))


def guffaw():
    return _on_the_touchline(
        (0, laugh(MAN, "ah", 6, 0.17, seed=10)),
        (0.13, 0.2 * laugh(WOMAN, "ah", 6, 0.15, seed=20)),
        (0.25, 0.18 * laugh(MAN, "oh", 4, 0.21, seed=30)),
    )


def giggle():
    return _on_the_touchline(
        (0, laugh(CHILD, "eh", 8, 0.115, seed=40)),
        (0.16, 0.22 * laugh(WOMAN, "ee", 6, 0.14, seed=50)),
    )


def ow():
    cry = Cry(
        pitch=[(0, 10), (0.07, 17), (0.2, 15), (0.42, 6)],
        loudness=[(0, 0), (0.03, 1), (0.25, 0.8), (0.42, 0)],
        vowels=[(0.12, "ah"), (0.27, "oh"), (0.38, "oo")],
    )
    return solo(cry, MAN, seed=1)


def waah():
    """A long wobbling wail, as of somebody sailing away."""
    wobble = [(0.1 + 0.055 * step, 15 - 0.7 * step + 1.2 * (-1) ** step) for step in range(12)]
    cry = Cry(
        pitch=[(0, 7), *wobble],
        loudness=[(0, 0), (0.06, 1), (0.35, 0.8), (0.72, 0)],
        vowels=[(0, "oo"), (0.1, "ah")],
    )
    return solo(cry, WOMAN, seed=2)


def yipe():
    cry = Cry(
        pitch=[(0, 3), (0.1, 9), (0.24, 17), (0.32, 14)],
        loudness=[(0, 0), (0.02, 1), (0.24, 0.8), (0.32, 0)],
        vowels=[(0, "eh"), (0.07, "ah"), (0.24, "ee")],
    )
    return solo(cry, WOMAN, seed=3)
