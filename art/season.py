"""The bracket screen's frames and team boxes, and the cut-scene's speech bubble."""

from typing import NamedTuple

from .figures.dress import anybody, figure
from .kit import palette as p
from .kit.canvas import CENTRE, blank, outline, paste, rect, scale, silhouette, tint, trim
from .kit.icons import icon
from .kit.ornaments import bubble, rays, sparkle
from .kit.panels import (
    BLUE_RAMP,
    DOT,
    GOLD_RAMP,
    GREY_RAMP,
    RED_RAMP,
    rounded,
    slab,
    stripes,
)
from .kit.pixel_font import pixel_text

BOX_WIDTH, BOX_HEIGHT = 96, 80
FRAME_HEIGHT = 272
BOTTOM = (0.5, 1)


class Row(NamedTuple):
    """One round's boxes, placed as the game places them: by their lower left corners, y up."""

    left: int
    bottom: int
    spacing: int
    count: int

    def corners(self):
        """The top left corners in the picture."""
        top = FRAME_HEIGHT - self.bottom - BOX_HEIGHT
        return [(self.left + self.spacing * box, top) for box in range(self.count)]


FOUR_TEAMS = (Row(56, 8, 144, 4), Row(128, 92, 288, 2), Row(272, 184, 0, 1))
EIGHT_TEAMS = (Row(16, 0, 112, 8), Row(72, 84, 224, 4), Row(184, 132, 448, 2), Row(408, 184, 0, 1))


def _fans(ramp, cheering):
    """Three supporters, who look over the edge of their team's box."""
    stand = blank(BOX_WIDTH - 8, 24)
    paste(stand, stripes(*stand.size, ramp.shade))
    for place, x in enumerate((17, 44, 71)):
        look = anybody(place * 5 + sum(ramp.base) % 7, ramp.light, ramp.dark)
        face = ("joy", "shout", "keen")[place] if cheering else ("sad", "sob", "sad")[place]
        fan = trim(figure("idle", 1, look, right=place == 0, face=face))
        paste(stand, fan if cheering else fan.convert("LA").convert("RGBA"), (x, 37), BOTTOM)
    return stand


def team_box(ramp, cheering=True):
    """The game writes the tier on the badge, the points beside it and the name on the band."""
    box = slab(BOX_WIDTH, BOX_HEIGHT, ramp)
    paste(box, rounded(70, 20, ramp.dark), (22, 4))
    rect(box, (2, 26, BOX_WIDTH - 4, 24), p.INK)
    rect(box, (2, 28, BOX_WIDTH - 4, 20), p.CREAM if cheering else p.SILVER)
    paste(box, _fans(ramp, cheering), (4, 50))
    rect(box, (2, 2, 20, 22), p.INK)
    return paste(box, rounded(18, 20, p.GOLD if cheering else p.SILVER), (2, 2))


def _empty_slot():
    slot = silhouette(slab(BOX_WIDTH, BOX_HEIGHT), p.NAVY)
    paste(slot, stripes(BOX_WIDTH - 12, BOX_HEIGHT - 12, p.mix(p.NAVY, p.NIGHT, 0.5)), (6, 6))
    for x in range(6, BOX_WIDTH - 6, 12):
        for y in (2, BOX_HEIGHT - 4):
            rect(slot, (x + 2, y, 8, 2), p.SKY)
    for y in range(6, BOX_HEIGHT - 12, 12):
        for x in (2, BOX_WIDTH - 4):
            rect(slot, (x, y + 6, 2, 8), p.SKY)
    mark = outline(tint(trim(pixel_text("?")), p.SKY), corners=True)
    return paste(slot, scale(mark, 4), (BOX_WIDTH // 2, BOX_HEIGHT // 2), CENTRE)


def _winners_slot():
    slot = slab(BOX_WIDTH, BOX_HEIGHT, GOLD_RAMP)
    paste(slot, rounded(BOX_WIDTH - 12, BOX_HEIGHT - 14, p.NAVY), (6, 6))
    paste(slot, rays(BOX_WIDTH - 12, BOX_HEIGHT - 14, p.DUSK), (6, 6))
    paste(slot, scale(icon("trophy"), 3), (BOX_WIDTH // 2, BOX_HEIGHT // 2), CENTRE)
    for at in ((14, 18), (82, 24), (18, 58), (78, 60)):
        paste(slot, sparkle(), at, CENTRE)
    return slot


def _paths(width, rows):
    """From the top of each box, up and round the corner into the side of the next round's."""
    paths = blank(width // DOT, FRAME_HEIGHT // DOT)
    for row, following in zip(rows, rows[1:]):
        for box, (left, top) in enumerate(row.corners()):
            next_left, next_top = following.corners()[box // 2]
            outwards = 1 if box % 2 else -1
            side = next_left + (BOX_WIDTH if box % 2 else 0)
            x = left + BOX_WIDTH // 2
            if abs(x - side) < 24:
                x = side + outwards * 24
            y = next_top + (BOX_HEIGHT - 20 if row.count == 8 else BOX_HEIGHT // 2)
            rect(paths, (x // DOT - 1, y // DOT - 1, 2, (top - y) // DOT), p.CREAM)
            rect(paths, (min(x, side) // DOT, y // DOT - 1, abs(x - side) // DOT, 2), p.CREAM)
    return scale(outline(paths, corners=True, grow=False), DOT)


def frame(width, rows):
    picture = blank(width, FRAME_HEIGHT)
    paste(picture, _paths(width, rows))
    for row in rows:
        for corner in row.corners():
            paste(picture, _winners_slot() if row.count == 1 else _empty_slot(), corner)
    return picture


def build(out):
    out.picture("ui/matchbox1.png", frame(640, FOUR_TEAMS))
    out.picture("ui/matchbox2.png", frame(912, EIGHT_TEAMS))
    out.picture("ui/miniteamtable_b.png", team_box(BLUE_RAMP))
    out.picture("ui/miniteamtable_r.png", team_box(RED_RAMP))
    out.picture("ui/miniteamtable_lose.png", team_box(GREY_RAMP, cheering=False))
    out.picture("ui/text_bubble.png", scale(bubble(210, 56), 2))
