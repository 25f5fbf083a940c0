#!/usr/bin/env bash
# A sheet of every character as the game draws it: each theme's eleven levels, photographed in the
# jar of the real game at 1080 x 1920 with their faces, at the size they have there, and the same
# again in grey, so that a level that is told from its neighbours only by its colour stands out.
#
#   tools/tour/sheet.sh OUT_DIR [PLAYTEST]
#
# OUT_DIR receives the game's pictures, one sheet a theme (reef.png, orbit.png, bakery.png) and all
# three on one (characters.png). PLAYTEST is the playtest tool (build/release/playtest by default).
# Each picture starts the game afresh on a folder whose save already chose the theme and passed the
# lessons; the sqlite3 shell writes that save.

set -eu

out=${1:?"Usage: sheet.sh OUT_DIR [PLAYTEST]"}
here=$(cd "$(dirname "$0")" && pwd)
playtest=${2:-$here/../../build/release/playtest}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
command -v sqlite3 >/dev/null || { echo "sheet: needs the sqlite3 shell" >&2; exit 1; }
command -v rsvg-convert >/dev/null || { echo "sheet: needs rsvg-convert" >&2; exit 1; }

mkdir -p "$out"
out=$(cd "$out" && pwd)

themes=(reef orbit bakery)  # in the order of their IDs, 1 to 3
# The levels that share a picture: the jar is 5.4 units across and the largest is 2.97, so a few a
# picture, with room between them for a clean square around each.
groups=("1 2 3 4 5" "6 8" "7 9" "10" "11")
pixels_per_unit=160  # at 1080 x 1920 the camera shows 6.75 x 12 units about the origin

# --- one picture ---------------------------------------------------------------------------------

answer=""
say() {
    echo "$*" >&"${game[1]}"
    IFS= read -r answer <&"${game[0]}" || { echo "sheet: the game stopped at: $*" >&2; exit 1; }
    [[ $answer != '{"ok":false'* ]] || { echo "sheet: $*: $answer" >&2; return 1; }
}

# Waits until the state holds the text, closing any ad on the way.
wait_for() {
    local rounds=0
    while say state && [[ $answer != *"$1"* ]]; do
        ((rounds++ < 80)) || { echo "sheet: never saw $1" >&2; exit 1; }
        [[ $answer != *'"Ad.Close"'* ]] || say "tap Ad.Close"
        say "wait 0.25"
    done
}

# A save with the theme chosen, consent given and the lessons seen, as a returning player has.
seed_save() {
    local data=$1 theme=$2
    rm -rf "$data"
    mkdir -p "$data"
    sqlite3 "$data/save.db" <<EOF
CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO entries VALUES
  ('preference:consent_answer', '"accepted"'), ('Tutorial_Home', 'false'), ('Tutorial_Gameplay', 'false'),
  ('UserData', '{"currentObjectThemeID": "$theme", "unlockedObjectTheme": ["1", "2", "3"], "isFirstTimeOpen": false}');
EOF
}

# Lets the levels fall side by side onto the jar's floor, takes the picture once they are at rest
# and their faces idle, and writes "level x y radius" in world units for each to $shot.txt.
photograph() {
    local theme=$1 shot=$2
    shift 2
    local levels=("$@") data="$out/data"
    seed_save "$data" "$theme"
    coproc game { exec "$playtest" --data-dir "$data" --size 1080x1920 --seed 7 2>/dev/null; }
    say "ads empty"
    wait_for '"HomeController.NewGame"'
    say "tap HomeController.NewGame"
    wait_for '"held":'
    say "wait 1"

    local level width=0 gap x
    for level in "${levels[@]}"; do width=$(awk "BEGIN { print $width + $(diameter "$level") }"); done
    gap=$(awk "BEGIN { print (5.3 - $width) / (${#levels[@]} + 1) }")
    x=-2.65
    for level in "${levels[@]}"; do
        local d
        d=$(diameter "$level")
        x=$(awk "BEGIN { print $x + $gap + $d / 2 }")
        say "place $level $x 0"
        x=$(awk "BEGIN { print $x + $d / 2 }")
    done
    say "wait 2.5"
    say "shot $shot.png"
    say state
    grep -o '"level":[0-9]*,"radius":[0-9.]*,"x":[-0-9.]*,"y":[-0-9.]*' <<<"$answer" |
        tr -c -- '-0-9.\n' ' ' | awk '{ print $1, $3, $4, $2 }' >"$shot.txt"
    exec {game[1]}>&-
    wait "$game_PID" 2>/dev/null || true
}

