#!/usr/bin/env bash
# What the two companions and the program with a day running cost at rest, beside a floor (a C
# program that sleeps to the next minute), the same floor replacing a small file each minute
# (replace: what any atomic per-minute count costs the disk) and a bare Qt window that shows the seconds (bare), all
# measured in the same run under their own Xvfb. The three programs share one program folder copy, as
# in a day at a desk (each wakes at the other's writes); every process has its own runtime folder:
#   wake-ups   voluntary + involuntary context switches of all threads (/proc/PID/task/*/status);
#              preempted: the involuntary ones alone, which grow with the machine's other load
#   syscalls   strace -c -f -p over a second window of the same length (strace itself adds wake-ups,
#              so the two windows are apart)
#   memory     Rss and Pss of /proc/PID/smaps_rollup at the end
#   disk       write_bytes (reached the storage layer) and wchar (handed to write) of /proc/PID/io
#   to X       for the two windows, over a third window: the bytes written to the X server's socket
#              (strace -f of writev, sendmsg and write on that descriptor) and the number of writes
# Figures are per minute (memory in kB). Tocka tells every hour; dll counts minutes; the program runs
# a day started by a click on 开始.
# Usage: bench/day_at_rest.sh [SECONDS]   (120 by default; DIST may name another built program folder,
# BARE the bare window)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_WINDOW="${1:-120}"
DIST="${DIST:-build/dist}"
BARE="${BARE:-build/bench/bench_ui_bare_window}"
BARE=$(realpath "$BARE") # started from its own folder
FIRST_FRAME="$PWD/bench/first_frame.py"
for f in "$DIST/Tocka" "$DIST/dll" "$DIST/qingchuang" "$BARE"; do
    [ -x "$f" ] || { echo "missing $f: build first (scripts/build)" >&2; exit 1; }
done
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }

if [ -z "${DISPLAY_READY:-}" ]; then
    exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$0" "$@"
fi

# On a disk, not in memory: the bytes written are what a disk would see.
WORK=$(mktemp -d "${TMPDIR:-/tmp}/qc-rest.XXXXXX")
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Built twice: the floor sleeps; built with REPLACE it also replaces a small file each minute as a
# settings writer must (a new file renamed over the old, no flush), the floor of dll's disk.
cat >"$WORK/floor.c" <<'C'
#include <stdio.h>
#include <time.h>
int main(void) {
    for (long minutes = 0;; ++minutes) {
#ifdef REPLACE
        FILE* f = fopen(".count.tmp", "w");
        if (f) {
            fprintf(f, "[Time]\r\nTimeS=%ld\r\n", minutes);
            fclose(f);
            rename(".count.tmp", "count.ini");
        }
#endif
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        struct timespec next = {now.tv_sec - now.tv_sec % 60 + 60, 0};
        clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &next, 0);
    }
}
C
mkdir "$WORK/bin" "$WORK/bare"
cc -O2 -o "$WORK/bin/floor" "$WORK/floor.c"
cc -O2 -DREPLACE -o "$WORK/bin/replace" "$WORK/floor.c"

declare -A PID
# A program folder set up for a day at rest (made by its first process), a runtime folder of its own.
start() {
    local name=$1 program=$2 folder="$WORK/$3"
    if [ ! -d "$folder" ]; then
        cp -a "$DIST" "$folder"
        printf '[Voice]\r\nRunWin=1\r\nSaveVoice=1\r\nOption1=1\r\nOption2=2\r\n' >"$folder/ok.ini"
    fi
    mkdir -m 700 "$WORK/$name.runtime"
    (cd "$folder" && exec env XDG_RUNTIME_DIR="$WORK/$name.runtime" "$program" >"$WORK/$name.log" 2>&1) &
    PIDS+=($!)
    PID[$name]=$!
}

# A window's program, started through first_frame.py (which returns once it has drawn) with its own
# runtime, configuration and data folders.
start_window() { # name title folder program [argument...]
    local name=$1 title=$2 folder="$WORK/$3" pid window
    shift 3
    mkdir -m 700 "$WORK/$name.runtime" "$WORK/$name.config" "$WORK/$name.data"
    read -r _ pid window < <(cd "$folder" && env XDG_RUNTIME_DIR="$WORK/$name.runtime" \
        XDG_CONFIG_HOME="$WORK/$name.config" XDG_DATA_HOME="$WORK/$name.data" \
        /usr/bin/python3 "$FIRST_FRAME" "$title" "$@" 2>"$WORK/$name.log") || true
    [ -n "${pid:-}" ] || { echo "$name drew nothing:" >&2; cat "$WORK/$name.log" >&2; exit 1; }
    PIDS+=("$pid")
    PID[$name]=$pid
    WINDOW[$name]=$window
}

