"""Checks the menu kit, and the built menu pictures and bitmap fonts in KICKVOLT_ASSETS."""

import os
import re
import unittest
from pathlib import Path

from PIL import Image

from art.frontend.prices import TEAM_TABLE, price_tags, team_prices
from art.kit.lettering import lettering

ASSETS = Path(os.environ["KICKVOLT_ASSETS"])


def game_size(path):
    with Image.open(ASSETS / path) as image:
        density = int(image.info.get("Density", 1))
        return (image.width / density, image.height / density)


def advances(font):
    text = (ASSETS / f"font/{font}.fnt").read_text()
    found = re.findall(r"char id=(\d+) .* xadvance=(\d+)", text)
    return {chr(int(code)): int(advance) for code, advance in found}


class LetteringTest(unittest.TestCase):
    def test_shrinks_to_fit_in_every_script(self):
        for text in ["EXHIBITION", "친선 경기", "エキシビション", "1P vs\nCPU"]:
            with self.subTest(text):
                fitted = lettering(text, 36, room=(90, 30))
                self.assertLessEqual(fitted.width, 90)
                self.assertLessEqual(fitted.height, 30)

    def test_refuses_overflow_and_missing_glyphs(self):
        for text, complaint in [
            ("A CAPTION THAT IS FAR TOO LONG", "does not fit"),
            ("とてもとてもながいキャプション", "does not fit"),
            ("A~B", "has no"),
            ("팀\u0e01", "has no"),
            ("チ\u0e01", "has no"),
        ]:
            with self.subTest(text), self.assertRaisesRegex(ValueError, complaint):
                lettering(text, 14, room=(90, 30))


class PriceTest(unittest.TestCase):
    def test_buttons_show_the_prices_of_the_team_table(self):
        tags = price_tags(team_prices(TEAM_TABLE.read_text()))
        self.assertEqual(
            [tags[button] for button in [(1, 1), (1, 2), (2, 1), (2, 2), (8, 3)]],
            [None, ("vexel", 20), ("gold", 12000), ("vexel", 65), ("vexel", 360)],
        )

    def test_teams_that_share_a_button_must_cost_alike(self):
        prices = team_prices(TEAM_TABLE.read_text())
        prices[9] += 1
        with self.assertRaisesRegex(ValueError, "team 9"):
            price_tags(prices)


class BuiltAssetsTest(unittest.TestCase):
    def test_variants_have_the_size_of_their_base(self):
        """The game swaps them in place, so another size would make a button jump."""
        paths = [str(path.relative_to(ASSETS)) for path in ASSETS.rglob("*.png")]
        self.assertIn("png_kor/ui/b_next_lock.png", paths)
        for path in paths:
            base = re.sub(r"^png_(kor|jpn)/|_(pushed|push|lock)(?=\.png)", "", path)
            with self.subTest(path):
                self.assertEqual(game_size(path), game_size(base.replace("_off.", "_on.")))

    def test_bitmap_fonts_hold_what_the_game_writes(self):
        for font, text in {
            "vbcfont": "0123456789 #@-x$. FW MF DF GK RF 1st 2nd",
            "ttfont": "Preliminary Quarter Semi Final 1st 2nd round match Group ABCDEFGH",
        }.items():
            with self.subTest(font):
                self.assertEqual(set(text) - set(advances(font)), set())
