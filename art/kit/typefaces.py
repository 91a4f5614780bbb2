"""Finds the open fonts that the system's packages install."""

import os
from functools import cache
from pathlib import Path

KOREAN = "NanumGothicBold.ttf"
JAPANESE = "Mplus1-Bold.otf"
#: Heavier cuts from the same two packages, for lettering that is painted into pictures.
KOREAN_DISPLAY = "NanumSquareRoundB.ttf"
JAPANESE_DISPLAY = "Mplus1-ExtraBold.otf"


@cache
def font_file(name):
    """The path of an installed font file."""
    data_folders = os.environ.get("XDG_DATA_DIRS", "").split(":") + ["/usr/share"]
    for folder in filter(None, data_folders):
        for path in sorted(Path(folder, "fonts").rglob(name)):
            return path
    raise FileNotFoundError(f"the font {name} is missing: install fonts-nanum and fonts-mplus")
