"""Small things left lying about. Each is a grid for `prop`."""

CONE = """
    ...Yo...
    ...oO...
    ..wwws..
    ..YooO..
    .YoooOO.
    .wwwwss.
    ooooOOOO
"""

KIT_BAG = """
    ....####.....
    ...#....#....
    .11111111112.
    122w22222w223
    122w22222w223
    222s22222s233
    .33S33333S33.
"""

BOTTLES = """
    .w...w.
    123.123
    wws.wws
    123.123
    123.123
"""

ICE_CREAM = """
    ...r...
    ..ppp..
    .pwppp.
    .ppppu.
    cwccccC
    ccccCCC
    .tCtCT.
    .CtCtT.
    ..CtT..
    ..tCT..
    ...T...
"""

BASKET = """
    ...TTTT...
    ..T....T..
    ..T.rr.TC.
    wrwrrRlCt.
    CtCtCtCtCT
    tCtCtCtCtT
    .TTTTTTTT.
"""

SANDCASTLE = """
    .........Krr.......
    .........Krrr......
    .........K.........
    ......c.cC.Ct......
    ......ccCCCtt......
    c.c.t.cCCTCCt.c.C.t
    cCCCt.cCCCCCt.cCCCt
    cCTCtCcCCCCCtCcCTCt
    cCCCtCCCTTTCCCcCCCt
    cCCCtCCCTKTCCCcCCtt
    tttttttt.K.tttttttt
"""

STARFISH = """
    ...1...
    ...12..
    1122223
    .22223.
    .23.23.
    .3...3.
"""

LIFE_RING = """
    ...wwww...
    .rrwwwwrr.
    errs..srrR
    ws......ws
    errw..wrrR
    .RRwwwwRR.
    ...ssss...
"""

SURFBOARD = """
    ...1...
    ..1w2..
    .12w23.
    .12w23.
    122w223
    122w223
    122w223
    wwwwwws
    YYYYYYo
    wwwwwws
    122w223
    122w223
    122w223
    122w223
    122w223
    .12w23.
    .12w23.
    .22w33.
"""

SCARECROW = """
    .......CCCt.......
    ......CCCCtt......
    ......rrrrRR......
    ....CCCCCCtttt....
    ......cccccC......
    ......c#cc#C......
    ......ccoccC......
    ......cKKKCC......
    Y.112222rr22223.Y.
    YY11222222222233YY
    Y.....122Y23....Y.
    ......122223......
    ......1q2233......
    ......YoYYoY......
    ........TK........
    ........TK........
    ........TK........
    ........TK........
    ........TK........
"""

SNOWMAN = """
    ......nnnN......
    ......nnnN......
    ......2223......
    ....nnnnnNNN....
    .....wwwwws.....
    ....ww#ww#ws....
    ....wwwooows....
    ....wwwwwOss....
    T....wwwwss....T
    .T..12222223..T.
    TTTwwwwww23ssTTT
    ..wwwwwnw23sss..
    ..wwwwwww33wss..
    ..wwwwwnwwwwss..
    ..wwwwwwwwwsss..
    ..swwwwnwwssss..
    ...sswwwwsssS...
    .....sssssS.....
"""

CAMPFIRE = """
    .......+......
    ......++..+...
    ...+..+++.....
    ...+++*++.....
    ....++**+++...
    ...++****++...
    ...++****++...
    ..tT+****+TT..
    .sTTTK++TTKKS.
    sSZKKsSZKKsSZZ
    .ZZ..SZZ..SZZ.
"""

PRESENT = """
    ..YY.YY..
    ...YYo...
    1111Y1112
    3333o3333
    .122Y223.
    .122Y223.
    .333o333.
"""

CAMERA_OPERATOR = """
    ...........2222...
    ..SSSSSr..222223..
    aZZZZZZZ.3333333..
    aZnnnnZZZ#hhhhKK..
    ..nnnnnn.hhhhhHK..
    ....n..hh.hhhHH...
    ....S...ooYooooO..
    ...SSS....YoooOO..
    ...S.S....oooOOO..
    ..S.S.S...nnnnnn..
    ..S.S.S...nn..nn..
    .S..S..S.KKK.KKK..
"""

DISH = """
    .ww......r..
    wwwws...S...
    wwwwws.S....
    wwwwwwS.....
    swwwwwss....
    .swwwwwss...
    ..sswwwwss..
    ...Zsssss...
    ...ZZ.......
    ...ZZ.......
    .SSSZZZ.....
"""

STONE_LANTERN = """
    .....sS.....
    ...sssSSS...
    .ssssSSSSSZ.
    sSSSSSSZZZZZ
    ...s*++*Z...
    ...s****Z...
    ...s*++*Z...
    ..sssSSSZZ..
    ....sSSZ....
    ....sSSZ....
    ....sSSZ....
    ..sssSSSZZ..
"""

PAPER_LANTERN = """
    ..#..
    .222.
    22*22
    2***2
    22*22
    .222.
    ..Y..
"""

CRATE = """
    .12.12.12.12.
    1231231231233
    CCCCCCCCCCCCt
    tTTTTTTTTTTTT
    CtttttttttttT
    tTTTTTTTTTTTT
"""
