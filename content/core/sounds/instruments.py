"""The band. An instrument takes a frequency and a length and gives one note; a drum takes nothing."""
from synth import BRASS, REED, SINE, STRINGS, layered, noise, shaped, tone


def _struck(frequency, length, partials):
    """Partials of (frequency ratio, gain, decay) that ring and die away."""
    audible = [partial for partial in partials if frequency * partial[0] < 10000]
    return layered(*((0, gain, shaped(tone(length, frequency * ratio), decay=decay, release=length / 3))
                     for ratio, gain, decay in audible))


def harp(frequency, length):
    """A plucked string, left to ring."""
    return _struck(frequency, length + .7, ((1, .7, 3.5), (2, .28, 6), (3, .12, 9), (4, .05, 14)))


def bell(frequency, length):
    """A small chime."""
    return _struck(frequency, length + .4, ((1, .7, 5), (2, .15, 8), (3.01, .14, 12), (4.2, .07, 20)))


def metal(frequency, length):
    """Struck iron."""
    return _struck(frequency, length, ((1, .5, 8), (1.59, .35, 11), (2.76, .3, 14), (4.07, .2, 22), (5.4, .1, 30)))


def flute(frequency, length):
    """A soft, singing lead."""
    return shaped(tone(length + .06, frequency, None, REED, .004), .05, .5, .12)


def horn(frequency, length):
    """A bold lead."""
    mellow = shaped(tone(length + .04, frequency, None, REED, .003), .015, .4, .07)
    return layered((0, .5, mellow), (0, .5, shaped(tone(length + .04, frequency, None, BRASS, .003), .05, 1.2, .07)))


def pad(frequency, length):
    """Slow strings, two to a note and slightly apart."""
    players = layered(*((0, .5, tone(length + .3, frequency * detune, None, STRINGS)) for detune in (.997, 1.003)))
    return shaped(players, .35, 0, .45)


def bowed(frequency, length):
    """A short, driving stroke."""
    return shaped(tone(length, frequency, None, STRINGS), .012, 6, .04)


def bass(frequency, length):
    """A round, plucked bass."""
    return shaped(tone(length, frequency, None, REED), .008, 1.8, .06)


def thump(length, start, end):
    """A falling, muffled blow."""
    return shaped(tone(length, start, end, SINE), .002, 4 / length)


def burst(length, start, end=None):
    """Noise that starts at once and dies away."""
    return shaped(noise(length, start, end), .002, 4.5 / length)


def whoosh(length, start, end):
    """Air that swells and fades."""
    return shaped(noise(length, start, end, .45), length * .45, 0, length * .55)


DRUMS = {
    "K": lambda: thump(.24, 130, 42),
    "T": lambda: layered((0, .8, thump(.3, 170, 85)), (0, .2, burst(.06, 700))),
    "S": lambda: layered((0, .6, burst(.17, 2400, 1500)), (0, .3, thump(.09, 230, 170))),
    "h": lambda: layered((0, .2, burst(.05, 3800))),
}
