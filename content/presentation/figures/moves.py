"""How figures move: key poses for every state, in five styles of fighting.

A pose names only the channels in which it differs from its style's stance. Angles are degrees against the figure
as a whole, not against the parent bone, so a weapon points where its pose says however the body twists:

    shift (up, forward)    tumble, chest, head, hands (pitch forward, yaw left, roll)    squash (height factor)
    arms, legs (raise forward, spread outward)
"""

from dataclasses import dataclass

FIRST_HIT, SECOND_HIT = "attackFrame1", "attackFrame2"


def smooth(t):
    return t * t * (3 - 2 * t)


def strike(t):
    """Gathers speed all the way to the key."""
    return t * t


def settle(t):
    """Leaves at full speed and slows into the key."""
    return 1 - (1 - t) ** 3


@dataclass(frozen=True)
class Clip:
    """`keys` are (seconds, ease that leads there, pose); `events` are (seconds, name)."""

    keys: tuple
    events: tuple = ()

    @property
    def length(self):
        return self.keys[-1][0]


def _pose(base=None, **channels):
    return {**(base or {}), **channels}


_STANCE = _pose(shift=(0, 0), tumble=(0, 0, 0), squash=(1,), chest=(2, -20, 0), head=(-6, -26, 0),
                left_arm=(20, 30), right_arm=(20, 35), left_hand=(0, -20, 0), right_hand=(20, 0, 18),
                left_leg=(10, 7), right_leg=(-10, 9))
STANCES = {
    "smash": _pose(_STANCE, left_arm=(66, 6), left_hand=(0, -32, 0), right_arm=(-15, 48), right_hand=(-30, 0, 26)),
    "slash": _pose(_STANCE, right_arm=(-8, 44), right_hand=(-48, 48, 0), left_arm=(55, 25), left_hand=(35, 10, -10),
                   left_leg=(16, 8)),
    "shoot": _pose(_STANCE, left_arm=(72, 14), left_hand=(14, 5, -6), right_arm=(10, 28)),
    "cast": _pose(_STANCE, right_arm=(-12, 55), right_hand=(-14, 0, 16), left_arm=(55, 20)),
    "pounce": _pose(_STANCE, chest=(0, -26, 0), left_leg=(0, 0), right_leg=(0, 0)),
}

_CROUCH = _pose(squash=(.84,), chest=(16, -20, 0), head=(10, -20, 0), left_leg=(15, 18), right_leg=(-15, 18))
_LUNGE = _pose(shift=(-.04, .3), chest=(22, 22, 0), head=(4, -16, 0), left_leg=(35, 6), right_leg=(-42, 8))
_AIRBORNE = _pose(shift=(.85, .1), squash=(1.1,), left_leg=(45, 10), right_leg=(-30, 12))

_RAISED = _pose(shift=(0, -.14), squash=(1.06,), chest=(-16, -48, 0), head=(-12, -24, 0), right_arm=(195, 48),
                right_hand=(-70, 0, 16), left_arm=(75, 15))
_STRUCK = _pose(_LUNGE, squash=(.92,), right_arm=(78, 8), right_hand=(98, 4, 0), left_arm=(-20, 45))
_FOLLOWED = _pose(_STRUCK, squash=(.97,), chest=(28, 30, 0), right_arm=(48, 6), right_hand=(114, 14, 0))
_DRAWN_BACK = _pose(shift=(-.03, -.16), chest=(-4, -62, 0), right_arm=(-45, 55), right_hand=(85, 0, 0),
                    left_arm=(70, 15))
_THRUST = _pose(_LUNGE, shift=(-.05, .48), right_arm=(92, 0), right_hand=(90, 0, 0), left_arm=(-55, 35))
_WHIRL = _pose(shift=(.25, .2), chest=(6, 0, 0), right_arm=(15, 85), right_hand=(0, 0, 88), left_arm=(0, 80),
               left_hand=(0, 0, -88))
_BASH = _pose(_LUNGE, chest=(16, -48, 0), left_arm=(92, -5), left_hand=(0, 10, 0), right_arm=(-40, 45),
              right_hand=(-30, 0, 25))

_AIMED = _pose(chest=(0, -42, 0), head=(0, -16, 0), left_arm=(92, -8), left_hand=(0, 0, 0), right_arm=(88, -10))
_DRAWN = _pose(_AIMED, shift=(0, -.08), chest=(-9, -52, 0), right_arm=(55, 75), left_leg=(22, 6), squash=(.96,))
_LOOSED = _pose(_AIMED, shift=(.03, -.18), chest=(-14, -46, 0), left_arm=(102, -6), left_hand=(-14, 0, 0),
                right_arm=(-60, 65), squash=(1.05,))
