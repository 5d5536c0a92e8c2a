"""Field shapes: which cells of the top `h` rows hold a bubble.

Every shape function takes the field height and a random.Random and returns a set of (row, column)
cells. Shapes need not hang together by themselves; the generator drops or ties up what floats.
"""

import math

from hexgrid import COLS


def _row(r, lo, hi):
    return {(r, c) for c in range(max(0, lo), min(COLS, hi + 1))}


def rect(h, rng):
    cells = set()
    for r in range(h):
        cells |= _row(r, 0, COLS - 1)
    return cells


def holes(h, rng):
    """A full block with a few pockets punched out below the top rows."""
    cells = rect(h, rng)
    for _ in range(max(2, h // 3)):
        r, c = rng.randrange(2, h), rng.randrange(COLS)
        cells.discard((r, c))
        if rng.random() < 0.5:
            cells.discard((r, min(COLS - 1, c + 1)))
    return cells


def hanging_pyramid(h, rng):
    """Wide at the top, narrowing to a point: a triangle hanging from the ceiling."""
    cells = set()
    for r in range(h):
        half = round(5 - 4.0 * r / max(1, h - 1))
        cells |= _row(r, 5 - half, 5 + half)
    return cells


def pyramid(h, rng):
    """A narrow neck on top widening to the full width at the bottom."""
    cells = set()
    for r in range(h):
        half = round(1 + 4.0 * r / max(1, h - 1))
        cells |= _row(r, 5 - half, 5 + half)
    return cells


def zigzag(h, rng):
    """A full ceiling and a band of bubbles swinging from wall to wall below it."""
    cells = set()
    width = rng.choice((4, 5, 6))
    for r in range(h):
        if r < 2:
            cells |= _row(r, 0, COLS - 1)
            continue
        phase = (r // 1) % 12
        x = phase if phase < 6 else 12 - phase
        cells |= _row(r, x, x + width - 1)
    return cells


def columns(h, rng):
    """A ceiling with hanging columns of different lengths; the gaps between them invite bank shots."""
    cells = _row(0, 0, COLS - 1) | _row(1, 0, COLS - 1)
    starts = (0, 4, 8) if rng.random() < 0.5 else (0, 3, 6, 9)
    width = 3 if len(starts) == 3 else 2
    for i, s in enumerate(starts):
        length = h if i % 2 == 0 else max(3, h - rng.randrange(2, 5))
        for r in range(2, length):
            cells |= _row(r, s, s + width - 1)
    return cells


def waves(h, rng):
    """A block whose lower edge rises and falls across the width."""
    cells = set()
    phase = rng.random() * 6.28
    amp = min(3, max(1, (h - 3) // 3))
    for c in range(COLS):
        bottom = h - 1 - round(amp * (1 + math.sin(0.9 * c + phase)))
        for r in range(0, max(2, bottom) + 1):
            cells.add((r, c))
    return cells


def diamonds(h, rng):
    """A ceiling with diamonds hanging on short threads."""
    cells = _row(0, 0, COLS - 1) | _row(1, 0, COLS - 1)
    for centre in (2, 8):
        top = 2
        size = max(3, (h - 2) // 2)
        for i in range(2 * size):
            r = top + i
            if r >= h:
                break
            half = i if i < size else 2 * size - 1 - i
            half = min(half, 2)
            cells |= _row(r, centre - half, centre + half)
    return cells


def chandelier(h, rng):
    """A thick ceiling, thin stems and round clusters at their ends: pop a stem and a cluster drops."""
    band = max(2, h // 3)
    cells = set()
    for r in range(band):
        cells |= _row(r, 0, COLS - 1)
    stems = (1, 5, 9)
    stem_len = max(1, (h - band) // 3)
    for s in stems:
        for r in range(band, band + stem_len):
            cells.add((r, s))
        for r in range(band + stem_len, h):
            cells |= _row(r, s - 1, s + 1)
    return cells


def arch(h, rng):
    """Two legs down the walls and a bridge between them, with a hollow in the middle."""
    cells = set()
    for r in range(h):
        if r < 3:
            cells |= _row(r, 0, COLS - 1)
        else:
            cells |= _row(r, 0, 2) | _row(r, 8, 10)
            if r >= h - 3:
                cells |= _row(r, 3, 7)
    return cells


def cross(h, rng):
    """A full ceiling with a broad cross hanging from it."""
    cells = _row(0, 0, COLS - 1) | _row(1, 0, COLS - 1)
    mid = 2 + (h - 2) // 2
    for r in range(2, h):
        cells |= _row(r, 4, 6)
        if abs(r - mid) <= 1:
            cells |= _row(r, 0, COLS - 1)
    return cells


SHAPES = {
    "rect": rect,
    "holes": holes,
    "hanging_pyramid": hanging_pyramid,
    "pyramid": pyramid,
    "zigzag": zigzag,
    "columns": columns,
    "waves": waves,
    "diamonds": diamonds,
    "chandelier": chandelier,
    "arch": arch,
    "cross": cross,
}

# Pictures of the showpiece levels, 11 characters a row, drawn as the grid shows them (odd rows sit
# half a cell to the right). Letters a-f: a colour of the picture (in the order of `colors`); A-F: a
# pet of that colour; '*': bubbles in mixed clusters; '+': a pet in a mixed cluster; '.': empty.
PICTURES = {
    "heart": {
        "colors": ["RED"],
        "rows": [
            ".aaa...aaa.",
            "aaaaa.aaaaa",
            "aa**aaa**aa",
            "a*********a",
            "a****+****a",
            ".a*******a.",
            "..a*****a..",
            "...a*+*a...",
            "....a*a....",
            ".....a.....",
        ],
    },
    "star": {
        "colors": ["YELLOW", "ORANGE"],
        "rows": [
            ".....a.....",
            "....aaa....",
            "....a*a....",
            "aaaaa*aaaaa",
            ".a*******a.",
            "..a**+**a..",
            "...a***a...",
            "..a**b**a..",
            "..a*b.b*a..",
            ".aaB...Baa.",
            ".a.......a.",
        ],
    },
    "flower": {
        "colors": ["VIOLET", "YELLOW", "GREEN"],
        "rows": [
            "**.*****.**",
            ".****c****.",
            ".....c.....",
            "..cc.c.cc..",
            "...cccc....",
            ".....c.....",
            "...aaaaa...",
            "..aabbbaa..",
            ".aabbBbbaa.",
            "..aabbbaa..",
            "...aaAaa...",
            "....a.a....",
        ],
    },
    "fish": {
        "colors": ["ORANGE", "BLUE"],
        "rows": [
            "***********",
            ".*********.",
            "...aaaa....",
            "..aaaaaa..b",
            ".aaAaaaaabb",
            "aa*aaa+aabb",
            ".aaaaaaaabb",
            "..aa*aaa..b",
            "...aaAa....",
        ],
    },
    "butterfly": {
        "colors": ["VIOLET", "YELLOW", "GREEN"],
        "rows": [
            "aa.......aa",
            "aaa.....aaa",
            "abba.c.abba",
            "abbbacabbba",
            "abbBbcbBbba",
            ".abbbcbbba.",
            "..aaacaaa..",
            ".abbacabba.",
            ".abBacaBba.",
            "..aa.c.aa..",
        ],
    },
    "mushroom": {
        "colors": ["RED", "YELLOW", "GREEN"],
        "rows": [
            "....***....",
            "..aaaaaaa..",
            ".aabaaabaa.",
            "aaaaabaaaaa",
            "aabaaAaabaa",
            "aaaaaaaaaaa",
            "...ccccc...",
            "...ccCcc...",
            "...c*+*c...",
            "....ccc....",
        ],
    },
    "tree": {
        "colors": ["GREEN", "RED", "ORANGE"],
        "rows": [
            "....aaa....",
            "...aabaa...",
            "..aaaaaaa..",
            ".aabaaabaa.",
            "aaaaaAaaaaa",
            "..aaaaaaa..",
            ".aabaBabaa.",
            "aaaaaaaaaaa",
            "....ccc....",
            "....cCc....",
            "....ccc....",
        ],
    },
    "house": {
        "colors": ["RED", "YELLOW", "BLUE", "GREEN"],
        "rows": [
            ".....a.....",
            "....aaa....",
            "...aaaaa...",
            "..aaaaaaa..",
            ".aaaaaaaaa.",
            "aaaaaaaaaaa",
            ".bbbbbbbbb.",
            ".bcc*b*ccb.",
            ".bcC*b*Ccb.",
            ".bbbb+bbbb.",
            ".bbdd+ddbb.",
            ".bbdd*ddbb.",
        ],
    },
    "cat": {
        "colors": ["ORANGE", "GREEN", "VIOLET"],
        "rows": [
            "a.........a",
            "aa.......aa",
            "aaaaaaaaaaa",
            "aabbaaabbaa",
            "aabBaaaBbaa",
            "aaaaacaaaaa",
            "aa*aaCaa*aa",
            ".aaaa*aaaa.",
            "..aaa+aaa..",
            "...aaaaa...",
        ],
    },
    "rainbow": {
        "colors": ["RED", "ORANGE", "YELLOW", "GREEN", "BLUE"],
        "rows": [
            "aaaaaaaaaaa",
            "abbbbbbbbba",
            "abcccccccba",
            "abcdddddcba",
            "abcdEeEdcba",
            "abcdeEedcba",
            "abcd...dcba",
            "abC.....Cba",
            "aB.......Ba",
            "A.........A",
        ],
    },
}

# Showpiece order: level 10 shows the first picture, level 20 the second, ...
PICTURE_ORDER = ["heart", "star", "flower", "fish", "butterfly", "mushroom", "tree", "house", "cat", "rainbow"]
