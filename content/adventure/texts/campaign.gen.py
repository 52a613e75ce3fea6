"""The names of the chapters and the stages."""

import campaign
import phrase


def generate(out):
    """Writes them as one text file."""
    names = [name for stage in campaign.stages() for name in (stage.chapter_name, stage.name)]
    out("texts/campaign.tsv", phrase.tsv(names))
