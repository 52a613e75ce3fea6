"""The template of every effect."""

import effects
from particles import seconds_of, to_xml

_FIXED = "prefabs/Effect1/Prefabs"
_SPARE_SECONDS = .1


def _template(layers, lasting=False):
    ending = f'<Add component="DelayDestroy" delayTime="{seconds_of(layers) + _SPARE_SECONDS:.2f}"/>'
    return f'<Node component="Actor" size="0" rotation="0 90 0">{"" if lasting else ending}{to_xml(layers)}\n</Node>'


def generate(out):
    for name, layers in (effects.HITS | effects.SPELLS | effects.MISSILES).items():
        out(f"prefabs/Effects/{name}.xml", _template(layers, lasting=name in effects.MISSILES))
    for name, layers in effects.GENERAL.items():
        out(f"{_FIXED}/General_Effects/{name}.xml", _template(layers))
    out(f"{_FIXED}/StunStar.xml", f'<Node size="0">{to_xml(effects.STUN_STARS)}\n</Node>')
