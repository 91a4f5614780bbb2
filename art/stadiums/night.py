"""The four places that are played under floodlights."""

from ..kit import palette as p
from ..kit.canvas import CENTRE, blank, gradient, paste
from ..scenery import animals, buildings, fences, furniture, land, plants, signs, trinkets, vehicles
from ..scenery import materials as m
from ..scenery.materials import prop
from ..scenery.people import onlookers, spectator
from . import turf
from .grounds import (
    BETWEEN_MASTS,
    FENCE_LENGTH,
    both_ways,
    enclose,
    floodlit,
    invite,
    leave_kit,
    line_ends,
    open_ground,
)
from .layout import BOTTOM, HEIGHT, LEFT, RIGHT, SIZE, TOP, WIDTH
from .turf import Turf

HOME_FANS = (m.AZURE, m.AZURE, m.CHALK)
AWAY_FANS = (m.SCARLET, m.SCARLET, m.AMBER)
THREADBARE = m.Paint(*(p.mix(p.TEAL, p.SAND, share) for share in (0.6, 0.45, 0.2)))
ICE = m.Paint(p.WHITE, p.SKY, p.BLUE)

SHOWPIECE = Turf(p.GRASS, turf.diamonds, 0.68)
RIVER_MEADOW = Turf(p.mix(p.GRASS, p.LIME, 0.45), turf.rings, 0.95, ((land.FLECK, p.PINK, 900),))
CARPET = Turf(p.mix(p.TEAL, p.LIME, 0.18), turf.chevrons, 0.7, soil=THREADBARE)
FROST = Turf(
    p.mix(p.mix(p.GREEN, p.TEAL, 0.25), p.ICE, 0.3),
    turf.stripes,
    1.0,
    ((land.FLECK, p.WHITE, 420),),
    m.muted(m.WOOD),
)


def _paving(ramp, unit):
    floor = blank(*SIZE)
    m.courses(floor, (0, 0, *SIZE), m.muted(ramp), unit)
    return floor


def arena():
    stage = open_ground(SHOWPIECE, _paving(m.IRON, (40, 11)), 5, fray=0)
    for left in range(0, WIDTH, 180):
        colours = HOME_FANS if left < WIDTH / 2 else AWAY_FANS
        _fill_sector(stage, left, colours, (10, 22, 34, 46, 58), from_behind=False)
        _fill_sector(stage, left, colours, (902, 914, 926, 938, 950), from_behind=True)
    for shift in (-14, 1, 16):
        line_ends(stage, onlookers(), (13, 16), 1, shift)
    for y in (TOP, BOTTOM + 13):
        stage.row(signs.hoardings(), y, (LEFT - 6, RIGHT + 8), shadow=False)
    for x in (LEFT - 2, RIGHT + 2):
        stage.put(fences.end_on_fence(BOTTOM - TOP + 8, m.AMBER), x, BOTTOM + 1, shadow=False)
    for paint, x in [(m.AZURE, 720), (m.SCARLET, 900)]:
        stage.put(furniture.dugout(paint), x, TOP + 6)
    right, left = both_ways(prop(trinkets.CAMERA_OPERATOR, m.AZURE))
    for y in (200, 340, 620, 760):
        stage.put(left, LEFT + 14, y)
        stage.put(right, RIGHT - 14, y)
    return floodlit(stage, margins=2)


def _fill_sector(stage, left, colours, tiers, from_behind):
    fans = [spectator(seed, from_behind, colours) for seed in range(40)]
    for y in tiers:
        m.block(stage.ground, (left + 8, y - 9, 164, 7), colours[0])
        for step in (12, 6):
            m.block(stage.ground, (left - 8, y - step + 2, 16, 6), m.STEEL)
        stage.row(fans, y, (left, left + 182), (-19, -16), 1, shadow=False)


