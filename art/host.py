"""The panel through which the desktop talks to the player. The game writes its texts."""

from .kit.buttons import Button, greyed
from .kit.icons import icon
from .kit.panels import BLUE_RAMP, GREEN_RAMP, RED_RAMP, titled_panel

HEADER = 44
BUTTON_SIZE = (112, 44)


def build(out):
    out.picture("host/panel.png", titled_panel(456, 216, HEADER))
    out.picture("host/long_panel.png", titled_panel(608, 336, HEADER))
    for name, ramp in {"go": GREEN_RAMP, "other": BLUE_RAMP, "cancel": RED_RAMP}.items():
        Button(BUTTON_SIZE, ramp).write(out, f"host/b_{name}")
    out.picture("host/won.png", icon("trophy"))
    out.picture("host/locked.png", greyed(icon("lock")))
