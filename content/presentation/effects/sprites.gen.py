"""What particles are made of. White sprites take any tint; the others are painted as they appear. All point right."""

import math

from brush import INK, at, dice, fill, inked, line, oval, polygon, puff, rect, star

WHITE, GREY = "#ffffff", "#c9c4d6"
_DEFS = """<defs>
  <radialGradient id="soft"><stop offset="0" stop-color="#fff"/><stop offset=".4" stop-color="#fff" stop-opacity=".5"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <radialGradient id="hollow"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/>
    <stop offset="1" stop-color="#fff" stop-opacity=".75"/></radialGradient>
  <linearGradient id="shaft" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>
    <stop offset=".7" stop-color="#fff"/></linearGradient>
</defs>"""


def _burst():
    corners = [(128 + reach * math.cos(i * math.pi / 9), 128 + reach * math.sin(i * math.pi / 9))
               for i, reach in enumerate((122, 48, 92, 44, 118, 52, 84, 46, 124, 50, 96, 42, 114, 52, 88, 46, 108, 44))]
    return fill(polygon(corners), WHITE)


def _rune():
    marks = "".join(at(128, 128, 1, fill("M0 -119L7 -109L0 -99L-7 -109Z", WHITE), turn=turn)
                    for turn in range(0, 360, 20))
    triangles = "".join(at(128, 128, 1, line("M0 -92L80 46H-80Z", WHITE, 4), turn=turn) for turn in (0, 180))
    rings = "".join(line(oval(128, 128, radius), WHITE, width) for radius, width in ((123, 5), (94, 5), (30, 4)))
    return fill(oval(128, 128, 123), WHITE, .18) + rings + triangles + marks


def _bolt():
    left = [(38, 0), (62, 96), (30, 168), (70, 268), (40, 340), (64, 508)]
    right = [(62, 350), (98, 268), (58, 170), (92, 98), (74, 0)]
    forks = line("M50 165L16 226L24 280M84 268L114 330L104 392", WHITE, 5)
    return line(polygon(left + right), WHITE, 22, .25) + fill(polygon(left + right), WHITE) + forks


def _cracks():
    random = dice("cracks")
    arms = (at(128, 128, random.uniform(.75, 1), fill("M0 -9L42 -15L66 2L124 -8L68 11L42 -2L0 10Z", WHITE), turn=turn)
            for turn in range(10, 360, 45))
    return "".join(arms) + fill(oval(128, 128, 26), WHITE)


def _faceted(outline, facet, colour, bright):
    return fill(outline, colour) + fill(facet, bright) + line(outline, INK, 4)


def _skull():
    head = "M48 6C76 6 88 26 88 44C88 58 80 64 72 68V86H24V68C16 64 8 58 8 44C8 26 20 6 48 6Z"
    holes = oval(32, 46, 10, 12) + oval(64, 46, 10, 12) + "M48 56L54 68H42Z" + rect(37, 75, 5, 11) + rect(54, 75, 5, 11)
    return fill(head, WHITE) + fill(holes, INK)


