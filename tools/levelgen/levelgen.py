#!/usr/bin/env python3
"""Generates the bubble levels assets/Levels/1.txt ... N.txt.

Deterministic: level n is built from random.Random(SEED + n) alone, so the same code always writes the
same files. Cell codes come from assets/data/items.json by kind name. Every level is checked before
it is written: every bubble hangs from row 0, every pet can be dug free (no wall of stone seals it
in), the first shot has a coloured bubble to hit, and the palette has the planned colours.

    python3 tools/levelgen/levelgen.py            # write the levels
    python3 tools/levelgen/levelgen.py --check    # compare the committed files with a fresh run
"""

import argparse
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the source folder free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hexgrid import COLS, ROWS, empty_grid, exposed, floating, freeable, hanging, neighbours, open_space  # noqa: E402
from shapes import PICTURE_ORDER, PICTURES, SHAPES  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ITEMS = os.path.join(ROOT, "assets", "data", "items.json")
OUT = os.path.join(ROOT, "assets", "Levels")
SEED = 7100
COUNT = 100
COLORS = ["BLUE", "GREEN", "RED", "VIOLET", "YELLOW", "ORANGE"]

# The level on which each new thing first appears (each has a tutorial page there); the level after
# it uses the thing again, gently.
INTRO = {"lamps": 5, "fire": 6, "water": 7, "grow": 8, "triple": 11,
         "shell": 15, "stone": 17, "light": 26, "cloud": 41}


