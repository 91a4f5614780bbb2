"""The tunes and the effects, all synthesised. The notation of scores/ is described in score.py."""

from concurrent.futures import ThreadPoolExecutor

from ..kit.sheet import contact_sheets
from . import effects, encoding, music
from .spectrogram import spectrogram


def build(out):
    # Most of a tune's time is spent waiting for lame, so the effects are made meanwhile.
    with ThreadPoolExecutor() as pool:
        tunes = pool.map(lambda name: encoding.mp3(music.render(name)), music.TUNES)
        for name in effects.EFFECTS:
            out.data(f"sound/{name}", encoding.wav(effects.render(name)))
        for name, content in zip(music.TUNES, tunes):
            out.data(f"sound/{name}", content)


def sheets():
    pictures = {name: spectrogram(effects.render(name), 200) for name in effects.EFFECTS}
    pictures |= {name: spectrogram(music.render(name), 24) for name in music.TUNES}
    pages = contact_sheets(pictures)
    return {f"spectrograms{number}": page for number, page in enumerate(pages, start=1)}
