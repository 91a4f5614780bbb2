"""What is shown over the pitch: score, minimap, hints, banners, and the pause and result panels."""

from . import banners, display, hints, panels


def build(out):
    for module in (banners, display, hints, panels):
        module.build(out)
