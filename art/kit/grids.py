"""Many small text grids written side by side."""

import re
from textwrap import dedent

from .canvas import grid


def named_grids(sheet, legend=None):
    """The pictures of a sheet, by name and in reading order.

    Blank lines part the sheet into bands. A band's first line names its grids, each name starting
    in its grid's first column.
    """
    pictures = {}
    for band in dedent(sheet).strip("\n").split("\n\n"):
        names, *rows = band.split("\n")
        for cell in re.finditer(r"\S+", rows[0]):
            name = names[cell.start() : cell.end()].strip()
            pictures[name] = grid("\n".join(row[cell.start() : cell.end()] for row in rows), legend)
    return pictures
