"""The scenery of the screens outside the match, and the cards of the nine leagues."""

from . import intro, leagues, story, tactics


def build(out):
    for module in (intro, story, tactics, leagues):
        module.build(out)
