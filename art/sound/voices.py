"""Cartoon throats, alone and in crowds: a buzz shaped by the resonances of a vowel."""

from dataclasses import dataclass

import numpy as np

from . import dsp
from .dsp import clock, contour

# The first three formants of a man's voice, in hertz.
VOWELS = {
    "ee": (290, 2250, 2950),
    "eh": (560, 1800, 2550),
    "ah": (780, 1220, 2650),
    "oh": (500, 850, 2500),
    "oo": (310, 720, 2350),
}
FORMANT_WIDTHS = (150, 170, 260)
FORMANT_GAINS = (1, 1.1, 0.5)


@dataclass(frozen=True)
class Cry:
    """What a throat does. Each field is a list of (time, value) points."""

    pitch: list  # semitones above the speaker's own pitch
    loudness: list
    vowels: list

    @property
    def seconds(self):
        return self.loudness[-1][0]


@dataclass(frozen=True)
class Speaker:
    hertz: float
    brightness: float  # a shorter throat has higher formants


MAN, WOMAN, CHILD = Speaker(130, 1), Speaker(220, 1.15), Speaker(290, 1.3)


def solo(cry, speaker, breath=0.12, seed=0):
    source = _buzz(cry, speaker.hertz, breath, np.random.default_rng(seed))
    return _mouth(source, cry, speaker)


def crowd(cry, heads, breath, stagger, seed):
    """`heads` maps speakers to their numbers; everyone joins in within `stagger` seconds."""
    rng = np.random.default_rng(seed)
    sections = []
    for speaker, count in heads.items():
        pitches = speaker.hertz * dsp.semitones(rng.normal(0, 1.4, count))
        entries = [(rng.uniform(0, stagger), _buzz(cry, hertz, 0, rng)) for hertz in pitches]
        roar = breath * np.sqrt(count) * _breath(clock(cry.seconds), cry, rng)
        sections.append((0, _mouth(dsp.mix(*entries, (0, roar)), cry, speaker)))
    return dsp.unit(dsp.mix(*sections))


def laugh(speaker, vowel, syllables, pace, seed):
    """Ha-ha-ha, `pace` seconds to a syllable, running down in pitch and out of breath."""
    entries = []
    for index in range(syllables):
        spent = index / syllables
        top = 9 - 7 * spent
        cry = Cry(
            pitch=[(0, top - 1), (0.2 * pace, top), (0.75 * pace, top - 4)],
            loudness=[(0, 0), (0.12 * pace, 1), (0.4 * pace, 0.7), (0.75 * pace, 0)],
            vowels=[(0, vowel)],
        )
        t = clock(0.4 * pace)
        aitch = _mouth(dsp.hiss(t, 400, 4000, seed + index) * np.hanning(len(t)), cry, speaker)
        voiced = solo(cry, speaker, 0.25, seed + index)
        syllable = dsp.mix((0, 0.25 * dsp.unit(aitch)), (0.25 * pace, dsp.unit(voiced)))
        entries.append((index * pace * (1 + 0.1 * spent), syllable * (1 - 0.6 * spent)))
    return dsp.mix(*entries)


def _buzz(cry, hertz, breath, rng):
    t = clock(cry.seconds)
    # No throat holds a pitch; without the drift and the tremor this is an organ.
    pitch = contour(t, *cry.pitch) + 0.6 * dsp.wander(t, 6, rng) + 0.3 * dsp.wander(t, 70, rng)
    tone = dsp.oscillator(dsp.saw, hertz * dsp.semitones(pitch)) * contour(t, *cry.loudness)
    return tone + breath * _breath(t, cry, rng) if breath else tone


def _breath(t, cry, rng):
    return dsp.hiss(t, 250, 3500, rng) * contour(t, *cry.loudness)


def _mouth(source, cry, speaker):
    def gain(times, hertz):
        total = 0
        for index, (width, level) in enumerate(zip(FORMANT_WIDTHS, FORMANT_GAINS)):
            centre = contour(times, *((time, VOWELS[name][index]) for time, name in cry.vowels))
            total = total + level * dsp.band(hertz / speaker.brightness, centre, width)
        return total

    return dsp.sweep(source, gain)
