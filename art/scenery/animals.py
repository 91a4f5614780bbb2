"""The animals that watch from a safe distance. Each is a grid for `prop` and faces left."""

COW = """
    .C....C.......................
    .CwwnnC.......................
    nwwwnnnn..wwwwnnnnwwwwwwww....
    .w#wn#n.wwwwwwnnnnnwwwwnnnw...
    .wwwwnnwwwwwwwwnnnwwwwnnnnnw..
    .wwwwwswwnnwwwwwwwwwwwnnnnnws.
    ppppppswnnnnwwwwwwwwwwwnnnws.s
    pRppRpswnnnnnwwwwnnwwwwwwwws.s
    .ppppsYwwnnnwwwwnnnnwwwwwwss.n
    .....YYswwwwwwwwnnnnwwwwwsss.n
    .......ssssssssssNNsppssssss..
    ........ws.sS.......pp.ws.sS..
    ........ws.sS..........ws.sS..
    ........KK.KK..........KK.KK..
"""

SHEEP = """
    ......ww.www.ww...
    ..ww.wwwwwwwwwww..
    .wwwwwwwswwwwswww.
    ZZZZZZwwwwwwwwwwws
    .wZwZwwwwwswwwwwss
    .ZZZZwswwwwwwswws.
    .ZZZnwwwwswwwwwss.
    ..nn.sswsssswsss..
    ......ss.sss.ss...
    ......n.n...n.n...
    ......n.n...n.n...
"""

HEN = """
    .rr......
    .ww....w.
    Y#ww..wws
    .rwwwwwws
    .wwwsswws
    ..wwwwss.
    ...sss...
    ...o.o...
"""

DUCK = """
    ..112.....
    .1#22.....
    oo222....1
    ..222.1122
    .122222232
    .222333223
    ..3333333.
"""

GULL = """
    .www......
    Y#ww......
    .wwwsSSS..
    .wwwwSSSZn
    ..wwwwss..
    ....o.o...
"""

CRAB = """
    e.r.....e.r
    err.w.w.err
    .r..#.#..r.
    .reerrrrrr.
    ..errrrrR..
    .R.RRRRR.R.
"""

CAT = """
    1...2......
    11222......
    2#2#2....2.
    22e23.....2
    .ww223....2
    .w22323..23
    .2222233.3.
    .w2w23333..
"""

DEER = """
    C.C..C.C..........
    .CC..CC...........
    ..C..C............
    .tttttt...........
    ..#ttT............
    rtttTT............
    .cctT...........w.
    ...ctttttttttttTw.
    ...cttctttcttttT..
    ...ccttttctttctT..
    ....cTTTTTTTTtTT..
    ....t.T......t.T..
    ....t.T......t.T..
    ....t.T......t.T..
    ....K.K......K.K..
"""
