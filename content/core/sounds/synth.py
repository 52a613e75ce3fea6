"""A small synthesiser. A sound is a list of samples between -1 and 1; times are in seconds and pitches in hertz."""
import array
import functools
import io
import math
import operator
import random
import sys
import wave

RATE = 22050
TABLE_SIZE = 2048
FADE = .012  # Every sound ends on a ramp this long, so that it cannot click.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# A timbre is the strength of each harmonic.
SINE = (1,)
REED = (1, .28, .16, .05)
BRASS = (1, .7, .5, .32, .2, .11, .06)
STRINGS = (1, .45, .3, .16, .1, .05)


def pitch(note):
    """The frequency of a note written like "A4", "F#3" or "Bb2"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


@functools.cache
def _cycle(timbre):
    cycle = [sum(strength * math.sin(math.tau * (harmonic + 1) * i / TABLE_SIZE)
                 for harmonic, strength in enumerate(timbre))
             for i in range(TABLE_SIZE)]
    return scaled(cycle, 1 / max(cycle))


def scaled(sound, gain):
    """`sound`, louder or softer."""
    return [sample * gain for sample in sound]


def shaped(sound, attack=.003, decay=0, release=FADE):
    """`sound` under an envelope: it rises for `attack`, dies away at the rate `decay` and is gone after `release`."""
    result = [sample * math.exp(-decay * i / RATE) for i, sample in enumerate(sound)] if decay else list(sound)
    rise, fall = (min(len(result), int(seconds * RATE)) for seconds in (attack, release))
    for i in range(rise):
        result[i] *= i / rise
    for i in range(fall):
        result[-1 - i] *= i / fall
    return result


def tone(length, start, end=None, timbre=SINE, vibrato=0):
    """A steady tone, or one that glides from `start` to `end`."""
    cycle, count = _cycle(timbre), int(length * RATE)
    step, glide = start * TABLE_SIZE / RATE, ((end or start) / start) ** (1 / count)
    if not end and not vibrato:
        return [cycle[int(i * step) % TABLE_SIZE] for i in range(count)]
    sound, phase, wobble = [], 0, math.tau * 5.2 / RATE
    for i in range(count):
        sound.append(cycle[int(phase) % TABLE_SIZE])
        phase += step * (1 + vibrato * math.sin(i * wobble))
        step *= glide
    return sound


def noise(length, start, end=None, width=1):
    """Noise in a band whose centre glides from `start` to `end`; a small `width` makes it whistle."""
    rng, count = random.Random(start), int(length * RATE)
    centre, glide = math.tau * start / RATE, ((end or start) / start) ** (1 / count)
    sound, low, band = [], 0, 0
    for _ in range(count):
        tuning = min(centre, 1.1)  # The filter is unstable above this.
        low += tuning * band
        band += tuning * (rng.uniform(-1, 1) - low - width * band)
        sound.append(band)
        centre *= glide
    return scaled(sound, 1 / max(map(abs, sound)))


def add(track, time, sound):
    """Mixes `sound` into `track` at `time`, lengthening the track if need be."""
    first = int(time * RATE)
    last = first + len(sound)
    track.extend([0] * (last - len(track)))
    track[first:last] = map(operator.add, track[first:last], sound)


def layered(*layers):
    """The sum of (time, gain, sound) layers."""
    track = []
    for time, gain, sound in layers:
        add(track, time, scaled(sound, gain))
    return track


def echoed(sound, amount=.3):
    """`sound` in a hall."""
    reflections = ((.043, .7), (.101, .6), (.167, .5), (.251, .36), (.373, .22), (.499, .12))
    return layered((0, 1, sound), *((delay, amount * gain, sound) for delay, gain in reflections))


def looped(track, length):
    """`track` cut to `length`, with what rings on past the end folded into its start so that the loop has no seam."""
    count = int(length * RATE)
    loop = track[:count] + [0] * (count - len(track))
    add(loop, 0, track[count:])
    return loop


def wav(sound, peak):
    """A 16-bit mono file of `sound`, with its loudest sample at `peak`."""
    gain = peak * 32767 / max(map(abs, sound))
    samples = array.array("h", [round(sample * gain) for sample in sound])
    if sys.byteorder == "big":
        samples.byteswap()
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, 0, "NONE", ""))
        writer.writeframes(samples.tobytes())
    return file.getvalue()
