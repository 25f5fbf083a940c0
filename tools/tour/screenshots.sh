#!/usr/bin/env bash
# Makes the README's pictures: runs the tour in the 540 x 960 desktop window and copies four of its
# pictures (the home screen, a full jar, the daily reward popup and the shop) into docs/screenshots/.
#
#   tools/tour/screenshots.sh [PLAYTEST]

set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
playtest=${1:-$root/build/release/playtest}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/tour.sh" "$work" "$playtest" 540x960
mkdir -p "$root/docs/screenshots"
for pair in home:home game-full-box-warning:full-jar daily-reward:daily-reward shop-special:shop; do
    picture=(${work}/540x960/[0-9][0-9]-"${pair%%:*}".png)
    cp "${picture[0]}" "$root/docs/screenshots/${pair#*:}.png"
done
ls -l "$root/docs/screenshots"
