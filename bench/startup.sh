#!/usr/bin/env bash
# Start-up, memory and idle cost of qingchuang beside a bare Qt Widgets window that shows one label,
# under its own Xvfb (no display needed):
#   first frame  launch until the window's first drawn frame (X DAMAGE), median of RUNS paired starts
#   memory       resident set 3 s after that frame, median of the same starts
#   running day  after a click on 开始: wake-ups a second (voluntary context switches of all threads
#                over IDLE seconds), threads and resident set
# Every start gets fresh folders (program folder copy, runtime, config and data) on /dev/shm, so none
# finds what an earlier one left.
# Usage: bench/startup.sh   (BUILD_DIR, RUNS and IDLE may be set; builds nothing itself)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
RUNS="${RUNS:-25}"
IDLE="${IDLE:-10}"
PROGRAM_DIR="$BUILD_DIR/dist"
BARE="$BUILD_DIR/bench/bench_ui_bare_window"
FIRST_FRAME="$PWD/bench/first_frame.py"
for f in "$PROGRAM_DIR/qingchuang" "$BARE"; do
    [ -x "$f" ] || { echo "missing $f: build first (BUILD_DIR=$BUILD_DIR scripts/build)" >&2; exit 1; }
done

if [ -z "${DISPLAY_READY:-}" ]; then
    exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi

WORK=$(mktemp -d /dev/shm/qc-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
cp -a "$PROGRAM_DIR" "$WORK/dist"
mkdir "$WORK/bare"
cp "$BARE" "$WORK/bare/"
# The middle of 开始 (Command1) in the main window.
START_X=209
START_Y=188

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
threads() { awk '/^Threads/ {print $2}' "/proc/$1/status"; }
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Fresh folders for one start; the environment the program sees is set in `launch`.
fresh() {
    RUN=$(mktemp -d "$WORK/run.XXXXXX")
    mkdir -m 700 "$RUN/runtime" "$RUN/config" "$RUN/data"
    cp -a "$WORK/$1" "$RUN/program"
}

launch() { # title program: prints "first_frame_ms pid window"
    env XDG_RUNTIME_DIR="$RUN/runtime" XDG_CONFIG_HOME="$RUN/config" XDG_DATA_HOME="$RUN/data" \
        /usr/bin/python3 "$FIRST_FRAME" "$1" "$RUN/program/$2"
}

finish() { # pid
    kill "$1" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "$1" 2>/dev/null || true
    rm -rf "$RUN"
}

# One start of a program: prints "first_frame_ms rss_kb".
measure() { # folder title program
    local frame pid window rss
    fresh "$1"
    read -r frame pid window < <(launch "$2" "$3") || { rm -rf "$RUN"; return 1; }
    sleep 3
    rss=$(rss_kb "$pid")
    finish "$pid"
    echo "$frame $rss"
}

# measure, with two more tries for a start that fails.
attempt() {
    measure "$@" || measure "$@" || measure "$@"
}

# Idle cost over IDLE seconds, after `action` (a command given the window id): "wakeups_per_s threads rss_kb".
idle() { # folder title program action
    local frame pid window w0 w1 result
    fresh "$1"
    read -r frame pid window < <(launch "$2" "$3")
    "$4" "$window"
    sleep 3
    w0=$(wakeups "$pid")
    sleep "$IDLE"
    w1=$(wakeups "$pid")
    result="$(awk -v a="$w0" -v b="$w1" -v s="$IDLE" 'BEGIN {printf "%.1f", (b - a) / s}') $(threads "$pid") $(rss_kb "$pid")"
    finish "$pid"
    echo "$result"
}

press_start() { xdotool mousemove --window "$1" "$START_X" "$START_Y" click 1; }
nothing() { :; }

PROGRAM_ARGS=(dist "晴窗书院" qingchuang)
BARE_ARGS=(bare "bare window" bench_ui_bare_window)
attempt "${PROGRAM_ARGS[@]}" >/dev/null # warm-up: font and icon caches
attempt "${BARE_ARGS[@]}" >/dev/null
program_runs=()
bare_runs=()
for _ in $(seq "$RUNS"); do
    bare_runs+=("$(attempt "${BARE_ARGS[@]}")")
    program_runs+=("$(attempt "${PROGRAM_ARGS[@]}")")
done
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{print $c}' | median; }
pf=$(column 1 "${program_runs[@]}")
pm=$(column 2 "${program_runs[@]}")
bf=$(column 1 "${bare_runs[@]}")
bm=$(column 2 "${bare_runs[@]}")
read -r pw pt pr <<<"$(idle "${PROGRAM_ARGS[@]}" press_start)"
read -r bw bt br <<<"$(idle "${BARE_ARGS[@]}" nothing)"

echo "medians of $RUNS paired starts; idle over $IDLE s"
printf '%-26s %14s %12s %12s %8s %14s\n' "" "first frame ms" "memory MiB" "wake-ups/s" threads "idle mem MiB"
awk -v f="$pf" -v m="$pm" -v w="$pw" -v t="$pt" -v r="$pr" \
    'BEGIN {printf "%-26s %14.1f %12.1f %12.1f %8d %14.1f\n", "qingchuang (day started)", f, m / 1024, w, t, r / 1024}'
awk -v f="$bf" -v m="$bm" -v w="$bw" -v t="$bt" -v r="$br" \
    'BEGIN {printf "%-26s %14.1f %12.1f %12.1f %8d %14.1f\n", "bare window", f, m / 1024, w, t, r / 1024}'
awk -v a="$pf" -v b="$bf" -v c="$pm" -v d="$bm" 'BEGIN {printf "%-26s %14.2f %12.2f\n", "ratio", a / b, c / d}'
