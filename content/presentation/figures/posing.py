"""Samples the key poses of moves.py into one track for each bone."""

import functools
import math

from bodies import PARENTS
from moves import STANCES, clips_of
from spatial import IDENTITY, compose, euler, inverse, mix, times

FRAMES_PER_SECOND = 30
FLAP_SECONDS = .8
CAPE_LAG_SECONDS = .1
HIP_SHARE = .4
# Like actors on a stage, figures aim ahead but open their bodies to the right, the side that the camera sees.
TOWARDS_VIEWER = euler(yaw=-22)
STILL_STATES = ("death", "death Fly")


def _pose_at(clip, stance, seconds):
    start, before = 0, stance
    for end, ease, changes in clip.keys:
        after = {**stance, **changes}
        if seconds <= end:
            share = ease(max(seconds - start, 0) / (end - start)) if end > start else 1
            return {channel: mix(before[channel], after[channel], share) for channel in stance}
        start, before = end, after
    return before


def _limb(angles, side):
    forward, outward = angles
    return euler(-forward, 0, outward * side)


def _posed_turns(pose):
    """The turn of each posed bone against the root."""
    turns = {"root": IDENTITY, "hips": compose(TOWARDS_VIEWER, euler(*times(pose["chest"], HIP_SHARE)))}
    turns.update({bone: compose(TOWARDS_VIEWER, euler(*pose[bone])) for bone in ("chest", "head")})
    for name, side in (("left", 1), ("right", -1)):
        turns[f"{name}_hand"] = euler(*pose[f"{name}_hand"])
        turns[f"{name}_arm"] = _limb(pose[f"{name}_arm"], side)
        turns[f"{name}_leg"] = compose(TOWARDS_VIEWER, _limb(pose[f"{name}_leg"], side))
    return turns


def _loose_turns(pose, earlier, wave, life):
    """Cape, tail and wings are not posed: they sway, and trail behind the body's movement, and go limp."""
    rise, advance = (now - then for now, then in zip(pose["shift"], earlier["shift"]))
    trail = max(-8, min(45, 70 * advance - 50 * rise))
    limp = 1 - life
    flap = 16 * wave - 28 * limp
    return {"cape": euler(4 + 4 * wave + trail - 18 * limp), "tail": euler(trail / 2 - 75 * limp, 16 * wave),
            "left_wing": euler(0, flap, -8 * wave), "right_wing": euler(0, -flap, 8 * wave)}


def _frame(clip, stance, seconds, life):
    pose = _pose_at(clip, stance, seconds)
    beats = max(1, round(clip.length / FLAP_SECONDS))
    wave = life * math.sin(math.tau * beats * seconds / clip.length)
    turns = _posed_turns(pose)
    local = {bone: compose(inverse(turns[PARENTS[bone]]), turn) for bone, turn in turns.items() if PARENTS[bone]}
    local.update(_loose_turns(pose, _pose_at(clip, stance, seconds - CAPE_LAG_SECONDS), wave, life))
    local["root"] = euler(*pose["tumble"])
    return {"turns": local, "shift": pose["shift"], "squash": pose["squash"][0], "life": life, "wave": wave}


@functools.cache
def sampled(style):
    """For each state: its clip, its sample times and its frames. `life` fades to 0 in a dying figure."""
    result = {}
    for state, clip in clips_of(style).items():
        count = round(clip.length * FRAMES_PER_SECOND)
        moments = [clip.length * i / count for i in range(count + 1)]
        lives = [max(0, 1 - 1.5 * t / clip.length) if state in STILL_STATES else 1 for t in moments]
        result[state] = (clip, moments, [_frame(clip, STANCES[style], t, life) for t, life in zip(moments, lives)])
    return result
