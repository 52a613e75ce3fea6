"""The script of every skill: a basic attack and an active skill for each fighter, and the pets' skills."""

import json

import pets
import roster
import skills
from choreography import (blink, effect, grand_spell, leap, lob, melee, on, pet_skill, shot, spell, to_centre,
                          with_doubles)
from commands import OWN_ARMY, SENDER, scene_point

# The hit of each fighter's basic attack and, for those who keep their distance, the missile.
BASIC = {
    "aldric": "blunt", "wren": "pierce arrow", "rowan": "slash", "orrin": "fire fire",
    "morgrim": "slash", "vesper": "poison arrow", "sable": "pierce", "nyx": "ice ice",
    "bulwark": "blunt", "sprocket": "blunt rock", "volt": "lightning", "dynamo": "lightning lightning",
    "bruno": "slash", "fenna": "pierce arrow", "kiba": "claw", "hoot": "nature nature",
    "aurelia": "blunt", "cael": "holy arrow", "seraph": "holy", "elowen": "holy holy",
    "gorath": "blunt", "zix": "fire arrow", "kain": "fire", "lilith": "shadow shadow",
    "slime": "blunt", "goblin": "slash", "shroom": "poison poison", "skeleton": "pierce arrow", "wisp": "ice ice",
    "drone": "arcane arcane", "bat": "claw", "bandit": "blunt", "golem": "blunt", "dragon": "fire fire",
    "reaper": "shadow",
}


def _team(effect_name):
    return effect(effect_name, scene_point(OWN_ARMY), f"team_{effect_name}")


def _self(effect_name):
    return on(SENDER, effect_name)


ACTIVE = {
    "aldric": melee("hit_blunt quake", clip="attack3", charge="holy", after=_team("shield")),
    "wren": lob("arrow", "arrow_rain hit_pierce", "nature", falls=False, after=_self("buff")),
    "rowan": with_doubles(melee("hit_slash", "whirlwind hit_slash", clip="attack2", charge="fire",
                                after=_self("buff")), 1, "hit_slash"),
    "orrin": grand_spell("fire", "meteor", "explosion hit_fire"),
    "morgrim": melee("cleave shadow_burst", clip="attack3", charge="shadow"),
    "vesper": shot("poison", "poison_cloud hit_poison", "attack3", "poison"),
    "sable": melee("hit_pierce", "hit_shadow drain", clip="attack2", approach=blink, charge="shadow",
                   after=_self("heal")),
    "nyx": grand_spell("ice", "hit_ice", "ice_spikes"),
    "bulwark": melee("hit_blunt explosion", approach=leap, charge="lightning"),
    "sprocket": lob("rock", "explosion", "fire"),
    "volt": with_doubles(melee("hit_lightning", "lightning hit_slash", clip="attack2", charge="lightning",
                               after=_self("buff")), 2, "hit_lightning"),
    "dynamo": spell("lightning", "lightning hit_lightning", omen="hit_lightning"),
    "bruno": melee("quake hit_blunt", clip="attack3", approach=to_centre, charge="nature"),
    "fenna": shot("arrow", "hit_claw", "attack2", "nature", volley=3),
    "kiba": melee("hit_claw", "cleave hit_claw", clip="attack2", approach=leap, charge="ice"),
    "hoot": spell("nature", "thorns hit_nature", after=_team("heal")),
    "aurelia": melee("hit_holy", "hit_blunt hit_holy", clip="attack2", charge="holy",
                     after=_team("shield") + _team("heal")),
    "cael": lob("holy", "hit_holy hit_arcane", "holy", after=_team("buff")),
    "seraph": melee("holy_pillar cleave", clip="attack3", approach=leap, charge="holy"),
    "elowen": spell("holy", "holy_pillar", after=_team("heal")),
    "gorath": melee("hit_blunt", "quake explosion", clip="attack2", approach=leap, charge="fire", after=_self("buff")),
    "zix": shot("fire", "hit_fire", "attack2", "fire", volley=3),
    "kain": melee("cleave flame_pillar", clip="attack3", charge="fire"),
    "lilith": grand_spell("arcane", "debuff", "shadow_burst hit_arcane"),
    "slime": melee("hit_blunt poison_cloud", approach=leap, charge="nature"),
    "goblin": melee("hit_slash", "hit_pierce", clip="attack2", approach=blink),
    "shroom": spell("poison", "poison_cloud"),
    "skeleton": shot("dagger", "hit_pierce", "attack2", "shadow", volley=2),
    "wisp": spell("ice", "ice_spikes", omen="debuff"),
    "drone": shot("lightning", "hit_lightning", "attack2", "lightning", volley=2),
    "bat": melee("hit_claw drain", approach=leap, charge="fire", after=_self("heal")),
    "bandit": melee("hit_blunt debuff", clip="attack3", charge="shadow"),
    "golem": lob("rock", "quake hit_blunt", "nature"),
    "dragon": grand_spell("fire", "hit_fire", "flame_pillar"),
    "reaper": melee("whirlwind", "drain hit_shadow", clip="attack2", approach=to_centre, charge="shadow"),
}

# The missile, the impact and what follows.
PET = {
    "ember": ("fire", "flame_pillar"),
    "frost": ("ice", "hit_ice ice_spikes"),
    "sprout": ("nature", "hit_nature", _team("heal")),
    "zap": (None, "lightning"),
    "glim": ("holy", "hit_holy", _team("buff")),
}


def _flat(steps):
    return [steps] if isinstance(steps, dict) else [command for step in steps for command in _flat(step)]


def _file(parts):
    parts = {name: _flat(steps) for name, steps in parts.items()}
    templates = {command["PrefabPath"] for command in _flat(list(parts.values())) if "PrefabPath" in command}
    return json.dumps({"ResPath": sorted(templates), **parts}, indent=1)


def _basic(figure):
    impact, *missile = BASIC[figure.key].split()
    return melee(f"hit_{impact}") if figure.melee else shot(*missile, f"hit_{impact}")


def generate(out):
    for figure in roster.HEROES + roster.MONSTERS:
        out(f"skills/{skills.basic_id(figure.key)}.json", _file(_basic(figure)))
        out(f"skills/{skills.active_id(figure.key)}.json", _file(ACTIVE[figure.key]))
    for pet in pets.PETS:
        out(f"skills/{pet.skill_id()}.json", _file(pet_skill(pet.figure.prefab, *PET[pet.key])))
