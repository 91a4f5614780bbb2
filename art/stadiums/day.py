"""The four places that are played by day."""

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, paste, rect
from ..scenery import animals, buildings, fences, furniture, land, plants, trinkets, vehicles
from ..scenery import materials as m
from ..scenery.materials import prop
from . import turf
from .grounds import (
    FENCE_LENGTH,
    NEAR_FENCE,
    both_ways,
    enclose,
    invite,
    leave_kit,
    line_ends,
    open_ground,
)
from .layout import BOTTOM, HEIGHT, LEFT, RIGHT, SIZE, TOP, WIDTH
from .turf import Turf

WET_SAND = m.Paint(p.mix(p.SAND, p.TAN, 0.2), p.mix(p.SAND, p.TAN, 0.45), p.TAN)

LAWN = Turf(p.GRASS, turf.stripes, 0.9, ((land.DAISY, p.CREAM, 7000), ([(0, 0)], p.LEMON, 2500)))
PLAYING_FIELD = Turf(p.mix(p.GREEN, p.GRASS, 0.35), turf.chequers, 1.2)
LINKS = Turf(p.mix(p.GRASS, p.TEAL, 0.28), turf.diagonals, 1.0, soil=WET_SAND)
PASTURE = Turf(
    p.mix(p.mix(p.GRASS, p.GREEN, 0.2), p.GOLD, 0.27),
    turf.lengthways,
    1.15,
    tuple((land.FALLEN_LEAF, colour, 2600) for colour in (p.ORANGE, p.RUST, p.LEMON)),
)


def park():
    stage = open_ground(LAWN, land.meadow(SIZE, LAWN.verge()), 1)
    trees = [plants.tree(seed, (plants.SUMMER, plants.DEEP)[seed % 2]) for seed in range(6)]
    bushes = [plants.bush(seed, bloom=bloom) for seed, bloom in enumerate((p.PINK, p.WHITE, None))]
    beds = [plants.flower_bed(seed) for seed in range(4)]
    land.lay(stage.ground, land.grit((WIDTH, 18), land.GRAVEL), (0, 44))
    stage.row(trees, 24, gap=(-16, -4), sway=5)
    seats = [furniture.bench(sitters=seeds) for seeds in [(), (1, 2), (5,)]]
    sights = [*seats, furniture.street_lamp(), *beds[:2], *bushes, *trees[:3]]
    for span in [(0, 540), (620, WIDTH)]:
        stage.row(sights, 46, span, (2, 14))
    stage.put(vehicles.ice_cream_van(), 580, 54)
    line_ends(stage, trees + bushes, (24, 44), shift=10)
    _park_lawns(stage, trees, bushes + beds)
    enclose(stage, fences.picket_fence(FENCE_LENGTH), m.CHALK)
    invite(stage, (20, 110))
    leave_kit(stage)
    return stage.finish()


def _park_lawns(stage, trees, borders):
    ducks = both_ways(prop(animals.DUCK, m.CHALK), prop(animals.DUCK, m.AMBER))
    for x in (330, 1180):
        paste(stage.ground, land.pond(170, 40), (x, 924), CENTRE)
        stage.row(ducks, 929, (x - 60, x + 60), (8, 24), 6, shadow=False)
        for side in (-80, 74):
            stage.put(prop(plants.REEDS), x + side, 926)
    picnics = [furniture.picnic(seed, paint) for seed, paint in enumerate(m.PAINTS[:3])]
    for span in [(0, 240), (430, 1080), (1280, WIDTH)]:
        stage.row(picnics + borders, 930, span, (6, 26), 4)
        stage.scatter(plants.flowers(), (span[0], 905, span[1] - span[0], 36), 16)
        stage.row(trees, 978, span, (10, 90), 3)


