"""Everybody on the pitch, and the effects and trophies that go with them.

Other families get a dressed figure from `dress.figure`.
"""

from . import dog, effects, extras
from .dress import drawing
from .hair import NUMBERS, hair
from .poses import ANIMATIONS, IDLE, RUN
from .previews import sheets
from .rig import Stuff
from .trophies import trophy
from .wastebasket import wastebasket

__all__ = ["GAME_SCALE", "build", "sheets"]

GAME_SCALE = 4

#: The middle of the ring of stars over a lying head.
_OVER_HEAD, _OVER_DOG = (28, 31), (29, 25)


def _footballers(out):
    for name, poses in ANIMATIONS.items():
        drawings = [drawing(pose) for pose in poses]
        out.frames(f"char/char_{name}", [layers.body() for layers in drawings])
        for layer, stuff in [("shirt", Stuff.SHIRT), ("pants", Stuff.SHORTS)]:
            out.frames(f"char/{layer}_{name}", [layers.kit(stuff, False) for layers in drawings])
            out.frames(f"char/{layer}2_{name}", [layers.kit(stuff, True) for layers in drawings])
    out.frames("char/hair", map(hair, NUMBERS))


def _neutrals(out):
    out.frames("char/referee_idle", map(extras.referee, IDLE))
    out.frames("char/referee_run", map(extras.referee, RUN))
    out.frames("hooligan/drunkard_idle", map(extras.drunkard, extras.DRUNKARD_IDLE))
    out.frames("hooligan/drunkard_run", map(extras.drunkard, extras.DRUNKARD_RUN))
    out.frames("hooligan/cycle_idle", [extras.cyclist(frame, moving=False) for frame in range(4)])
    out.frames("hooligan/cycle_run", [extras.cyclist(frame, moving=True) for frame in range(4)])
    for name, frames in dog.animations().items():
        out.frames(f"hooligan/dog_{name}", frames)
    out.picture("hooligan/wastebasket.png", wastebasket())


def _effects(out):
    out.frames("char/fx_stun", [effects.stun(frame, _OVER_HEAD) for frame in range(4)])
    out.frames("hooligan/fx_dogstun", [effects.stun(frame, _OVER_DOG) for frame in range(4)])
    out.frames("char/fx_kick", map(effects.kick_flash, range(3)))
    out.frames("eff/fx_hit", [effects.hit_flash(), effects.hit_sparks()])
    out.picture("eff/dust.png", effects.dust())
    out.picture("eff/stpgauge_table.png", effects.gauge_frame())
    out.picture("eff/stpgauge_bar.png", effects.gauge_bar())


def build(out):
    _footballers(out)
    _neutrals(out)
    _effects(out)
    out.frames("test/trophy", map(trophy, range(1, 10)))
