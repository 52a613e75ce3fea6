"""The five grades of a mill task."""

import items

# Minutes, and the chance in percent of being drawn.
GRADES = [(2, 40), (10, 30), (30, 18), (60, 9), (120, 3)]


def rows():
    """A higher grade takes longer and pays more."""
    for star, (minutes, chance) in enumerate(GRADES, 1):
        top = star == len(GRADES)
        rewards = [{"ItemId": items.GOLD, "Num": 5000 * star ** 2}, {"ItemId": items.GUILD_COIN, "Num": 30 * star ** 2}]
        yield {"ID": star, "Star": star, "Icon": f"Guild/task_{star}", "Percent": chance, "Time": minutes,
               "Item": rewards, "Cost": 0 if top else 10 * star, "NextId": 0 if top else star + 1}
