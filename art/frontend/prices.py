"""The buttons under the team cards, whose prices are read from the game's own team table."""

import re
from pathlib import Path

from ..kit.buttons import Button
from ..kit.icons import icon
from ..kit.lettering import Words
from ..kit.panels import GREEN_RAMP, ORANGE_RAMP, VIOLET_RAMP

TEAM_TABLE = Path(__file__).parents[2] / "Classes/foundation/tables/Teams.cpp"
TEAM_COUNT, TEAMS_PER_TIER, GOLD_TEAMS_PER_TIER = 64, 8, 3
PRICE_COLUMN = 4
SIZE = (112, 52)

#: The number of the button that each team of a tier shows.
FIRST_TIER_BUTTONS = (1, 1, 1, 1, 1, 1, 2, 2)
TIER_BUTTONS = (1, 1, 1, 2, 2, 2, 3, 3)
RAMPS = {"gold": ORANGE_RAMP, "vexel": VIOLET_RAMP}


def team_prices(source):
    """Every team's price, from the C++ text of the table."""
    rows = re.findall(r"\{(\d+(?:,\s*\d+){5})\}", source)
    if len(rows) != TEAM_COUNT:
        raise ValueError(f"found {len(rows)} rows of g_TeamData, not {TEAM_COUNT}")
    return [int(row.split(",")[PRICE_COLUMN]) for row in rows]


def price_tags(prices):
    """The coin and price of each button by (tier, number). Teams that share one must cost alike."""
    tags = {}
    for team, price in enumerate(prices):
        tier, column = team // TEAMS_PER_TIER + 1, team % TEAMS_PER_TIER
        button = (tier, (FIRST_TIER_BUTTONS if tier == 1 else TIER_BUTTONS)[column])
        coin = "gold" if column < GOLD_TEAMS_PER_TIER else "vexel"
        tag = (coin, price) if price else None
        if tags.setdefault(button, tag) != tag:
            raise ValueError(f"team {team} costs {tag}, but its button shows {tags[button]}")
    return tags


def build(out):
    select = Button(SIZE, GREEN_RAMP, Words("SELECT", "선택", "選択"), icon("check"), 1.5)
    for (tier, number), tag in price_tags(team_prices(TEAM_TABLE.read_text())).items():
        stem = f"free/fb_teamselect{tier}_{number}"
        if tag is None:
            select.write(out, stem, locked=True)
        else:
            coin, price = tag
            Button(SIZE, RAMPS[coin], str(price), icon(coin), 1.5, letter_size=18).write(out, stem)
