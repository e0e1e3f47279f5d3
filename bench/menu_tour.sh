#!/usr/bin/env bash
# Whether the menus' memory levels off: the headless runner tours the menus over and over (into
# a friendly's team list by the keys and out again by EXIT, then into every other screen of the
# main menu and out), and the private memory of the process is read after every pass (from
# /proc/PID/smaps_rollup, when the runner writes that pass's last screenshot). The first and
# last figures should lie within a few MB of each other.
#
# Usage: bench/menu_tour.sh [--runner FILE] [--passes N] [--keep DIR]
#   --runner  an optimised tovu_runner beside its data folders (default: build/release's, built
#             here as ./play builds the game)
#   --passes  tours made (default 47, about 30 minutes of play at 40 frames a second)
#   --keep    a folder to keep the first and last passes' screenshots in, to look at
set -euo pipefail
cd "$(dirname "$0")/.."

runner=build/release/tovu_runner
passes=47
keep=
while (($#)); do
    case "$1" in
        --runner) runner=$2; shift 2 ;;
        --passes) passes=$2; shift 2 ;;
        --keep) keep=$2; shift 2 ;;
        *) echo "menu_tour.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
if [[ $runner == build/release/tovu_runner ]]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVU_TESTS=OFF -DTOVU_BENCH=OFF >/dev/null
    cmake --build build/release --target tovu_runner tovu_data >/dev/null
fi
runner=$(cd "$(dirname "$runner")" && pwd)/$(basename "$runner")

work=$(mktemp -d /tmp/tovu-menu-tour.XXXXXX)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# A scratch copy of the data: the runner writes only there.
for d in data images language keycodes tactics music sfx COPYING; do
    [[ -e $(dirname "$runner")/$d ]] && cp -r "$(dirname "$runner")/$d" "$work/"
done

# The script: keys and clicks a menu's fade-in (0.8 s) apart, 64 frames.
frame=40
script=$work/tour.txt
echo "$frame char 120" >"$script"  # the start-up notice gives way to the main menu
press() {
    frame=$((frame + 64))
    echo "$frame key_down $1" >>"$script"
    echo "$((frame + 1)) key_up $1" >>"$script"
}
click() {
    frame=$((frame + 64))
    echo "$frame mouse_move $1 $2" >>"$script"
    echo "$((frame + 2)) mouse_down 1" >>"$script"
    echo "$((frame + 4)) mouse_up 1" >>"$script"
}
ends=()
for ((p = 0; p < passes; ++p)); do
    click 512 146   # FRIENDLY
    click 512 400   # CLUB TEAMS
    press 188; press 188; press 188  # the first confederation, nation and division
    for _ in 1 2 3 4 5; do click 512 717; done  # EXIT back to the main menu
    for y in 200 276 330 406 460 514; do         # every other screen of the main menu
        click 512 "$y"
        click 512 717
    done
    # Out of the way of the buttons before the next pass.
    frame=$((frame + 64))
    echo "$frame mouse_move 1000 760" >>"$script"
    frame=$((frame + 64))
    ends+=("$frame")
done

args=()
for ((p = 0; p < passes; ++p)); do args+=(--shot "${ends[p]}:$work/pass_$p.png"); done
"$runner" --data "$work" --frames "$((frame + 400))" --script "$script" "${args[@]}" >/dev/null 2>&1 &
pid=$!
private() { awk '$1 ~ /^Private_/ { s += $2 } END { printf "%.1f", s / 1024 }' "/proc/$pid/smaps_rollup"; }
echo "runner: $runner   $passes passes of $((ends[0] - 40)) frames"
for ((p = 0; p < passes; ++p)); do
    while [[ ! -e $work/pass_$p.png ]]; do
        kill -0 "$pid" 2>/dev/null || { echo "menu_tour.sh: the runner ended early" >&2; exit 1; }
        sleep 0.02
    done
    figure=$(private)
    ((p == 0)) && first=$figure
    printf 'pass %3d  private %6s MB\n' "$((p + 1))" "$figure"
    if [[ -n $keep ]] && ((p == 0 || p == passes - 1)); then mkdir -p "$keep" && cp "$work/pass_$p.png" "$keep/"; fi
    ((p == passes - 1)) || rm -f "$work/pass_$p.png"
done
awk -v a="$first" -v b="$figure" 'BEGIN { printf "first pass %.1f MB, last pass %.1f MB, difference %+.1f MB\n", a, b, b - a }'
wait "$pid" || true
pid=
