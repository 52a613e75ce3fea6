"""The sound effects, each a few layers of (start time, gain, sound)."""
from instruments import bell, burst, harp, horn, metal, pad, thump, whoosh
from synth import BRASS, REED, echoed, layered, pitch, shaped, tone, wav

QUIET, MEDIUM, LOUD = .42, .5, .55


def run(instrument, notes, gap, length=.15):
    """`notes` one after another, `gap` apart; with no gap they make a chord."""
    return layered(*((index * gap, 1, instrument(pitch(note), length)) for index, note in enumerate(notes.split())))


def glide(length, start, end, timbre=REED):
    """A wavering tone that swells as it slides."""
    return shaped(tone(length, start, end, timbre, .025), length * .3, 0, length * .5)


def crackle(times, centre):
    """A tick of noise at each of `times`."""
    return layered(*((time, 1, burst(.025, centre + index * 37)) for index, time in enumerate(times)))


def dry_effects():
    """Short sounds that are heard often: name -> (peak, layers)."""
    return {
        "click": (QUIET, [(0, 1, thump(.06, 900, 520)), (0, .3, burst(.015, 3000))]),
        "tab": (QUIET, [(0, 1, thump(.05, 620, 560)), (.04, .8, thump(.07, 840, 800))]),
        "open": (QUIET, [(0, .5, whoosh(.16, 600, 2200)), (.03, 1, run(bell, "C5 G5", .06, 0))]),
        "close": (QUIET, [(0, .5, whoosh(.14, 1800, 500)), (.02, 1, run(bell, "G5 C5", .05, 0))]),
        "coin": (MEDIUM, [(0, 1, run(bell, "B5 E6", .07, .05)), (0, .3, metal(2400, .12))]),
        "equip": (MEDIUM, [(0, .7, burst(.08, 1400)), (.05, .8, metal(620, .22)), (.05, 1, thump(.1, 220, 120))]),
        "wheel": (QUIET, [(0, 1, burst(.02, 2200)), (0, .8, thump(.04, 1100, 700))]),
        "card": (QUIET, [(0, 1, whoosh(.11, 1500, 3600)), (.09, .7, burst(.03, 1800))]),
        "swing": (MEDIUM, [(0, 1, whoosh(.2, 450, 2200))]),
        "hit": (MEDIUM, [(0, 1, thump(.14, 220, 70)), (0, .9, burst(.1, 1900, 600))]),
        "hit_heavy": (LOUD, [(0, 1, thump(.34, 160, 38)), (0, .9, burst(.26, 1400, 200)), (0, .25, metal(310, .25))]),
        "arrow": (MEDIUM, [(0, .7, thump(.08, 420, 260)), (.02, 1, whoosh(.22, 3400, 1300))]),
        "block": (MEDIUM, [(0, 1, metal(540, .35)), (0, .6, burst(.05, 2600)), (0, .6, thump(.1, 200, 110))]),
        "fire": (MEDIUM, [(0, 1, whoosh(.3, 250, 900)), (.14, 1, burst(.6, 700, 220)),
                          (0, .35, crackle((.16, .23, .27, .38, .44, .57), 2600))]),
    }


def ringing_effects():
    """Sounds that ring on in the hall: name -> (peak, layers)."""
    return {
        "reward": (MEDIUM, [(0, 1, run(bell, "C5 E5 G5 C6 E6", .07, .3)), (.28, .4, run(harp, "C4 G4 E5", 0))]),
        "level_up": (LOUD, [(0, 1, run(horn, "G4 C5 E5", .1, .09)), (.3, .6, run(horn, "C5 E5 G5", 0, .5)),
                            (.3, .5, run(bell, "C6 E6 G6 C7", .06))]),
        "star_up": (LOUD, [(0, .5, whoosh(.5, 500, 3600)), (0, 1, run(harp, "D4 A4 D5 F#5 A5 D6", .07)),
                           (.45, .8, run(bell, "D6 F#6 A6", .02, .7))]),
        "summon": (LOUD, [(0, .6, glide(1, 160, 880)), (0, .6, whoosh(1.1, 300, 3400)), (.95, 1, thump(.5, 140, 45)),
                          (.95, .7, run(bell, "A5 C#6 E6 A6", .06, .6)), (.8, .4, run(pad, "A3 E4 C#5", 0, .9))]),
        "forge": (LOUD, [(0, .7, metal(820, .3)), (.24, .7, metal(820, .3)), (.52, 1, metal(1090, .6)),
                         (0, .5, crackle((0, .24, .52), 2000)), (.6, .2, burst(.5, 3600))]),
        "win": (LOUD, [(0, 1, run(horn, "G4 G4 G4", .13, .08)), (.39, .6, run(horn, "E4 G4 C5", 0, .36)),
                       (.8, .6, run(horn, "F4 A4 D5", 0, .18)), (1.02, .6, run(horn, "G4 B4 D5", 0, .18)),
                       (1.24, .6, run(horn, "C4 G4 C5 E5", 0, .9)), (1.24, 1, thump(.4, 130, 60)),
                       (1.24, .5, run(bell, "C6 E6 G6 C7", .08))]),
        "lose": (MEDIUM, [(0, 1, run(horn, "E4 D4 C4 B3", .3, .28)), (1.2, .7, run(horn, "A2 E3 A3", 0, .9)),
                          (1, .5, run(pad, "A3 C4 E4", 0, 1.1))]),
        "cast": (MEDIUM, [(0, .6, glide(.35, 330, 1100)), (0, .6, whoosh(.4, 700, 3000)), (.25, .6, bell(1320, .1))]),
        "ice": (MEDIUM, [(0, .7, crackle((0, .03, .08, .11), 3400)), (0, .6, run(metal, "E7 B6 G7 D7", .045, .25)),
                         (0, .4, burst(.35, 3800))]),
        "thunder": (LOUD,
                    [(0, 1, crackle((0, .02, .05), 3000)), (.04, 1, burst(.35, 2800, 400)),
                     (.1, 1, burst(1.1, 190, 60))]),
        "heal": (MEDIUM, [(0, 1, run(harp, "F5 A5 C6 F6", .08)), (0, .4, run(pad, "F4 C5", 0, .4))]),
        "buff": (MEDIUM, [(0, .7, glide(.35, 260, 780)), (.18, 1, run(bell, "G5 D6", .1))]),
        "debuff": (MEDIUM, [(0, 1, glide(.5, 520, 170, BRASS)), (0, .7, glide(.5, 552, 180))]),
        "explosion": (LOUD, [(0, 1, thump(.6, 120, 30)), (0, 1, burst(.9, 900, 80)), (0, .6, burst(.15, 2600))]),
        "death": (MEDIUM,
                  [(0, .6, glide(.45, 330, 90)), (.05, .4, whoosh(.5, 1400, 250)), (.32, 1, thump(.25, 120, 45))]),
        "revive": (LOUD, [(0, .6, run(pad, "D4 A4 F#5", .08, .8)), (.1, .8, run(bell, "D5 F#5 A5 D6 F#6 A6", .1, .3))]),
    }


def generate(out):
    """Writes every effect."""
    for name, (peak, layers) in dry_effects().items():
        out(f"assets/ArtRes/Sound/{name}.wav", wav(layered(*layers), peak))
    for name, (peak, layers) in ringing_effects().items():
        out(f"assets/ArtRes/Sound/{name}.wav", wav(echoed(layered(*layers)), peak))
