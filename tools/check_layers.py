#!/usr/bin/env python3
"""Checks that no folder of src/ includes a folder above it.

The folders are layered, lowest first (LAYERS below, the same order as the libraries in
CMakeLists.txt). A file may include headers of its own folder and of any folder in a lower layer;
folders that share a layer do not include each other. Exits 1 naming every include that breaks the
order, 0 when there is none.

    python3 tools/check_layers.py [SRC_DIR]
"""
import os
import re
import sys

# Lowest first. Folders on one line share a layer and stay apart.
LAYERS = [
    ["engine"],
    ["platform"],
    ["session"],
    ["level"],
    ["art", "sound"],
    ["economy"],
    ["bubbles"],
    ["play"],
    ["services"],
    ["ui"],
    ["map", "riddles", "village"],
    ["bot"],
    ["scenes"],
    ["app"],
]

# The bubble still calls the level controller and the level state machine during a shot; the two
# folders are one library until the shot is split out of the bubble. No include may join this list.
KNOWN_UPWARD = {
    ("bubbles/aim/aim_landing.cpp", "play/level_controller.h"),
    ("bubbles/aim/queue_mover.cpp", "play/level_state_machine.h"),
    ("bubbles/aim/queue_mover.cpp", "play/queue_bubble_moves.h"),
    ("bubbles/aim/aim_line.cpp", "play/level_state_machine.h"),
    ("bubbles/aim/aim_line.cpp", "play/level_controller.h"),
    ("bubbles/flight/ball_attach.cpp", "play/level_state_machine.h"),
    ("bubbles/flight/ball_attach.cpp", "play/level_controller.h"),
    ("bubbles/flight/ball_flight.cpp", "play/level_state_machine.h"),
    ("bubbles/flight/ball_flight.cpp", "play/level_controller.h"),
    ("bubbles/match/ball_destroy.cpp", "play/level_controller.h"),
    ("bubbles/match/ball_match.cpp", "play/level_controller.h"),
    ("bubbles/powerups/ball_powerups.cpp", "play/level_state_machine.h"),
    ("bubbles/powerups/ball_powerups.cpp", "play/level_controller.h"),
    ("bubbles/powerups/color_manager.cpp", "play/queue_bubble_moves.h"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    rank = {folder: i for i, layer in enumerate(LAYERS) for folder in layer}
    problems = []
    known_seen = set()
    for top in sorted(os.listdir(src)):
        if not os.path.isdir(os.path.join(src, top)):
            continue
        if top not in rank:
            problems.append(f"src/{top}/ is in no layer of tools/check_layers.py")
            continue
        for dirpath, _, files in os.walk(os.path.join(src, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, src).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        other = target.split("/")[0]
                        if other == top or other not in rank:
                            continue
                        if rank[other] < rank[top]:
                            continue
                        if (rel, target) in KNOWN_UPWARD:
                            known_seen.add((rel, target))
                            continue
                        if rank[other] == rank[top]:
                            how = f"a folder beside it ({other} and {top} share a layer)"
                        else:
                            how = f"a folder above it ({other} is above {top})"
                        problems.append(f"src/{rel}:{number}: includes {target}, {how}")
    for rel, target in sorted(KNOWN_UPWARD - known_seen):
        problems.append(f"tools/check_layers.py: src/{rel} no longer includes {target}; take it off KNOWN_UPWARD")
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} include(s) break the folder order")
        return 1
    print(f"check_layers: every include of src/ follows the folder order ({len(rank)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
