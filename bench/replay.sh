#!/usr/bin/env bash
# Hands a second played by the headless hand runner (replay), one core, on
# random valid deals, with its peak memory. Deals that are dealt again count
# as lines answered, not as hands.
# Usage: bench/replay.sh [build folder, default build] [deals, default 20000] [seed, default 1]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
deals=${2:-20000}
seed=${3:-1}
cmake --build "$build" --target replay >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/replay" --deals "$deals" "$seed" > "$work/deals.jsonl"
/usr/bin/time -f '%e %U %M' -o "$work/time" taskset -c 0 "$build/replay" < "$work/deals.jsonl" > "$work/out.jsonl"
read -r wall user peak < "$work/time"
played=$(grep -c '"redeal": false' "$work/out.jsonl" || true)
redealt=$(grep -c '"redeal": true' "$work/out.jsonl" || true)
errors=$(grep -c '"error"' "$work/out.jsonl" || true)
awk -v w="$wall" -v u="$user" -v p="$played" -v r="$redealt" -v e="$errors" -v m="$peak" 'BEGIN {
  printf "lines %d: hands played %d, dealt again %d, errors %d\n", p + r + e, p, r, e
  printf "wall %.2f s, user %.2f s: %.0f hands a second (%.1f us a hand)\n", w, u, p / w, w * 1e6 / p
  printf "peak memory %.1f MiB\n", m / 1024
}'
