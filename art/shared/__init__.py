"""Pictures that several screens use: backdrop, bar, titles, popups, shop and team cards."""

from . import backdrop, bar, cards, popups, shop, titles


def build(out):
    for module in (backdrop, bar, cards, popups, shop, titles):
        module.build(out)
