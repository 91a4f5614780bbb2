"""The big announcements. The pictures of each share one canvas and end up stacked."""

from math import cos, sin, tau
from random import Random

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, outline, polygon, rect, scale
from ..kit.football import football
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, WHITE_TEXT, lettering
from ..kit.ornaments import sparkle
from ..kit.panels import BLUE_RAMP, DOT, GREEN_RAMP, NAVY_RAMP, ORANGE_RAMP, RED_RAMP, VIOLET_RAMP
from ..kit.plate import Plate

GOAL_SIZE = (460, 200)
TWO_WORD_SIZE = (480, 104)
SLANT = 10

#: Each word has a picture and a slanted band of its own.
TWO_WORD_BANNERS = {
    "kickoff": [("KICK", BLUE_RAMP), ("OFF!", RED_RAMP)],
    "halftime": [("HALF", GREEN_RAMP), ("TIME", NAVY_RAMP)],
    "extratime": [("EXTRA", VIOLET_RAMP), ("TIME", ORANGE_RAMP)],
    "gameset": [("FULL", RED_RAMP), ("TIME!", NAVY_RAMP)],
}


def _slanted_band(width, ramp):
    width, height = width // DOT, 38
    band = blank(width, height, ramp.base)
    rect(band, (0, height // 2, width, height), ramp.shade)
    rect(band, (0, 0, width, 2), ramp.light)
    rect(band, (0, height - 3, width, 3), ramp.dark)
    polygon(band, [(-1, 0), (SLANT - 1, 0), (-1, height - 1)], p.CLEAR)
    polygon(band, [(width, 0), (width - SLANT, height - 1), (width, height - 1)], p.CLEAR)
    return scale(outline(outline(outline(band), p.WHITE)), DOT)


def two_word_banner(halves):
    """The left and the right picture. The second word stands a step lower, like a second beat."""
    styles = (WHITE_TEXT, GOLD_TEXT)
    words = [lettering(text, 45, style) for (text, _), style in zip(halves, styles)]
    bands = [_slanted_band(int(word.width) + 60, ramp) for word, (_, ramp) in zip(words, halves)]
    overlap = SLANT * DOT + 12
    x = (TWO_WORD_SIZE[0] - bands[0].width - bands[1].width + overlap) // 2
    for word, band, y in zip(words, bands, (0, 16)):
        centre = (x + band.width / 2, y + band.height / 2)
        yield Plate(*TWO_WORD_SIZE).put(band, (x, y)).put(word, centre, CENTRE)
        x += band.width - overlap


def _burst(colours, extent, spikes):
    """In dots: nested jagged stars, the largest taking `extent` of the canvas."""
    width, height = GOAL_SIZE[0] // DOT, GOAL_SIZE[1] // DOT
    picture = blank(width, height)
    chance = Random(spikes)
    radii = [0.66 if step % 2 else chance.uniform(0.86, 1) for step in range(2 * spikes)]
    for layer, colour in enumerate(colours):
        size = extent * (1 - 0.13 * layer) / 2
        points = [
            (
                width * (0.5 + size * radius * cos(tau * step / len(radii))),
                height * (0.5 + size * radius * sin(tau * step / len(radii))),
            )
            for step, radius in enumerate(radii)
        ]
        polygon(picture, points, colour)
    return picture


def goal_word():
    """Bouncing letters with a ball for the O, on a burst of their own."""
    star = outline(_burst([p.WHITE, p.RED, p.ORANGE], 0.9, 14), grow=False)
    plate = Plate.of(scale(star, DOT))
    for letter, at in {"G": (122, 104), "A": (256, 102), "L": (316, 92), "!": (360, 100)}.items():
        plate.put(lettering(letter, 72, GOLD_TEXT), at, CENTRE)
    plate.put(outline(football(36)), (189, 94), CENTRE, 2)
    for at in [(48, 40), (408, 36), (420, 160), (60, 166)]:
        plate.put(icon("star"), at, CENTRE, 2)
    for at in [(130, 18), (330, 184), (18, 120), (300, 14), (150, 186), (446, 84)]:
        plate.put(sparkle(), at, CENTRE, 2)
    return plate


def build(out):
    flash, glow = _burst([p.with_alpha(p.WHITE, 220)], 1, 23), _burst([p.GOLD, p.LEMON], 1, 18)
    out.frames("eff/goal", [scale(flash, DOT), scale(glow, DOT), goal_word()])
    for name, halves in TWO_WORD_BANNERS.items():
        out.frames(f"eff/{name}", two_word_banner(halves))
    out.picture("eff/sceneball.png", football(128))
