"""The application's icon: a football struck by a bolt of lightning."""

from .kit.canvas import CENTRE, outline, paste, scale
from .kit.football import football
from .kit.icons import icon
from .kit.ornaments import rays, sparkle
from .kit.palette import SKY, WHITE, with_alpha
from .kit.panels import BLUE_RAMP, slab

GAME_SCALE = 1


def build(out):
    picture = paste(slab(128, 128, BLUE_RAMP), rays(120, 116, with_alpha(SKY, 150)), (4, 4))
    paste(picture, scale(outline(football(44)), 2), (56, 70), CENTRE)
    paste(picture, scale(outline(icon("bolt"), WHITE), 4), (62, 6))
    paste(picture, scale(sparkle(), 2), (18, 18), CENTRE)
    out.picture("icon.png", scale(picture, 2))