scales=()
while read -r level scale; do scales[level]=$scale; done < <(
    grep -o '"level": *[0-9]*, *"scale": *[0-9.]*' "$here/../../assets/data/scales.json" | tr -c '0-9.\n' ' ')
diameter() { echo "${scales[$1]}"; }

# --- the sheet -----------------------------------------------------------------------------------

declare -A found  # "theme-level" -> "picture x y radius"
note_picture() {
    local name=$1 shot=$2 level x y radius
    while read -r level x y radius; do found[$name-$level]="$(basename "$shot").png $x $y $radius"; done <"$shot.txt"
}

# Each character is cut from its picture as a square 1.25 times its collider, as its sprite is, and
# the squares of a row stand on one line, as on the jar's floor.
svg=""
width=0
height=0
lay_out_row() {
    local name=$1 grey=$2 level tallest=0 x=24
    shift 2
    local cuts=()
    for level in "$@"; do
        [[ -n ${found[$name-$level]:-} ]] || { echo "sheet: no picture of $name $level" >&2; exit 1; }
        read -r picture wx wy radius <<<"${found[$name-$level]}"
        local side
        side=$(awk "BEGIN { print int(2.5 * $radius * $pixels_per_unit + 0.5) }")
        ((side > tallest)) && tallest=$side
        cuts+=("$picture $wx $wy $side $level")
    done
    local base=$((height + tallest)) filter=""
    ((grey)) && filter=' filter="url(#grey)"'
    for cut in "${cuts[@]}"; do
        read -r picture wx wy side level <<<"$cut"
        local left top
        left=$(awk "BEGIN { print 540 + $wx * $pixels_per_unit - $side / 2 }")
        top=$(awk "BEGIN { print 960 - $wy * $pixels_per_unit - $side / 2 }")
        svg+="<svg x=\"$x\" y=\"$((base - side))\" width=\"$side\" height=\"$side\" viewBox=\"$left $top $side $side\"$filter>"
        svg+="<image width=\"1080\" height=\"1920\" href=\"$picture\"/></svg>"
        svg+="<text x=\"$((x + side / 2))\" y=\"$((base + 32))\">$name $level</text>"$'\n'
        x=$((x + side + 20))
    done
    ((x > width)) && width=$x
    height=$((base + 60))
}

# Levels 1 to 8 on one row and 9 to 11 on the next, in colour and then in grey.
lay_out_theme() {
    local name=$1 grey
    for grey in 0 1; do
        lay_out_row "$name" "$grey" 1 2 3 4 5 6 7 8
        lay_out_row "$name" "$grey" 9 10 11
    done
    height=$((height + 24))
}

write_sheet() {
    local file=$1
    {
        echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$width\" height=\"$height\">"
        echo '<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter>'
        echo '<rect width="100%" height="100%" fill="#FFF6E5"/>'
        echo '<g font-family="sans-serif" font-size="24" font-weight="bold" fill="#22304F" text-anchor="middle">'
        echo "$svg"
        echo '</g></svg>'
    } >"$file.svg"
    rsvg-convert "$file.svg" -o "$file.png"
    echo "sheet: $file.png"
}

for index in "${!themes[@]}"; do
    name=${themes[index]}
    for group in "${!groups[@]}"; do
        shot="$out/$name-$((group + 1))"
        # shellcheck disable=SC2086  # the group is a list of levels
        photograph $((index + 1)) "$shot" ${groups[group]}
        note_picture "$name" "$shot"
    done
done
rm -rf "$out/data"

for name in "${themes[@]}"; do
    svg="" width=0 height=24
    lay_out_theme "$name"
    write_sheet "$out/$name"
done
svg="" width=0 height=24
for name in "${themes[@]}"; do lay_out_theme "$name"; done
write_sheet "$out/characters"
