"""Reads the text scores in scores/.

    tempo 132                    beats a minute, four to the bar
    swing 0.6                    share of a beat that its first eighth takes (0.5 is straight)
    order A A B                  the sections, as they are played
    track lead cornet 1.0 -0.2   name, instrument (or "kit"), level, pan from -1 to 1

    [A]
    chords  C                    | Dm G7
    lead    E5 G5 . E5 /A5 - - . | F5 D5 B4 .
    bass    1 . 5, .
    drums   kc h s h

The steps of a bar share it equally, however many they are. A step is "." (rest), "-" (hold), a
note ("/" scoops up into it), drum letters, or something of the current chord: its degree 1, 3, 5
or 8 in the bass ("," is an octave down, "'" an octave up), or "*" for all of it. A later line of
the same track continues it, and a track shorter than the chords repeats. ";" starts a comment.
"""

import re
from dataclasses import dataclass, field

BEATS_PER_BAR = 4
LETTERS = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "dim": (0, 3, 6, 9)}
# Chords fold into the octave above these MIDI pitches, which keeps the voices from leaping.
LOWEST_ROOT = 41
LOWEST_STRUM = 58


@dataclass(frozen=True)
class Track:
    instrument: str
    level: float
    pan: float


@dataclass
class Note:
    track: Track
    beat: float
    beats: float
    sounds: list  # MIDI pitches, or the kit's letters
    scoop: bool


@dataclass
class Score:
    tempo: float
    swing: float
    beats: int = 0
    notes: list = field(default_factory=list)


def parse(text):
    """The score with its sections laid end to end. Raises ValueError or KeyError for a slip."""
    header, *rest = re.split(r"^\[(\w+)\]", re.sub(r";.*", "", text), flags=re.MULTILINE)
    sections = {name: _bars_by_track(body) for name, body in zip(rest[::2], rest[1::2])}
    score, tracks, order = _parse_header(header)
    for name in order:
        _append_section(score, sections[name], tracks)
    return score


def _lines(text):
    return [line.split(maxsplit=1) for line in text.splitlines() if line.strip()]


def _parse_header(text):
    settings, tracks = {}, {}
    for keyword, value in _lines(text):
        if keyword == "track":
            name, instrument, level, pan = value.split()
            tracks[name] = Track(instrument, float(level), float(pan))
        else:
            settings[keyword] = value
    score = Score(float(settings["tempo"]), float(settings["swing"]))
    return score, tracks, settings["order"].split()


def _bars_by_track(text):
    bars = {}
    for track, line in _lines(text):
        bars.setdefault(track, []).extend(bar.split() for bar in line.split("|"))
    return bars


def _append_section(score, section, tracks):
    chords = section["chords"]
    for name, bars in section.items():
        if len(chords) % len(bars):
            raise ValueError(f"{len(bars)} bars of {name} do not fit {len(chords)} bars of chords")
        if name != "chords":
            repeated = bars * (len(chords) // len(bars))
            score.notes += _notes(tracks[name], repeated, chords, score.beats)
    score.beats += len(chords) * BEATS_PER_BAR


def _notes(track, bars, chords, first_beat):
    notes = []
    for number, (steps, harmony) in enumerate(zip(bars, chords)):
        length = BEATS_PER_BAR / len(steps)
        for index, step in enumerate(steps):
            beat = first_beat + number * BEATS_PER_BAR + index * length
            if step == "-":
                notes[-1].beats += length
            elif step != ".":
                chord = harmony[index * len(harmony) // len(steps)]
                sounds = list(step) if track.instrument == "kit" else _pitches(step, chord)
                notes.append(Note(track, beat, length, sounds, step.startswith("/")))
    return notes


def _split_name(name):
    """The semitones above C, and what follows the name of the note: F#m gives (6, "m")."""
    accidental = name[1] if name[1:2] in ("#", "b") else ""
    return LETTERS[name[0]] + ACCIDENTALS[accidental], name[1 + len(accidental) :]


def _fold(pitch, lowest):
    return lowest + (pitch - lowest) % 12


def _pitches(step, chord):
    root, kind = _split_name(chord)
    shape = CHORD_SHAPES[kind]
    if step == "*":
        return [_fold(root + interval, LOWEST_STRUM) for interval in shape]
    if step[0].isdigit():
        interval = {"1": 0, "3": shape[1], "5": shape[2], "8": 12}[step[0]]
        return [_fold(root, LOWEST_ROOT) + interval + 12 * (step.count("'") - step.count(","))]
    semitone, octave = _split_name(step.removeprefix("/"))
    return [semitone + 12 * (int(octave) + 1)]
