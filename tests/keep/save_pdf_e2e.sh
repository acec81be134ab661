#!/usr/bin/env bash
# Saving a reading as a person does, with the real program on a real X
# server (without a window manager, so that its windows can be told apart
# from outside by process, as the fault tests do) and Qt's own file dialog: a name, Alt+K, then Ctrl+S or File > Save
# Reading as PDF..., a path typed into the dialog, Enter. Replacing a file and
# saving through a link are asked about in Tavrin's message box, No going
# back to the dialog. Then the ways it can fail: a file where the folder
# should be, and a disk that fills up (a limit on the size of the files the
# program writes). Each tells the user in Tavrin's message box and leaves
# nothing behind, an existing file as it was.
# Run as: xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" save_pdf_e2e.sh TAVRIN
set -euo pipefail
program=$1

source "$(dirname "$0")/../support/program_windows.sh"

work=$(mktemp -d)
cleanup() {
    local running
    running=$(jobs -p)
    [[ -z $running ]] || kill -9 $running 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

use_private_folders "$work"
export TMPDIR=$work/tmp
use_platform xcb
# Qt's own file dialog, whatever desktop the test runs from.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME
mkdir -p "$HOME/Documents" "$TMPDIR" "$work/out"

caption="Tavrin v${TAVRIN_VERSION:?the build names the version}"
dialog_title='Save Reading as PDF'
box_title='Tavrin'
timeout=20

step=''
app=''
fail() {
    echo "FAIL${step:+ ($step)}: $*" >&2
    [[ -n $app ]] && echo "windows: $(windows_of "$app")" >&2
    cat "$work/tavrin.log" >&2 2>/dev/null || true
    exit 1
}

# The ids of the viewable windows of process $1 named $2, one a line.
windows_named() {
    windows_of "$1" | while read -r id name; do
        if [[ $name == "$2" ]]; then echo "$id"; fi
    done
}

count_windows_named() {
    [[ $(windows_named "$1" "$2" | wc -l) -eq $3 ]]
}

# Everything in folder $1: names, types, sizes and contents.
fingerprint() {
    find "$1" -printf '%P %y %s\n' | sort
    find "$1" -type f -exec sha1sum {} + | sort
}

# Starts "$@" as the program, shows a reading for ANN (the lists' first date,
# January 1 1900: Capricorn) and puts the main window's id into $main.
start_with_reading() {
    "$@" >"$work/tavrin.log" 2>&1 &
    app=$!
    wait_until shows_alone "$app" "$caption" || fail "no entry form alone"
    local form=$shown
    xdotool windowfocus --sync "$form" type ann
    xdotool key alt+k
    wait_until shows_alone "$app" "$caption" "$form" || fail "no reading alone"
    main=$shown
}

# Opens the save dialog with the keys "$@" on the main window and puts its
# id into $dialog.
open_save_dialog() {
    xdotool windowfocus --sync "$main" key "$@"
    wait_until count_windows_named "$app" "$dialog_title" 1 || fail "no save dialog"
    dialog=$(windows_named "$app" "$dialog_title")
}

# Types path $1 into the dialog's file name box, which has the focus, over
# the proposed name, and presses Enter.
answer_dialog() {
    xdotool windowfocus --sync "$dialog" key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
}

# Tavrin's message box is up and the file dialog gone; OK closes the box and
# leaves the reading on screen.
check_message_then_ok() {
    wait_until count_windows_named "$app" "$box_title" 1 || fail "no message"
    count_windows_named "$app" "$dialog_title" 0 || fail "the file dialog is still open"
    xdotool windowfocus --sync "$(windows_named "$app" "$box_title")" key Return
    wait_until shows_alone "$app" "$caption" || fail "the reading is not left alone after OK"
}

pdf_title() {
    pdfinfo "$1" | sed -n 's/^Title: *//p'
}

# File $1 is a whole saved reading of ANN's Capricorn.
check_saved_reading() {
    [[ $(pdf_title "$1") == 'Tavrin reading for ANN - Capricorn' ]] || fail "$1 is titled '$(pdf_title "$1")'"
    local text
    text=$(pdftotext "$1" -)
    for expected in 'A Kabbalah and I Ching Reading for ANN' 'Born 1 January 1900' 'Sun sign: Capricorn' \
                    'Your Path: Path Of Ayin'; do
        grep -qF "$expected" <<<"$text" || fail "$1 lacks '$expected'"
    done
}

step='Ctrl+S, a typed path'
start_with_reading "$program"
open_save_dialog ctrl+s
answer_dialog "$work/out/mine.pdf"
wait_until test -e "$work/out/mine.pdf" || fail "no file saved"
wait_until count_windows_named "$app" "$dialog_title" 0 || fail "the file dialog stays open"
check_saved_reading "$work/out/mine.pdf"
[[ $(ls -A "$work/out") == mine.pdf ]] || fail "beside the file: $(ls -A "$work/out")"
echo "ok: $step"

step='File menu, the proposed name in Documents'
open_save_dialog alt+f s
xdotool key Return
proposed="$HOME/Documents/Tavrin reading - ANN - Capricorn.pdf"
wait_until test -e "$proposed" || fail "nothing saved as $proposed: $(ls -A "$HOME/Documents")"
check_saved_reading "$proposed"
echo "ok: $step"

# Tavrin's question about the file is up, the file dialog gone; the key $1
# answers it.
answer_question() {
    wait_until count_windows_named "$app" "$box_title" 1 || fail "no question"
    count_windows_named "$app" "$dialog_title" 0 || fail "the file dialog is still open"
    local question
    question=$(windows_named "$app" "$box_title")
    xdotool windowfocus --sync "$question" key "$1"
    wait_until gone "$question" || fail "the question stays after $1"
}

gone() {
    ! windows_named "$app" "$box_title" | grep -qx "$1"
}

step='replacing a file: No goes back to the dialog, Yes replaces it'
before=$(fingerprint "$work/out")
open_save_dialog ctrl+s
answer_dialog "$work/out/mine.pdf"
answer_question alt+n
wait_until count_windows_named "$app" "$dialog_title" 1 || fail "No did not go back to the dialog"
dialog=$(windows_named "$app" "$dialog_title")
xdotool windowfocus --sync "$dialog" key Escape
wait_until shows_alone "$app" "$caption" || fail "the reading is not left alone after Escape"
[[ $(fingerprint "$work/out") == "$before" ]] || fail "No changed the folder"
touch -d '2000-01-01' "$work/out/mine.pdf"
open_save_dialog ctrl+s
answer_dialog "$work/out/mine.pdf"
answer_question alt+y
wait_until test "$(stat -c %Y "$work/out/mine.pdf")" -gt 946771200 || fail "mine.pdf was not replaced"
check_saved_reading "$work/out/mine.pdf"
[[ $(ls -A "$work/out") == mine.pdf ]] || fail "beside the file: $(ls -A "$work/out")"
echo "ok: $step"

step='a dangling link: asked, then the file it leads to'
mkdir "$work/links"
ln -s "$work/links/target.pdf" "$work/links/link.pdf"
open_save_dialog ctrl+s
answer_dialog "$work/links/link.pdf"
answer_question alt+y
wait_until test -s "$work/links/target.pdf" || fail "nothing saved where the link leads: $(ls -lA "$work/links")"
[[ -L $work/links/link.pdf ]] || fail "the link was replaced"
check_saved_reading "$work/links/target.pdf"
echo "ok: $step"

step='a link to a file: asked, then that file replaced and the link kept'
printf 'an older reading' >"$work/links/older.pdf"
ln -s older.pdf "$work/links/second.pdf"
open_save_dialog ctrl+s
answer_dialog "$work/links/second.pdf"
answer_question alt+y
wait_until test "$(head -c 5 "$work/links/older.pdf")" == '%PDF-' || fail "older.pdf was not replaced"
[[ $(readlink "$work/links/second.pdf") == older.pdf ]] || fail "the link was replaced"
check_saved_reading "$work/links/older.pdf"
echo "ok: $step"

step='a file where the folder should be'
printf 'not a folder' >"$work/blocker"
before=$(fingerprint "$work")
open_save_dialog ctrl+s
answer_dialog "$work/blocker/reading.pdf"
check_message_then_ok
[[ $(fingerprint "$work") == "$before" ]] || fail "files changed: $(diff <(echo "$before") <(fingerprint "$work"))"
echo "ok: $step"

xdotool windowfocus --sync "$main" key alt+f x
wait_for_end "$app" || fail "File > Exit did not end the program"
((status == 0)) || fail "the program ended with status $status"

# A disk that fills up is a limit on the size of the files the program
# writes, in KB: at 24, midway; one KB short of the file, in its last
# buffered chunk, where a write that fails is easiest to miss. The program
# ignores SIGXFSZ itself, so that the write fails instead of ending it.
size_kb=$(( ($(stat -c %s "$work/out/mine.pdf") - 1) / 1024 ))
for limit in 24 "$size_kb"; do
    step="a disk that fills up at $limit KB, over an existing file"
    start_with_reading bash -c 'ulimit -f "$1"; exec "$0"' "$program" "$limit"
    before=$(fingerprint "$work/out")
    open_save_dialog ctrl+s
    answer_dialog "$work/out/mine.pdf"
    answer_question alt+y
    check_message_then_ok
    [[ $(fingerprint "$work/out") == "$before" ]] ||
        fail "the folder changed: $(diff <(echo "$before") <(fingerprint "$work/out"))"

    xdotool windowfocus --sync "$main" key alt+f x
    wait_for_end "$app" || fail "File > Exit did not end the program"
    ((status == 0)) || fail "the program ended with status $status"
    echo "ok: $step"
done
echo PASS
