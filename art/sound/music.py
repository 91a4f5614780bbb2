"""Plays a score into a stereo loop."""

from pathlib import Path

import numpy as np

from . import dsp
from .instruments import play, strike
from .score import parse

SCORES = Path(__file__).parent / "scores"
TUNES = {"bgm1.mp3": "menu.txt", "bgm2.mp3": "opening.txt", "bgm3.mp3": "match.txt"}

LEVEL_DB = -25  # RMS; leaves the effects on top, and room for several of them at once
CEILING = 0.27
GATE = 0.88  # share of its step that a note is held for, so that repeated notes speak
ECHO_BEATS = 1
ECHO_LEVEL = 0.12


def render(file_name):
    """The tune as (left, right) rows. What rings past the end is heard at the start."""
    score = parse((SCORES / TUNES[file_name]).read_text())
    length = dsp.samples(_seconds(score, score.beats))
    band, kit = np.zeros((2, 2, length), np.float32)
    for note in score.notes:
        start = dsp.samples(_seconds(score, note.beat))
        bus = kit if note.track.instrument == "kit" else band
        _add_looped(bus, start, np.outer(_gains(note.track), _sound(score, note)))
    echo = np.roll(band[::-1], dsp.samples(_seconds(score, ECHO_BEATS)), axis=1)
    return dsp.limit(dsp.unit(band + ECHO_LEVEL * echo + kit) * 10 ** (LEVEL_DB / 20), CEILING)


def _seconds(score, beat):
    whole, part = divmod(beat, 1)
    return (whole + dsp.contour(part, (0, 0), (0.5, score.swing), (1, 1))) * 60 / score.tempo


def _sound(score, note):
    instrument = note.track.instrument
    if instrument == "kit":
        return dsp.mix(*((0, strike(drum)) for drum in note.sounds))
    length = _seconds(score, note.beat + note.beats) - _seconds(score, note.beat)
    held = round(length * GATE, 3)
    notes = [play(instrument, pitch, held, note.scoop) for pitch in note.sounds]
    return sum(notes) / np.sqrt(len(notes))


def _gains(track):
    angle = (track.pan + 1) * np.pi / 4
    return track.level * np.cos(angle), track.level * np.sin(angle)


def _add_looped(bus, start, sound):
    head, tail = np.split(sound, [bus.shape[1] - start], axis=1)
    bus[:, start : start + head.shape[1]] += head
    bus[:, : tail.shape[1]] += tail
