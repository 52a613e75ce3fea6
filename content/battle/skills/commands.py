"""The words of a skill script: one function for each command and for each kind of location."""

SENDER, RECEIVER = "sender", "receiver"
FIELD_CENTRE, OWN_ARMY, ENEMY_ARMY = range(3)


def slot(actor):
    """Where an actor belongs."""
    return {"Type": 0, "Actor": actor, "PosIndex": 0}


def above(actor, height):
    """Over the place where an actor is now."""
    return {"Type": 1, "Actor": actor, "PosOffset": {"X": 0, "Y": height, "Z": 0}}


def bind_point(actor, name, follow=False):
    """A named point of a figure. With `follow`, what is created there moves with it."""
    return {"Type": 2, "Actor": actor, "BindName": name, "BindToBindPoint": follow}


def scene_point(point):
    """The middle of the field or of an army. The mini battle has none of these."""
    return {"Type": 3, "Actor": None, "ScenePoint": point}


def _command(name, **arguments):
    return {"Command": name, **arguments}


def sound(name):
    return _command("PlaySoundEffect", SoundEffectPath=name)


def wait(seconds):
    return _command("WaitSecond", Duration=seconds)


def wait_destroy(actor):
    return _command("WaitDestroy", Actor=actor)


def emit(event):
    return _command("EmitEvent", Sender=SENDER, Event=event)


def check(event, sender=SENDER):
    return _command("CheckEvent", Sender=sender, Event=event)


def animate(actor, trigger):
    return _command("PlayAnimation", Actor=actor, AnimationTrigger=trigger)


def move(actor, location, seconds):
    return _command("MoveTo", Actor=actor, Location=location, Duration=seconds)


def close_in(actor, seconds, spacing=0.3):
    """To within reach of the receiver."""
    return _command("MoveToActor", Actor=actor, TargetActor=RECEIVER, Spacing=spacing, Duration=seconds)


def aim(actor):
    """Turns towards the receiver."""
    return _command("RotateToActor", Actor=actor, TargetActor=RECEIVER)


def mirror(actor):
    """Faces the way that the sender does."""
    return _command("SetMirror", Actor=actor, ConsultationActor=SENDER)


def show(actor, shown):
    return _command("SetActorActive", Actor=actor, Active=shown)


def create(name, prefab, location):
    """The template's path is written in full, so that the packer checks it."""
    return _command("CreateActor", ActorName=name, PrefabPath=f"Assets/{prefab}.prefab", Location=location,
                    ParentActor=None)


def copy_sender(name):
    return _command("CopyActor", ActorName=SENDER, CopyActorName=name, ParentActor=SENDER)


def destroy(actor):
    return _command("DestroyActor", ActorName=actor)


def hit():
    """Shows what the report says has happened to the receiver."""
    return _command("HandlingHits", Actor=RECEIVER)
