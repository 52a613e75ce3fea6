"""Every enemy that some group holds."""

import enemies
import heroes


def rows():
    """One row per figure and strength."""
    used = {enemy.id: enemy for group in enemies.all_groups() for enemy in group.enemies}
    for enemy_id, enemy in sorted(used.items()):
        yield {"ID": enemy_id, "HeroId": heroes.hero_id(enemy.figure.key, enemy.star), "Level": enemy.level,
               "Star": enemy.star, "IsBoss": int(enemy.figure.kind == "boss"), "ShowLevel": enemy.level}
