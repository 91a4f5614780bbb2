"""Checks the built sounds as a player's device decodes them. KICKVOLT_ASSETS names the folder."""

import os
import subprocess
import unittest
import wave
from functools import cache
from io import BytesIO
from pathlib import Path

import numpy as np

RATE = 44100
# Beats and beats a minute: a loop that is longer by any padding stumbles at its join.
TUNES = {"bgm1.mp3": (144, 132), "bgm2.mp3": (32, 180), "bgm3.mp3": (192, 180)}
# The longest that each may last, in seconds, given what follows it in the game.
EFFECTS = {
    **dict.fromkeys(["button1.wav", "bound.WAV", "kick2.WAV", "hit.wav"], 0.2),
    **dict.fromkeys(["button2.wav", "kick1.WAV", "crash.wav"], 0.5),
    **dict.fromkeys(["whistle.WAV", "scream1.wav", "scream2.wav", "scream3.wav"], 1),
    **dict.fromkeys(["end.wav", "boo1.wav", "boo2.wav", "laught1.wav", "laught2.wav"], 2.5),
    **dict.fromkeys(["goal.WAV", "cheer1.wav", "cheer2.wav"], 3),
}
STARTED_TOGETHER = [
    ("goal.WAV", "cheer1.wav", "whistle.WAV"),
    ("goal.WAV", "cheer2.wav", "whistle.WAV"),
    ("boo1.wav", "whistle.WAV", "bound.WAV"),
    ("crash.wav", "scream1.wav", "laught1.wav"),
]


@cache
def decoded(name):
    """The samples, a column to each channel, with full scale at 1."""
    path = Path(os.environ["KICKVOLT_ASSETS"], "sound", name)
    if name in TUNES:
        content = subprocess.check_output(["lame", "--quiet", "--decode", path, "-"])
    else:
        content = path.read_bytes()
    with wave.open(BytesIO(content)) as file:
        assert (file.getframerate(), file.getsampwidth()) == (RATE, 2), name
        data = np.frombuffer(file.readframes(len(content)), "<i2")
        return data.reshape(-1, file.getnchannels()) / 32768


def level(samples):
    return 10 * np.log10(np.mean(samples**2) + 1e-12)


def levels(samples, seconds):
    """The level of each stretch of that length, in dBFS."""
    size = round(seconds * RATE)
    return [level(samples[start : start + size]) for start in range(0, len(samples) - size, size)]


def peak(samples):
    return np.abs(samples).max()


class Tunes(unittest.TestCase):
    def test_last_a_whole_number_of_beats(self):
        for name, (beats, tempo) in TUNES.items():
            with self.subTest(name):
                self.assertAlmostEqual(len(decoded(name)), beats * 60 / tempo * RATE, delta=1)

    def test_join_without_a_click_or_a_gap(self):
        for name in TUNES:
            with self.subTest(name):
                tune = decoded(name)
                self.assertLess(peak(tune[0] - tune[-1]), 0.01)
                join = np.concatenate([tune[-RATE // 20 :], tune[: RATE // 20]])
                self.assertGreater(min(levels(join, 0.005)), -60)

    def test_are_audible_but_below_every_effect(self):
        quietest_effect = min(max(levels(decoded(name), 0.05)) for name in EFFECTS)
        for name in TUNES:
            with self.subTest(name):
                self.assertGreater(min(levels(decoded(name), 1)), -32)
                self.assertLess(max(levels(decoded(name), 1)), quietest_effect - 3)


class Effects(unittest.TestCase):
    def test_are_prompt_short_and_end_in_silence(self):
        for name, longest in EFFECTS.items():
            with self.subTest(name):
                effect = decoded(name)
                self.assertLess(len(effect) / RATE, longest)
                self.assertGreater(level(effect[: RATE // 5]), -32)
                self.assertLess(peak(effect[[0, -1]]), 0.001)

    def test_do_not_clip_over_the_loudest_moment_of_the_music(self):
        headroom = 1 - max(peak(decoded(name)) for name in TUNES)
        for names in [*((name,) for name in EFFECTS), *STARTED_TOGETHER]:
            with self.subTest(names):
                total = np.zeros((3 * RATE, 1))
                for effect in map(decoded, names):
                    total[: len(effect)] += effect
                self.assertLess(peak(total), headroom)


if __name__ == "__main__":
    unittest.main()
