"""Which bundles stay open for the run, and which forms are loaded ahead of their first use."""

KEPT = 1
PRELOADED_FORM = 2

# Nearly every form draws from these.
KEPT_BUNDLES = ["UI/Kit", "UI/Icons", "UI/Items", "UI/Frames", "UI/Badges", "UI/Heads"]

# Form number: the player level from which it is preloaded. A form that carries a tutorial step must wait until the
# tutorial is over, because a step that arrives for a loaded but closed form is dropped.
FORMS = {
    25: 1,  # MsgBox
    32: 1,  # DetailsTips
    55: 1,  # LevelUp
    16: 10,  # Hero
}


def rows():
    """The kept bundles, then the forms."""
    kept = [{"AB": name, "Type": KEPT} for name in KEPT_BUNDLES]
    forms = [{"Type": PRELOADED_FORM, "ID": form, "Lv": level} for form, level in FORMS.items()]
    return [{"_id": key, **row} for key, row in enumerate(kept + forms, 1)]
