#!/usr/bin/python3
"""Retakes the pictures of the README, in docs/pictures/, through the release build's driver."""

import json
import math
import subprocess
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
FOLDER = ROOT / "docs/pictures"

#: In world units. The home side attacks this goal in the first half.
RIGHT_GOAL = (6056, 1890)
EDGE_OF_BOX = 5000
FINGER = (420, 300)
FULL_DRAG = 100
AIMING = {"MatchHold", "MatchThrowIn", "MatchGoalKick", "MatchCornerKick"}
DAY_STADIUMS = range(1, 5)

#: The film shows every third frame, at half size.
FILM_STEP = 3
FILM_SIZE = (640, 360)

EXHIBITION = ["set bool isTuto true", "set int SelectType 2", "set int 1pType 2",
              "set int 2pType 5", "set int 1pFormation 1", "open GameScene"]
#: A team some way into its first year.
CAMPAIGN = ["set bool isTitleTuto true", "open SelectScene", "click free/fb_teamselect1_1.png 1",
            "set int Gold 2450", "set int Vexel 12", "set int UnlockLeague 3", "set int Date 4",
            "set int Win 9", "set int Lose 2"]


class Game:
    """One run of the driver. Runs with the same options and commands are alike to the pixel."""

    def __init__(self, *options):
        self.history = []
        self.driver = subprocess.Popen(
            [ROOT / "build/release/kickvolt-drive", *map(str, options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.driver.communicate()

    def ask(self, command):
        print(command, file=self.driver.stdin, flush=True)
        reply = self.driver.stdout.readline().strip()
        if not reply or reply.startswith("error"):
            raise RuntimeError(f"{command}: {reply}")
        return reply

    def play(self, *commands):
        for command in commands:
            self.ask(command)
        self.history += commands

    def match(self):
        return json.loads(self.ask("match"))

    def shot(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            self.ask(f"shot {file.name}")
            return Image.open(file.name).convert("RGB")


def turns(game):
    """Gives the match at each of the player's turns, until he has scored or the half is over."""
    while not (match := game.match())["home"] and match["half"] == 1:
        if match["control"] and match["state"] in AIMING:
            yield match
        else:
            game.play("wait 6")


def drag_for_goal(match):
    """The commands of a full-strength drag, all but its release."""
    x, y, _ = match["ball"]
    heading = math.atan2(RIGHT_GOAL[1] - y, RIGHT_GOAL[0] - x)
    lengths = [FULL_DRAG * share for share in (0.5, 0.75, 1)]
    path = [(FINGER[0] - math.cos(heading) * length, FINGER[1] - math.sin(heading) * length)
            for length in lengths]
    return ["press %d %d" % FINGER, *("move %.1f %.1f" % point for point in path)]


def aiming(seed, kicks):
    """The player takes aim, after that many kicks."""
    with Game("--seed", seed) as game:
        game.play(*EXHIBITION)
        for kick, match in enumerate(turns(game)):
            game.play("wait 60", *drag_for_goal(match))
            if kick == kicks:
                game.play("wait 30")  # For the turn's banner to fade.
                return game.shot()
            game.play("release", "wait 30")
    raise RuntimeError(f"seed {seed} no longer has a kick {kicks}: choose another moment")


def screen(*commands, language="en"):
    with Game("--lang", language) as game:
        game.play(*commands)
        return game.shot()


def find_goal(seeds):
    """The seed and commands that lead to a scoring chance, by day and near the goal."""
    for seed in seeds:
        with Game("--seed", seed) as game:
            # Weather would change every pixel of every frame, and so multiply the film's size.
            game.play(*EXHIBITION, "set bool EFFECT false", "open GameScene")
            if int(game.ask("get int BGType")) not in DAY_STADIUMS:
                continue
            for match in turns(game):
                game.play("wait 100")
                build_up = list(game.history)
                game.play(*drag_for_goal(match), "release", "wait 30")
            if game.match()["home"] and match["ball"][0] > EDGE_OF_BOX:
                return seed, build_up
    raise RuntimeError("no seed gives a goal")


def film_goal(seed, build_up):
    """The frames of the drag, the shot and the celebration."""
    with Game("--seed", seed) as game:
        game.play(*build_up)
        frames = [game.shot()] * 8
        for command in drag_for_goal(game.match()):
            game.play(command)
            frames += [game.shot()] * 3
        frames += frames[-1:] * 6
        game.play("release")
        while not game.match()["home"]:
            frames += film(game, 1)
        return frames + film(game, 36)


def film(game, length):
    frames = []
    for _ in range(length):
        game.play(f"wait {FILM_STEP}")
        frames.append(game.shot())
    return frames


def save_film(frames, name):
    small = [frame.resize(FILM_SIZE, Image.NEAREST) for frame in frames]
    # One palette for all frames, so that what stands still does not flicker.
    strip = Image.new("RGB", (FILM_SIZE[0], FILM_SIZE[1] * len(small)))
    for index, frame in enumerate(small):
        strip.paste(frame, (0, FILM_SIZE[1] * index))
    palette = strip.quantize(128, Image.FASTOCTREE)
    first, *rest = [frame.quantize(palette=palette, dither=Image.NONE) for frame in small]
    first.save(FOLDER / name, save_all=True, append_images=rest, loop=0,
               duration=1000 * FILM_STEP // 60)


def main():
    FOLDER.mkdir(exist_ok=True)
    stills = {
        "title": screen(*CAMPAIGN, "open IntroScene", "wait 240"),
        "night": aiming(seed=4, kicks=5),
        "pile-up": aiming(seed=11, kicks=2),
        "teams": screen(*CAMPAIGN, "open SelectScene", "wait 30", language="ja"),
        "hub": screen(*CAMPAIGN, "open ManagerScene", "wait 240"),
        "leagues": screen(*CAMPAIGN, "open LeagueScene", "wait 60", language="ko"),
    }
    for name, picture in stills.items():
        picture.save(FOLDER / f"{name}.png", optimize=True)
    save_film(film_goal(*find_goal(range(16, 200))), "goal.gif")


if __name__ == "__main__":
    main()
