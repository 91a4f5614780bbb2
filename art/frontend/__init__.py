"""The pictures of the title screen, its popups, team selection and the screens before a match."""

from . import matchup, options, popups, prices, title


def build(out):
    for module in (matchup, options, popups, prices, title):
        module.build(out)
