#!/usr/bin/env bash
# A picture tour of the game: plays it through the playtest tool from an empty folder and takes a
# picture of every screen, popup and ad, at each of the phone shapes that the layout must hold.
#
#   tools/tour/tour.sh OUT_DIR [PLAYTEST] [SIZES] [ADS]
#
# OUT_DIR receives one folder a size (1080x1920/, 1080x2340/, 1536x2048/) of numbered PNGs, and the
# data folders the game wrote meanwhile. PLAYTEST is the playtest tool (build/release/playtest by
# default); SIZES a space-separated list to narrow the tour; ADS "empty" makes ad loads fail from the
# first command on, to see the screens as a player whom no ad reaches ("fill" by default). A step
# that can't be taken is reported on standard error and the tour goes on, so that one broken screen
# doesn't hide the rest.

set -u

out=${1:?"Usage: tour.sh OUT_DIR [PLAYTEST] [SIZES] [ADS]"}
here=$(cd "$(dirname "$0")" && pwd)
playtest=${2:-$here/../../build/release/playtest}
sizes=${3:-"1080x1920 1080x2340 1536x2048"}
ads=${4:-fill}
# The sanitizer build reports the graphics driver's own allocations at exit; they aren't ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

mkdir -p "$out"
out=$(cd "$out" && pwd)

# --- talking to the game -------------------------------------------------------------------------

who() { echo "tour [$size]"; }
on_ads() { note_ads; }
# shellcheck source=talk.sh
. "$here/talk.sh"

shots=0
seen_ads=" "
# Takes the picture "NN-name.png" and a picture of each ad format the first time one is on screen.
shot() {
    shots=$((shots + 1))
    say "shot $(printf '%s/%02d-%s.png' "$dir" "$shots" "$1")"
    note_ads
}

