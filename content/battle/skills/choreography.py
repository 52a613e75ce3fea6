"""The shapes that skill scripts take. Each function gives a script's parts, which run side by side.

A part is a list of commands and of further lists. The part "Receiver" runs once for each victim; an event wakes all of
those runs only if they are all waiting for it, so they never wait between two beats of the caster.
"""

from commands import (FIELD_CENTRE, RECEIVER, SENDER, above, aim, animate, bind_point, check, close_in, copy_sender,
                      create, destroy, emit, hit, mirror, move, scene_point, show, slot, sound, wait, wait_destroy)

# The events of each attack clip, and the seconds that the falling effects take to land.
BEATS = {"attack1": ("attackFrame1",), "attack2": ("attackFrame1", "attackFrame2"), "attack3": ("attackFrame2",)}
FALL_TIME = {"meteor": 0.35, "arrow_rain": 0.35}
SKY = 7

SOUNDS = {
    "hit_slash": "hit", "hit_pierce": "hit", "hit_claw": "hit", "hit_blunt": "hit_heavy", "hit_fire": "fire",
    "hit_ice": "ice", "hit_holy": "hit", "hit_shadow": "debuff", "hit_poison": "debuff", "hit_nature": "hit",
    "hit_arcane": "hit", "hit_lightning": "thunder", "cleave": "hit_heavy", "whirlwind": "swing", "quake": "explosion",
    "explosion": "explosion", "flame_pillar": "fire", "meteor": "fire", "ice_spikes": "ice", "lightning": "thunder",
    "holy_pillar": "revive", "shadow_burst": "debuff", "poison_cloud": "debuff", "thorns": "hit_heavy",
    "arrow_rain": "arrow", "drain": "debuff", "heal": "heal", "buff": "buff", "debuff": "debuff", "shield": "buff",
    "summon": "cast", "missile_arrow": "arrow", "missile_dagger": "swing", "missile_rock": "swing",
}


def _prefab(effect_name):
    return f"Prefabs/Effects/{effect_name}"


def _sound_of(effect_name):
    return sound(SOUNDS.get(effect_name, "cast"))


def effect(effect_name, location, name=None):
    """An effect that removes itself, with its sound."""
    name = name or effect_name
    return [create(name, _prefab(effect_name), location), mirror(name), _sound_of(effect_name)]


def on(actor, effect_names, beat=0):
    """Effects on a fighter: hits at the chest, all others at the feet. It goes on when the last has landed."""
    steps = []
    for name in effect_names.split():
        place = bind_point(actor, "Chest") if name.startswith("hit_") else above(actor, 0)
        steps += effect(name, place, f"{actor}_{name}_{beat}")
        steps += [wait(FALL_TIME[name])] if name in FALL_TIME else []
    return steps


def _charge(element):
    """The glow that announces a skill."""
    if not element:
        return []
    return [create("charge", _prefab(f"cast_{element}"), bind_point(SENDER, "UnderFoot", follow=True)), sound("cast")]


def _flight(kind, start, seconds, beat=0):
    name = f"missile_{beat}"
    return [create(name, _prefab(f"missile_{kind}"), start), aim(name), _sound_of(f"missile_{kind}"),
            move(name, bind_point(RECEIVER, "Chest"), seconds), destroy(name)]


def dash():
    return [close_in(SENDER, 0.24)]


def leap():
    return [move(SENDER, above(SENDER, 2.4), 0.22), close_in(SENDER, 0.16)]


def blink():
    """Vanishes, and turns up beside the victim."""
    return [on(SENDER, "shadow_burst", "away"), show(SENDER, False), wait(0.3), close_in(SENDER, 0), show(SENDER, True)]


def to_centre():
    centre = scene_point(FIELD_CENTRE)
    return [move(SENDER, above(SENDER, 2), 0.2), move(SENDER, centre, 0.2)]


