#!/usr/bin/env bash
# The 800 x 600 display switch on a real X server: switch, restore, refuse a
# size the output does not offer, and leave the screen as it was.
# Args: <quorvane binary> <build dir>
source "$(dirname "$0")/lib.sh"

build=${2:?build dir}
probe="$build/display_probe"
[ -x "$probe" ] || e2e_fail "$probe not built"

e2e_start
e2e_check "$(e2e_screen_size)" = 1024x768 "screen at start"
e2e_check "$("$probe" size | head -n 1)" = "size 1024x768" "size read by the program"
e2e_check "$("$probe" size | sed -n 2p)" = "twips 15360x11520" "size in twips"

"$probe" switch 800 600 || e2e_fail "switch to 800x600 failed"
e2e_check "$(e2e_screen_size)" = 800x600 "screen after the switch"
e2e_check "$("$probe" size | head -n 1)" = "size 800x600" "size read after the switch"

"$probe" switch 1024 768 || e2e_fail "restoring 1024x768 failed"
e2e_check "$(e2e_screen_size)" = 1024x768 "screen after restoring"

# No such mode: refused, and nothing changes.
if "$probe" switch 1000 500; then e2e_fail "a missing mode was reported as switched"; fi
e2e_check "$(e2e_screen_size)" = 1024x768 "screen after a refused switch"

# Both ways inside one running program, with the toolkit's view following.
"$probe" roundtrip 800 600 || e2e_fail "round trip in one process failed"
e2e_check "$(e2e_screen_size)" = 1024x768 "screen after the round trip"
e2e_screenshot "$E2E_TMP/screen.png"
[ -s "$E2E_TMP/screen.png" ] || e2e_fail "no screenshot"
e2e_log "display switch works"
