"""The music: four loops, each a melody over a row of chords.

A melody is written bar by bar. Each word lasts one step (an eighth note): a note, "-" to hold it or "." to rest.
An accompaniment is one bar of such words, in which a digit picks a note of that bar's chord: 0 to 2 are its root,
third and fifth, and 3 to 5 the same an octave higher. Drums are a letter of `DRUMS` for each step.
"""
import functools
from typing import NamedTuple

from instruments import DRUMS, bass, bell, bowed, flute, harp, horn, pad
from synth import add, echoed, looped, pitch, scaled, wav

PEAK = .6
PAD_GAIN, DRUM_GAIN = .085, .42


class Piece(NamedTuple):
    """One loop. `leads` are (instrument, gain, frequency ratio); `backing` is (instrument, gain, octave, bar)."""
    tempo: int
    chords: str
    melody: str
    leads: tuple
    backing: tuple
    drums: str = ""


PIECES = {
    "bgm_city": Piece(
        92, "F C Dm Am Bb F Gm C  Bb C Am Dm Gm C F F",
        """A4 - C5 - F5 - | E5 - - D5 C5 - | D5 - F5 - A5 G5 | E5 - - - . . |
           D5 - F5 - Bb5 - | A5 - G5 F5 C5 - | D5 - Bb4 - A4 Bb4 | G4 - - - . . |
           F5 - - G5 F5 D5 | E5 - G5 - C6 - | A5 - - G5 E5 C5 | F5 - D5 - . . |
           Bb4 - D5 - G5 F5 | E5 - D5 - E5 G5 | F5 - - - - - | . . . . . .""",
        ((flute, .26, 1), (bell, .07, 2)),
        ((harp, .2, 3, "0 2 3 4 3 2"), (bass, .24, 2, "0 - - - 2 -"))),
    "bgm_adventure": Piece(
        112, "G D Em C G C D D  Em C G D C D G G",
        """G4 - B4 D5 G5 - D5 - | F#5 - E5 D5 A4 - - - | B4 - E5 F#5 G5 - F#5 E5 | E5 - - D5 C5 - . . |
           B4 - D5 - G5 - A5 B5 | C6 - B5 A5 G5 - E5 - | F#5 - G5 - A5 - F#5 - | D5 - - - - - . . |
           G5 - - F#5 E5 - B4 - | C5 - E5 - G5 - - - | B5 - - A5 G5 - D5 - | F#5 - A5 - D5 - . . |
           E5 - G5 - C6 - B5 A5 | A5 - F#5 - D5 - E5 F#5 | G5 - - - - - - - | . . . . . . D5 B4""",
        ((flute, .26, 1), (harp, .12, .5)),
        ((harp, .17, 3, "0 2 4 2 3 2 4 2"), (bass, .26, 2, "0 - - 0 2 - 0 -")), "T.h.h.hh"),
    "bgm_battle": Piece(
        144, "Dm Dm Bb C Dm F Gm A  Bb C Dm Dm Gm Bb A A",
        """D4 - - A4 A4 - G4 A4 | F4 - E4 - D4 - . . | F4 - - Bb4 Bb4 - A4 Bb4 | C5 - G4 - E4 - . . |
           D4 - - A4 D5 - C5 D5 | C5 - A4 - F4 - A4 - | Bb4 - - A4 G4 - Bb4 - | A4 - - - - - . . |
           D5 - - D5 F5 - D5 - | E5 - - C5 G4 - C5 - | D5 - E5 - F5 - E5 D5 | A4 - - - - - . . |
           Bb4 - D5 - G5 - F5 - | F5 - D5 - Bb4 - D5 - | C#5 - - - E5 - - - | A4 - G4 - F4 - E4 -""",
        ((horn, .34, 1),),
        ((bowed, .18, 3, "0 0 2 0 3 0 2 1"), (bass, .28, 2, "0 - 0 0 - 0 2 0")), "KhShKKSh"),
    "bgm_boss": Piece(
        156, "Cm Cm Db Cm Cm Ab Fm G  Cm Eb Fm G Ab Fm G G",
        """C4 - - - G4 - - - | Ab4 - G4 - Eb4 - . . | F4 - - - Ab4 - Db5 - | C5 - - - G4 - . . |
           C5 - - D5 Eb5 - D5 C5 | Eb5 - - - C5 - Ab4 - | F4 - Ab4 - C5 - Ab4 - | B4 - - - - - . . |
           G5 - - - Eb5 - C5 - | Bb4 - Eb5 - G5 - - - | Ab5 - - G5 F5 - C5 - | D5 - - - B4 - . . |
           C5 - Eb5 - Ab5 - G5 - | F5 - - Eb5 C5 - Ab4 - | G4 - B4 - D5 - F5 - | Eb5 - D5 - B4 - G4 -""",
        ((horn, .26, 1), (horn, .2, .5)),
        ((bowed, .18, 3, "3 0 0 3 0 0 2 1"), (bass, .3, 2, "0 0 0 0 0 0 0 2")), "KhTKShTT"),
}


def phrases(words):
    """Each note of `words` as (first step, number of steps, word)."""
    starts = [step for step, word in enumerate(words) if word != "-"] + [len(words)]
    return [(step, end - step, words[step]) for step, end in zip(starts, starts[1:]) if words[step] != "."]


def chord_note(chord, octave, degree):
    """The frequency of a note of a chord named like "F" or "C#m"."""
    semitones = (0, 3 if chord.endswith("m") else 4, 7)[degree % 3] + degree // 3 * 12
    return pitch(f"{chord.rstrip('m')}{octave}") * 2 ** (semitones / 12)


@functools.cache
def played(instrument, gain, *note):
    """One note; tunes repeat theirs, so each is made only once."""
    return scaled(instrument(*note), gain)


def accompany(track, piece, chord, start, step):
    """Adds one bar of chords, backing and drums."""
    for instrument, gain, octave, bar in piece.backing:
        for first, steps, degree in phrases(bar.split()):
            add(track, start + first * step,
                played(instrument, gain, chord_note(chord, octave, int(degree)), steps * step))
    for degree in (1, 2, 3):
        add(track, start, played(pad, PAD_GAIN, chord_note(chord, 3, degree), steps_in_bar(piece) * step))
    for first, _, drum in phrases(piece.drums):
        add(track, start + first * step, played(DRUMS[drum], DRUM_GAIN))


def steps_in_bar(piece):
    """The length of the melody's bars, which must all agree and have a chord each."""
    lengths = [len(bar.split()) for bar in piece.melody.split("|")]
    if len(set(lengths)) != 1 or len(lengths) != len(piece.chords.split()):
        raise ValueError(f"bars of {lengths} steps do not fit the chords {piece.chords}")
    return lengths[0]


def perform(piece):
    """The whole loop."""
    step, chords, track = 30 / piece.tempo, piece.chords.split(), []
    bar_length = steps_in_bar(piece) * step
    for index, chord in enumerate(chords):
        accompany(track, piece, chord, index * bar_length, step)
    for first, steps, note in phrases(piece.melody.replace("|", " ").split()):
        for instrument, gain, ratio in piece.leads:
            add(track, first * step, played(instrument, gain, pitch(note) * ratio, steps * step))
    return looped(echoed(track, .22), len(chords) * bar_length)


def generate(out):
    """Writes every piece."""
    for name, piece in PIECES.items():
        out(f"assets/ArtRes/Music/{name}.wav", wav(perform(piece), PEAK))
