"""Checks that the built stadiums and balls in KICKVOLT_ASSETS agree with the rules."""

import os
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

ASSETS = Path(os.environ["KICKVOLT_ASSETS"])

# Goal lines, goal areas, penalty areas and the halfway line; then the same up the pitch.
LINES_ACROSS = (106, 160, 324, 810, 1296, 1460, 1514)
LINES_UP = (90, 246, 371, 574, 699, 855)


def astride(lines):
    return [pixel for line in lines for pixel in (line - 1, line)]


class PitchTest(unittest.TestCase):
    def test_chalk_lies_on_the_lines_of_the_rules(self):
        for number in range(1, 9):
            path = ASSETS / f"test/stadium{number}.png"
            with self.subTest(path.name), Image.open(path) as image:
                self.assertEqual(image.size, (1620, 945))
                chalk = np.asarray(image.convert("RGB"))[::-1].min(axis=2) > 140
                columns = np.flatnonzero(chalk[380:565, 90:1530].mean(axis=0) > 0.9) + 90
                rows = np.flatnonzero(chalk[80:865, 110:158].mean(axis=1) > 0.9) + 80
                self.assertEqual(list(columns), astride(LINES_ACROSS))
                self.assertEqual(list(rows), astride(LINES_UP))

    def test_every_ball_frame_has_the_height_that_the_rules_measure(self):
        frames = list(ASSETS.glob("test/ball?_[ns]?.png"))
        self.assertEqual(len(frames), 6 * 2 * 6)
        for path in frames:
            with Image.open(path) as image:
                self.assertEqual(image.size, (12, 12), path.name)
