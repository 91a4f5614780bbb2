"""The pictures that star the figures: splash, intro, poster, break, training and ending.

They are drawn in dots, the size of a figure's pixels, and enlarged as a whole.
"""

from . import ending, half_time, intro, poster, training


def build(out):
    for module in (intro, poster, half_time, training, ending):
        module.build(out)
