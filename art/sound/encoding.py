"""Turns rows of samples, one to a channel, into the bytes of a sound file."""

import subprocess
import wave
from io import BytesIO
from pathlib import Path
from tempfile import TemporaryDirectory

import numpy as np

from .dsp import RATE

FULL_SCALE = 32767
MP3_KILOBITS = 160


def wav(channels):
    """16-bit PCM. Raises ValueError rather than clip."""
    if np.abs(channels).max() > 1:
        raise ValueError("the sound would clip")
    buffer = BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(channels.T * FULL_SCALE).astype("<i2").tobytes())
    return buffer.getvalue()


def mp3(channels):
    """An MP3 that decodes to exactly as many samples, so that it loops without a gap."""
    # lame goes back to write the header that gives the padding, which it cannot do in a pipe.
    with TemporaryDirectory() as folder:
        target = Path(folder, "tune.mp3")
        command = ["lame", "--quiet", "--noreplaygain", "-q", "5", "-b", str(MP3_KILOBITS)]
        subprocess.run([*command, "-", target], input=wav(channels), check=True)
        return target.read_bytes()
