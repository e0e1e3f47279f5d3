#!/usr/bin/env bash
# What the game costs while it shows one screen: starts the Release game on a virtual X display
# (Xvfb) with SDL's dummy audio, brings it to the named screen with xdotool, leaves it there and
# prints the share of one core it used (from /proc/PID/stat) and the parts of it of the main thread
# (the game loop, its drawing and the display) and of the sound thread (mixing, and decoding the
# music; from the scheduler's count of each thread, /proc/PID/task/TID/schedstat), its resident
# and private memory (/proc/PID/status and smaps_rollup), the time from launch to the first frame
# shown, and what reached the display (frames shown and pixels uploaded, counted by
# bench/present_probe.c).
#
# Usage: bench/frame_cost.sh [--game DIR] [--seconds N] [--runs N] [--shots DIR] [SCREEN...]
#   SCREEN   notice (the start-up notice), main (the main menu), teams (a friendly's list of
#            a league's teams), match (a friendly between two computer sides, watched at 800x600),
#            main-after-match (the main menu once that friendly, 3 minutes of play, has ended and
#            its end screen closed: about 5 minutes to reach); the first four when none is named
#   --game   a folder holding tovu_vevudu and its data folders (default: build/release, built
#            here as ./play builds it)
#   --seconds  how long each screen is measured (default 10)
#   --runs   how many times each screen is measured, one after the other (default 1)
#   --shots  a folder for a picture of the game's window on each screen measured, to check the
#            screen reached (needs ImageMagick's import)
# Each run starts afresh in a scratch folder with default settings (the pointer of the virtual
# display rests in the window's top right corner, where no screen has a button), so a settings
# file of your own is neither read nor changed. Needs Xvfb, xdotool and a C compiler.
set -euo pipefail
cd "$(dirname "$0")/.."

game_dir=build/release
seconds=10
runs=1
shots=
screens=()
while (($#)); do
    case "$1" in
        --game) game_dir=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --shots) shots=$2; shift 2 ;;
        notice | main | teams | match | main-after-match) screens+=("$1"); shift ;;
        *) echo "frame_cost.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