_TINTED = {
    "glow": (128, 128, fill(oval(64, 64, 64), "url(#soft)")),
    "blot": (128, 128, fill(oval(64, 64, 62), WHITE, .4) + fill(oval(64, 64, 52), WHITE)),
    "dot": (48, 48, fill(oval(24, 24, 22), WHITE)),
    "spark": (96, 96, fill("M48 2Q54 42 94 48Q54 54 48 94Q42 54 2 48Q42 42 48 2Z", WHITE)),
    "streak": (128, 24, fill("M2 12L96 3L126 12L96 21Z", WHITE)),
    "ring": (256, 256, fill(oval(128, 128, 120), "url(#hollow)", .6) + line(oval(128, 128, 120), WHITE, 9)),
    "bubble": (256, 256, fill(oval(128, 128, 122), "url(#hollow)") + line(oval(128, 128, 122), WHITE, 5)
               + line("M42 100A92 92 0 0 1 96 42", WHITE, 12, .9)),
    "burst": (256, 256, _burst()),
    "crescent": (256, 256, fill("M70 6C300 30 300 226 70 250C190 200 190 56 70 6Z", WHITE, .5)
                 + fill("M70 6C300 30 300 226 70 250C250 216 250 40 70 6Z", WHITE)),
    "claws": (192, 192, "".join(fill(f"M{x} 10Q{x + 70} 80 {x + 44} 184Q{x + 38} 90 {x} 10Z", WHITE)
                                for x in (14, 62, 110))),
    "smoke": (128, 128, fill(puff(64, 64, 48, 46, 7), GREY) + fill(puff(58, 56, 36, 33, 7), WHITE)),
    "flame": (96, 128,
              fill("M50 2C58 36 90 52 90 86A42 40 0 0 1 6 86C6 66 18 58 22 42C30 50 32 54 34 58C46 44 44 22 50 2Z",
                   WHITE)),
    "rune": (256, 256, _rune()),
    "beam": (128, 384, "".join(fill(f"M{64 - half} 0H{64 + half}V362A{half} {half / 3} 0 0 1 {64 - half} 362Z",
                                    "url(#shaft)", opacity) for half, opacity in ((62, .25), (44, .35), (22, .8)))),
    "bolt": (128, 512, _bolt()),
    "cracks": (256, 256, _cracks()),
    "plus": (64, 64, fill(rect(22, 4, 20, 56, 6), WHITE) + fill(rect(4, 22, 56, 20, 6), WHITE)),
    "chevron": (64, 64, inked("M32 5L59 34H44V59H20V34H5Z", WHITE)),
    "leaf": (64, 40, inked("M3 20Q30 -10 61 20Q30 50 3 20Z", WHITE) + line("M6 20H44", GREY, 3)),
    "skull": (96, 96, _skull()),
}
_PAINTED = {
    "star": (64, 64, inked(star(32, 34, 28, waist=.52), "#ffd76e", 4)),
    "rock": (96, 96, _faceted("M10 40L34 8L72 12L90 50L68 88L24 82Z", "M10 40L34 8L72 12L58 50Z", "#7d7490",
                              "#b7aebd")),
    "shard": (96, 192, _faceted("M52 5L86 120L72 187H22L10 104Z", "M52 5L50 187H22L10 104Z", "#58a8ee", "#d2f6ff")),
    "thorn": (96, 192,
              _faceted("M62 5Q52 50 64 78L90 66L68 104Q72 150 80 187H18Q26 160 28 140L6 110L32 116Q36 50 62 5Z",
                       "M62 5Q44 100 46 187H18Q30 140 32 116Q36 50 62 5Z", "#2f7f58", "#6cc878")),
    "arrow": (192, 48, inked(rect(20, 20, 136, 8), "#c98d55") + inked("M148 7L188 24L148 41L156 24Z", "#e6ecff")
              + inked("M4 7H34L50 24L34 41H4L18 24Z", "#ff7a85")),
    "dagger": (128, 48, inked(rect(4, 18, 36, 12, 5), "#96593a") + inked("M42 13H92L124 24L92 35H42Z", "#e6ecff")
               + inked(rect(34, 5, 10, 38, 4), "#f5b942")),
    "guard": (128, 144, inked("M64 6L120 24V70Q120 116 64 138Q8 116 8 70V24Z", "#ffd76e", 6)
              + fill("M64 22L105 35V70Q105 104 64 122Q23 104 23 70V35Z", "#4672d6")
              + fill("M64 22V122Q23 104 23 70V35Z", "#6f9cf2") + fill(star(64, 70, 26, 4, .4), WHITE)),
}


def generate(out):
    symbols = (f'<symbol id="{name}" viewBox="0 0 {width} {height}">{drawing}</symbol>'
               for name, (width, height, drawing) in (_TINTED | _PAINTED).items())
    out("art/Effects/particles.sheet.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{_DEFS}{"".join(symbols)}</svg>')
