"""The pieces of random player names. Any first, middle and last piece of one kind must read well together."""

import json

_LONG, _SHORT = 1, 2

# By file: the three lists of long names, then the two of short ones.
_PIECES = {
    "RandomNameEnglish": (
        ("Old Sly Red Shy Wee Big Mad Sir", "Ash Oak Fox Owl Elm Sky Sun Ice", "paw eye kin fur bow axe orb gem"),
        ("Dusk Ember Frost Moon Star Storm Thorn Amber", "wick song blade heart ward fall light brook"),
    ),
    "RandomName": (
        ("勇敢的 沉默的 快乐的 孤独的 闪亮的 神秘的 温柔的 迷路的", "暮光 星辰 烈焰 寒霜 月影 疾风 雷鸣 晨曦",
         "骑士 旅人 法师 猎手 剑客 守卫 诗人 学徒"),
        ("云 林 苏 叶 白 洛 夜 江", "听风 逐月 长明 归舟 望星 无尘 知秋 提灯"),
    ),
    "RandomNameTraditional": (
        ("勇敢的 沉默的 快樂的 孤獨的 閃亮的 神祕的 溫柔的 迷路的", "暮光 星辰 烈焰 寒霜 月影 疾風 雷鳴 晨曦",
         "騎士 旅人 法師 獵手 劍客 守衛 詩人 學徒"),
        ("雲 林 蘇 葉 白 洛 夜 江", "聽風 逐月 長明 歸舟 望星 無塵 知秋 提燈"),
    ),
}


def _rows(long_lists, short_lists):
    names = [(kind, pieces) for kind, lists in ((_LONG, long_lists), (_SHORT, short_lists))
             for pieces in zip(*(words.split() for words in lists))]
    return [{"ID": row, "Type": kind, **dict(zip(("FirstName", "MiddleName", "LastName"), pieces))}
            for row, (kind, pieces) in enumerate(names, 1)]


def generate(out):
    """Writes one table per script."""
    for table, lists in _PIECES.items():
        out(f"tables/{table}.json", json.dumps(_rows(*lists), ensure_ascii=False))
