"""The two coins, and other things of value."""

GRIDS = {
    "gold": """
        ....yyyyyy....
        ..yyyYYYYYYY..
        .ywyYooooYYYo.
        .yyYoYYYYyYYo.
        yyYoYYyoYYyYoo
        yYoYYYyoYYYyYo
        yYoYYYyoYYYyYo
        yYoYYYyoYYYyYo
        yYoYYYyoYYYyYo
        YYYoYYyoYYyYoo
        .YYYyYYYYyYoo.
        .YYYYyyyyYooO.
        ..ooYYYYoooO..
        ....oooOOO....
    """,
    "vexel": """
        ....uuuuuu....
        ..uuuvvvvvvv..
        .uwuvVVVVvvvV.
        .uuvVvvvvuvvV.
        uuvwwvvvvwwvVV
        uvVwwvvvvwwuvV
        uvVVwwvvwwVuvV
        uvVvwwvvwwvuvV
        uvVvVwwwwVvuvV
        vvvVvVwwVvuvVV
        .vvvuvVVvuvVV.
        .vvvvuuuuvVVV.
        ..VVvvvvVVVV..
        ....VVVVVV....
    """,
    "cart": """
        www...........
        ..w..yY.lg....
        ..wwwwwwwwwwww
        ..wwswswswswsw
        ...wswswswsws.
        ...wwwwwwwwws.
        ...wswswswsw..
        ....wsssssss..
        ....w.........
        ....wwwwwwwws.
        ..............
        ....ws....ws..
        ....ss....ss..
    """,
}
