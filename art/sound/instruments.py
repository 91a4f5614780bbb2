"""The band: pitched chip voices and a drum kit."""

from dataclasses import dataclass
from functools import cache
from typing import Callable

import numpy as np

from . import dsp
from .dsp import clock, contour, decay, fade, hiss, sine

VIBRATO_HERTZ = 6
SCOOP_SEMITONES = 3
SCOOP_SECONDS = 0.08
RELEASE = 0.03


@dataclass(frozen=True)
class Instrument:
    timbre: Callable
    attack: float = 0.003
    decay: float = 0.12  # time constant of the fall from the attack to the sustain
    sustain: float = 0.6
    vibrato: float = 0  # in semitones; it sets in late, so only long notes wobble


def _mellow(timbre, harmonic):
    """The same timbre, rolled off from a harmonic up."""
    return lambda n: timbre(n) / np.hypot(1, n / harmonic)


def _tuba(n):
    # A bare triangle would vanish on a phone's speaker; the pulse gives it audible overtones.
    return dsp.triangle(n) + 0.9 * _mellow(dsp.pulse(0.25), 6)(n)


INSTRUMENTS = {
    "cornet": Instrument(_mellow(dsp.pulse(0.25), 5), vibrato=0.25),
    "clarinet": Instrument(_mellow(dsp.pulse(0.5), 6), attack=0.008, sustain=0.7, vibrato=0.15),
    "whistler": Instrument(dsp.triangle, attack=0.02, sustain=0.85, vibrato=0.35),
    "trombone": Instrument(_mellow(dsp.saw, 7), attack=0.015, sustain=0.75, vibrato=0.2),
    "banjo": Instrument(_mellow(dsp.pulse(0.125), 9), attack=0.002, decay=0.06, sustain=0.15),
    "xylophone": Instrument(dsp.triangle, attack=0.001, decay=0.09, sustain=0),
    "tuba": Instrument(_tuba, attack=0.005, decay=0.15, sustain=0.55),
}


@cache
def play(instrument, pitch, seconds, scoop=False):
    """One note of the named instrument at a MIDI pitch; a scooped note slides up into it."""
    voice = INSTRUMENTS[instrument]
    t = clock(seconds + RELEASE / 2)
    wobble = contour(t, (0.12, 0), (0.3, voice.vibrato)) * np.sin(2 * np.pi * VIBRATO_HERTZ * t)
    slide = contour(t, (0, -SCOOP_SEMITONES), (SCOOP_SECONDS, 0)) if scoop else 0
    wave = dsp.oscillator(voice.timbre, 440 * dsp.semitones(pitch - 69 + wobble + slide))
    level = voice.sustain + (1 - voice.sustain) * decay(t, voice.decay)
    return fade(wave * level, voice.attack, RELEASE)


def thump(high, low, seconds):
    """A struck skin, whose pitch drops at once from `high` to `low` hertz."""
    t = clock(seconds)
    skin = sine(low + (high - low) * decay(t, seconds / 8))
    return fade(skin * decay(t, seconds / 4.5), fall=seconds / 4)


def burst(low, high, seconds):
    """A dying puff of noise between two frequencies."""
    t = clock(seconds)
    return fade(hiss(t, low, high) * decay(t, seconds / 5), fall=seconds / 4)


def _clap():
    hands = [(start, 0.7 * burst(900, 3000, 0.03)) for start in (0, 0.009)]
    return dsp.mix(*hands, (0.019, burst(900, 3500, 0.13)))


def _slide_whistle():
    t = clock(0.42)
    return fade(0.8 * sine(620 * dsp.semitones(19 * (t / t[-1]) ** 1.5)), 0.04, 0.04)


_DRUMS = {
    "k": lambda: 2.6 * thump(190, 52, 0.17),
    "s": lambda: dsp.mix((0, 0.9 * burst(900, 7000, 0.14)), (0, 1.2 * thump(300, 185, 0.1))),
    "r": lambda: 0.5 * burst(900, 7000, 0.09),
    "h": lambda: 0.3 * burst(6500, 11000, 0.05),
    "c": lambda: 0.45 * burst(4000, 10000, 0.9),
    "t": lambda: 1.8 * thump(230, 120, 0.2),
    "p": _clap,
    "w": lambda: 1.5 * thump(1250, 1150, 0.06),
    "b": lambda: 1.5 * thump(880, 800, 0.07),
    "z": _slide_whistle,
}


@cache
def strike(drum):
    """One stroke: Kick, Snare, Roll stroke, Hat, Cymbal, Tom, claP, high Wood block, low Block,
    or Z for the slide whistle."""
    return _DRUMS[drum]()
