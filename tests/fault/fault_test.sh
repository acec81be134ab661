#!/usr/bin/env bash
# Starts the real program in a damaged environment on the X server of
# `xvfb-run -a` and checks that it still works for the user and harms nothing:
# the entry form comes up alone, a reading can be asked for and left with
# Back, Exit ends the program with status 0, a store that was readable keeps
# its values and notes, a settings file it cannot read is moved aside whole
# beside a fresh store, and a file or folder it cannot use otherwise is left
# as it was.
#   fault_test.sh <tavrin executable> settings-folder | settings-file | home | runtime | browser |
#                 simultaneous-starts | odd-files | many-starts | runtime-full | runtime-read-only | huge-store
set -euo pipefail

program=$1
group=$2
app_name=$(basename "$program")
app_name=${app_name%%.*}

source "$(dirname "$0")/../support/program_windows.sh"
use_platform xcb

# Runs this group again in a mount namespace of its own, where it may mount
# over the sandbox's folders; skipped (77) where there is none.
in_own_mount_namespace() {
    [[ ${TAVRIN_IN_MOUNT_NAMESPACE:-} == 1 ]] && return
    unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace (unshare -m) here"; exit 77; }
    TAVRIN_IN_MOUNT_NAMESPACE=1 exec unshare -m "$0" "$program" "$group"
}

case $group in
runtime-full | runtime-read-only) in_own_mount_namespace ;;
esac

root=$(mktemp -d)
# Only copies still running are this shell's jobs: a process id of one that
# has ended may already belong to another process.
cleanup() {
    local running
    running=$(jobs -p)
    [[ -z $running ]] || kill -9 $running 2>/dev/null || true
    wait 2>/dev/null || true
    # A runtime folder mounted over in this test's own mount namespace.
    local mounted
    for mounted in "$root"/sandbox.*/runtime; do
        ! mountpoint -q "$mounted" || umount "$mounted"
    done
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
    file_size_limit=unlimited
    kept=()
    fingerprints=()
    rm -f "$root"/out.*
}

