"""The prices of summoning: the three single summons, then the three ten-fold ones."""

import items

_NORMAL, _DIAMOND, _FRIENDSHIP = range(3)
_NAMES = {_NORMAL: 5115, _DIAMOND: 5116, _FRIENDSHIP: 5117}

_PRICES = (
    (_NORMAL, {"ItemId": items.BASIC_SCROLL, "ItemCost": 1}),
    (_DIAMOND, {"ItemId": items.HEROIC_SCROLL, "ItemCost": 1, "DiamondCost": 250}),
    (_FRIENDSHIP, {"ItemId": items.HEART, "FriendshipCost": 10}),
    (_NORMAL, {"ItemId": items.BASIC_SCROLL, "ItemCost": 10}),
    (_DIAMOND, {"ItemId": items.HEROIC_SCROLL, "ItemCost": 10, "DiamondCost": 2200}),
    (_FRIENDSHIP, {"ItemId": items.HEART, "FriendshipCost": 100}),
)


def rows():
    """The client knows each row by its number."""
    for number, (table, price) in enumerate(_PRICES, 1):
        yield {"ID": number, "BoxName": _NAMES[table], "BoxType": table, **price}
