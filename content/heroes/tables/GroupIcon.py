"""The badges of the camps."""

import heroes
import roster


def rows():
    """One row per camp, that of the monsters included."""
    return [{"ID": camp, "GroupIconPath": f"Badges/camp_{camp}", "ProphetTreeGroupIconPath": f"Badges/crest_{camp}"}
            for camp in (*roster.CAMPS, heroes.WILD_CAMP)]
