"""The badges of the camps."""

import heroes
import roster


def rows():
    """One row per camp, that of the monsters included."""
    return [{"ID": camp, "GroupIconPath": f"Assets/ArtRes/UI/Badges/camp_{camp}.png",
             "ProphetTreeGroupIconPath": f"Assets/ArtRes/UI/Badges/crest_{camp}.png"}
            for camp in (*roster.CAMPS, heroes.WILD_CAMP)]