def melee(*blows, clip="attack1", approach=dash, charge=None, after=()):
    """Goes to the victim and strikes: one entry of `blows` for each beat of the clip. The last one does the harm."""
    beats = [[check(event), on(RECEIVER, blow, beat)] for beat, (event, blow) in enumerate(zip(BEATS[clip], blows))]
    return {
        "Sender": [_charge(charge), [wait(0.45)] if charge else [], approach(), sound("swing"), animate(SENDER, clip),
                   move(SENDER, slot(SENDER), 0.22), list(after)],
        "Receiver": [beats, hit()],
    }


def with_doubles(parts, count, blow):
    """Doubles of the caster rush in and strike, one after the other, before the caster does."""
    interval = 0.6
    for number in range(count):
        name = f"double_{number}"
        parts[f"Double{number}"] = [
            wait(0.2 + interval * number), copy_sender(name), move(name, slot(SENDER), 0), aim(name),
            close_in(name, 0.15, spacing=1 + number), aim(name), sound("swing"), animate(name, "attack1"),
            effect("summon", above(name, 0), f"{name}_puff"), destroy(name)]
        parts[f"Blow{number}"] = [wait(0.75 + interval * number), on(RECEIVER, blow, name)]
    parts["Sender"].insert(1, wait(interval * count))
    return parts


def shot(missile, impact, clip="attack1", charge=None, volley=1, after=()):
    """Shoots from its place. Each victim gets `volley` missiles, of which the last does the harm."""
    muzzle = bind_point(SENDER, "Muzzle")
    seconds = 0.3 if volley == 1 else 0.17
    flights = [[_flight(missile, muzzle, seconds, beat), on(RECEIVER, impact, beat)] for beat in range(volley)]
    return {"Sender": [_charge(charge), animate(SENDER, clip), list(after)],
            "Receiver": [check(BEATS[clip][0]), flights, hit()]}


def lob(missile, impact, charge, falls=True, after=()):
    """Shoots into the sky, from where it comes down on each victim: as a missile if it `falls`, or as the impact."""
    rise = [create("rising", _prefab(f"missile_{missile}"), bind_point(SENDER, "Muzzle")), aim("rising"),
            _sound_of(f"missile_{missile}"), move("rising", above(SENDER, SKY), 0.25), destroy("rising")]
    fall = _flight(missile, above(RECEIVER, SKY), 0.25) if falls else []
    return {"Sender": [_charge(charge), animate(SENDER, "attack3"), list(after)],
            "Rise": [check("attackFrame2"), rise, emit("risen")],
            "Receiver": [check("risen"), fall, on(RECEIVER, impact), hit()]}


def spell(element, impact, omen="", after=()):
    """Casts from its place. The `omen` warns each victim while the spell is charged."""
    return {"Sender": [_charge(element), animate(SENDER, "attack3"), list(after)],
            "Receiver": [check("attackFrame1"), on(RECEIVER, omen, "omen"), check("attackFrame2"),
                         on(RECEIVER, impact), hit()]}


def grand_spell(element, *waves, after=()):
    """A spell under a darkened sky. The cutscene gives the beats of its two waves."""
    return {
        "Sender": [_charge(element), animate(SENDER, "attack3"), list(after)],
        "Cutscene": [create("eclipse", "Prefabs/Cutscenes/eclipse", scene_point(FIELD_CENTRE)),
                     check("omen", "eclipse"), emit("first"), check("strike", "eclipse"), emit("second"),
                     wait_destroy("eclipse")],
        "Receiver": [check("first"), on(RECEIVER, waves[0], 0), check("second"), on(RECEIVER, waves[1], 1), hit()],
    }


def pet_skill(prefab, missile, impact, after=()):
    """The sender is only a place: the pet appears there, casts and leaves."""
    flight = _flight(missile, above(SENDER, 0.7), 0.3) if missile else []
    return {
        "Pet": [on(SENDER, "summon", "in"), create("pet", prefab, slot(SENDER)), aim("pet"), animate("pet", "attack3"),
                list(after), wait(0.3), on(SENDER, "summon", "out"), destroy("pet")],
        "Cue": [check("attackFrame2", "pet"), emit("release")],
        "Receiver": [check("release"), flight, on(RECEIVER, impact), hit()],
    }
