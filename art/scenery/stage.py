"""Arranges props on a piece of ground, nearer ones in front."""

from random import Random

from ..kit.canvas import BOTTOM, CENTRE, oval, paste
from .materials import SHADOW


class Stage:
    """Props wait until `finish` draws them on `ground`, which may be painted on meanwhile."""

    def __init__(self, ground, seed=0):
        self.ground = ground
        self.chance = Random(seed)
        self._standing = []

    def put(self, prop, x, y, shadow=True):
        """Stands the middle of the prop's bottom edge on (x, y)."""
        self._standing.append((y, x, prop, shadow))

    def row(self, props, y, span=None, gap=(0, 0), sway=0, shadow=True):
        """Fills `span` (left, right) with props `gap` (least, most) apart, up to `sway` off y."""
        x, end = span or (-10, self.ground.width + 60)
        for prop in self._shuffled(props):
            if x + prop.width > end:
                return
            self.put(prop, x + prop.width // 2, y + self.chance.randint(-sway, sway), shadow)
            x += prop.width + self.chance.randint(*gap)

    def column(self, props, x, span, step, sway=0):
        """Fills `span` (top, bottom) with props whose feet are `step` (least, most) apart."""
        y, end = span
        for prop in self._shuffled(props):
            if y > end:
                return
            self.put(prop, x + self.chance.randint(-sway, sway), y)
            y += self.chance.randint(*step)

    def scatter(self, props, box, count, shadow=False):
        left, top, width, height = box
        for _, prop in zip(range(count), self._shuffled(props)):
            x, y = left + self.chance.randrange(width), top + self.chance.randrange(height)
            self.put(prop, x, y, shadow)

    def finish(self):
        self._standing.sort(key=lambda entry: entry[:2])
        for y, x, prop, shadow in self._standing:
            if shadow:
                paste(self.ground, cast_shadow(_breadth(prop)), (x + 2, y - 1), CENTRE)
        for y, x, prop, _ in self._standing:
            paste(self.ground, prop, (x, y), BOTTOM)
        return self.ground

    def _shuffled(self, props):
        """Every prop once before any comes again, without end."""
        while True:
            yield from self.chance.sample(props, len(props))


def _breadth(prop):
    left, _, right, _ = prop.getchannel("A").getbbox()
    return right - left


def cast_shadow(width):
    return oval(width, min(10, 3 + width // 7), SHADOW)