# Starts the program with $program_path as its PATH; its process id goes into
# the variable named $1.
start_program() {
    (ulimit -f "$file_size_limit" && PATH=$program_path exec "$program") >"$root/out.$1" 2>&1 &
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

# A store a person keeps, with the reminder date $2 after $1 keys of another
# section, CRLF line ends, notes, a byte order mark, and values QSettings
# would spell anew: 25000 keys make some 900 KB, 150000 several megabytes.
write_store() {
    printf '\xef\xbb\xbf; a note of my own\r\n[My Section]\r\nlist=a;b;c\r\ninline=value ; a note\r\n'
    seq "$1" | sed 's/.*/key&=padding value number &\r/'
    printf '[Settings]\r\n%s\r\n; the end' "$(reminder_line "$2")"
}

stale=$(date -d "-40 days" +%Y-%m-%d)

# A store of almost a megabyte with a stale date: the question comes first,
# and answering it changes the date and not another byte.
answer_no_changes_only_the_date() {
    write_store 25000 "$today" >"$work/expected"
    start_program first
    wait_until shows_alone "$first" "$box_title" || fail "no question alone but: $(windows_of "$first")"
    xdotool windowfocus --sync "$shown" key alt+n
    check_works "$first"
    cmp "$settings_file" "$work/expected" || fail "more than the date changed in the store"
}

# A socket at path $1.
make_socket() {
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1"
}

# The entry form within 5 s; a second copy refused; a reading works;
# nothing is made where a dangling link in the runtime folder pointed.
form_soon_and_one_copy() {
    local timeout=5
    start_program first
    wait_for_form "$first"
    start_program second
    check_refused "$second"
    check_works "$first"
    check_kept
    [[ ! -e $XDG_RUNTIME_DIR/gone ]] || fail "a file was made where a dangling link pointed"
}

# The same; the store was written through the dangling link into its target.
form_soon_and_store_through_the_link() {
    form_soon_and_one_copy
    [[ -L $settings_file ]] || fail "the link in the settings file's place was replaced"
    settings_file=$work/dotfiles/$app_name.ini check_holds_today
}

# The viewable top-level windows of all processes, one "pid name" a line.
all_windows() {
    local id pid
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        pid=$(xprop -id "$id" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
        [[ -n $pid ]] && echo "$pid $id $(xprop -id "$id" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')"
    done
}

# Each of the $1 copies shows one window: one the entry form, the others the
# message.
one_form_among() {
    windows=$(all_windows)
    [[ $(grep -c " $entry_caption\$" <<<"$windows") -eq 1 && $(grep -c " $box_title\$" <<<"$windows") -eq $(($1 - 1)) &&
        $(wc -l <<<"$windows") -eq $1 ]]
}

# $1 copies started at the same instant: each waits for a line from a FIFO
# that this shell holds open, and all the lines come at once.
many_at_once() {
    local count=$1 go=$work/go i pid id status_of
    mkfifo "$go"
    exec 3<>"$go"
    copies=()
    for ((i = 0; i < count; i++)); do
        (read -r _ <"$go" && PATH=$program_path exec "$program") >"$root/out.$i" 2>&1 &
        copies+=($!)
    done
    printf '\n%.0s' $(seq "$count") >&3
    local timeout=120
    wait_until one_form_among "$count" || fail "$count copies show: $(all_windows | sort | uniq -c -f2)"
    while read -r pid id _; do
        xdotool windowfocus --sync "$id" key Return
    done < <(grep " $box_title\$" <<<"$windows")
    pid=$(grep " $entry_caption\$" <<<"$windows" | cut -d' ' -f1)
    for status_of in "${copies[@]}"; do
        [[ $status_of == "$pid" ]] && continue
        wait_for_end "$status_of" || fail "a refused copy still runs after OK"
        ((status == 0)) || fail "a refused copy ended with status $status"
    done
    wait_for_form "$pid"
    xdotool windowfocus --sync "$form" key alt+e
    wait_for_end "$pid" || fail "Exit did not end the running copy"
    exec 3>&-
}

# The runtime folder becomes a tmpfs of this test's own mount namespace,
# full (no free inode) or read-only; the lock goes to the private folder.
mount_runtime() {
    mount -t tmpfs -o "size=8k,nr_inodes=2,mode=0700$1" tmpfs "$XDG_RUNTIME_DIR"
    [[ -n $1 ]] || head -c 8192 /dev/zero >"$XDG_RUNTIME_DIR/filling" 2>/dev/null || true
    ! touch "$XDG_RUNTIME_DIR/probe" 2>/dev/null || fail "the runtime folder still takes a file"
}

locked_in_the_cache() {
    start_program first
    wait_for_form "$first"
    [[ -f $XDG_CACHE_HOME/$app_name/$app_name-$(hostname).lock ]] ||
        fail "no lock in the private folder: $(ls -lR "$XDG_CACHE_HOME")"
    [[ $(stat -c %a "$XDG_CACHE_HOME/$app_name") == 700 ]] || fail "the private folder is not private"
    start_program second
    check_refused "$second"
    check_works "$first"
    check_holds_today
    umount "$XDG_RUNTIME_DIR"
}

# No lock can be made anywhere: the program says so, then runs.
says_so_then_works() {
    start_program first
    wait_until shows_alone "$first" "$box_title" || fail "no message alone but: $(windows_of "$first")"
    xdotool windowfocus --sync "$shown" key Return
    check_works "$first"
}

# Peak memory (VmHWM, kB) of process $1.
peak_kb() {
    awk '/^VmHWM:/ {print $2}' "/proc/$1/status"
}

# A start with a 120 MB settings file: the form within 2 s (it took 13 s to
# read the file), memory near that of a start with a small store, and the
# file moved aside whole beside a fresh store.
huge_store_moved_aside() {
    local usual huge size
    start_program first
    wait_for_form "$first"
    usual=$(peak_kb "$first")
    xdotool windowfocus --sync "$form" key alt+e
    wait_for_end "$first"
    { write_store 150000 "$stale"; head -c 115M /dev/zero | tr '\0' 'x' | fold -w 100 | sed 's/^/x=/'; } >"$settings_file"
    size=$(stat -c %s "$settings_file")
    ((size > 120000000)) || fail "the store is only $size bytes"
    start_program first
    timeout=2 wait_for_form "$first"
    huge=$(peak_kb "$first")
    xdotool windowfocus --sync "$form" key alt+e
    wait_for_end "$first"
    ((huge < usual + 20000)) || fail "peak memory $huge kB with the huge store, $usual kB without"
    check_holds_today
    [[ $(stat -c %s "$settings_file".damaged-*) == "$size" ]] || fail "the huge store was not moved aside whole"
    echo "peak memory: $usual kB with a small store, $huge kB with a $size-byte one"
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
        'a folder in its place' 'mkdir "$settings_file"; echo note >"$settings_file/note"; keep "$work"'
    check=moved_aside_and_holds_today
    run_variants \
        'text garbage' 'printf "hello\n[[[ no end\n=no key\nSettings Duration\n" >"$settings_file"' \
        'binary bytes' 'binary_bytes >"$settings_file"' \
        'several megabytes, a recent date' 'write_store 150000 "$today" >"$settings_file"' \
        'several megabytes, a stale date' 'write_store 150000 "$stale" >"$settings_file"'
    check=works_and_holds_today
    run_variants 'empty' ': >"$settings_file"'
    # The store of 20 KB, without a date, cannot be written under a limit of
    # 8 KB: the write fails and the program runs on (SIGXFSZ would end it).
    check=works_and_keeps
    run_variants 'a file-size limit below the store' \
        'write_store 600 "" >"$settings_file"; keep "$settings_file"; file_size_limit=8'
    check=answer_no_changes_only_the_date
    run_variants 'almost a megabyte, a stale date' 'write_store 25000 "$stale" >"$settings_file"'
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
    # /proc/self/fdinfo takes no file, not even from root.
    check=says_so_then_works
    run_variants 'no folder that takes a lock' \
        'export XDG_RUNTIME_DIR=/proc/self/fdinfo TMPDIR=/proc/self/fdinfo XDG_CACHE_HOME=/proc/self/fdinfo'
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
odd-files)
    # Never opened for long, never waited on: a FIFO, a socket, a folder or a
    # dangling link in place of the settings file, of QSettings' lock file
    # beside it (the store takes no lock) and of the instance lock.
    check=form_soon_and_one_copy
    run_variants \
        'a FIFO as the settings file' 'mkfifo "$settings_file"; keep "$settings_file"' \
        'a socket as the settings file' 'make_socket "$settings_file"; keep "$settings_file"' \
        'a FIFO as its lock' 'mkfifo "$settings_file.lock"; keep "$settings_file.lock"' \
        'a socket as its lock' 'make_socket "$settings_file.lock"; keep "$settings_file.lock"' \
        'a folder as its lock' 'mkdir "$settings_file.lock"; keep "$settings_file.lock"' \
        'a dangling link as its lock' 'ln -s "$work/gone" "$settings_file.lock"; keep "$settings_file.lock"' \
        'a FIFO as the instance lock' 'mkfifo "$XDG_RUNTIME_DIR/$app_name.lock"' \
        'a socket as the instance lock' 'make_socket "$XDG_RUNTIME_DIR/$app_name.lock"' \
        'a folder as the instance lock' 'mkdir "$XDG_RUNTIME_DIR/$app_name.lock"' \
        'a dangling link as the instance lock' 'ln -s gone "$XDG_RUNTIME_DIR/$app_name.lock"'
    check=form_soon_and_store_through_the_link
    run_variants 'a dangling link as the settings file' \
        'mkdir "$work/dotfiles"; ln -s "$work/dotfiles/$app_name.ini" "$settings_file"'
    ;;
many-starts)
    for count in 20 50; do
        check="many_at_once $count"
        run_variants "$count copies at once" ''
    done
    ;;
runtime-full | runtime-read-only)
    check=locked_in_the_cache
    option=$([[ $group == runtime-read-only ]] && echo ,ro || true)
    run_variants "${group#runtime-} runtime folder" 'mount_runtime "$option"'
    ;;
huge-store)
    check=huge_store_moved_aside
    run_variants 'a 120 MB settings file' ''
    ;;
*)
    fail "unknown group $group"
    ;;
esac
echo "PASS: $group"
