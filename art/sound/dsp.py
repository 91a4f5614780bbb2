"""Oscillators, envelopes and filters.

A signal is a NumPy array of samples at RATE, with full scale at 1. Times are in seconds.
"""

import numpy as np

RATE = 44100
# Overtones above this only make a chip voice shrill, and leaving them out prevents aliasing.
HIGHEST_OVERTONE = 11000
TABLE_SIZE = 2048
FRAME = 1024


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def contour(t, *points):
    """Straight lines through (time, value) points, level beyond both ends."""
    return np.interp(t, *zip(*points))


def decay(t, time_constant):
    return np.exp(-t / time_constant)


def semitones(count):
    """The frequency ratio of an interval."""
    return 2 ** (count / 12)


def cycles(hertz):
    """The phase, in whole turns, of an oscillator given its frequency at each sample."""
    return np.cumsum(hertz) / RATE


def sine(hertz):
    return np.sin(2 * np.pi * cycles(hertz))


def pulse(duty):
    """A timbre: the strength of each harmonic number n."""
    return lambda n: np.sin(np.pi * n * duty) / n


def triangle(n):
    return (n % 2) / n**2


def saw(n):
    return 1j / n


def oscillator(timbre, hertz):
    """A band-limited wave with an RMS of 1."""
    harmonics = np.arange(1, min(HIGHEST_OVERTONE // hertz.max(), TABLE_SIZE // 8) + 1)
    table = np.fft.irfft(np.append(0, timbre(harmonics)), TABLE_SIZE)
    return unit(table)[(cycles(hertz) * TABLE_SIZE).astype(int) % TABLE_SIZE]


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def unit(signal):
    return signal / rms(signal)


def band(hertz, centre, width):
    """The gain of a resonance that has fallen to a half at `width` / 2 from its centre."""
    return 1 / (1 + ((hertz - centre) / (width / 2)) ** 2)


def hiss(t, low, high, seed=0):
    """Noise between two frequencies, with an RMS of 1."""
    white = np.random.default_rng(seed).standard_normal(len(t))
    hertz = np.fft.rfftfreq(len(t), 1 / RATE)
    gain = (hertz / low) ** 3 / (1 + (hertz / low) ** 3) / (1 + (hertz / high) ** 4)
    return unit(np.fft.irfft(np.fft.rfft(white) * gain, len(t)))


def wander(t, per_second, rng):
    """A slow random drift between -1 and 1."""
    knots = np.arange(0, t[-1] + 1, 1 / per_second)
    return np.interp(t, knots, rng.uniform(-1, 1, len(knots)))


def sweep(signal, gain):
    """Filters by gain(time, hertz), which is given a column of times and a row of frequencies."""
    hop = FRAME // 4
    window = np.hanning(FRAME)
    padded = np.pad(signal, FRAME)
    frames = np.lib.stride_tricks.sliding_window_view(padded, FRAME)[::hop]
    times = (np.arange(len(frames))[:, None] * hop - FRAME / 2) / RATE
    spectra = np.fft.rfft(frames * window) * gain(times, np.fft.rfftfreq(FRAME, 1 / RATE))
    result = np.zeros_like(padded)
    for index, frame in enumerate(np.fft.irfft(spectra) * window):
        result[index * hop : index * hop + FRAME] += frame
    return result[FRAME:-FRAME]


def mix(*entries):
    """Adds (start time, signal) entries up; the result lasts until the last has ended."""
    result = np.zeros(max(samples(start) + len(signal) for start, signal in entries))
    for start, signal in entries:
        result[samples(start) :][: len(signal)] += signal
    return result


def reverberate(signal, seconds, wet):
    """Adds the wash of the stands, which rings on for `seconds`."""
    t = clock(seconds)
    response = hiss(t, 200, 3500) * decay(t, seconds / 6)
    response *= wet / np.linalg.norm(response)
    response[0] = 1
    length = len(signal) + len(t)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]


def limit(signal, ceiling):
    """Rounds off the rare spikes above half the ceiling, and leaves the rest as it is."""
    knee = ceiling / 2
    body = np.clip(signal, -knee, knee)
    return body + knee * np.tanh((signal - body) / knee)


def fade(signal, rise=0.001, fall=0.01):
    """Brings both ends to zero, so that neither clicks."""
    t = np.arange(len(signal)) / RATE
    return signal * np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)
