"""The level grid as the game lays it out: 11 columns, 70 rows, odd rows shifted half a cell right.

A grid is a list of 70 rows of 11 cell codes (0 = empty). Cells are (row, column) pairs.
"""

from collections import deque

COLS = 11
ROWS = 70


def empty_grid():
    return [[0] * COLS for _ in range(ROWS)]


def inside(r, c):
    return 0 <= r < ROWS and 0 <= c < COLS


def neighbours(r, c):
    """The up to six cells touching (r, c) in the hexagonal packing.

    Same row: c - 1 and c + 1. Rows above and below: c - 1 and c when r is even, c and c + 1 when
    r is odd (odd rows sit half a cell to the right).
    """
    side = (c - 1, c) if r % 2 == 0 else (c, c + 1)
    out = [(r, c - 1), (r, c + 1)]
    for rr in (r - 1, r + 1):
        for cc in side:
            out.append((rr, cc))
    return [(rr, cc) for rr, cc in out if inside(rr, cc)]


def occupied(grid):
    return [(r, c) for r in range(ROWS) for c in range(COLS) if grid[r][c] != 0]


def hanging(grid):
    """Every occupied cell that a chain of occupied neighbours links to row 0."""
    seen = set((0, c) for c in range(COLS) if grid[0][c] != 0)
    todo = deque(seen)
    while todo:
        r, c = todo.popleft()
        for n in neighbours(r, c):
            if n not in seen and grid[n[0]][n[1]] != 0:
                seen.add(n)
                todo.append(n)
    return seen


def floating(grid):
    """Occupied cells that do not hang from row 0 (they would fall at once)."""
    h = hanging(grid)
    return [p for p in occupied(grid) if p not in h]


def open_space(grid):
    """Empty cells that a shot can reach: empty cells linked through empty cells to the bottom row."""
    start = [(ROWS - 1, c) for c in range(COLS) if grid[ROWS - 1][c] == 0]
    seen = set(start)
    todo = deque(start)
    while todo:
        r, c = todo.popleft()
        for n in neighbours(r, c):
            if n not in seen and grid[n[0]][n[1]] == 0:
                seen.add(n)
                todo.append(n)
    return seen


def freeable(grid, cell, blocks, space=None):
    """True when a path of cells that are not in `blocks` (codes nothing can break) leads from `cell`
    to the open space, so shots can dig their way to it."""
    space = open_space(grid) if space is None else space
    seen = {cell}
    todo = deque([cell])
    while todo:
        r, c = todo.popleft()
        for n in neighbours(r, c):
            if n in seen:
                continue
            if n in space:
                return True
            if grid[n[0]][n[1]] != 0 and grid[n[0]][n[1]] not in blocks:
                seen.add(n)
                todo.append(n)
    return False


def exposed(grid, space=None):
    """Occupied cells that touch the open space: what the first shot can hit."""
    space = open_space(grid) if space is None else space
    return [p for p in occupied(grid) if any(n in space for n in neighbours(*p))]
