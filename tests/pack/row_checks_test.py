"""The packer refuses a row that names something missing."""

import unittest

import row_checks
from common import PackError


def faults(table, row):
    """What the check says of one row, beside item 1, text 7 and the sprite A/a."""
    tables = {"Item": [("items", {"ID": 1})], table: [("here", {"ID": 5, **row})]}
    try:
        row_checks.check(tables, {7}, {"Assets/ArtRes/UI/A/a.png"})
    except PackError as error:
        return str(error)
    return ""


class RowChecks(unittest.TestCase):
    def test_reports_only_what_is_missing(self):
        cases = (
            ("Vip", {"Text": [7, 0, -1], "Icon": "", "VipRewards": [{"VipRewards": 1}, {}]}, ""),
            ("Vip", {"Text": [7, 8]}, "here: Text names the missing text 8"),
            ("Buff", {"Icon": "A/a,A/b"}, "here: Icon names the missing sprite A/b"),
            ("Pet", {"Prefab": "Prefabs/x"}, "here: Prefab names the missing prefab Prefabs/x"),
            ("FriendReward", {"Item": [{"ItemId": 2}]}, "here: Item.ItemId names the missing Item 2"),
            ("Tower", {"MapId": 1}, "here: MapId names the missing MapDes 1"),
        )
        for table, row, expected in cases:
            with self.subTest(row):
                self.assertEqual(faults(table, row), expected)


if __name__ == "__main__":
    unittest.main()
