#!/usr/bin/env bash
# End-to-end run of the built program as a user or a tool would run it: headless screenshot, a
# scripted run with a trace, bad arguments. Usage: tools/smoke.sh path/to/popvale
set -euo pipefail
bin=${1:?usage: smoke.sh path/to/popvale}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "smoke: FAILED: $*" >&2; exit 1; }

"$bin" --version >/dev/null || fail "--version"
"$bin" --help | grep -q -- "--headless" || fail "--help lists the flags"
set +e
"$bin" --no-such-flag >/dev/null 2>"$work/err"; code=$?
set -e
[ "$code" -eq 2 ] || fail "a bad flag exits 2 (got $code)"
grep -q -- "--help" "$work/err" || fail "a bad flag prints a hint"

"$bin" --headless --data-dir "$work/data" --frames 30 --screenshot "$work/shot.png" || fail "headless screenshot run"
[ -s "$work/shot.png" ] || fail "screenshot written"
python3 - "$work/shot.png" <<'PY' || fail "screenshot is a 1080x1920 PNG"
import struct, sys
d = open(sys.argv[1], 'rb').read(32)
assert d[:8] == b'\x89PNG\r\n\x1a\n'
w, h = struct.unpack('>II', d[16:24])
assert (w, h) == (1080, 1920), (w, h)
PY

printf '{"frames":10}\n{"dump":"a"}\n{"quit":true}\n' >"$work/script.jsonl"
"$bin" --headless --data-dir "$work/data" --script "$work/script.jsonl" --trace "$work/trace.jsonl" || fail "scripted run"
grep -q '"ev":"scene"' "$work/trace.jsonl" || fail "trace has a scene event"
grep -q '"ev":"dump"' "$work/trace.jsonl" || fail "trace has a dump event"

printf '{"click":"NoSuchButton","timeout":0.2}\n' >"$work/bad.jsonl"
set +e
"$bin" --headless --data-dir "$work/data" --script "$work/bad.jsonl" 2>"$work/err"; code=$?
set -e
[ "$code" -eq 3 ] || fail "a failed script step exits 3 (got $code)"
echo "smoke: passed"
