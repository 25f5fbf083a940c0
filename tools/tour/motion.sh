#!/usr/bin/env bash
# Frame sequences of the game's motion: plays each event through the playtest tool and takes a
# picture every frame or every second frame across it, so that a jump, a pop in size or an effect
# drawn in the wrong place for a single frame can be seen.
#
#   tools/tour/motion.sh OUT_DIR [PLAYTEST] [EVENTS]
#
# OUT_DIR receives one folder an event (drop, merge, chain, bomb, warning, coins, wheel) of numbered
# PNGs at 1080 x 1920, each with state.jsonl beside them: the game's state after each picture, line
# for line, where the box's positions and sizes can be read (each object's radius at rest, and the
# radius it is drawn at, which is smaller while it grows in or shrinks into a merge). PLAYTEST is the playtest tool
# (build/release/playtest by default); EVENTS a space-separated list to narrow the run. A step that
# can't be taken is reported on standard error and the run goes on.

set -u

out=${1:?"Usage: motion.sh OUT_DIR [PLAYTEST] [EVENTS]"}
here=$(cd "$(dirname "$0")" && pwd)
playtest=${2:-$here/../../build/release/playtest}
events=${3:-"drop merge chain bomb warning coins wheel"}
size=1080x1920
width=${size%x*}
height=${size#*x}
# One frame of the tool's clock is 1/60 s; a wait a hair shorter than that steps exactly one.
frame=0.0166
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

mkdir -p "$out"
out=$(cd "$out" && pwd)

# --- talking to the game -------------------------------------------------------------------------

who() { echo "motion [$event]"; }
# shellcheck source=talk.sh
. "$here/talk.sh"

# --- frames --------------------------------------------------------------------------------------

shots=0
# Takes COUNT pictures, one every STEP seconds of game time (one frame by default), numbered on from
# those the event has already. The first is of the present frame.
frames() {
    local count=$1 step=${2:-$frame}
    for ((i = 0; i < count; i++)); do
        ((i > 0)) && wait_s "$step"
        say "shot $(printf '%s/%03d.png' "$dir" "$shots")"
        say state
        echo "$answer" >>"$dir/state.jsonl"
        shots=$((shots + 1))
    done
}

# Starts the game on a fresh data folder of its own.
start() {
    rm -rf "$out/data-$event"
    coproc game { exec "$playtest" --data-dir "$out/data-$event" --size "$size" --seed 7 --now 2030-05-10T09:00:00 2>/dev/null; }
}

# From an empty folder into a first game, past the first lesson, whose drop lies at the right wall.
first_game() {
    start
    wait_s 0.5
    tap Consent.Accept 0.3
    wait_scene Home
    close_ads
    wait_s 1
    tap HomeController.NewGame
    wait_scene Game
    wait_s 1.5
    say "press $((width * 7 / 8)) $((height / 3))"
    wait_s 0.5
    say release
    wait_s 2.5  # the next object comes two seconds after a drop
}

# Drops the held object from the middle, with a picture before the release and then every frame.
drop_middle() {
    local count=$1 step=${2:-$frame}
    say "press $((width / 2)) $((height / 3))"
    wait_s 0.4
    frames 1
    say release
    frames "$count" "$step"
}

# --- the events ----------------------------------------------------------------------------------

# A drop: the held object and the cloud following a press at the left, the fall until it lies
# still, and the next object coming in two seconds after the release.
event_drop() {
    first_game
    frames 1
    say "press $((width / 5)) $((height / 3))"
    frames 30
    say release
    frames 150
}

# Two equal objects meeting: the slide, the burst and the new one growing in.
event_merge() {
    first_game
    say "place 5 -1.2 -2"
    frames 1
    say "place 5 -1.2 1"
    frames 80
}

# One drop that sets off three merges in a row, the second and third with their combo labels: a 1
# falls onto a 1, whose 2 merges with the 2 below it, whose 3, growing in, touches the 3 beside it.
event_chain() {
    first_game
    say "place 3 -1.95 -2.3"
    say "place 2 -1.3 -2.4"
    say "place 1 -1.3 -1.6"
    wait_s 1
    frames 1
    say "place 1 -1.3 0"
    frames 150
}

# The bomb booster: held in place of the next object, dropped onto a small pile, and its blast.
event_bomb() {
    first_game
    local x
    for x in -2 -1 0 1; do say "place $((x + 5)) $x -2.2"; done
    say "place 7 -0.5 -1"
    wait_s 1
    frames 1
    say "tap HelperManager.GetBomb"
    frames 30
    drop_middle 100
}

# A pile that settles just under the dashed line, whose warning starts a second later; then a large
# object on top that lies across it, and the three seconds of the countdown to the revive.
event_warning() {
    first_game
    frames 1
    pile 5
    frames 75 0.0333
    say "place 10 0.4 4.6"
    frames 150 0.0333
}

# Runs a game to its end and back home, where the daily reward waits.
game_to_home() {
    first_game
    pile
    wait_for RevivePopup.GetBomb 10
    wait_s 8
    tap_if PlayResult.OnFirstHome 1
    wait_scene Home
    wait_s 1.5
    tap_if RateManager.HidePopup 1
}

# The daily reward: its coins fly from the reward to the wallet.
event_coins() {
    game_to_home
    tap_if DailyRewardElement.OnPointerClick 0.8
    frames 1
    say "tap DailyRewardPopup.Skip"
    frames 150
}

# The prize wheel: the spin from start to stop, then its prize.
event_wheel() {
    game_to_home
    tap_if DailyRewardElement.OnPointerClick 0.8
    tap_if DailyRewardPopup.Skip 3
    tap_if DailyRewardManager.ClosePopup 1
    close_ads
    tap DailySpinPopup.OpenPopup 1
    frames 1
    say "tap DailySpinPopup.Spin"
    local spins=0
    while ! can SpinRewardPopup.Skip && ((spins++ < 700)); do
        wait_s 0.0333
        frames 1
    done
    frames 10 0.0333
    say "tap SpinRewardPopup.Skip"
    frames 100
}

for event in $events; do
    dir="$out/$event"
    rm -rf "$dir"
    mkdir -p "$dir"
    shots=0
    "event_$event"
    stop
    echo "motion: $shots pictures in $dir"
done
