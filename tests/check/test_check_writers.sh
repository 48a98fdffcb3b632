#!/usr/bin/env bash
# The writers rule of scripts/check (scripts/check-writers) on a planted tree,
# tests/check/planted: Menus.cpp writes flt, whose row does not name it, by a
# plain write, through an alias and by a memset, and the rule must refuse
# each of the three lines; mended, by the row or by taking the writes out,
# the tree must pass. A rule that cannot do its work must fail, never pass:
# the table without a row or missing, no source file, awk stopped by a syntax
# error, a pattern gone blind after an edit; and scripts/check must fail when
# its writers rule does. Each case works on a copy in a scratch folder (see
# harness.sh).
# Usage: tests/check/test_check_writers.sh (ctest runs it as check_writers).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
planted=planted
. "$here/harness.sh"

# Mends the tree by its table: flt's row names Menus.cpp too.
name_menus_in_flt_row() {
  sed -i 's/^| `flt` | `Fltutil.h` | `Fltutil.cpp` |$/| `flt` | `Fltutil.h` | `Fltutil.cpp`, `Menus.cpp` |/' \
    "$tree/simulator/README.md"
}

refusals=(
  "simulator/Menus.cpp:15: writes flt.x, and flt's row does not list Menus.cpp"
  "simulator/Menus.cpp:17: writes flt.x, and flt's row does not list Menus.cpp"
  "simulator/Menus.cpp:18: writes flt whole, and flt's row does not list Menus.cpp"
)

case="the planted tree: a plain write, one through an alias and a memset, each refused"
plant planted
run "$tree/scripts/check-writers" "$tree"
expect 1 -o "${refusals[0]}" -o "${refusals[1]}" -o "${refusals[2]}"
expect_lines 3

case="mended by the row: flt's row names Menus.cpp"
plant by-row
name_menus_in_flt_row
run "$tree/scripts/check-writers" "$tree"
expect 0 -n

case="mended by the code: Menus.cpp writes flt no more"
plant by-code
sed -i '/^void reset_from_menu/,/^}/d' "$tree/simulator/Menus.cpp"
run "$tree/scripts/check-writers" "$tree"
expect 0 -n

case="the writers table without a row"
plant no-row
sed -i '/^| `/d' "$tree/simulator/README.md"
run "$tree/scripts/check-writers" "$tree"
expect 2 -e "scripts/check-writers: simulator/README.md: no writers table (no row whose first cell is a record in backticks)"

case="no simulator/README.md"
plant no-map
rm "$tree/simulator/README.md"
run "$tree/scripts/check-writers" "$tree"
expect 2 -e "scripts/check-writers: simulator/README.md: missing; the writers are not checked"

case="no source file to read"
plant no-source
rm "$tree"/simulator/*.cpp "$tree"/simulator/*.h
run "$tree/scripts/check-writers" "$tree"
expect 2 -e "scripts/check-writers: no .cpp or .h file in simulator/ or 2-hlutils/; the writers are not checked"

case="awk stopped by a syntax error in the rule"
plant awk-error
alter scripts/check-writers.awk 's/^BEGIN {$/BEGIN {{/'
run "$tree/scripts/check-writers" "$tree"
expect 2 -e "scripts/check-writers: the rule stopped (awk's status 2); the writers are not checked"

case="a rule that no longer sees a memset"
plant blind-memset
alter scripts/check-writers.awk 's/ return filled$/ return 0/'
run "$tree/scripts/check-writers" "$tree"
expect 2 -e "scripts/check-writers: saw no memset, memcpy, snprintf or their kin into a record in 4 files: has the rule gone blind?" \
  -e "scripts/check-writers: the rule stopped (awk's status 3); the writers are not checked"

case="a rule that no longer sees a name, so refuses nothing"
plant blind-names
alter scripts/check-writers.awk 's|while (match(substr(s, pos), /\[A-Za-z_\]|while (match(substr(s, pos), /[A-Z_]|'
run "$tree/scripts/check-writers" "$tree"
expect 2 -e "scripts/check-writers: saw no assignment, ++ or -- of a record in 4 files: has the rule gone blind?" \
  -e "scripts/check-writers: saw no write through an alias of a record in 4 files: has the rule gone blind?"

case="scripts/check refuses the planted writes"
plant check-planted
run "$tree/scripts/check"
expect 1 -o "A shared record written by a file its row of simulator/README.md does not give it (fix the code or the row):" \
  -o "${refusals[0]}" -o "${refusals[1]}" -o "${refusals[2]}"

case="scripts/check fails when its writers rule stops"
plant check-awk-error
alter scripts/check-writers.awk 's/^BEGIN {$/BEGIN {{/'
name_menus_in_flt_row
run "$tree/scripts/check"
expect 1 -o "scripts/check: the writers rule failed (status 2); no record's writers were checked"

finish test_check_writers