def riverside():
    stage = open_ground(RIVER_MEADOW, _paving(m.STEEL, (10, 6)), 6, fray=4)
    cherries = [plants.tree(seed, plants.BLOSSOM) for seed in range(5)]
    wares = (signs.NOODLES, signs.FISH, signs.BURGER, signs.HEART, signs.STAR)
    stalls = [buildings.stall(paint, ware, lit=True) for paint, ware in zip(m.PAINTS, wares)]
    stage.row(cherries, 26, gap=(-14, -2), sway=4)
    for span in BETWEEN_MASTS:
        stage.row(stalls + cherries[:2], 50, span, (2, 14))
    line_ends(stage, [*cherries[:3], prop(trinkets.STONE_LANTERN)], (30, 50), 3, 8)
    _river(stage)
    enclose(stage, fences.rail_fence(FENCE_LENGTH, m.SCARLET), m.SCARLET)
    for y in (TOP + 4, BOTTOM + 16):
        stage.put(fences.lanterns(FENCE_LENGTH), WIDTH // 2, y, shadow=False)
    invite(stage, (16, 90))
    return floodlit(stage)


def _river(stage):
    bank = HEIGHT - 42
    paste(stage.ground, land.water((WIDTH, 42)), (0, bank))
    m.courses(stage.ground, (0, bank, WIDTH, 6), m.IRON, (9, 3))
    candles = [
        prop(trinkets.PAPER_LANTERN, m.Paint(glow, glow, glow)) for glow in (m.FLAME, m.NEON_PINK)
    ]
    boats = both_ways(vehicles.rowing_boat(3), vehicles.rowing_boat(9))
    afloat = [*boats, *candles * 5, prop(animals.DUCK, m.CHALK)]
    stage.row(afloat, HEIGHT - 12, gap=(12, 40), sway=7, shadow=False)


def rooftop():
    stage = open_ground(CARPET, _paving(m.STEEL, (22, 14)), 7, fray=0)
    _city_below(stage)
    neons = [
        signs.neon(signs.NAME, m.NEON_BLUE),
        signs.neon(signs.HEART, m.NEON_PINK),
        signs.neon(signs.BOLT, m.LAMP),
        signs.neon(signs.FISH, m.NEON_BLUE),
        signs.neon(signs.STAR, m.NEON_RED),
    ]
    plant = [furniture.air_conditioner(), prop(trinkets.DISH), prop(animals.CAT, m.COPPER)]
    for span in BETWEEN_MASTS:
        stage.row([*neons, furniture.water_tank(), *plant[:2]], 52, span, (16, 44))
    line_ends(stage, [*plant, furniture.water_tank(), plants.bush(2)], (44, 80), 2, 6)
    stage.row([*plant, furniture.bench(m.PURPLE)], 912, gap=(40, 120))
    enclose(stage, fences.wire_fence(FENCE_LENGTH), m.STEEL)
    invite(stage, (40, 140))
    leave_kit(stage)
    return floodlit(stage)


def _city_below(stage):
    roof = stage.ground
    gradient(roof, (0, 0, WIDTH, 44), [p.PLUM, p.VIOLET, p.PINK])
    x = 0
    for seed in range(WIDTH // 24):
        tower = buildings.tower_block(seed, (m.MIDNIGHT, m.IRON)[seed % 2], 30 + seed * 7 % 26)
        paste(roof, tower, (x, 44), (0, 1))
        x += tower.width + seed % 4 * 2
    m.courses(roof, (0, 43, WIDTH, 8), m.BRICK)
    m.courses(roof, (0, 918, WIDTH, 27), m.muted(m.BRICK))
    for y in (40, 914):
        m.block(roof, (-1, y, WIDTH + 2, 4), m.CHALK)
    for x in range(12, WIDTH, 26):
        paste(roof, buildings.window(lit=x * x % 7 < 3), (x, 934), CENTRE)


def winter_village():
    stage = open_ground(FROST, land.grit(SIZE, land.SNOW), 8, fray=34)
    pines = [plants.pine(height, snowy=True) for height in (40, 48, 56)]
    cabins = [
        buildings.house(wall, m.SCARLET, bays, lit=True, snowy=True)
        for wall, bays in [(m.TIMBER, 3), (m.WOOD, 4), (m.SCARLET, 3)]
    ]
    snowmen = [prop(trinkets.SNOWMAN, paint) for paint in m.PAINTS[:2]]
    yard = [*snowmen, prop(trinkets.CAMPFIRE), *both_ways(prop(animals.DEER))]
    stage.row(pines, 28, gap=(-12, 0), sway=5)
    for span in BETWEEN_MASTS:
        stage.row([*cabins, *pines[:2], *yard[:3], furniture.street_lamp()], 52, span, (4, 18), 1)
    line_ends(stage, pines * 2 + yard, (22, 40), shift=8)
    for x in (600, 1420):
        paste(stage.ground, land.pond(150, 34, ICE, land.SNOW), (x, 923), CENTRE)
        stage.row(onlookers(), 930, (x - 60, x + 60), (0, 12), 4)
    presents = [prop(trinkets.PRESENT, paint) for paint in m.PAINTS[:2]]
    for span in [(0, 520), (680, 1340), (1500, WIDTH)]:
        stage.row(yard + presents, 926, span, (14, 50), 5)
        stage.row(pines, 964, span, (0, 50), 5)
    enclose(stage, fences.rail_fence(FENCE_LENGTH, m.TIMBER, snowy=True), m.TIMBER)
    for y in (TOP + 4, BOTTOM + 15):
        stage.put(fences.fairy_lights(FENCE_LENGTH), WIDTH // 2, y, shadow=False)
    invite(stage, (50, 150))
    return floodlit(stage)
