#!/usr/bin/env bash
# Starts the real program in a damaged environment on the X server of
# `xvfb-run -a` and checks that it still works for the user and harms nothing:
# the entry form comes up alone, a reading can be asked for and left with
# Back, Exit ends the program with status 0, a store that was readable keeps
# its values and notes, a settings file it cannot read is moved aside whole
# beside a fresh store, and a file or folder it cannot use otherwise is left
# as it was.
#   fault_test.sh <tavrin executable> settings-folder | settings-file | home | runtime | browser | simultaneous-starts
set -euo pipefail

program=$1
group=$2
app_name=$(basename "$program")
app_name=${app_name%%.*}

source "$(dirname "$0")/../support/program_windows.sh"
use_platform xcb

root=$(mktemp -d)
# Only copies still running are this shell's jobs: a process id of one that
# has ended may already belong to another process.
cleanup() {
    local running
    running=$(jobs -p)
    [[ -z $running ]] || kill -9 $running 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

variant=''
fail() {
    echo "FAIL${variant:+ ($variant)}: $*" >&2
    local out
    for out in "$root"/out.*; do
        [[ -s $out ]] && { echo "--- ${out##*/}" >&2; cat "$out" >&2; }
    done
    exit 1
}

# No browser may be found through these instead of PATH.
unset BROWSER DEFAULT_BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION

entry_caption="Tavrin v${TAVRIN_VERSION:?the build names the version}"
box_title='Tavrin'
today=$(date +%Y-%m-%d)

# A fresh private home, configuration, runtime and temporary folder in $work.
new_sandbox() {
    work=$(mktemp -d "$root/sandbox.XXXXXX")
    use_private_folders "$work"
    export TMPDIR=$work/tmp
    mkdir -p "$TMPDIR"
    settings_file=$XDG_CONFIG_HOME/$app_name.ini
    program_path=$PATH
    kept=()
    fingerprints=()
    rm -f "$root"/out.*
}

# Starts the program with $program_path as its PATH; its process id goes into
# the variable named $1.
start_program() {
    PATH=$program_path "$program" >"$root/out.$1" 2>&1 &
    eval "$1=$!"
}

# Every name below path $1 with its type, and every file's size, time and content.
fingerprint() {
    find "$1" ! -type f -printf '%P %y\n' | sort
    find "$1" -type f -printf '%P %s %T@ ' -exec sha1sum {} \; | sort
}

# Remembers what path $1 holds now; check_kept fails if that changes.
keep() {
    kept+=("$1")
    fingerprints+=("$(fingerprint "$1")")
}

check_kept() {
    local i
    for i in "${!kept[@]}"; do
        [[ $(fingerprint "${kept[i]}") == "${fingerprints[i]}" ]] ||
            fail "${kept[i]} was changed: $(diff <(echo "${fingerprints[i]}") <(fingerprint "${kept[i]}"))"
    done
}

# The store holds today's date, scrambled.
check_holds_today() {
    LC_ALL=C grep -qxF '[Settings]' "$settings_file" || fail "no [Settings] section in $settings_file"
    LC_ALL=C grep -qxF "$(reminder_line "$today")" "$settings_file" || fail "today is not stored in $settings_file"
}

windows_are() {
    [[ $(windows_of "$1") == "$2" ]]
}

# Process $1 shows its entry form alone; its id goes into $form.
wait_for_form() {
    wait_until shows_alone "$1" "$entry_caption" || fail "no entry form alone but: $(windows_of "$1")"
    form=$shown
}

# Process $1 shows only the message, and ends after OK.
check_refused() {
    wait_until shows_alone "$1" "$box_title" || fail "no message alone but: $(windows_of "$1")"
    xprop -id "$shown" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "the message is no dialog"
    running "$1" || fail "the refused copy ended before its message was answered"
    xdotool windowfocus --sync "$shown" key Return
    wait_for_end "$1" || fail "the refused copy still runs after OK"
    ((status == 0)) || fail "the refused copy ended with status $status"
}

# Process $1 shows the entry form alone, gives a reading in a window of its
# own (and runs "$2 <window>" while it is shown), goes Back to the same entry
# form and ends with status 0 on Exit.
check_works() {
    local pid=$1 while_reading=${2:-true} main
    wait_for_form "$pid"
    xdotool windowfocus --sync "$form" type ann
    xdotool key alt+k
    wait_until shows_alone "$pid" "$entry_caption" "$form" || fail "no reading alone but: $(windows_of "$pid")"
    main=$shown
    $while_reading "$main"
    xdotool windowfocus --sync "$main" key alt+b
    wait_until windows_are "$pid" "$form $entry_caption" || fail "Back shows: $(windows_of "$pid")"
    xdotool windowfocus --sync "$form" key alt+e
    wait_for_end "$pid" || fail "Exit did not end the program"
    ((status == 0)) || fail "the program ended with status $status"
}

works_and_keeps() {
    start_program first
    check_works "$first"
    check_kept
}

works_and_holds_today() {
    works_and_keeps
    check_holds_today
}

# Runs the variants given as pairs of name and setup: each setup runs in a
# fresh sandbox, then the function named $check.
run_variants() {
    while (($# >= 2)); do
        variant=$1
        new_sandbox
        eval "$2"
        $check
        echo "ok: $variant"
        shift 2
    done
    variant=''
}

file_in_place_of() {
    rm -rf "$1"
    echo 'not a folder' >"$1"
}

# The damaged settings file is moved aside byte for byte, beside a fresh store
# that holds today; nothing else changes.
moved_aside_and_holds_today() {
    local original=$work/original others
    cp "$settings_file" "$original"
    keep "$HOME"
    keep "$XDG_RUNTIME_DIR"
    keep "$TMPDIR"
    works_and_holds_today
    others=$(ls -A "$XDG_CONFIG_HOME" | grep -vxF "$app_name.ini") || true
    [[ $others =~ ^"$app_name.ini.damaged-"[0-9]{8}-[0-9]{6}$ ]] || fail "beside the store: $others"
    cmp -s "$original" "$XDG_CONFIG_HOME/$others" || fail "$others does not hold the damaged file whole"
}

# 4 KB holding every byte value.
binary_bytes() {
    local round i
    for round in {1..16}; do
        for i in {0..255}; do printf "\\$(printf %03o "$i")"; done
    done
}

# A valid store of several megabytes: a note of the user's, then the reminder
# date $1 after many keys of another section.
padding_keys=150000
note='; a note of my own'
write_huge_store() {
    {
        echo "$note"
        echo '[Padding]'
        seq "$padding_keys" | sed 's/.*/key&=padding value number &/'
        echo '[Settings]'
        reminder_line "$1"
        echo
    } >"$settings_file"
}

# The huge store with a stale date: the question comes first, and answering
# it rewrites the date without losing the other keys or the note.
answer_no_keeps_the_rest() {
    start_program first
    wait_until shows_alone "$first" "$box_title" || fail "no question alone but: $(windows_of "$first")"
    xdotool windowfocus --sync "$shown" key alt+n
    check_works "$first"
    check_holds_today
    [[ $(grep -c '^key[0-9]*=padding value number [0-9]*$' "$settings_file") -eq $padding_keys ]] ||
        fail "the other keys of the store were lost"
    [[ $(head -n 1 "$settings_file") == "$note" ]] || fail "the note was lost: $(head -n 1 "$settings_file")"
}

# The lock still keeps a second copy out, wherever it ends up.
second_refused_first_works() {
    start_program first
    wait_for_form "$first"
    start_program second
    check_refused "$second"
    check_works "$first"
    check_kept
    check_holds_today
}

# An xdg-open that records the address it is given and fails.
write_failing_opener() {
    mkdir -p "$work/bin"
    printf '#!/bin/sh\necho "$1" >>"%s"\nexit 1\n' "$work/opened" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
}

opened_at_least() {
    (($(cat "$work/opened" 2>/dev/null | wc -l) >= $1))
}

# Pages handed over so far: recorded by the test's xdg-open, or, with none to
# be found, named in Qt's warning that it found no browser.
pages_handed() {
    cat "$work/opened" "$root/out.first" 2>/dev/null | grep -c 'ssd\.php?page=' || true
}

more_pages_than() {
    (($(pages_handed) > $1))
}

# Runs the page command "$@" on the program: it keeps running with its
# windows as they were, with no message and nothing closed or hidden.
page_command() {
    local before handed
    before=$(windows_of "$first")
    handed=$(pages_handed)
    "$@"
    # Once the page is handed over the command has been handled: a message or
    # a window closed would show by then.
    wait_until more_pages_than "$handed" || fail "no page was handed over after: $*"
    running "$first" || fail "the program ended after: $*"
    wait_until windows_are "$first" "$before" || fail "after $* the windows are: $(windows_of "$first")"
}

donate_from() {
    page_command xdotool windowfocus --sync "$1" key alt+d
}

# The banner link, four page commands of the entry form and one of the main
# window change nothing. Where xdg-open records, it was handed each page in
# turn.
pages_change_nothing() {
    start_program first
    wait_for_form "$first"
    local width item
    width=$(xwininfo -id "$form" | awk '/Width:/ {print $2}')
    # The banner link, in the middle just below the menu bar.
    page_command xdotool mousemove --window "$form" $((width / 2)) 30 click 1
    donate_from "$form"
    for item in o v u; do
        page_command xdotool windowfocus --sync "$form" key alt+h "$item"
    done
    check_works "$first" donate_from
    check_holds_today
    if [[ -e $work/bin/xdg-open ]]; then
        local expected='home-page donate help-web-page home-page download-web-page donate'
        wait_until opened_at_least 6 || true
        [[ $(sed 's/.*ssd\.php?page=//' "$work/opened" | xargs) == "$expected" ]] ||
            fail "the pages handed over were: $(cat "$work/opened")"
    fi
}

# Starts two copies at the same instant, into the variables named $1 and $2:
# both spin until a file appears, then become the program.
start_two_at_once() {
    local go=$work/go name
    rm -f "$go"
    for name in "$1" "$2"; do
        (until [[ -e $go ]]; do :; done && PATH=$program_path exec "$program") >"$root/out.$name" 2>&1 &
        eval "$name=$!"
    done
    touch "$go"
}

# One of processes $1 and $2 shows its entry form alone, the other its
# message alone; their ids go into $winner and $loser.
one_runs_other_refused() {
    if shows_alone "$1" "$entry_caption"; then
        winner=$1 loser=$2
    else
        winner=$2 loser=$1
    fi
    shows_alone "$winner" "$entry_caption" && shows_alone "$loser" "$box_title"
}

# A lock left by a copy killed right after taking it.
leave_stale_lock() {
    start_program killed
    wait_until test -e "$XDG_RUNTIME_DIR/$app_name.lock" || fail "the copy to kill took no lock"
    kill -9 "$killed"
    wait "$killed" 2>/dev/null || true
}

# Rounds of two copies started at once, every other one over a stale lock:
# exactly one runs; the other shows only its message and ends after OK.
rounds=20
simultaneous_starts() {
    local round
    for ((round = 1; round <= rounds; round++)); do
        ((round % 2)) || leave_stale_lock
        start_two_at_once a b
        wait_until one_runs_other_refused "$a" "$b" ||
            fail "round $round: the copies show [$(windows_of "$a")] and [$(windows_of "$b")]"
        check_refused "$loser"
        wait_for_form "$winner"
        xdotool windowfocus --sync "$form" key alt+e
        wait_for_end "$winner" || fail "round $round: Exit did not end the running copy"
        ((status == 0)) || fail "round $round: the running copy ended with status $status"
    done
}

case $group in
settings-folder)
    # Nothing can be stored, and nothing anywhere in the sandbox changes.
    check=works_and_keeps
    run_variants \
        'a file in its place' 'file_in_place_of "$XDG_CONFIG_HOME"; keep "$work"' \
        'below /dev/null' 'export XDG_CONFIG_HOME=/dev/null/config; keep "$work"'
    ;;
settings-file)
    check=works_and_keeps
    run_variants \
        'a folder in its place' 'mkdir "$settings_file"; echo note >"$settings_file/note"; keep "$work"' \
        'huge, a recent date' 'write_huge_store "$today"; keep "$work"'
    check=moved_aside_and_holds_today
    run_variants \
        'text garbage' 'printf "hello\n[[[ no end\n=no key\nSettings Duration\n" >"$settings_file"' \
        'binary bytes' 'binary_bytes >"$settings_file"'
    check=works_and_holds_today
    run_variants 'empty' ': >"$settings_file"'
    check=answer_no_keeps_the_rest
    run_variants 'huge, a stale date' 'write_huge_store "$(date -d "-40 days" +%Y-%m-%d)"'
    ;;
home)
    # Without XDG_CONFIG_HOME the store goes below HOME, folders and all.
    check=works_and_holds_today
    run_variants \
        'HOME unset' 'unset HOME' \
        'HOME names no folder' \
        'export HOME=$work/gone; unset XDG_CONFIG_HOME; settings_file=$HOME/.config/$app_name.ini'
    ;;
runtime)
    check=second_refused_first_works
    run_variants \
        'XDG_RUNTIME_DIR unset' 'unset XDG_RUNTIME_DIR' \
        'XDG_RUNTIME_DIR names no folder' 'export XDG_RUNTIME_DIR=$work/gone' \
        'XDG_RUNTIME_DIR a file' 'file_in_place_of "$XDG_RUNTIME_DIR"; keep "$XDG_RUNTIME_DIR"' \
        'XDG_RUNTIME_DIR below /dev/null' 'export XDG_RUNTIME_DIR=/dev/null/runtime'
    ;;
browser)
    # The program's PATH holds only $work/bin.
    check=pages_change_nothing
    run_variants \
        'no xdg-open' 'mkdir "$work/bin"; program_path=$work/bin' \
        'xdg-open fails' 'write_failing_opener; program_path=$work/bin'
    ;;
simultaneous-starts)
    check=simultaneous_starts
    run_variants "$rounds rounds" ''
    ;;
*)
    fail "unknown group $group"
    ;;
esac
echo "PASS: $group"
