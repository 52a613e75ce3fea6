"""The chain of guild bosses."""

import battlefields
import enemies
import items

BOSS_COUNT = 20
# The rewards of damage ranks 1, 2, 3, 4-10, 11-15, 16-20 and the rest, in tenths of the first.
RANK_SHARES = (10, 8, 6, 4, 3, 2, 1)


def _row(number):
    figure = enemies.BOSSES[(number - 1) % len(enemies.BOSSES)]
    group = enemies.boss(figure.key, 20 + 5 * number)
    ranks = [{"GoldId": items.GOLD, "GoldNum": 4000 * number * share,
              "Coin": items.GUILD_COIN, "CoinNum": (40 + 5 * number) * share} for share in RANK_SHARES]
    return {"ID": number, "NextId": number + 1 if number < BOSS_COUNT else 0, "Icon": figure.portrait,
            "MapId": battlefields.LAIR, "EnemyGroupId": group.id, "GuildExp": 100 * number, "Power": group.power,
            "OnceDrop1": items.GOLD, "OnceNum1": 3000 * number,
            "OnceDrop2": items.GUILD_COIN, "OnceNum2": 30 + 5 * number, "FinalDrop": ranks,
            "FinalKillDrop1": items.DIAMOND, "FinalNum1": 20 + 5 * number,
            "FinalKillDrop2": items.EXP_STONE, "FinalNum2": 500 * number}


def rows():
    """The three boss figures take turns, stronger each time."""
    return [_row(number) for number in range(1, BOSS_COUNT + 1)]