_SKYWARD = _pose(chest=(-22, -46, 0), head=(-26, -18, 0), left_arm=(125, 8), left_hand=(-38, 0, 0))

_GATHERED = _pose(shift=(.03, -.12), squash=(1.05,), chest=(-14, -44, 0), head=(-10, -24, 0), right_arm=(-50, 70),
                  right_hand=(-32, 0, 16), left_arm=(80, 15))
_POINTED = _pose(shift=(0, .18), squash=(.95,), chest=(17, 16, 0), head=(5, -10, 0), right_arm=(88, 18),
                 right_hand=(58, 0, 0), left_arm=(-35, 45))
_EXALTED = _pose(shift=(.5, 0), squash=(1.07,), chest=(-14, -20, 0), head=(-24, -26, 0), right_arm=(190, 58),
                 right_hand=(-15, 0, 14), left_arm=(160, 58), left_leg=(5, 14), right_leg=(-15, 14))

_COILED = _pose(shift=(0, -.22), squash=(.78,), chest=(-14, -20, 0), head=(-18, -20, 0), left_arm=(-40, 40),
                right_arm=(-40, 40))
_SPRUNG = _pose(shift=(.2, .55), squash=(1.14,), tumble=(20, 0, 0), chest=(10, -6, 0), head=(8, -8, 0),
                left_arm=(100, 25), right_arm=(100, 25), right_leg=(-40, 5), left_leg=(-25, 5))
_LANDED = _pose(_CROUCH, shift=(0, .4))


def _whirled(pose, turns):
    return _pose(pose, tumble=(0, 360 * turns, 0))


def _attack1(wind_up, hit, follow):
    return Clip(((.28, smooth, wind_up), (.4, strike, hit), (.56, settle, follow), (.9, smooth, {})),
                ((.4, FIRST_HIT),))


def _attack2(wind_up, hit, between, second_hit, follow, end=None):
    return Clip(((.32, smooth, wind_up), (.45, strike, hit), (.7, settle, between), (.85, strike, second_hit),
                 (1, settle, follow), (1.3, smooth, end or {})), ((.45, FIRST_HIT), (.85, SECOND_HIT)))


def _attack3(charged, peak, release, follow, end=None):
    return Clip(((.26, smooth, _CROUCH), (.6, settle, charged), (.86, smooth, peak), (1, strike, release),
                 (1.24, settle, follow), (1.6, smooth, end or {})), ((.6, FIRST_HIT), (1, SECOND_HIT)))


_LEAP = _pose(_RAISED, **_AIRBORNE)
_ATTACKS = {
    "smash": (
        _attack1(_RAISED, _STRUCK, _FOLLOWED),
        _attack2(_pose(_CROUCH, shift=(0, -.2)), _BASH, _RAISED, _STRUCK, _FOLLOWED),
        _attack3(_LEAP, _pose(_LEAP, shift=(1, .2), tumble=(-14, 0, 0)), _pose(_STRUCK, squash=(.76,)), _FOLLOWED)),
    "slash": (
        _attack1(_RAISED, _STRUCK, _FOLLOWED),
        _attack2(_RAISED, _STRUCK, _DRAWN_BACK, _THRUST, _pose(_THRUST, shift=(-.05, .55))),
        _attack3(_whirled(_WHIRL, 1), _whirled(_LEAP, 2), _whirled(_STRUCK, 2), _whirled(_FOLLOWED, 2),
                 _whirled({}, 2))),
    "shoot": (
        Clip(((.14, settle, _AIMED), (.36, smooth, _DRAWN), (.4, strike, _DRAWN), (.5, settle, _LOOSED),
              (.9, smooth, {})), ((.4, FIRST_HIT),)),
        _attack2(_DRAWN, _LOOSED, _DRAWN, _LOOSED, _pose(_LOOSED, shift=(0, -.26))),
        _attack3(_pose(_pose(_AIMED, **_SKYWARD), **_AIRBORNE), _pose(_pose(_DRAWN, **_SKYWARD), **_AIRBORNE),
                 _pose(_pose(_LOOSED, **_SKYWARD), shift=(.8, -.2)), _pose(_CROUCH, shift=(0, -.25)))),
    "cast": (
        _attack1(_GATHERED, _POINTED, _pose(_POINTED, right_hand=(70, 0, 0))),
        _attack2(_GATHERED, _POINTED, _pose(_EXALTED, shift=(.2, 0)), _POINTED, _pose(_POINTED, shift=(0, .26))),
        _attack3(_whirled(_EXALTED, 1), _whirled(_pose(_GATHERED, shift=(.62, -.1)), 1),
                 _whirled(_pose(_POINTED, shift=(.3, .2)), 1), _whirled(_POINTED, 1), _whirled({}, 1))),
    "pounce": (
        _attack1(_COILED, _SPRUNG, _LANDED),
        _attack2(_COILED, _SPRUNG, _COILED, _SPRUNG, _LANDED),
        _attack3(_whirled(_EXALTED, 1), _whirled(_pose(_COILED, shift=(.8, -.2), squash=(1.15,)), 1),
                 _whirled(_pose(_SPRUNG, shift=(.05, .5), squash=(.8,)), 1), _whirled(_LANDED, 1), _whirled({}, 1))),
}

