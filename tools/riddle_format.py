#!/usr/bin/env python3
"""Rewrites riddle layout files (assets/data/riddles/<k>.json) in the house layout: one top-level key
per line, and each wall, pin, pool or pull on a line of its own, so a puzzle reads like a drawing
list. Usage: tools/riddle_format.py FILE..."""
import json
import sys


def one_line(v):
    return json.dumps(v, separators=(", ", ": "))


def format_layout(d):
    lines = ["{"]
    keys = list(d.keys())
    for i, k in enumerate(keys):
        v = d[k]
        end = "," if i + 1 < len(keys) else ""
        if isinstance(v, list) and v and all(isinstance(x, dict) for x in v):
            lines.append(f'  "{k}": [')
            for j, x in enumerate(v):
                lines.append("    " + one_line(x) + ("," if j + 1 < len(v) else ""))
            lines.append("  ]" + end)
        else:
            lines.append(f'  "{k}": ' + one_line(v) + end)
    lines.append("}")
    return "\n".join(lines) + "\n"


for path in sys.argv[1:]:
    with open(path) as f:
        data = json.load(f)
    with open(path, "w") as f:
        f.write(format_layout(data))