note_ads() {
    say state
    local ads=${answer#*\"ads\":[}
    ads=${ads%%]*}
    for ad in ${ads//[\",]/ }; do
        if [[ $seen_ads != *" $ad "* ]]; then
            seen_ads+="$ad "
            shots=$((shots + 1))
            say "shot $(printf '%s/%02d-ad-%s.png' "$dir" "$shots" "$ad")"
        fi
    done
}

# Starts the game on a data folder of its own; later starts on the same folder continue from it.
start() {
    local data=$1
    shift
    coproc game { exec "$playtest" --data-dir "$out/data-$size-$data" --size "$size" --seed 7 "$@" 2>/dev/null; }
    say "ads $ads"
}

# --- the tour ------------------------------------------------------------------------------------

# Width and height as the playtest's pixels; the box's world x runs from about -2.7 to 2.7.
tour_one_size() {
    local width=${size%x*} height=${size#*x}

    start main --now 2030-05-10T09:00:00
    wait_s 0.5
    shot boot-consent
    tap Consent.Accept 0.3
    shot splash
    wait_scene Home
    close_ads
    wait_s 1.5
    shot home-first-visit

    tap HomeController.NewGame
    wait_scene Game
    wait_s 1.5
    shot game-first-lesson
    say "press $((width / 2)) $((height / 3))"
    say release
    wait_s 0.5
    shot game-empty
    tap TargetCircle.Open 3.5  # the arrow's sweep shows the levels one after another
    shot objects-circle
    tap TargetCircle.ClosePopup

    # Equal pairs side by side merge at once, one after another: the combo counter's labels.
    for pair in "-2 -1.45" "-0.5 0.05" "1 1.55"; do
        read -r left right <<<"$pair"
        say "place 2 $left -1"
        say "place 2 $right -1"
        wait_s 0.15
    done
    wait_s 0.3
    shot game-combo

    # A pile up to the line: first the warning, then the fail line's revive.
    pile
    wait_s 1.2
    shot game-full-box-warning
    wait_for RevivePopup.GetBomb 8 && { wait_s 0.6; shot revive; }
    wait_s 8
    shot results-newcomer
    tap_if PlayResult.OnFirstHome 1
    wait_scene Home
    wait_s 1.5
    shot rating
    tap_if RateManager.HidePopup 1
    shot daily-reward
    tap_if DailyRewardElement.OnPointerClick 0.8
    shot daily-reward-claim
    tap_if DailyRewardPopup.Skip 3
    tap_if DailyRewardManager.ClosePopup 1
    close_ads
    shot home

    tap DailySpinPopup.OpenPopup 1
    shot wheel
    tap DailySpinPopup.Spin
    local spins=0
    while ! can SpinRewardPopup.Skip && ((spins++ < 60)); do wait_s 0.5; done
    wait_s 0.5
    shot wheel-prize
    tap_if SpinRewardPopup.Skip 3
    wait_s 2
    tap_if DailySpinPopup.ClosePopup 1

    tap ShopController.OpenPopup 1
    shot shop-objects
    tap_if ShopController.OpenSpecialView 1
    shot shop-special
    tap_if ShopController.ClosePopup 1

    tap RankingPopup.OpenPopup 1
    shot leaderboard
    tap_if RankingPopup.ChangeUsername 0.6
    say "key End"
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do say "key Backspace"; done
    say "type Marigold"
    shot leaderboard-name
    say "key Enter"
    wait_s 0.5
    tap_if FlagPopup.OpenPopup 0.8 && shot flags
    tap_if FlagItem.OnClick#4 0.8
    tap_if FlagPopup.ClosePopup 1
    tap_if RankingPopup.ClosePopup 1

    tap SettingPopup.Open 1
    shot settings
    tap_if PrivacyPopup.OpenPopup 1 && shot privacy
    tap_if PrivacyPopup.OnAcceptPrivacy 1
    tap_if SettingPopup.ClosePopup 1

    # The no-internet bar, and back.
    say "network off"
    wait_s 3
    shot no-internet
    say "network on"
    wait_s 3
    tap_if PanelNoInternet.OnBtnOkClicked 1

    # A stay in the background brings the app-open ad.
    say pause
    say "clock 2030-05-10T12:00:00"
    say resume
    wait_s 1
    note_ads
    close_ads

    # A game left for home in the middle: the pause popup, then home with the game to continue.
    tap HomeController.NewGame
    wait_scene Game
    wait_s 1.5
    for x in -1.5 0 1.5 -0.8; do say "drop $x"; done
    wait_s 1
    shot game
    tap SettingPopupIngame.Open 1
    shot pause
    tap_if SettingPopupIngame.ReturnHome 1.5
    wait_scene Home
    wait_s 1.5
    close_ads
    shot home-continue

    tap NewGamePopup.OpenPopup 1
    shot new-game
    tap NewGamePopup.OnNewGame
    wait_scene Game
    wait_s 1.5
    close_ads

    # Boosters bought with an ad: the booster ad popup and a rewarded ad.
    # The dice is used up first; once there is none, a tap offers it for an ad.
    tap_if HelperManager.GetRandomDestroy 1.5
    tap_if HelperManager.GetRandomDestroy 1 && shot booster-ad
    for offer in AdsGetHelper.GetDice AdsGetHelper.GetBomb AdsGetHelper.GetEgg; do
        if can "$offer"; then
            tap "$offer" 1
            break
        fi
    done
    # A rewarded ad pays once watched to its end.
    if can Ad.Close; then
        wait_s 2.5
        shot rewarded-ad
        wait_s 3
        close_ads
    fi
    tap_if PopupCoinAds.ClosePopup 1

    # The top level: two of the highest, one dropped onto the other, pay the max-level reward.
    say "place 11 0 -1.5"
    say "place 11 0.2 2.5"
    wait_for UnlockMaxPopup.ClosePopup 5 && { wait_s 0.5; shot max-level; }
    tap_if UnlockMaxPopup.ClosePopup 1
    tap_if UnlockPopup.DoubleCollect 1

    # A game lost with the revive passed up: the regular results.
    pile
    wait_for RevivePopup.GetBomb 8
    wait_s 8
    # The results ask for a rating first.
    shot results-rating
    tap_if RateManager.HidePopup 1
    close_ads
    shot results
    # The card is encoded beside the frames, and the sheet comes once it is in the gallery.
    tap_if PlayResult.ShareHightScore 0.5
    wait_for Sheet.Close 3 && wait_s 0.5
    shot share
    tap_if Sheet.Close 0.5
    tap_if ShareScore.ClosePopup 1
    tap_if PlayResult.ReturnHome 1.5
    close_ads
    wait_scene Home
    wait_s 1
    shot home-after-game
    stop

    # The developer setting: a double tap on the home screen opens the cheat popup.
    echo '{"developer": true}' >"$dir/developer.json"
    start main --now 2030-05-11T09:00:00 --settings "$dir/developer.json"
    wait_scene Home
    wait_s 1.5
    for control in RateManager.HidePopup DailyRewardManager.ClosePopup Ad.Close; do tap_if "$control" 1; done
    say "press $((width / 2)) $((height / 5))"
    say release
    wait_s 0.1
    say "press $((width / 2)) $((height / 5))"
    say release
    wait_s 0.8
    shot cheat
    stop

    # A build that insists on a connection, and a config server that can't be reached: the
    # connection-required popup and the maker's dialog, whichever comes.
    cat >"$dir/offline.json" <<EOF
{"internetChecking": true, "configServerAddress": "http://127.0.0.1:9/api",
 "probeAddress": "http://127.0.0.1:9/generate_204"}
EOF
    start offline --now 2030-05-11T09:00:00 --settings "$dir/offline.json"
    say "network off"  # the check runs a second after the start
    wait_scene Home
    wait_s 2
    local waited=0
    while ! can InternetChecking.ClosePopup && ! can PopupController.OnClose && ((waited++ < 60)); do
        wait_s 0.5
    done
    shot connection-dialog
    stop
}

for size in $sizes; do
    dir="$out/$size"
    rm -rf "$dir" "$out"/data-"$size"-*
    mkdir -p "$dir"
    shots=0
    seen_ads=" "
    tour_one_size
    echo "tour: $shots pictures in $dir"
done