_BREATH = _pose(squash=(.965,), chest=(6, -22, 0), head=(-2, -28, 2))
_GUARD = _pose(_CROUCH, shift=(0, -.2), squash=(.92,), chest=(8, -35, 0), left_arm=(105, -5), right_arm=(85, 5),
               right_hand=(20, 0, -62))
_REELING = _pose(shift=(.06, -.3), squash=(1.06,), chest=(-26, -30, 0), head=(-30, -35, 8), left_arm=(70, 60),
                 right_arm=(50, 70), right_hand=(-10, 0, 45), left_leg=(38, 8))
_FALLEN = _pose(shift=(.3, -.1), tumble=(-88, 0, 0), chest=(0, 16, 0), head=(10, -10, 0), left_arm=(10, 75),
                right_arm=(-5, 75), right_hand=(0, 0, 70), left_hand=(0, 0, -70), left_leg=(12, 18), right_leg=(4, 18))
_CHEER = _pose(_EXALTED, right_arm=(250, 50), right_hand=(-38, 20, 10), left_arm=(120, 35),
               left_leg=(35, 12), right_leg=(-35, 12))


def _dizzy(pitch, roll):
    return _pose(squash=(.94,), tumble=(pitch * .4, 0, roll * .4), chest=(14 + pitch * .5, -20, roll * .5),
                 head=(14 + pitch, -28, roll), left_arm=(8, 16), right_arm=(8, 18), right_hand=(92, 0, 10),
                 left_hand=(35, 0, 0))


def _steady(t):
    return t


_SHARED = {
    "idle": Clip(((.8, smooth, _BREATH), (1.6, smooth, {}))),
    "parry": Clip(((.1, settle, _GUARD), (.32, smooth, _pose(_GUARD, shift=(0, -.26))), (.6, smooth, {}))),
    "injure": Clip(((.1, settle, _REELING), (.3, smooth, _pose(_CROUCH, shift=(0, -.2), squash=(.92,))),
                    (.5, smooth, {}))),
    "stun": Clip(tuple((.2 * i, _steady, _dizzy(*lean)) for i, lean in enumerate(
        ((12, 0), (8, 9), (0, 13), (-8, 9), (-12, 0), (-8, -9), (0, -13), (8, -9), (12, 0))))),
    "death": Clip(((.14, settle, _REELING), (.5, smooth, _pose(_dizzy(8, 0), shift=(0, -.15))), (.85, strike, _FALLEN),
                   (1, settle, _pose(_FALLEN, shift=(.42, -.14), left_leg=(45, 18))), (1.2, strike, _FALLEN))),
    "death Fly": Clip(((.35, settle, _pose(_REELING, shift=(1.3, -.7), tumble=(-200, 0, 0))),
                       (.75, strike, _pose(_FALLEN, shift=(.3, -1.2), tumble=(-448, 0, 0))),
                       (.92, settle, _pose(_FALLEN, shift=(.5, -1.35), tumble=(-440, 0, 0))),
                       (1.2, strike, _pose(_FALLEN, shift=(.3, -1.45), tumble=(-448, 0, 0))))),
    "win": Clip(((.2, smooth, _CROUCH), (.5, settle, _CHEER), (.72, strike, _CROUCH), (1.02, settle, _CHEER),
                 (1.24, strike, _pose(_CHEER, shift=(0, 0), squash=(.92,), left_leg=(8, 14), right_leg=(-8, 14))),
                 (1.6, smooth, _pose(_CHEER, shift=(0, 0), left_leg=(8, 14), right_leg=(-8, 14))), (2, smooth, {}))),
}


def clips_of(style):
    """Every clip of a style by the name of its state."""
    return {**_SHARED, **{f"attack{number}": clip for number, clip in enumerate(_ATTACKS[style], 1)}}