class Codes:
    """Cell codes by meaning, read from the item table."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            items = json.load(f)["items"]
        self.by_name = {it["name"]: it for it in items}
        self.valid = {it["code"] for it in items}

        def code(name):
            if name not in self.by_name:
                sys.exit("items.json has no kind named %r" % name)
            return self.by_name[name]["code"]

        low = {c: c.lower() for c in COLORS}
        self.plain = {c: code(low[c]) for c in COLORS}
        self.pet = {c: code("pet_" + low[c]) for c in COLORS}
        self.shell = {c: code("shell_" + low[c]) for c in COLORS}
        self.light = {c: code("light_" + low[c]) for c in COLORS}
        self.cloud = {c: code("cloud_" + low[c]) for c in COLORS}
        self.shell_empty = code("shell")
        self.shell_random = code("shell_random")
        self.stone = code("stone")
        self.power = {p: code(p) for p in ("fire", "grow", "water", "triple")}
        # Codes that no pop or effect removes.
        self.blocks = {it["code"] for it in items if it.get("color") == "Unbreakable"}
        self.pets = set(self.pet.values())
        # Codes that give the level palette its colours: plain-coloured Simple and Cub kinds.
        self.colour_of = {it["code"]: it["color"] for it in items
                          if it.get("itemType", "Simple") in ("Simple", "Cub") and it["color"] in COLORS}


# ---------------------------------------------------------------- the curve


def colour_count(n, rng):
    if n <= 10:
        return 3
    if n <= 30:
        return 4
    if n <= 60:
        return 5
    return 6 if rng.random() < (0.35 if n <= 80 else 0.7) else 5


def field_height(n, rng):
    if n <= 10:
        return 8 + (n - 1) // 5
    base = 10 + 20 * ((n - 11) / 89.0) ** 0.85
    return max(10, min(30, round(base) + rng.choice((-1, 0, 0, 1))))


def pet_count(n, rng):
    if n <= 10:
        return [1, 2, 3, 2, 2, 2, 3, 2, 3, 2][n - 1]
    if n <= 30:
        return rng.randint(2, 4)
    if n <= 60:
        return max(3, min(6, 3 + (n - 31) * 3 // 29 + rng.choice((-1, 0, 1))))
    return max(6, min(12, 6 + round((n - 61) * 6 / 39.0) + rng.choice((-1, 0, 1))))


def pet_band(n, h):
    """Rows in which pets sit: near the bottom early, deep in the field later."""
    if n <= 10:
        lo, hi = h - 2, h - 1
    elif n <= 30:
        lo, hi = round(0.6 * h), h - 1
    elif n <= 60:
        lo, hi = round(0.35 * h), round(0.9 * h)
    else:
        lo, hi = round(0.15 * h), round(0.7 * h)
    return max(1, lo), max(1, hi)


def cluster_sizes(n):
    if n <= 10:
        return (3, 5)
    if n <= 60:
        return (2, 4)
    return (1, 3)


# The colour each lamp collects (the game's lamps: src/scenes/game_lamp_objects.cpp).
LAMP_COLOURS = ("RED", "GREEN", "BLUE", "VIOLET")  # FIRE, GROW, WATER, TRIPLE


def powerup_flags(n, palette):
    """POWERUPS order: FIRE, GROW, WATER, TRIPLE. The lamps appear with the fire lamp; a lamp whose
    colour the level does not have could never fill, so it is not shown there."""
    unlocked = [n >= INTRO["lamps"], n >= INTRO["grow"], n >= INTRO["water"], n >= INTRO["triple"]]
    return [int(on and colour in palette) for on, colour in zip(unlocked, LAMP_COLOURS)]


def plan_specials(n, rng, showpiece):
    """How many of each special this level gets: none before its introduction, a few on it, fewer
    on the level after, and now and then afterwards."""
    s = {"fire": 0, "grow": 0, "water": 0, "triple": 0, "shell": 0, "stone": 0, "light": 0, "cloud": 0}
    intro_extra = {6: {"fire": 2}, 7: {"water": 2, "fire": 1}, 8: {"grow": 2, "water": 1}, 9: {"grow": 1},
                   11: {"triple": 2}, 12: {"triple": 1}}
    # A level that introduces something, and the level after it, carry nothing else by chance.
    quiet = any(n in (i, i + 1) for i in INTRO.values())
    if n in intro_extra:
        s.update(intro_extra[n])
    elif n > 12 and not showpiece and not quiet and rng.random() < 0.35:
        unlocked = [p for p in ("fire", "water", "grow", "triple") if n >= INTRO[p]]
        for _ in range(rng.randint(1, 2)):
            s[rng.choice(unlocked)] += 1
    if showpiece:
        return s
    for name, first, second, later, odds in (("shell", (5, 7), (2, 4), (3, 8), 0.45),
                                              ("stone", (3, 4), (2, 3), (3, 9), 0.4),
                                              ("light", (2, 3), (1, 2), (1, 3), 0.3),
                                              ("cloud", (4, 5), (2, 3), (2, 6), 0.35)):
        i = INTRO[name]
        if n == i:
            s[name] = rng.randint(*first)
        elif n == i + 1:
            s[name] = rng.randint(*second)
        elif n > i + 1 and not quiet and rng.random() < odds:
            s[name] = rng.randint(*later)
    return s


# ---------------------------------------------------------------- building


def drop_floating(cells):
    grid = empty_grid()
    for r, c in cells:
        grid[r][c] = 1
    keep = hanging(grid)
    return {p for p in cells if p in keep}


def tie_up(cells):
    """Adds a thread of cells straight up from every floating part (the cell above is always a
    neighbour), so a picture hangs as drawn."""
    cells = set(cells)
    while True:
        grid = empty_grid()
        for r, c in cells:
            grid[r][c] = 1
        loose = floating(grid)
        if not loose:
            return cells
        r, c = min(loose)
        while r > 0 and (r, c) not in hanging(grid):
            r -= 1
            cells.add((r, c))
            grid[r][c] = 1


def colour_clusters(cells, palette, rng, sizes, colour=None):
    """Colours the cells in patches of `sizes` cells, each patch unlike its coloured neighbours when
    possible, so that there are groups to pop but not one big group."""
    colour = {} if colour is None else colour
    order = sorted(cells)
    rng.shuffle(order)
    for cell in order:
        if cell in colour:
            continue
        near = {colour[p] for p in neighbours(*cell) if p in colour}
        col = rng.choice([c for c in palette if c not in near] or palette)
        target = rng.randint(*sizes)
        colour[cell] = col
        group = [cell]
        while len(group) < target:
            opts = [p for g in group for p in neighbours(*g) if p in cells and p not in colour]
            if not opts:
                break
            p = rng.choice(sorted(set(opts)))
            colour[p] = col
            group.append(p)
    return colour


def colour_bands(cells, palette, rng, vertical, noise):
    colour = {}
    stripes = {}
    last = None
    span = COLS if vertical else ROWS
    i = 0
    while i < span:
        width = rng.choice((1, 2))
        col = rng.choice([c for c in palette if c != last])
        for k in range(i, min(span, i + width)):
            stripes[k] = col
        last = col
        i += width
    for r, c in sorted(cells):
        colour[(r, c)] = stripes[c if vertical else r]
        if rng.random() < noise:
            colour[(r, c)] = rng.choice(palette)
    return colour


def colour_walls(cells, palette, rng, sizes, h):
    """Clusters with one or two rows of a single colour: walls that a bank shot gets behind."""
    colour = {}
    for _ in range(rng.choice((1, 2))):
        r = rng.randrange(max(1, h // 3), max(2, h - 2))
        col = rng.choice(palette)
        for c in range(COLS):
            if (r, c) in cells:
                colour[(r, c)] = col
    return colour_clusters(cells, palette, rng, sizes, colour)


def place_pets(n, cells, colour, count, band, rng, codes, grid):
    lo, hi = band
    chosen = []
    for widen in range(0, ROWS):
        pool = sorted(p for p in cells if lo - widen <= p[0] <= hi + widen and p[0] >= 1 and p not in chosen)
        rng.shuffle(pool)
        for p in pool:
            if len(chosen) == count:
                break
            if any(q in chosen for q in neighbours(*p)) and widen < 3:
                continue
            chosen.append(p)
        if len(chosen) == count or widen > h_of(cells):
            break
    for p in chosen:
        grid[p[0]][p[1]] = codes.pet[colour[p]]
    return chosen


def h_of(cells):
    return max(r for r, _ in cells) + 1


def pets_ok(grid, codes):
    space = open_space(grid)
    return all(freeable(grid, (r, c), codes.blocks, space)
               for r in range(ROWS) for c in range(COLS) if grid[r][c] in codes.pets)


def place_specials(plan, grid, colour, pets, rng, codes):
    """Turns some plain bubbles into specials. Shells gather under the pets first (pets behind
    shells); stones go one at a time and stay only while every pet can still be dug free."""
    def plain_cells():
        return sorted(p for p in colour if grid[p[0]][p[1]] == codes.plain[colour[p]])

    below_pets = sorted({q for p in pets for q in neighbours(*p) if q[0] >= p[0] and q in colour})
    for _ in range(plan["shell"]):
        pool = [p for p in below_pets if grid[p[0]][p[1]] == codes.plain[colour[p]]] or plain_cells()
        if not pool:
            break
        p = rng.choice(pool)
        roll = rng.random()
        grid[p[0]][p[1]] = (codes.shell_empty if roll < 0.15 else
                            codes.shell_random if roll < 0.3 else codes.shell[colour[p]])
    for _ in range(plan["stone"]):
        beside_pet = rng.random() < 0.3
        pool = [p for p in (below_pets if beside_pet else plain_cells())
                if grid[p[0]][p[1]] == codes.plain[colour[p]]] or plain_cells()
        for _try in range(20):
            if not pool:
                break
            p = rng.choice(pool)
            old = grid[p[0]][p[1]]
            grid[p[0]][p[1]] = codes.stone
            if pets_ok(grid, codes):
                break
            grid[p[0]][p[1]] = old
            pool.remove(p)
    for name, table in (("light", codes.light), ("cloud", codes.cloud)):
        for _ in range(plan[name]):
            pool = plain_cells()
            if pool:
                p = rng.choice(pool)
                grid[p[0]][p[1]] = table[colour[p]]
    for power in ("fire", "grow", "water", "triple"):
        for _ in range(plan[power]):
            # Powerup bubbles sit in the lower half, where early shots can reach them.
            pool = plain_cells()
            low = [p for p in pool if p[0] >= h_of(colour) // 2] or pool
            if low:
                p = rng.choice(low)
                grid[p[0]][p[1]] = codes.power[power]


def ensure_palette(grid, colour, palette, rng, codes):
    """Every colour of the palette must appear on an ordinary bubble or a pet."""
    for col in palette:
        present = any(codes.colour_of.get(grid[r][c]) == col for r in range(ROWS) for c in range(COLS))
        if present:
            continue
        pool = sorted(p for p in colour if grid[p[0]][p[1]] == codes.plain[colour[p]])
        p = rng.choice(pool)
        colour[p] = col
        grid[p[0]][p[1]] = codes.plain[col]


def picture_cells(name, palette, rng, sizes, codes, filler):
    """Lays a picture below `filler` rows of mixed clusters. Returns cells, colours and pet cells."""
    pic = PICTURES[name]
    colour, mixed, pets = {}, set(), []
    cells = set()
    for r in range(filler):
        for c in range(COLS):
            cells.add((r, c))
            mixed.add((r, c))
    for i, line in enumerate(pic["rows"]):
        assert len(line) == COLS, (name, line)
        r = filler + i
        for c, ch in enumerate(line):
            if ch == ".":
                continue
            cells.add((r, c))
            if ch in "*+":
                mixed.add((r, c))
                if ch == "+":
                    pets.append((r, c))
            else:
                colour[(r, c)] = pic["colors"]["abcdef".index(ch.lower())]
                if ch.isupper():
                    pets.append((r, c))
    tied = tie_up(cells)
    mixed |= tied - cells
    colour_clusters(mixed, palette, rng, sizes, colour)
    return tied, colour, pets


def choose_palette(k, rng, must=()):
    pal = list(must)
    rest = [c for c in COLORS if c not in pal]
    rng.shuffle(rest)
    return (pal + rest)[:max(k, len(pal))]


# ---------------------------------------------------------------- moves and stars

# The bot's record of every level (tools/levelgen/calibrate.py writes it): per level, the moves the
# bot needed and its score when the pets were free, on levels with room to spare, and its final score
# on the level as written. Levels it does not cover keep the estimate below.
CALIBRATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "calibration.json")
# Written by --relaxed: room for the bot to show what it needs, stars that never stand in its way.
RELAXED_MOVES = 150
RELAXED_STARS = (10, 20, 30)
OPEN_STARS = 10 ** 8  # --open-stars: star 2 and 3 out of reach, so the final score is the bot's own
MIN_SPARE = 1.2  # moves of a level at least this many times the bot's worst, plus 3

MODE = {"relaxed": False, "open_stars": False, "calibration": None}


def round_to(v, step, up=False):
    return int(math.ceil(v / step) if up else round(v / step)) * step


def move_rule(n):
    """Moves per move the bot needed at its worst, a margin, and the range the band's moves keep to:
    generous early, tight late. (factor, margin, fewest, most)"""
    if n <= 10:
        return 2.0, 8, 20, 35
    if n <= 30:
        return 1.8, 5, 18, 40
    if n <= 60:
        return 1.6, 4, 18, 50
    return 1.4, 3, 20, 60


def estimate_moves_and_stars(n, cells, pets, showpiece, prev):
    """A rough estimate from the bubbles between the shooter and the highest pet, for a level the bot
    has not played."""
    top = min(r for r, _ in pets)
    work = sum(1 for r, c in cells if r >= top)
    per_shot = 3.0 + work / 60.0
    slack = 1.8 if n <= 10 else 1.5 - 0.35 * (n - 11) / 89.0
    if showpiece:
        slack *= 1.15
    moves = math.ceil(work / per_shot * slack) + 3 + len(pets) // 2
    # A floor that falls slowly keeps the curve smooth where the estimate is small.
    floor = 35 - n if n <= 10 else max(22, 26 - (n - 11) // 5)
    moves = max(moves, floor)
    moves = min(35 if n <= 10 else 60, moves)
    if showpiece and prev:
        moves = max(moves, prev["moves"] + 2)
    star1 = max(100, round(work * 5 / 10.0) * 10)
    star2 = max(star1 + 100, round(work * 14 / 50.0) * 50)
    star3 = max(star2 + 200, round(work * 24 / 50.0) * 50)
    return moves, (star1, star2, star3)


def calibrated_moves_and_stars(n, record, showpiece, prev):
    """Moves and stars from the bot's record of the level, or None when the record cannot give them
    (a run the bot did not win)."""
    used = record.get("moves", [])
    if not used or record.get("won", 0) < len(used):
        return None
    factor, margin, lo, hi = move_rule(n)
    worst = max(used)
    moves = max(math.ceil(worst * factor) + margin, lo)
    if showpiece and prev:
        moves = max(moves, prev["moves"] + 2)  # the showpiece is the easier level
    # The band's most, unless the bot itself needs more: it keeps a fifth more than its worst.
    moves = min(moves, max(hi, math.ceil(worst * MIN_SPARE) + 3))
    # One star for finishing: half the bot's worst score at the moment the pets were free, so that a
    # player who frees them all has it. Three near the bot's best final score, two between.
    star1 = max(50, round_to(min(record["scoreAtWin"]) * 0.5, 10, up=False))
    finals = record.get("final") or record["scoreAtWin"]
    star3 = max(star1 + 300, round_to(max(finals) * 0.9, 50))
    star2 = max(star1 + 100, min(star3 - 100, round_to((star1 + star3) / 2.0, 50)))
    return moves, (star1, star2, star3)


def moves_and_stars(n, cells, pets, showpiece, prev):
    if MODE["relaxed"]:
        return RELAXED_MOVES, RELAXED_STARS
    record = (MODE["calibration"] or {}).get(str(n))
    found = calibrated_moves_and_stars(n, record, showpiece, prev) if record else None
    moves, stars = found if found else estimate_moves_and_stars(n, cells, pets, showpiece, prev)
    if MODE["open_stars"]:
        stars = (stars[0], OPEN_STARS, OPEN_STARS + 1)
    return moves, stars


def load_calibration(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f).get("levels", {})
    except FileNotFoundError:
        return {}


def build_level(n, prev):
    rng = random.Random(SEED + n)
    codes = CODES
    showpiece = n % 10 == 0
    k = colour_count(n, rng)
    sizes = cluster_sizes(n)
    plan = plan_specials(n, rng, showpiece)
    grid = empty_grid()

    if showpiece:
        name = PICTURE_ORDER[(n // 10 - 1) % len(PICTURE_ORDER)]
        pic = PICTURES[name]
        palette = choose_palette(k, rng, pic["colors"])
        # A little easier than the level before: a shorter field and a pet fewer.
        h = max(len(pic["rows"]), prev["h"] - 3) if prev else len(pic["rows"])
        filler = h - len(pic["rows"])
        cells, colour, pets = picture_cells(name, palette, rng, (max(2, sizes[0]), sizes[1] + 1), codes, filler)
        h = h_of(cells)
        want = max(1, (prev["pets"] - 1) if prev else 2)
        for p in cells:
            grid[p[0]][p[1]] = codes.plain[colour[p]]
        # The lowest pets of the picture stay: the showpiece is the easier level.
        pets = sorted(pets, key=lambda p: (-p[0], p[1]))[:want]
        for p in pets:
            grid[p[0]][p[1]] = codes.pet[colour[p]]
        extra = want - len(pets)
        if extra > 0:
            pets += place_pets(n, cells - set(pets), colour, extra, pet_band(n, h), rng, codes, grid)
        shape = "picture:" + name
    else:
        h = field_height(n, rng)
        palette = choose_palette(k, rng)
        tutorial = {1: "rect", 2: "columns", 3: "chandelier", 4: "rect", 5: "hanging_pyramid"}
        if n in tutorial:
            shape = tutorial[n]
        else:
            names = sorted(s for s in SHAPES if not prev or s != prev["shape"])
            shape = rng.choice(names)
        cells = drop_floating(SHAPES[shape](h, rng))
        h = h_of(cells)
        if n <= 3:
            pattern = "clusters"
        elif n == 4:
            pattern = "hbands"
        else:
            pattern = rng.choices(("clusters", "hbands", "vstripes", "walls"), (50, 15, 15, 20))[0]
        if pattern == "clusters":
            colour = colour_clusters(cells, palette, rng, sizes)
        elif pattern == "walls":
            colour = colour_walls(cells, palette, rng, sizes, h)
        else:
            colour = colour_bands(cells, palette, rng, pattern == "vstripes", 0.1 if n == 4 else 0.3)
        for p in cells:
            grid[p[0]][p[1]] = codes.plain[colour[p]]
        pets = place_pets(n, cells, colour, pet_count(n, rng), pet_band(n, h), rng, codes, grid)
        shape = shape + "/" + pattern

    place_specials(plan, grid, colour, pets, rng, codes)
    ensure_palette(grid, colour, palette, rng, codes)
    check_level(n, grid, palette, codes)

    moves, stars = moves_and_stars(n, cells, pets, showpiece, prev)
    star1, star2, star3 = stars

    lines = ["MODE 2", "SIZE 11/70", "LIMIT 0/%d" % moves, "COLOR LIMIT %d" % min(5, len(palette)),
             "STARS %d/%d/%d" % (star1, star2, star3), "POWERUPS %s" % "/".join(map(str, powerup_flags(n, palette)))]
    lines += [" ".join("%2d" % v for v in row) for row in grid]
    info = {"n": n, "h": h, "pets": len(pets), "moves": moves, "stars": stars, "colours": len(palette), "shape": shape,
            "specials": {k2: v for k2, v in plan.items() if v}}
    return "\n".join(lines) + "\n", info


def check_level(n, grid, palette, codes):
    def fail(why):
        sys.exit("level %d: %s" % (n, why))

    cells = [(r, c) for r in range(ROWS) for c in range(COLS) if grid[r][c]]
    for r, c in cells:
        if grid[r][c] not in codes.valid:
            fail("code %d at %d,%d is not in items.json" % (grid[r][c], r, c))
    loose = floating(grid)
    if loose:
        fail("bubbles not hanging from row 0: %s" % loose[:5])
    pets = [p for p in cells if grid[p[0]][p[1]] in codes.pets]
    if not pets:
        fail("no pets")
    space = open_space(grid)
    for p in pets:
        if not freeable(grid, p, codes.blocks, space):
            fail("pet at %s is sealed in" % (p,))
    if not any(codes.colour_of.get(grid[r][c]) for r, c in exposed(grid, space)):
        fail("the first shot has no coloured bubble to hit")
    used = {codes.colour_of[grid[r][c]] for r, c in cells if grid[r][c] in codes.colour_of}
    if used != set(palette):
        fail("colours %s, planned %s" % (sorted(used), sorted(palette)))
    if max(r for r, _ in cells) >= 30:
        fail("field deeper than 30 rows")


CODES = None


def main():
    global CODES
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=OUT, help="folder for the level files (default: assets/Levels)")
    ap.add_argument("--count", type=int, default=COUNT, help="number of levels (default: %d)" % COUNT)
    ap.add_argument("--check", action="store_true", help="compare the files in --out with a fresh run")
    ap.add_argument("--quiet", action="store_true", help="no summary table")
    ap.add_argument("--calibration", default=CALIBRATION,
                    help="the bot's record of the levels (default: tools/levelgen/calibration.json)")
    ap.add_argument("--relaxed", action="store_true",
                    help="%d moves and stars %s on every level, for measuring the bot" % (RELAXED_MOVES, "/".join(map(str, RELAXED_STARS))))
    ap.add_argument("--open-stars", action="store_true", help="stars two and three out of reach, for measuring the bot")
    args = ap.parse_args()
    CODES = Codes(ITEMS)
    MODE["relaxed"] = args.relaxed
    MODE["open_stars"] = args.open_stars
    MODE["calibration"] = load_calibration(args.calibration)

    prev = None
    stale = []
    for n in range(1, args.count + 1):
        text, info = build_level(n, prev)
        prev = info
        path = os.path.join(args.out, "%d.txt" % n)
        if args.check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            os.makedirs(args.out, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
        if not args.quiet:
            print("%3d  rows %2d  colours %d  pets %2d  moves %3d  stars %s  %-22s %s" % (
                n, info["h"], info["colours"], info["pets"], info["moves"], "/".join(map(str, info["stars"])), info["shape"],
                " ".join("%s:%d" % kv for kv in sorted(info["specials"].items()))))
    if args.check:
        if stale:
            print("out of date: %s" % ", ".join(stale))
            return 1
        print("all %d level files match the generator" % args.count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
