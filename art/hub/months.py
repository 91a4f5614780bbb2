"""The banner that announces a new month."""

from functools import partial

from ..figures.dress import anybody, figure
from ..kit import palette as p
from ..kit.canvas import BOTTOM, CENTRE, blank, paste, rect, trim
from ..kit.lettering import DARK_PRINT, GOLD_TEXT, Words
from ..kit.panels import CREAM_RAMP, RED_RAMP, rounded, slab, stripes
from ..kit.plate import Plate

HEIGHT = 96

NAMES = """JANUARY FEBRUARY MARCH APRIL MAY JUNE
           JULY AUGUST SEPTEMBER OCTOBER NOVEMBER DECEMBER""".split()

#: The runner frets as the year runs out.
FACES = ["joy"] * 3 + ["keen"] * 3 + ["grit"] * 3 + ["shout"] * 2 + ["shock"]


def bar():
    picture = blank(640, HEIGHT, p.INK)
    rect(picture, (0, 2, 640, HEIGHT - 4), p.GOLD)
    rect(picture, (0, 2, 640, 2), p.LEMON)
    rect(picture, (0, HEIGHT - 4, 640, 2), p.ORANGE)
    rect(picture, (0, 6, 640, HEIGHT - 12), p.NIGHT)
    return paste(picture, stripes(640, HEIGHT - 16, p.NAVY, 20), (0, 8))


def _calendar(page):
    leaf = blank(60, 68)
    paste(leaf, slab(60, 62, CREAM_RAMP), (0, 6))
    paste(leaf, slab(60, 40, RED_RAMP).crop((0, 0, 60, 18)), (0, 6))
    for x in (12, 40):
        paste(leaf, rounded(8, 16, p.INK), (x, 0))
        rect(leaf, (x + 2, 2, 4, 12), p.SILVER)
    return Plate.of(leaf).write(page, (4, 26, 52, 34), 27, DARK_PRINT)


def _progress(month):
    """A lamp for each month of the year."""
    lamps = blank(12 * 18 - 4, 10)
    for each in range(12):
        colour = p.WHITE if each == month else p.GOLD if each < month else p.DUSK
        paste(lamps, rounded(14, 10, colour), (18 * each, 0))
    return lamps


def month_picture(month, language):
    number, initials = str(month + 1), NAMES[month][:3]
    name = Words(NAMES[month], f"{number}월", f"{number}月")(language)
    # The calendar says whichever of the two the name does not.
    page = Words(number, initials, initials)(language)
    runner = trim(figure("run", month % 6 + 1, anybody(month), right=True, face=FACES[month]))
    plate = Plate(400, HEIGHT).put(_calendar(page), (36, HEIGHT / 2), CENTRE)
    plate.write(name, (76, 12, 248, 52), 32 if language == "en" else 40, GOLD_TEXT)
    plate.put(_progress(month), (200, 74), CENTRE)
    return plate.put(runner, (364, HEIGHT - 12), BOTTOM, 2)


def build(out):
    out.picture("month/monthbar.png", bar())
    for month in range(len(NAMES)):
        out.localised(f"month/month{month + 1}.png", partial(month_picture, month))
