"""The entries of the settings' help tab. Their texts are in texts/help.tsv, each body right after its title."""
GUIDE, QUESTION = 1, 101
ENTRIES = [(GUIDE, title) for title in range(12600, 12612, 2)] + [(QUESTION, title) for title in range(12612, 12620, 2)]


def rows():
    """One row for each entry, counted from 1."""
    return [{"ID": number, "Type": kind, "Text1": title, "Text2": title + 1}
            for number, (kind, title) in enumerate(ENTRIES, 1)]
