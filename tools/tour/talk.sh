# The conversation with the playtest tool that the picture scripts share; sourced, not run.
#
# The script defines `who`, which prints how its reports begin (it may name the size or the event of
# the moment), and may define `on_ads`, which runs whenever an ad is about to be closed. It starts
# the game as the coprocess `game` and keeps the screen's pixels in `width` and `height`.

answer=""
# Sends one command and keeps its answer in $answer. A refusal is reported, not fatal.
say() {
    echo "$*" >&"${game[1]}"
    if ! IFS= read -r answer <&"${game[0]}"; then
        echo "$(who): the game stopped at: $*" >&2
        exit 1
    fi
    case $answer in
        '{"ok":false'*) echo "$(who) $*: $answer" >&2; return 1 ;;
    esac
    return 0
}

wait_s() { say "wait $1"; }

# Whether a tap would reach that control now.
can() {
    say state
    [[ $answer == *"\"controls\":["*"\"$1\""*"],\"game\""* ]]
}

# Whether the state holds that text anywhere (a scene name, a text on screen, an ad).
shows() {
    say state
    [[ $answer == *"$1"* ]]
}

# Taps and lets the screen settle.
tap() {
    say "tap $1" && wait_s "${2:-0.6}"
}

# Taps when it can; quiet when the control isn't there.
tap_if() {
    if can "$1"; then tap "$1" "${2:-0.6}"; fi
}

ads_seen() { if declare -F on_ads >/dev/null; then on_ads; fi; }

# Waits until the control can be tapped.
wait_for() {
    local control=$1 seconds=${2:-10} waited=0
    while ! can "$control"; do
        if ((waited >= seconds * 4)); then
            echo "$(who): $control never came" >&2
            return 1
        fi
        wait_s 0.25
        ((waited++))
    done
}

close_ads() {
    local rounds=0
    while can Ad.Close && ((rounds++ < 5)); do
        ads_seen
        tap Ad.Close
    done
}

# Waits until the scene is up, closing any ad, consent or sheet that comes in between.
wait_scene() {
    local scene=$1 waited=0
    while ! shows "\"scene\":\"$scene\""; do
        ((waited++ > 60)) && { echo "$(who): never reached $scene" >&2; return 1; }
        can Ad.Close && ads_seen
        for control in Consent.Accept Ad.Close Sheet.Close; do tap_if "$control" 0.1; done
        wait_s 0.25
    done
}

# Ends the game by closing its input, and waits for it.
stop() {
    exec {game[1]}>&-
    wait "$game_PID" 2>/dev/null
}

# Fills the box past the line with neighbours that never match, so that nothing merges away. A
# taller screen has a taller jar, which takes two rows more. ROWS, if given, stops the pile after
# that many rows from the floor.
pile() {
    local y=-2 row rows=("8 6 9" "5 7 4" "6 8 5" "7 3 6" "4 5 7" "8 6 9" "5 7 4")
    ((height * 1080 > width * 1950)) && rows+=("6 8 5" "7 3 6")
    for row in "${rows[@]:0:${1:-${#rows[@]}}}"; do
        read -r a b c <<<"$row"
        say "place $a -1.8 $y"
        say "place $b 0 $y"
        say "place $c 1.8 $y"
        y=$(awk "BEGIN { print $y + 1.4 }")
    done
}
