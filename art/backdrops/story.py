"""The backdrops of the dialogues and the ending."""

from ..kit import palette as p
from ..kit.canvas import BOTTOM_LEFT, CENTRE, blank, flip, paste, rect, scale, stencil, tint
from ..kit.football import football
from ..kit.panels import DOT
from ..scenery import animals, buildings, fences, furniture, land, landmarks, plants, sky, trinkets
from ..scenery import materials as m
from ..scenery.materials import prop
from ..scenery.night import nightfall
from ..scenery.stage import Stage, cast_shadow
from .common import (
    DAY,
    FAR_GREEN,
    HAZE,
    HEIGHT,
    NIGHTTIME,
    SIZE,
    SUNSET,
    WIDTH,
    add_clouds,
    heavens,
)

HORIZON = 150
#: Where the game stands the two speakers: their columns, and the row of their soles.
SPEAKERS = (110, 210)
SOLES = 178
FIREWORKS = [(30, 50, 22), (84, 36, 15), (136, 54, 20), (190, 34, 17), (240, 52, 14), (292, 44, 24)]
CONFETTO = [(0, 0), (1, 0), (1, 1)]
EVENING_LIGHT = (255, 206, 200)


def _field():
    """A stage with grass below the horizon, and the shadows of the speakers on it."""
    stage = Stage(paste(blank(*SIZE), land.lawn(WIDTH, HEIGHT - HORIZON), (0, HORIZON)))
    for x in SPEAKERS:
        paste(stage.ground, cast_shadow(44), (x, SOLES), CENTRE)
    return stage


def opening():
    """A lazy morning in the neighbourhood, with a ball that nobody has thought of kicking yet."""
    picture = heavens(SIZE, HORIZON, DAY)
    paste(picture, sky.sun(20), (34, 52), CENTRE)
    add_clouds(picture, [(96, 44, 54), (196, 62, 40), (284, 48, 66)])
    paste(picture, sky.skyline(WIDTH, 66, HAZE, p.ICE, 3), (0, HORIZON - 10), BOTTOM_LEFT)
    paste(picture, sky.hills(WIDTH, 36, FAR_GREEN, 4), (0, HORIZON), BOTTOM_LEFT)
    stage = _field()
    stage.put(buildings.house(m.PLASTER, m.SCARLET), 48, HORIZON)
    stage.put(buildings.house(m.BRICK, m.AZURE), 276, HORIZON)
    stage.put(buildings.house(m.AMBER, m.MINT), 160, HORIZON)
    for seed, x in enumerate((0, 104, 218)):
        stage.put(plants.tree(seed, plants.DEEP), x, HORIZON + 1)
    stage.put(fences.picket_fence(WIDTH), WIDTH // 2, HORIZON + 4, shadow=False)
    stage.put(plants.tree(5, width=70), 318, 176)
    stage.put(furniture.bench(), 40, 170)
    stage.put(flip(prop(animals.CAT, m.COPPER)), 62, 173, shadow=False)
    stage.put(football(20), 160, 186)
    stage.scatter(plants.flowers(), (0, 186, WIDTH, 54), 26)
    for x in (10, 296):
        stage.put(plants.bush(x, width=44, bloom=p.PINK), x, 210)
    return paste(picture, stage.finish())


def season_over():
    """The riverside pitch at sunset, after everybody else has gone home."""
    picture = heavens(SIZE, 128, SUNSET)
    paste(picture, sky.sun(36), (160, 106), CENTRE)
    add_clouds(picture, [(40, 56, 70), (150, 40, 40), (270, 66, 60)], (p.PINK, p.SALMON, p.GOLD))
    for x, seed in [(0, 1), (196, 5)]:
        far_bank = sky.skyline(124, 44, p.mix(p.PLUM, p.SALMON, 0.3), p.GOLD, seed)
        paste(picture, far_bank, (x, 126), BOTTOM_LEFT)
    paste(picture, land.water((WIDTH, 26), m.Paint(p.GOLD, p.SALMON, p.VIOLET)), (0, 125))
    for step, half in enumerate((18, 13, 15, 9, 11, 5, 6)):
        rect(picture, (160 - half + step % 2 * 2, 126 + step * 3, half * 2, 1), p.CREAM)
    stage = _field()
    stage.put(fences.rail_fence(WIDTH + 8), WIDTH // 2, HORIZON + 3, shadow=False)
    stage.put(plants.tree(2, plants.MAPLE, 72), 16, 170)
    stage.put(landmarks.goal_from_the_front(), 292, 168, shadow=False)
    stage.put(football(12), 276, 172)
    stage.put(prop(trinkets.KIT_BAG, m.AZURE), 56, 178)
    for seed, colour in enumerate((p.GOLD, p.RUST)):
        fallen = land.sprinkle((HEIGHT - HORIZON, WIDTH), land.FALLEN_LEAF, 420, seed)
        stencil(stage.ground, fallen, colour, (0, HORIZON))
    return paste(picture, tint(stage.finish(), EVENING_LIGHT))


def triumph():
    """The national stadium on the night of the last final."""
    picture = heavens(SIZE, HORIZON, NIGHTTIME)
    for (x, y, radius), paint in zip(FIREWORKS, m.PAINTS):
        paste(picture, sky.firework(radius, paint), (x, y), CENTRE)
    stage = Stage(paste(blank(*SIZE), land.lawn(WIDTH, HEIGHT - HORIZON), (0, HORIZON)))
    rect(stage.ground, (0, HORIZON + 12, WIDTH, 2), p.CREAM)
    for x in (52, 268):
        stage.put(furniture.floodlight(88), x, HORIZON, shadow=False)
    stage.put(landmarks.grandstand(WIDTH, 4), WIDTH // 2, HORIZON + 1, shadow=False)
    paste(picture, nightfall(stage.finish(), 3))
    for seed, paint in enumerate(m.PAINTS):
        stencil(picture, land.sprinkle(SIZE[::-1], CONFETTO, 2000, seed), paint.light)
    return picture


def build(out):
    for name, draw in {"opening": opening, "failending": season_over, "ending": triumph}.items():
        out.picture(f"ui/{name}_bg.png", scale(draw(), DOT))
