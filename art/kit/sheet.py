"""Contact sheets: many pictures side by side, each under its name."""

from PIL import ImageDraw

from .canvas import blank, paste, scale
from .palette import SLATE, WHITE

SHEET_WIDTH = 1920
SHEET_HEIGHT = 1400
GAP = 8
CAPTION_HEIGHT = 12
CAPTION_LETTER_WIDTH = 6


def contact_sheets(pictures, background=SLATE):
    """Lays out a dictionary of name to image in rows and returns as many pages as that takes."""
    pages = [[]]
    x = y = GAP
    bottom = 0
    for name, image in pictures.items():
        width = max(image.width, len(name) * CAPTION_LETTER_WIDTH)
        if x > GAP and x + width > SHEET_WIDTH:
            x, y = GAP, bottom + GAP
        if y > GAP and y + image.height > SHEET_HEIGHT:
            pages.append([])
            x, y, bottom = GAP, GAP, 0
        pages[-1].append((name, image, x, y))
        x += width + GAP
        bottom = max(bottom, y + CAPTION_HEIGHT + image.height)
    return [_page(placed, background) for placed in pages if placed]


def at_game_scale(output, game_scale):
    """The pictures of an `Output` by path, at their size in a window 1280 wide."""
    return {
        path: scale(picture.image.convert("RGBA"), game_scale / picture.density)
        for path, picture in output.pictures.items()
    }


def _page(placed, background):
    width = max(SHEET_WIDTH, *(x + image.width + GAP for _, image, x, _ in placed))
    height = max(y + image.height for _, image, _, y in placed) + CAPTION_HEIGHT + GAP
    page = blank(width, height, background)
    for name, image, x, y in placed:
        ImageDraw.Draw(page).text((x, y), name, WHITE)
        paste(page, image, (x, y + CAPTION_HEIGHT))
    return page
