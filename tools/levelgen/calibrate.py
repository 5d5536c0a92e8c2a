#!/usr/bin/env python3
"""Calibrates the levels with the bot: writes tools/levelgen/calibration.json, which levelgen.py reads
to set every level's moves and star thresholds.

Two sweeps of `popvale --autoplay-all` per seed, on copies of the levels in a temporary folder:

1. relaxed levels (150 moves, stars that never stand in the way): how many moves the bot needs and
   its score when the pets are free;
2. the levels with the moves those numbers give and the second and third star out of reach: the
   bot's final score (the win sequence turns the moves left into bonus shots).

    python3 tools/levelgen/calibrate.py --bin build/popvale            # then: levelgen.py
    python3 tools/levelgen/calibrate.py --bin build/popvale --seeds 1,2,3,4,5 --jobs 4

Re-run it after changing a level's field, the bot, or the rules in levelgen.py that turn the record
into moves (the final scores depend on the moves).
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELGEN = os.path.join(HERE, "levelgen.py")
OUT = os.path.join(HERE, "calibration.json")

LINE = re.compile(r"^level\s+(\d+)\s+(won|lost|stopped)\s+moves\s+(\d+)/(\d+)\s+score\s+(\d+)\s+at-win\s+(\d+)\s+"
                  r"stars\s+(\d)\s+pets\s+(\d+)/(\d+)\s+frames\s+(\d+)\s+cpu\s+([0-9.]+) s")


def generate(folder, extra, calibration=None):
    """Levels written by levelgen.py into folder/Levels, with the item tables beside them."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "assets", "data"), os.path.join(folder, "data"))
    cmd = [sys.executable, LEVELGEN, "--out", os.path.join(folder, "Levels"), "--quiet"] + extra
    if calibration:
        cmd += ["--calibration", calibration]
    subprocess.run(cmd, check=True)


def sweep(binary, folder, seed):
    """One `--autoplay-all` run: {level: result} and the CPU seconds it reported."""
    proc = subprocess.run([binary, "--autoplay-all", "--assets", folder, "--seed", str(seed)],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    out = {}
    for line in proc.stdout.splitlines():
        m = LINE.match(line)
        if m:
            n = int(m.group(1))
            out[n] = {"won": m.group(2) == "won", "moves": int(m.group(3)), "limit": int(m.group(4)),
                      "score": int(m.group(5)), "atWin": int(m.group(6)), "stars": int(m.group(7)),
                      "cpu": float(m.group(11))}
    if not out:
        sys.exit("%s --autoplay-all printed no level (exit %d)" % (binary, proc.returncode))
    return out


def sweeps(binary, folder, seeds, jobs):
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(lambda s: sweep(binary, folder, s), seeds))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", default=os.path.join(ROOT, "build", "popvale"), help="the popvale program")
    ap.add_argument("--seeds", default="1,2,3", help="seeds of the sweeps, comma-separated (default 1,2,3)")
    ap.add_argument("--jobs", type=int, default=3, help="sweeps run at once (default 3)")
    ap.add_argument("--out", default=OUT, help="the calibration file to write")
    args = ap.parse_args()
    seeds = [int(s) for s in args.seeds.split(",") if s.strip()]
    if not os.access(args.bin, os.X_OK):
        sys.exit("no program at %s (build it, or pass --bin)" % args.bin)

    started = time.time()
    with tempfile.TemporaryDirectory(prefix="popvale-calibrate-") as tmp:
        relaxed = os.path.join(tmp, "relaxed")
        generate(relaxed, ["--relaxed"], calibration=os.path.join(tmp, "none.json"))
        first = sweeps(args.bin, relaxed, seeds, args.jobs)
        levels = {}
        for n in sorted(first[0]):
            runs = [r[n] for r in first if n in r]
            levels[str(n)] = {"won": sum(r["won"] for r in runs),
                              "moves": [r["moves"] for r in runs],
                              "scoreAtWin": [r["atWin"] for r in runs]}
        partial = os.path.join(tmp, "partial.json")
        with open(partial, "w", encoding="utf-8") as f:
            json.dump({"levels": levels}, f)

        written = os.path.join(tmp, "written")
        generate(written, ["--open-stars"], calibration=partial)
        second = sweeps(args.bin, written, seeds, args.jobs)
        for n, rec in levels.items():
            runs = [r[int(n)] for r in second if int(n) in r]
            rec["final"] = [r["score"] for r in runs if r["won"]]
            rec["wonAsWritten"] = sum(r["won"] for r in runs)

    doc = {"about": "The level bot's record of every level, written by tools/levelgen/calibrate.py and read by "
                    "levelgen.py: per level, over the seeds, the moves the bot needed and its score when the pets "
                    "were free (levels with 150 moves), and its final scores on the level as written.",
           "seeds": seeds, "levels": levels}
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, indent=1, sort_keys=True)
        f.write("\n")

    lost = [n for n, r in levels.items() if r["won"] < len(seeds)]
    tight = [n for n, r in levels.items() if r["wonAsWritten"] < len(seeds)]
    print("calibrated %d levels over seeds %s in %.0f s" % (len(levels), ",".join(map(str, seeds)), time.time() - started))
    if lost:
        print("not won with 150 moves (these keep the estimate): %s" % ", ".join(lost))
    if tight:
        print("not won on every seed as written: %s" % ", ".join(tight))
    return 0


if __name__ == "__main__":
    sys.exit(main())
