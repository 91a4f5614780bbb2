"""What the match puts on the grass besides the figures: goals, balls and aim arrows."""

from . import arrows, balls, goals

GAME_SCALE = 4


def build(out):
    for module in (goals, balls, arrows):
        module.build(out)
