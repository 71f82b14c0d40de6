#!/usr/bin/env bash
# Kills the real game with SIGKILL while it stores progress, again and again, and opens its store after
# every kill: the file must open whole, no copy may have been set aside as damaged, and the character
# level and the energy bar must belong together (both stored or neither; a level of at least 1, a bar
# from 0 to below a level's worth; and, as the hub's magnet only ever gathers positive energy, the
# energy in all, level times 100 plus bar, never falls from one kill to the next).
# Each round starts the game on the store the last one left, taps the title, then the magnet and its
# start, and kills the game at a random moment of the gathering (or earlier, while it starts).
# Usage: kill.sh GAME_EXECUTABLE KILLS [SEED]
set -euo pipefail

game=$1
kills=$2
for tool in Xvfb xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
# The display is picked before the seed is set, or every run (and two at once) would share one.
display=":$((90 + ($$ + RANDOM) % 400))"
RANDOM=${3:-1}
cleanup() {
    [ -n "${game_pid:-}" ] && kill -9 "$game_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

store="$work/Halvane/Orvessa/prefs.db"
mkdir -p "$(dirname "$store")"
# A player past the first play, with a bar close to a new level, so that gathering crosses levels often.
sqlite3 "$store" "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);
    INSERT INTO prefs VALUES('FirstTimePlay', 0), ('LanguageId', 4), ('CharacterLevel', 3),
    ('CharacterEnergyBarValue', 96.0);" >/dev/null

# Screen points (from the top left) of the title, the magnet button and the magnet panel's start button.
title=(640 400)
magnet=(${KILL_MAGNET:-894 71})
start=(${KILL_START:-640 519})

click() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }
energy() { sqlite3 "$store" "SELECT
    (SELECT count(*) FROM prefs WHERE key IN ('CharacterLevel', 'CharacterEnergyBarValue')),
    coalesce((SELECT value FROM prefs WHERE key = 'CharacterLevel'), 0),
    coalesce((SELECT value FROM prefs WHERE key = 'CharacterEnergyBarValue'), 0)" | tr '|' ' '; }

read -r _ level bar <<<"$(energy)"
before=$(awk -v l="$level" -v b="$bar" 'BEGIN { print l * 100 + b }')
first=$before
for round in $(seq "$kills"); do
    DISPLAY=$display XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game" \
        >"$work/log" 2>&1 &
    game_pid=$!
    # A tenth of the kills come while the game starts and reads its store; the rest while it gathers.
    if ((RANDOM % 10 == 0)); then
        sleep "$(awk -v r=$RANDOM 'BEGIN { print r % 4000 / 1000 }')"
    else
        sleep 9
        click "${title[@]}"
        sleep 3
        click "${magnet[@]}"
        sleep 1.5
        click "${start[@]}"
        sleep "$(awk -v r=$RANDOM 'BEGIN { print 2 + r % 9000 / 1000 }')"
    fi
    kill -0 "$game_pid" 2>/dev/null || { echo "round $round: the game ended by itself:"; cat "$work/log"; exit 1; }
    kill -9 "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=

    check=$(sqlite3 "$store" "PRAGMA integrity_check" 2>&1) || true
    [ "$check" = ok ] || { echo "round $round: the store does not open whole: $check"; exit 1; }
    if compgen -G "$store.damaged-*" >/dev/null; then echo "round $round: the store was set aside as damaged"; exit 1; fi
    read -r count level bar <<<"$(energy)"
    total=$(awk -v l="$level" -v b="$bar" 'BEGIN { print l * 100 + b }')
    awk -v c="$count" -v l="$level" -v b="$bar" -v t="$total" -v p="$before" \
        'BEGIN { exit !(c == 2 && l >= 1 && l == int(l) && b >= 0 && b < 100 && t >= p) }' ||
        { echo "round $round: level $level and bar $bar ($count keys) do not belong together (before: $before)"; exit 1; }
    before=$total
done
echo "$kills kills: the store opened whole every time; energy in all went from $first to $before"
