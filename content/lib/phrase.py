"""Texts that are kept beside the data they describe, and the text files made of them."""

from typing import NamedTuple


class Phrase(NamedTuple):
    """One text in English, simplified Chinese, traditional Chinese and Vietnamese."""

    en: str
    hans: str
    hant: str
    vi: str

    def format(self, *values):
        """Fills the placeholders; a value that is itself a Phrase goes in in the same language."""
        return Phrase(*(
            text.format(*(value[language] if isinstance(value, Phrase) else value for value in values))
            for language, text in enumerate(self)
        ))


def sentences(phrases):
    """Joins sentences into a paragraph. Chinese has no blank between them."""
    gaps = Phrase(" ", "", "", " ")
    return Phrase(*(gap.join(texts) for gap, texts in zip(gaps, zip(*phrases))))


def tsv(texts):
    """The text file of (id, Phrase) pairs. A pair may come more than once."""
    return "".join("\t".join((str(text_id), *phrase)) + "\n" for text_id, phrase in sorted(set(texts)))
