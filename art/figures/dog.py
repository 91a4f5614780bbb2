"""The dog that gets on to the pitch: a head and a body drawn by hand, on legs from a table."""

from ..kit.canvas import BOTTOM, blank, flip, line, outline, paste, rotate, trim
from ..kit.grids import named_grids
from ..kit.palette import BROWN, CREAM, SAND, TAN
from .rig import GROUND, HEIGHT, WIDTH, on_canvas

_SHEET = """
    happy           panting         dazed           body
    .....CCCtt....  .....CCCtt.KK.  .....CCCtt.KK.  .rrCCttTTTtt..
    ...cCCttttKK..  ...cCCttttKTKK  ...cCCttttKTKK  crrttttTTTTtt.
    ...cctttKKTKK.  ...cctttKKKKKK  ...c#t#tKKKKKK  cYRtttttTTtttt
    ..ccw#tttKTKK.  ..ccw#ttttKKK.  ..ccc#ttttKKK.  ccRttttttttttT
    ##cc##tttKKKK.  ##cc##tttttt..  ##cc#t#ttttt..  ccctttttttttTT
    ##ccccCttKKKK.  ##ccccCttttT..  ##ccccCttttT..  .cccccCCttTTT.
    cccccccCttKKK.  cccccccCtttT..  cccccccCtttT..  ..CCCCCCTTTT..
    .cc##R#CttTK..  .c#RRR#CttT...  .cc####CttT...  ..............
    ...eecCCTT....  ...ReeeCTT....  ...eecCCTT....  ..............
    ...er.........  ...ccCeer.....  ...er.........  ..............
"""

_PARTS = named_grids(_SHEET)

# A gait is the shift of the front paw and of the hind paw from under the body, y up.
_STANDING = ((0, 0), (0, 0))
_GALLOP = [((-5, 3), (5, 3)), ((-2, 0), (3, 4)), ((2, 0), (-1, 0)), ((-2, 4), (1, 0))]


def _limb(points, colour, tip):
    picture = blank(WIDTH, HEIGHT)
    line(picture, [on_canvas(*point) for point in points], colour, 2)
    x, y = on_canvas(*points[-1])
    picture.paste(tip, (x - 1, y - 1, x + 2, y + 1))
    return picture


def _legs(lift, gait, inset, colours):
    picture = blank(WIDTH, HEIGHT)
    for x, (forward, up) in zip((17, 25), gait):
        points = [(x - inset, 14 + lift), (x - inset + forward, GROUND + 2 + up)]
        paste(picture, _limb(points, *colours))
    return picture


def _headless(lift, wag, gait):
    picture = outline(_legs(lift, gait, 3, (BROWN, SAND)), grow=False)
    trunk = _limb([(26, 17 + lift), (29, 19 + lift), (30 + wag, 22 + lift - wag)], TAN, CREAM)
    paste(trunk, _legs(lift, gait, -1, (TAN, CREAM)))
    paste(trunk, _PARTS["body"], on_canvas(14, 18 + lift))
    return paste(picture, outline(trunk, grow=False))


def _dog(face, lift=0, nod=0, wag=0, gait=_STANDING):
    picture = _headless(lift, wag, gait)
    return paste(picture, outline(_PARTS[face]), on_canvas(6, 27 + lift + nod))


def _tumbled(dog, degrees, height):
    turned = trim(rotate(dog, degrees))
    return paste(blank(WIDTH, HEIGHT), turned, on_canvas(WIDTH / 2, GROUND + height), BOTTOM)


def _on_its_back():
    """Paws in the air, and the head to the right where the game puts the stars."""
    trunk = rotate(_headless(2, 5, ((-1, 0), (2, 0))), 180)
    picture = paste(blank(WIDTH, HEIGHT), trunk, (0, 17))
    return paste(picture, flip(outline(_PARTS["dazed"])), on_canvas(23, GROUND + 12))


def animations():
    """The frames by the name that their files carry."""
    sprawled, crouched = ((-7, 0), (7, 0)), ((-2, 0), (2, 0))
    wagging = [(0, -1), (-1, 1), (0, 3), (-1, 1)]
    return {
        "idle": [_dog("happy", nod=nod, wag=wag) for nod, wag in wagging],
        "run": [_dog("panting", lift, 0, 2, gait) for lift, gait in zip((2, 1, 0, 1), _GALLOP)],
        "hit": [
            _dog("dazed", 3, 1, -1, _GALLOP[0]),
            _tumbled(_dog("dazed", gait=_GALLOP[0]), 90, 2),
            _on_its_back(),
        ],
        "standing": [_dog("dazed", -3, -4, 3, sprawled), _dog("happy", -2, -1, 1, crouched)],
    }