((${#screens[@]})) || screens=(notice main teams match)

for tool in Xvfb xdotool cc; do
    command -v "$tool" >/dev/null || { echo "frame_cost.sh: $tool is needed" >&2; exit 2; }
done

if [[ $game_dir == build/release ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVU_TESTS=OFF -DTOVU_BENCH=OFF >/dev/null
    cmake --build build/release >/dev/null
fi
game_dir=$(cd "$game_dir" && pwd)
[[ -x $game_dir/tovu_vevudu ]] || { echo "frame_cost.sh: no game in $game_dir" >&2; exit 2; }

work=$(mktemp -d /tmp/tovu-frame-cost.XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/present_probe.so" bench/present_probe.c -ldl

# A scratch copy of the program beside links to its data: the game writes only there.
mkdir "$work/game"
cp "$game_dir/tovu_vevudu" "$work/game/"
for d in data images language keycodes tactics music sfx; do
    [[ -e $game_dir/$d ]] && ln -s "$game_dir/$d" "$work/game/$d"
done

# One virtual display for every run, larger than any window.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "frame_cost.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
xdotool mousemove 1910 1190

# The settings file: 28 little-endian 32-bit integers, the format version first, then the
# defaults (matches at 800x600, the mouse on), then both key sets.
write_settings() {
    local v
    for v in 77 2 0 0 1 2 5 1 4 1 -2 40 1 1 0 0 38 40 37 39 188 190 87 90 65 83 67 86; do
        ((v < 0)) && v=$((v + 4294967296))
        printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))"
    done >"$1"
}

ticks_per_s=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Nanoseconds a thread has run (the scheduler's own count, finer than the ticks above).
run_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
# "thread nanoseconds wakes" of each sound thread SDL runs now (wakes: the times it went to sleep
# of its own accord, about one for each piece of sound the device asked for).
sound_threads() {
    local t
    for t in /proc/"$1"/task/*; do
        [[ $(cat "$t/comm" 2>/dev/null) == SDLAudio* ]] &&
            echo "${t##*/} $(run_ns "${t#/proc/}" 2>/dev/null) $(awk '$1 == "voluntary_ctxt_switches:" { print $2 }' "$t/status" 2>/dev/null)"
    done
    true
}
# What the sound threads alive at both looks did in between: field 2 nanoseconds, field 3 wakes.
sound_sum() { awk -v f="$3" 'NR == FNR { a[$1] = $f; next } ($1 in a) { s += $f - a[$1] } END { print s + 0 }' "$1" "$2"; }
probe() { od -An -t d8 -j "$1" -N 8 "$work/probe" | tr -d ' '; }
mem_kb() { awk -v k="$2" '$1 == k ":" { print $2 }' "$1"; }

key() {
    xdotool key --delay 60 "$@"
    sleep 0.3
}

# The pointer rests in the window's top right corner, away from every button: the game reads
# where it is when the window opens, and a pointer left over a button would choose it.
rest() {
    xdotool mousemove --window "$window" 1010 10 2>/dev/null || true
    sleep 0.1
}

# A click at a point of the game's window, then the pointer rests again. The game reads the
# button once a frame (25 ms), so it is held down for several frames.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.15
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.2
    rest
    sleep 0.3
}

# Brings the game from its start-up notice to the screen; each menu fades in over 0.8 s, so
# keys go 1.6 s apart. The team list is a friendly's first league with two computer sides picked.
drive() {
    local k
    [[ $1 == notice ]] && return
    key x; sleep 1.5                                    # the main menu
    [[ $1 == main ]] && return
    for k in comma comma comma comma comma comma Right comma Down comma comma comma comma; do
        key "$k"; sleep 1.3
    done
    [[ $1 == teams ]] && return
    click 812 714; sleep 1.5                            # PLAY
    click 472 285                                       # PLAY MATCH on the match presentation
    sleep 36                                            # loading, team sheets, the walk out: kick-off
    [[ $1 == match ]] && return
    # The match plays to its end and the end screen closes by itself 20 s later: the menus' window
    # is back.
    local _
    for _ in $(seq 900); do
        find_window
        [[ $(window_size) == 1024x768 ]] && break
        sleep 1
    done
    [[ $(window_size) == 1024x768 ]] || { echo "frame_cost.sh: the match did not end" >&2; exit 1; }
    sleep 2
    rest
    click 512 717; sleep 1.5                            # EXIT on the screen after the friendly
}

# The game's window: a match opens one of its own size.
find_window() { window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) || true; }
window_size() { xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ { print $2 }' || true; }

measure() {
    local screen=$1
    rm -f "$work/probe"
    write_settings "$work/game/tovu_vevudu.ini"
    local launched
    launched=$(date +%s%N)
    (cd "$work/game" && SDL_AUDIODRIVER=dummy TOVU_PROBE_FILE="$work/probe" LD_PRELOAD="$work/present_probe.so" \
        exec ./tovu_vevudu >/dev/null 2>&1) &
    game_pid=$!
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.05
    done
    [[ -n $window ]] || { echo "frame_cost.sh: the game opened no window" >&2; exit 1; }
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    rest
    sleep 1.5
    local first first_cpu
    first=$(probe 0)
    first_cpu=$(probe 32)
    drive "$screen"
    sleep 2
    find_window
    kill -0 "$game_pid" 2>/dev/null || { echo "frame_cost.sh: the game ended on the way to $screen" >&2; exit 1; }

    local t0 f0 p0 u0 t1 f1 p1 u1 x0 x1 w0 w1 m0 m1
    f0=$(probe 8); p0=$(probe 16); u0=$(probe 24)
    sound_threads "$game_pid" >"$work/sound0"
    w0=$(date +%s%N); t0=$(cpu_ticks "$game_pid"); m0=$(run_ns "$game_pid/task/$game_pid"); x0=$(cpu_ticks "$xvfb_pid")
    sleep "$seconds"
    t1=$(cpu_ticks "$game_pid"); m1=$(run_ns "$game_pid/task/$game_pid"); x1=$(cpu_ticks "$xvfb_pid"); w1=$(date +%s%N)
    sound_threads "$game_pid" >"$work/sound1"
    local snd snd_wakes
    snd=$(sound_sum "$work/sound0" "$work/sound1" 2)
    snd_wakes=$(sound_sum "$work/sound0" "$work/sound1" 3)
    f1=$(probe 8); p1=$(probe 16); u1=$(probe 24)
    if [[ -n $shots ]]; then
        mkdir -p "$shots"
        import -window "$window" "$shots/$screen.png" 2>/dev/null || echo "frame_cost.sh: no picture of $screen (import)" >&2
    fi
    local rss anon private size
    # The window's size tells the screen reached: 1024x768 for the menus, 800x600 for the match.
    size=$(window_size)
    rss=$(mem_kb "/proc/$game_pid/status" VmRSS)
    anon=$(mem_kb "/proc/$game_pid/status" RssAnon)
    private=$(awk '$1 ~ /^Private_/ { s += $2 } END { print s }' "/proc/$game_pid/smaps_rollup")

    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=

    awk -v s="$screen" -v size="${size:-?}" -v cpu=$((t1 - t0)) -v main_ns=$((m1 - m0)) -v snd_ns="$snd" -v snd_wakes="$snd_wakes" -v xcpu=$((x1 - x0)) -v hz="$ticks_per_s" -v secs="$(((w1 - w0) / 1000000))e-3" \
        -v rss="$rss" -v anon="$anon" -v priv="$private" -v start=$(((first - launched) / 1000000)) -v start_cpu=$((first_cpu / 1000000)) \
        -v frames=$((f1 - f0)) -v px=$((p1 - p0)) -v ups=$((u1 - u0)) 'BEGIN {
        printf "%-7s %-9s cpu %5.1f %% (main thread %5.2f %%, sound %5.2f %%, %4.1f wakes/s)  X server %5.1f %%  resident %6.1f MB  private %6.1f MB  anon %6.1f MB  start-up %5d ms (cpu %4d ms)  shown %5.1f frames/s  %8.0f px/s  %6.1f uploads/s\n",
            s, size, 100 * cpu / hz / secs, 100 * main_ns / 1e9 / secs, 100 * snd_ns / 1e9 / secs, snd_wakes / secs, 100 * xcpu / hz / secs, rss / 1024, priv / 1024, anon / 1024, start, start_cpu,
            frames / secs, px / secs, ups / secs
    }'
}

echo "game: $game_dir   $seconds s a screen, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for ((run = 1; run <= runs; ++run)); do
    for screen in "${screens[@]}"; do measure "$screen"; done
done
