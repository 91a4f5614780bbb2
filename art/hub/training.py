"""The hub's training table and its buttons, and the lettered parts of the training popup."""

from dataclasses import dataclass
from functools import partial
from typing import NamedTuple

from ..kit import palette as p
from ..kit.buttons import Button, State
from ..kit.canvas import CENTRE, LEFT, RIGHT, paste
from ..kit.icons import icon
from ..kit.lettering import GOLD_TEXT, LIGHT_PRINT, Style, Words, lettering
from ..kit.ornaments import ribbon
from ..kit.panels import (
    BLUE_RAMP,
    GREEN_RAMP,
    NIGHT_RAMP,
    ORANGE_RAMP,
    RED_RAMP,
    VIOLET_RAMP,
    Ramp,
    rounded,
    slab,
    stripes,
    well,
)
from ..kit.plate import Plate

COLUMN, COLUMN_STEP = 136, 140
GAIN_TEXT = Style(p.WHITE, p.LIME)


class Stat(NamedTuple):
    stem: str
    emblem: str
    ramp: Ramp
    name: Words


STATS = [
    Stat("pw", "dumbbell", RED_RAMP, Words("POWER", "파워", "パワー")),
    Stat("spd", "boot", BLUE_RAMP, Words("SPEED", "스피드", "スピード")),
    Stat("stp", "heart", GREEN_RAMP, Words("STAMINA", "스테미너", "スタミナ")),
]


class Course(NamedTuple):
    """Normal or special training."""

    button: str
    title_stem: str
    ramp: Ramp
    coin: str
    price_left: int
    caption: Words
    title: Words
    gain: str
    remark: Words


COURSES = [
    Course(
        "ui/b_training",
        "tt",
        ORANGE_RAMP,
        "gold",
        47,
        Words("TRAINING", "일반 훈련", "トレーニング"),
        Words("{} TRAINING", "{} 훈련", "{}トレーニング"),
        "+3",
        Words("others -1", "나머지 -1", "他は -1"),
    ),
    Course(
        "ui/b_sptraining",
        "ttsp",
        VIOLET_RAMP,
        "vexel",
        66,
        Words("SPECIAL", "특별 훈련", "特訓"),
        Words("{} SPECIAL", "{} 특별 훈련", "{}特訓"),
        "+1",
        Words("no loss", "감소 없음", "低下なし"),
    ),
]


@dataclass(frozen=True)
class CourseButton(Button):
    """The game writes the price on it, so the price's slot does not sink with the face."""

    course: Course = None

    def draw(self, state=State.NORMAL, language="en"):
        plate = super().draw(state, language).put(well(120, 20), (8, 52))
        return plate.put(icon(self.course.coin), (self.course.price_left - 4, 62), RIGHT)


def _describe(course, face, language):
    face.write(course.caption(language), (4, 2, face.width - 8, 23))
    gain = lettering(course.gain, 14, GAIN_TEXT)
    remark = lettering(course.remark(language), 9)
    left = (face.width - gain.width - 6 - remark.width) / 2
    face.put(gain, (left, 36), LEFT).put(remark, (left + gain.width + 6, 37), LEFT)


def course_button(course):
    describe = partial(_describe, course)
    return CourseButton((COLUMN, 82), course.ramp, decorate=describe, localised=True, course=course)


def _heading(stat, language):
    board = slab(COLUMN, 48, stat.ramp)
    paste(board, stripes(COLUMN - 8, 36, stat.ramp.shade, 12), (4, 4))
    plate = Plate.of(board).put(icon(stat.emblem), (24, 22), CENTRE, 2)
    return plate.write(stat.name(language), (42, 6, 88, 32), 14, GOLD_TEXT)


def table(language):
    plate = Plate.of(slab(424, 230))
    for index, stat in enumerate(STATS):
        plate.put(_heading(stat, language), (4 + COLUMN_STEP * index, 6))
    return plate


def title(course, stat, language):
    plate = Plate.of(ribbon(300, 34, course.ramp, tail=24, drop=4))
    return plate.write(course.title(language).format(stat.name(language)), (32, 2, 236, 24))


def projection():
    """The game writes the price in the top row, and each stat before and after in the others."""
    board = rounded(150, 84, p.NAVY)
    paste(board, rounded(146, 20, NIGHT_RAMP.dark), (2, 2))
    plate = Plate.of(board).put(icon("cart"), (20, 12), CENTRE)
    for row, stat in enumerate(STATS):
        y = 34 + 20 * row
        plate.put(rounded(146, 18, p.NIGHT), (2, y - 10))
        plate.put(icon(stat.emblem), (12, y - 1), CENTRE)
        plate.write(stat.stem.upper(), (23, y - 10, 28, 18), 9, LIGHT_PRINT, LEFT)
        plate.put(icon("next"), (99, y - 1), CENTRE)
    return plate


def build(out):
    out.localised("ui/trainingtable.png", table)
    out.picture("training/img_training.png", projection())
    for course in COURSES:
        course_button(course).write(out, course.button)
        for stat in STATS:
            path = f"training/{course.title_stem}_{stat.stem}.png"
            out.localised(path, partial(title, course, stat))