def school_yard():
    stage = open_ground(PLAYING_FIELD, _running_track(), 2, fray=0)
    for x in (330, WIDTH // 2, 1290):
        stage.put(buildings.school(7 if x == WIDTH // 2 else 4), x, 52, shadow=False)
    trees = [plants.tree(seed, width=40) for seed in range(4)]
    for span in [(0, 240), (430, 670), (950, 1200), (1385, WIDTH + 20)]:
        stage.row(trees, 30, span, (-8, 6), 3)
        stage.row([furniture.swings(), furniture.slide(), plants.bush(1)], 52, span, (8, 20))
    cars = [vehicles.car(paint) for paint in m.PAINTS]
    stage.row([*cars, vehicles.bus(), vehicles.bus()], HEIGHT - 2, gap=(8, 50))
    line_ends(stage, [prop(trinkets.CONE), prop(trinkets.KIT_BAG)], (40, 110), 14, 4)
    enclose(stage, fences.rail_fence(FENCE_LENGTH, m.AZURE), m.AZURE)
    stage.put(fences.bunting(FENCE_LENGTH), WIDTH // 2, TOP + 3, shadow=False)
    invite(stage, (10, 70))
    leave_kit(stage)
    return stage.finish()


def _running_track():
    yard = land.grit(SIZE, land.TARMAC)
    paste(yard, land.grit((WIDTH, 862), m.muted(m.Paint(p.SALMON, p.RUST, p.BROWN))), (0, 50))
    for lane in range(1, 6):
        across, down = lane * 11, min(lane * 11, 70)
        box = (LEFT - across, TOP - down, RIGHT - LEFT + 2 * across, BOTTOM - TOP + 2 * down)
        rect(yard, box, edge=p.CREAM)
    paving = blank(WIDTH, 54)
    m.courses(paving, (0, 0, WIDTH, 54), m.muted(m.WOOD._replace(mid=p.SAND, dark=p.TAN)), (12, 6))
    paste(yard, paving)
    paste(yard, land.grit((WIDTH, 36), land.TARMAC), (0, HEIGHT - 33))
    m.block(yard, (-1, HEIGHT - 36, WIDTH + 2, 4), m.STEEL)
    return yard


def seaside():
    stage = open_ground(LINKS, land.grit(SIZE, land.GRAVEL), 3, fray=22)
    paste(stage.ground, land.sea(WIDTH, 44))
    afloat = [vehicles.sailing_boat(paint) for paint in m.PAINTS[:3]] + [prop(trinkets.LIFE_RING)]
    stage.row(afloat, 27, gap=(50, 130), sway=2, shadow=False)
    palms = [plants.palm(lean) for lean in (-7, 5, 8)]
    parasols = [furniture.parasol(paint) for paint in m.PAINTS[:4]]
    boards = [prop(trinkets.SURFBOARD, paint) for paint in (m.SCARLET, m.MINT)]
    finds = [prop(thing) for thing in (animals.CRAB, animals.GULL, trinkets.STARFISH)]
    castle = prop(trinkets.SANDCASTLE)
    beach = [*palms, *parasols, *boards, castle, furniture.lookout()]
    for span in [(10, 1040), (1080, WIDTH)]:
        stage.row(beach, 58, span, (10, 50), 2)
    stage.put(buildings.lighthouse(), 1060, 63)
    stage.row(finds, 49, gap=(30, 90), sway=3)
    line_ends(stage, [*palms, *parasols[:2], castle, *finds], (30, 52), shift=4)
    huts = [buildings.beach_hut(paint) for paint in m.PAINTS]
    for span in [(150, 420), (1180, 1450)]:
        stage.row(huts, HEIGHT - 3, span, (3, 3))
    towels = [furniture.towel(paint) for paint in m.PAINTS[:3]]
    for span in [(0, 145), (430, 1170), (1455, WIDTH)]:
        stage.row([*towels, *parasols, castle, *finds, *boards], 934, span, (4, 22), 6)
    invite(stage, (40, 150))
    leave_kit(stage)
    return stage.finish()


def farm():
    stage = open_ground(PASTURE, land.meadow(SIZE, PASTURE.verge()), 4)
    trees = [plants.tree(seed, (plants.AUTUMN, plants.MAPLE)[seed % 2]) for seed in range(6)]
    herd = both_ways(prop(animals.COW), prop(animals.SHEEP), prop(animals.SHEEP), prop(animals.HEN))
    harvest = [furniture.hay_bale(), prop(plants.PUMPKIN)]
    land.lay(stage.ground, land.crop_rows(WIDTH, 34), (0, -4))
    farmhouse = buildings.house(m.PLASTER, m.TIMBER)
    yard = [buildings.barn(), buildings.windmill(), farmhouse, vehicles.tractor(m.LEAF)]
    for index, landmark in enumerate(yard * 2):
        x = 130 + index * 196
        stage.put(landmark, x, 58)
        stage.row(trees, 42, (x + 40, x + 160), (-6, 30), 4)
        stage.row(herd + harvest, 56, (x + 44, x + 156), (2, 14), 3)
    line_ends(stage, trees[:3] + herd + harvest, (24, 44), shift=6)
    _farm_fields(stage, harvest, herd)
    enclose(stage, fences.rail_fence(FENCE_LENGTH), m.WOOD)
    invite(stage, (70, 190))
    return stage.finish()


def _farm_fields(stage, harvest, herd):
    land.lay(stage.ground, land.grit((WIDTH, 44), m.muted(m.TIMBER)), (0, NEAR_FENCE + 22))
    stage.row(herd, NEAR_FENCE + 23, gap=(60, 160))
    for index, left in enumerate(range(0, WIDTH, 270)):
        crop = harvest[1] if index % 2 else prop(plants.SUNFLOWER)
        for y in (921, 932, 943):
            stage.row([crop], y, (left, left + 230), (1, 9), 1)
        stage.put(prop(trinkets.SCARECROW, m.AZURE), left + 250, 928)
        stage.put(harvest[0], left + 250, 946)
