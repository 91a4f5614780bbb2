"""Knocks, whistles and jingles, and the table of every effect with its loudness."""

import numpy as np

from . import dsp, people
from .dsp import clock, contour, decay, fade, hiss, mix, sine
from .instruments import burst, play, strike, thump

LOUDNESS_WINDOW = 0.05
CEILING = 0.55


def _boot(strength):
    """Leather on leather: the slap, the thud, and the ring of the air inside the ball."""
    slap = 0.4 * burst(700, 2500 + 3000 * strength, 0.045)
    thud = thump(330 + 90 * strength, 120 - 40 * strength, 0.13 + 0.1 * strength)
    ring = 0.25 * thump(640, 560, 0.09)
    return np.tanh((1.3 + strength) * mix((0, slap), (0, thud), (0, ring)))


def _tap():
    return _boot(0)


def _piledriver():
    t = clock(0.42)
    air = dsp.sweep(hiss(t, 300, 6000), lambda at, hz: dsp.band(hz, 3000 - 4800 * at, 700))
    whoosh = dsp.unit(air) * contour(t, (0, 0), (0.07, 0.2), (0.42, 0))
    return mix((0, _boot(1)), (0.02, whoosh))


def _bounce():
    """A round, rubbery "bomp", short because the last bounces come close together."""
    t = clock(0.15)
    rubber = dsp.oscillator(dsp.triangle, contour(t, (0, 170), (0.15, 330))) * decay(t, 0.035)
    return mix((0, rubber), (0, 0.6 * thump(620, 540, 0.06)), (0, 0.2 * burst(600, 2500, 0.03)))


def _collision():
    """Two heads meet like coconuts."""
    bonks = (0, 0.7 * thump(760, 480, 0.11)), (0.055, 0.5 * thump(560, 350, 0.13))
    return np.tanh(1.4 * mix((0, thump(240, 75, 0.22)), (0, 0.4 * burst(500, 4000, 0.16)), *bonks))


def _smack():
    return np.tanh(mix((0, 0.8 * burst(1000, 5000, 0.08)), (0, 1.3 * thump(480, 170, 0.12))))


def _blast(seconds):
    """One blow of a pea whistle: the pea circles the chamber, chopping and bending the note."""
    t = clock(seconds)
    pressure = contour(t, (0, 0), (0.03, 1), (seconds - 0.05, 1), (seconds, 0))
    pea = sine(26 + 12 * pressure + 3 * dsp.wander(t, 20, np.random.default_rng(0)))
    hertz = 2480 + 220 * pressure + 110 * pea
    tone = sine(hertz) + 0.35 * sine(1.09 * hertz) + 0.06 * sine(2 * hertz)
    return (tone * (0.68 + 0.32 * pea) + 0.07 * hiss(t, 2000, 6000)) * pressure


def _whistle():
    return dsp.reverberate(_blast(0.48), 0.3, 0.25)


def _full_time():
    blasts = mix((0, _blast(0.24)), (0.36, _blast(0.24)), (0.72, _blast(0.95)))
    return dsp.reverberate(blasts, 0.4, 0.25)


def _jingle(instrument, *chords):
    """Plays (seconds, MIDI pitch, ...) chords one after another."""
    entries, start = [], 0
    for seconds, *pitches in chords:
        entries += [(start, play(instrument, pitch, 0.85 * seconds)) for pitch in pitches]
        start += seconds
    return mix(*entries)


def _goal():
    """The net swishes, and a fanfare in the match tune's key rises over it."""
    run = [(1 / 12, pitch, pitch - 12) for pitch in (74, 79, 83)]
    fanfare = _jingle("cornet", *run, (1 / 6, 86, 79), (1 / 12, 83, 74), (0.9, 91, 86, 83, 67))
    net = 0.9 * burst(1500, 6000, 0.3)
    return mix((0, net), (0.06, fade(fanfare, fall=0.4)), (0.56, 1.4 * strike("c")))


def _click():
    return fade(_jingle("clarinet", (0.04, 79), (0.08, 84)), fall=0.05)


def _refusal():
    return _jingle("cornet", (0.11, 55, 56), (0.2, 49, 50))


# File name: (recipe, RMS in dBFS of its loudest moment). Ears are keenest where the whistle lies,
# and dull to a short thud, so equal figures would not sound equally loud.
EFFECTS = {
    "button1.wav": (_click, -16),
    "button2.wav": (_refusal, -17),
    "kick1.WAV": (_piledriver, -10),
    "kick2.WAV": (_tap, -12),
    "bound.WAV": (_bounce, -17),
    "crash.wav": (_collision, -14),
    "hit.wav": (_smack, -14),
    "whistle.WAV": (_whistle, -18),
    "end.wav": (_full_time, -17),
    "goal.WAV": (_goal, -17),
    "cheer1.wav": (people.yeah, -17),
    "cheer2.wav": (people.hooray, -17),
    "boo1.wav": (people.boo, -17),
    "boo2.wav": (people.groan, -17),
    "laught1.wav": (people.guffaw, -17),
    "laught2.wav": (people.giggle, -17),
    "scream1.wav": (people.ow, -17),
    "scream2.wav": (people.waah, -17),
    "scream3.wav": (people.yipe, -17),
}


def render(file_name):
    """The effect as a single row of samples, at its loudness."""
    recipe, decibels = EFFECTS[file_name]
    signal = fade(recipe())
    window = dsp.samples(LOUDNESS_WINDOW)
    energy = np.cumsum(np.append(0, signal**2))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return dsp.limit(signal[None] * 10 ** (decibels / 20) / loudest, CEILING)
