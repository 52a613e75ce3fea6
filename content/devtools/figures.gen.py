"""The scene "Figures": every figure as the battle's camera sees it, with cues for its states."""

import roster

COLUMNS, SPACING, ROW_HEIGHT = 12, 2.15, 2.75
BOSS_ROOM = 1.75
STATES = ("idle", "attack1", "attack2", "attack3", "parry", "injure", "stun", "death", "win")


def _rows():
    small = [figure for figure in roster.MONSTERS if figure.kind == "monster"]
    bosses = [figure for figure in roster.MONSTERS if figure.kind == "boss"]
    return roster.HEROES[:COLUMNS], roster.HEROES[COLUMNS:], small + roster.MERCHANTS, roster.PETS + bosses


def _row(figures, y, mirrored):
    widths = [SPACING * (BOSS_ROOM if figure.kind == "boss" else 1) for figure in figures]
    for i, figure in enumerate(figures):
        x = sum(widths[:i]) + widths[i] / 2 - sum(widths) / 2
        yield (f'<Use template="{figure.prefab.removeprefix("Prefabs/")}" pos="{x:.2f} {y:.2f} 0" rotation="0 90 0"'
               f' scale="1 1 {-1 if mirrored else 1}"/>')


def generate(out):
    heights = (1.5 * ROW_HEIGHT, .5 * ROW_HEIGHT, -.5 * ROW_HEIGHT, -1.95 * ROW_HEIGHT)
    figures = [line for i, row in enumerate(_rows()) for line in _row(row, heights[i], mirrored=i % 2)]
    cues = (f'<PointerTarget id="{state} m_Cues" size="180 70"><Text value="{state}" font="32"/></PointerTarget>'
            for state in STATES)
    out("scenes/Figures.xml", f"""<Node component="FigureParade">
  <EventSystem/>
  <Camera orthographic="true" halfHeight="7.4" background="#6f639c" pos="0 4.25 -20" rotation="12 0 0"/>
  {"".join(figures)}
  <Canvas><Row at="bottom" pos="0 20">{"".join(cues)}</Row></Canvas>
</Node>""")
