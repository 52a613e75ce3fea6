"""Texts and table rows to scrambled table files."""

import json
from collections import defaultdict

from common import Asset, PackError

LANGUAGES = ("en", "zh_Hans", "zh_Hant", "vi")
# Shorter texts may well be the same in every language: "VIP {0}", "OK".
_WORDS_OF_A_SENTENCE = 3


def read_texts(sources):
    """Text id -> (its place, the four translations)."""
    texts, faults = {}, []
    for source in sources:
        for number, line in enumerate(source.text.split("\n"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            place = f"{source.origin}:{number}"
            key, *columns = line.split("\t")
            fault = _fault_of(key, columns, texts)
            if fault:
                faults.append(f"{place}: {fault}")
            else:
                texts[int(key)] = (place, [column.replace("\\n", "\n") for column in columns or [""] * len(LANGUAGES)])
    if faults:
        raise PackError("\n".join(faults))
    return texts


def _fault_of(key, columns, texts):
    if not key.isdigit() or len(columns) not in (0, len(LANGUAGES)):
        return "a line is an id and four texts, separated by tabs"
    if int(key) in texts:
        return f"text {key} is already defined at {texts[int(key)][0]}"
    if any(columns):
        english = columns[0]
        is_sentence = sum(word.isalpha() for word in english.split()) >= _WORDS_OF_A_SENTENCE
        if not all(columns) or (is_sentence and english in columns[1:]):
            return f"text {key} is not translated into every language"
    return None


def read_rows(sources):
    """Table name -> [(place, row)], in file order."""
    tables = defaultdict(list)
    for source in sources:
        try:
            rows = json.loads(source.text)
        except json.JSONDecodeError as error:
            raise PackError(f"{source.origin}:{error.lineno}: {error.msg}") from None
        name = source.path.removeprefix("tables/").removesuffix(".json")
        tables[name] += [(f"{source.origin}: row {number}", row) for number, row in enumerate(rows, 1)]
    return tables


def language_rows(texts):
    return {f"Languages_{language}": [(place, {"_id": key, "txt": columns[index]})
                                      for key, (place, columns) in sorted(texts.items())]
            for index, language in enumerate(LANGUAGES)}


def table_asset(name, placed_rows, key):
    rows, places = [], {}
    for place, row in placed_rows:
        row = {"_id": row.get("ID"), **row}
        if row["_id"] is None:
            raise PackError(f'{place}: a row needs "ID" or "_id"')
        if row["_id"] in places:
            raise PackError(f"{place}: the key {row['_id']} of {name} is already used by {places[row['_id']]}")
        places[row["_id"]] = place
        rows.append(row)
    text = json.dumps({"qzv": rows}, ensure_ascii=False, separators=(",", ":")).encode()
    return Asset.of(f"Assets/Table/{name}.bytes", name, _scrambled(text, key))


def _scrambled(data, key):
    stream = (key * (len(data) // len(key) + 1))[:len(data)]
    return (int.from_bytes(data, "little") ^ int.from_bytes(stream, "little")).to_bytes(len(data), "little")
