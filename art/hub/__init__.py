"""The campaign's home screen and its popups, and the trimmings of a league title."""

from . import celebration, editor, home, months, training


def build(out):
    for module in (celebration, editor, home, months, training):
        module.build(out)
