#!/usr/bin/env bash
# Start-up, memory and idle CPU of qingchuang beside a bare Qt Widgets window, under Xvfb:
#   start-up  launch until the window is mapped (median of RUNS starts, after one warm-up)
#   memory    resident set 3 s after the window is mapped
#   idle CPU  user + system time over IDLE seconds with nothing to do
# Usage: bench/startup.sh   (BUILD_DIR, RUNS and IDLE may be set; builds nothing itself)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
RUNS="${RUNS:-5}"
IDLE="${IDLE:-30}"
PROGRAM="$BUILD_DIR/dist/qingchuang"
BARE="$BUILD_DIR/bench/bench_ui_bare_window"
for f in "$PROGRAM" "$BARE"; do
    [ -x "$f" ] || { echo "missing $f: build first (BUILD_DIR=$BUILD_DIR scripts/build)" >&2; exit 1; }
done

if [ -z "${DISPLAY_READY:-}" ]; then
    exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
TICKS=$(getconf CLK_TCK)

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
mapped() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

# One start: prints "startup_ms rss_kb"; with a third argument also idles and prints cpu_ms.
measure() {
    local exe=$1 title=$2 idle=${3:-}
    local t0 pid t1 rss cpu0 cpu1 rc
    t0=$(now_ms)
    "$exe" >/dev/null 2>&1 &
    pid=$!
    until mapped "$title"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && rc=0 || rc=$?
            echo "$exe ended (status $rc) before its window showed; trying again" >&2
            return 1
        fi
    done
    t1=$(now_ms)
    sleep 3
    rss=$(rss_kb "$pid")
    if [ -n "$idle" ]; then
        cpu0=$(cpu_ticks "$pid")
        sleep "$idle"
        cpu1=$(cpu_ticks "$pid")
        echo "$((t1 - t0)) $rss $(((cpu1 - cpu0) * 1000 / TICKS))"
    else
        echo "$((t1 - t0)) $rss"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# measure, with two more tries for a start that fails.
attempt() {
    measure "$@" || measure "$@" || measure "$@"
}

report() {
    local name=$1 exe=$2 title=$3 runs=() idle
    attempt "$exe" "$title" >/dev/null # warm-up: font and icon caches
    for _ in $(seq "$RUNS"); do
        runs+=("$(attempt "$exe" "$title")")
    done
    idle=$(attempt "$exe" "$title" "$IDLE")
    local start rss
    start=$(printf '%s\n' "${runs[@]}" | awk '{print $1}' | median)
    rss=$(printf '%s\n' "${runs[@]}" | awk '{print $2}' | median)
    echo "$name $start $rss ${idle##* }"
}

printf '%-12s %12s %12s %18s\n' program "start-up ms" "memory MB" "CPU ms / ${IDLE} s"
results=()
for entry in "qingchuang|$PROGRAM|^晴窗书院$" "bare window|$BARE|^bare window$"; do
    IFS='|' read -r name exe title <<<"$entry"
    read -r _ start rss cpu <<<"$(report "${name// /_}" "$exe" "$title")"
    awk -v n="$name" -v s="$start" -v r="$rss" -v c="$cpu" 'BEGIN {printf "%-12s %12d %12.1f %18d\n", n, s, r / 1024, c}'
    results+=("$start $rss")
done
awk -v a="${results[0]}" -v b="${results[1]}" 'BEGIN {
    split(a, x, " "); split(b, y, " ")
    printf "%-12s %12.2f %12.2f\n", "ratio", x[1] / y[1], x[2] / y[2]
}'
