"""Builds the assets, or contact sheets of them.

A family is any module or package of `art` that has a function `build(out)`, which adds its assets
to an `Output`. It may set `GAME_SCALE`, the scale at which the game draws it (2 unless set), and
may have `sheets()`, which returns extra contact sheets as a dictionary of name to image.
"""

import argparse
import pkgutil
import sys
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from importlib import import_module
from itertools import repeat
from pathlib import Path

from .kit.output import Output
from .kit.sheet import at_game_scale, contact_sheets


def family(name):
    return import_module(f"{__package__}.{name}")


def family_names():
    names = [module.name for module in pkgutil.iter_modules([str(Path(__file__).parent)])]
    return [name for name in names if not name.startswith("_") and hasattr(family(name), "build")]


def draw(name):
    out = Output()
    family(name).build(out)
    return out


def write_assets(name, folder):
    return draw(name).save(folder)


def write_sheets(name, folder):
    module = family(name)
    pages = contact_sheets(at_game_scale(draw(name), getattr(module, "GAME_SCALE", 2)))
    sheets = {str(number): page for number, page in enumerate(pages, start=1)}
    sheets.update(module.sheets() if hasattr(module, "sheets") else {})
    out = Output()
    for title, sheet in sheets.items():
        out.picture(f"{name}-{title}.png", sheet)
    return out.save(folder)


COMMANDS = {"build": write_assets, "sheets": write_sheets}


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art", description=__doc__.splitlines()[0])
    parser.add_argument("command", choices=COMMANDS)
    parser.add_argument("folder", type=Path, help="where the files go")
    parser.add_argument("families", nargs="*", help="all of them unless named")
    arguments = parser.parse_args()

    names = arguments.families or family_names()
    with ProcessPoolExecutor() as pool:
        written = pool.map(COMMANDS[arguments.command], names, repeat(arguments.folder))
        counts = Counter(path for paths in written for path in paths)
    clashes = [path for path, count in counts.items() if count > 1]
    if clashes:
        sys.exit(f"written by more than one family: {', '.join(clashes)}")
    print(f"{len(counts)} files in {arguments.folder}")


if __name__ == "__main__":
    main()