# The descriptors of a process's connections to the X server: its sockets whose peer is the server's.
x_fds() { # pid
    local servers inodes
    servers=$(ss -xaH | awk '$5 ~ /X11-unix/ {print $6}' | sort -u)
    inodes=$(ss -xaH | awk -v s="$(echo "$servers" | tr '\n' ' ')" 'BEGIN {n = split(s, a, " "); for (i = 1; i <= n; i++) x[a[i]] = 1} ($8 in x) {print $6}')
    for fd in /proc/"$1"/fd/*; do
        local target
        target=$(readlink "$fd" 2>/dev/null) || continue
        for inode in $inodes; do
            [ "$target" = "socket:[$inode]" ] && basename "$fd"
        done
    done
}

# From an strace -f log: "bytes writes" to the given descriptors (a call cut by another thread's is
# counted where it resumes).
x_bytes() { # log fd...
    awk -v fds=" ${*:2} " '
        match($0, /(writev|sendmsg|write)\([0-9]+,/) {
            call = substr($0, RSTART, RLENGTH)
            sub(/^[a-z]+\(/, "", call)
            sub(/,$/, "", call)
            pending[$1] = call
        }
        / = [0-9]+$/ && ($1 in pending) {
            if (index(fds, " " pending[$1] " ")) { bytes += $NF; writes++ }
            delete pending[$1]
        }
        END { print bytes + 0, writes + 0 }' "$1"
}

switches() { # pid [nonvoluntary]
    cat /proc/"$1"/task/*/status 2>/dev/null | awk -v k="${2:-}ctxt_switches" 'index($1, k) {n += $2} END {print n + 0}'
}
io() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/io"; }
rollup() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/smaps_rollup"; }
per_minute() { awk -v d="$1" -v s="$SECONDS_WINDOW" 'BEGIN {printf "%.1f", d * 60 / s}'; }

start floor "$WORK/bin/floor" floor
start replace "$WORK/bin/replace" replace
start Tocka ./Tocka day
start dll ./dll day
declare -A WINDOW
start_window qingchuang 晴窗书院 day "$WORK/day/qingchuang"
start_window bare "bare window" bare "$BARE" --tick
# The middle of 开始 (Command1): the day starts.
xdotool mousemove --window "${WINDOW[qingchuang]}" 209 188 click 1
NAMES=(floor replace Tocka dll qingchuang bare)
sleep 5 # past their start

declare -A SW PR WB WC
for n in "${NAMES[@]}"; do
    p=${PID[$n]}
    [ -d "/proc/$p" ] || { echo "$n ended at start:" >&2; cat "$WORK/$n.log" >&2; exit 1; }
    SW[$n]=$(switches "$p") PR[$n]=$(switches "$p" nonvoluntary_) WB[$n]=$(io "$p" write_bytes) WC[$n]=$(io "$p" wchar)
done
sleep "$SECONDS_WINDOW"

printf '%-10s %12s %13s %12s %9s %9s %14s %14s\n' process wake-ups/min preempted/min syscalls/min "RSS kB" "PSS kB" "written B/min" "wchar B/min"
declare -A LINE
for n in "${NAMES[@]}"; do
    p=${PID[$n]}
    LINE[$n]=$(printf '%-10s %12s %13s' "$n" "$(per_minute $(($(switches "$p") - SW[$n])))" \
        "$(per_minute $(($(switches "$p" nonvoluntary_) - PR[$n])))")
    LINE[$n]+=$(printf ' %%s %9s %9s %14s %14s' "$(rollup "$p" Rss)" "$(rollup "$p" Pss)" \
        "$(per_minute $(($(io "$p" write_bytes) - WB[$n])))" "$(per_minute $(($(io "$p" wchar) - WC[$n])))")
done
# The syscall window: all three traced at once.
TRACERS=()
for n in "${NAMES[@]}"; do
    timeout -s INT "$SECONDS_WINDOW" strace -c -f -p "${PID[$n]}" -o "$WORK/$n.strace" 2>/dev/null &
    TRACERS+=($!)
done
wait "${TRACERS[@]}" || true
for n in "${NAMES[@]}"; do
    calls=$(awk '$NF == "total" {print $4 + 0}' "$WORK/$n.strace" 2>/dev/null || echo 0)
    # shellcheck disable=SC2059
    printf "${LINE[$n]}\n" "$(printf '%12s' "$(per_minute "${calls:-0}")")"
done
# The X window: the two windows traced at once, writes only.
TRACERS=()
for n in qingchuang bare; do
    timeout -s INT "$SECONDS_WINDOW" strace -f -e trace=writev,sendmsg,write -p "${PID[$n]}" \
        -o "$WORK/$n.x" 2>/dev/null &
    TRACERS+=($!)
done
wait "${TRACERS[@]}" || true
echo "-- to the X server over $SECONDS_WINDOW s, per second"
printf '%-10s %10s %10s\n' window bytes writes
for n in qingchuang bare; do
    # shellcheck disable=SC2046
    read -r bytes writes <<<"$(x_bytes "$WORK/$n.x" $(x_fds "${PID[$n]}"))"
    awk -v n="$n" -v b="$bytes" -v w="$writes" -v s="$SECONDS_WINDOW" \
        'BEGIN {printf "%-10s %10.0f %10.2f\n", n, b / s, w / s}'
done
for n in Tocka dll qingchuang; do
    echo "-- $n: most frequent calls over the syscall window"
    sed -n '3,8p' "$WORK/$n.strace" 2>/dev/null | awk '{print "   " $0}'
done
