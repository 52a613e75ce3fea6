"""The line-ups of enemies."""

import enemies


def rows():
    """Each row lists all six places, with 0 for an empty one. BossPos counts places from 0."""
    for group in enemies.all_groups():
        ids = [enemy.id for enemy in group.enemies]
        bosses = [place for place, enemy in enumerate(group.enemies) if enemy.figure.kind == "boss"]
        yield {"ID": group.id, "EnemyId": ids + [0] * (enemies.PLACES - len(ids)), "BossPos": bosses}
