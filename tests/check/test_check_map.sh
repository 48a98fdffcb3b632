#!/usr/bin/env bash
# The map rule of scripts/check (scripts/check-map) on a planted tree,
# tests/check/planted-map, whose two maps give names and paths in each form
# the rule reads: as they stand they pass, and a wrong one planted in any
# form is refused with its map's line, alone. A name written with its file
# must be declared there, first on its line or after it
# (`char app_path[n], wrk_path[n];`): a call, a parameter or a local of the
# same name, there or elsewhere, or a word of an initialiser does not keep
# it. A stray backtick in a table's row, a list item or a paragraph is
# refused at the line it opens on, though its item goes on for lines, and
# the names after it are still checked: in the next row or item, and in
# the same item when the stray's name runs on into prose, so that a wrong
# name between two backticks left open in one item is refused. A name
# whose closing backtick is left off before the punctuation after it, the
# last on its row, is refused at that row, and the names after it are
# checked, the wrong one between two such slips too. A name renamed in the
# code only is refused too, though a test still calls it by the old one
# and a comment or a message of the code still gives it. A rule that cannot do its work must fail, never pass: a
# map empty, giving no name or missing, awk stopped by a syntax error; and
# scripts/check must fail when its map rule does. Last, the real maps of
# this tree pass.
# Each case works on a copy in a scratch folder (see harness.sh).
# Usage: tests/check/test_check_map.sh (ctest runs it as check_map).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
planted=planted-map
. "$here/harness.sh"

case="the planted maps as they stand"
plant as-planted
run "$tree/scripts/check-map" "$tree"
expect 0 -n

# Each form with a wrong name or path: the case, the map, where the sed
# program plants it, and the one line the rule must print.
sim=simulator/README.md
lib=2-hlutils/README.md
nowhere="no such file from the top, beside the map, or in simulator/, 2-hlutils/ or platform/"
wrong=(
  "a file's name that is not there" "$sim" 's/:start_sim`/:start_simm`/'
  "simulator/README.md:10: \`start_simm\` is not declared in \`Initgen.cpp\`"

  "a file's name that is another file's" "$sim" 's/`Lax.cpp:main`/`Initgen.cpp:main`/'
  "simulator/README.md:10: \`main\` is not declared in \`Initgen.cpp\`"

  "a file's name that the file only calls" "$sim" 's/`Initnav.cpp:load_runways`/`Initgen.cpp:load_runways`/'
  "simulator/README.md:11: \`load_runways\` is not declared in \`Initgen.cpp\`"

  "a file's name in a file that is not there" "$sim" 's/`Initnav.cpp:/`Initnave.cpp:/'
  "simulator/README.md:11: \`Initnave.cpp\`: $nowhere"

  "a file's name in the top build file" "$lib" 's/:suite_program`/:suite_programme`/'
  "2-hlutils/README.md:3: \`suite_programme\` is not declared in \`CMakeLists.txt\`"

  "a path that is not there" "$sim" 's/`Event_keys.cpp`/`Event_key.cpp`/'
  "simulator/README.md:15: \`Event_key.cpp\`: $nowhere"

  "a path's pattern that matches nothing" "$sim" 's/`Initgen\*.cpp`/`Initgem*.cpp`/'
  "simulator/README.md:13: \`Initgem*.cpp\`: $nowhere"

  "a name" "$sim" 's/`hard_prefs`/`hard_prefz`/'
  "simulator/README.md:12: \`hard_prefz\` is no word of the suite's code"

  "a name's argument" "$sim" 's/(region_full_load)/(region_fill_load)/'
  "simulator/README.md:16: \`region_fill_load\` is no word of the suite's code"

  "a prefix" "$sim" 's/`APPLICATION_`/`APPLICATON_`/'
  "simulator/README.md:17: \`APPLICATON_\`: no word of the suite's code begins so"

  "a family" "$sim" 's/`efis_\*`/`efiz_*`/'
  "simulator/README.md:17: \`efiz_*\`: no word of the suite's code begins so"

  "a record's field" "$sim" 's/`flt.x`/`flt.xx`/'
  "simulator/README.md:22: \`xx\` is no word of the suite's code"

  "a name in a heading" "$sim" 's/^## From `main`/## From `mane`/'
  "simulator/README.md:8: \`mane\` is no word of the suite's code"

  "a name in a table's row" "$lib" 's/`PROG_VOLANTO`/`PROG_VOLANT`/'
  "2-hlutils/README.md:8: \`PROG_VOLANT\` is no word of the suite's code"

  "a record's header in the writers table" "$sim" 's/| `Fltutil.h` |/| `Initgen.h` |/'
  "simulator/README.md:29: \`flt\` is not declared in \`Initgen.h\`"

  "a file's later declarator that is not there" "$sim" 's/`Initgen.cpp:wrk_path`/`Initgen.cpp:wrk_paths`/'
  "simulator/README.md:34: \`wrk_paths\` is not declared in \`Initgen.cpp\`"

  "a file's name that is a parameter there, second in its list" "$sim" 's/`Initgen.h:wrk_path`/`Initgen.h:wrk`/'
  "simulator/README.md:34: \`wrk\` is not declared in \`Initgen.h\`"

  "a file's name that is a word of an initialiser there" "$sim" 's/:star_limit`/:star_far`/'
  "simulator/README.md:35: \`star_far\` is not declared in \`Initgen.cpp\`"

  "a file's name that begins an initialiser's next line there" "$sim" 's/:star_magnitudes`/:star_bright`/'
  "simulator/README.md:36: \`star_bright\` is not declared in \`Initgen.cpp\`"
)
for ((k = 0; k < ${#wrong[@]}; k += 4)); do
  case="refused, wrong: ${wrong[k]}"
  plant "wrong-$((k / 4))"
  alter "${wrong[k + 1]}" "${wrong[k + 2]}"
  run "$tree/scripts/check-map" "$tree"
  expect 1 -o "${wrong[k + 3]}"
  expect_lines 1
done

# A stray backtick, and a wrong name after it in the next row or item: each
# row the case, the map, the sed program, and the two lines the rule must
# print. A stray whose name runs on into prose is told at its own line, not
# at the last backtick of its item.
unclosed="a backtick with no closing one before its row, item or paragraph ends"
left_open="a backtick with no closing one after"
stray=(
  "a table's row" "$lib" 's/`PROG_VOLANTO` |/`PROG_VOLANTO |/; s/`PROG_AIRWRIGHT`/`PROG_AIRWRITE`/'
  "2-hlutils/README.md:8: $unclosed" "2-hlutils/README.md:9: \`PROG_AIRWRITE\` is no word of the suite's code"

  "a list item" "$sim" 's/(both in `Initgen.cpp`/(both in `Initgen.cpp/; s/`view_key`/`view_kee`/'
  "simulator/README.md:13: $left_open \`Initgen.cpp\`" "simulator/README.md:14: \`view_kee\` is no word of the suite's code"

  "a list item's first line, the item going on" "$sim" 's/`Lax.cpp:main`/`Lax.cpp:main/; s/`read_prefs`/`read_prefz`/'
  "simulator/README.md:10: $left_open \`Lax.cpp:main\`" "simulator/README.md:12: \`read_prefz\` is no word of the suite's code"

  "a paragraph" "$sim" 's/^a word of the code, and a path/a word of the code, and a `path/; s/^## From `main`/## From `mane`/'
  "simulator/README.md:6: $unclosed" "simulator/README.md:8: \`mane\` is no word of the suite's code"
)
for ((k = 0; k < ${#stray[@]}; k += 5)); do
  case="refused: a stray backtick in ${stray[k]}, and a wrong name after it"
  plant "stray-$((k / 5))"
  alter "${stray[k + 1]}" "${stray[k + 2]}"
  run "$tree/scripts/check-map" "$tree"
  expect 1 -o "${stray[k + 3]}" -o "${stray[k + 4]}"
  expect_lines 2
done

# Two backticks left open in one item pair with each other's neighbours:
# the name between them would read as prose, and a wrong one pass.
case="refused: two backticks left open in one list item, and a wrong name between them"
plant two-open
alter "$sim" 's/`view_key`/`view_key/; s/`yoke_key`/`yoke_kee`/; s/`APPLICATION_handlekey`/`APPLICATION_handlekey/'
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:14: $left_open \`view_key\`" \
  -o "simulator/README.md:14: \`yoke_kee\` is no word of the suite's code" \
  -o "simulator/README.md:15: $left_open \`APPLICATION_handlekey\`"
expect_lines 3

# A name whose closing backtick is left off before the punctuation after
# it, and no backtick after it on its row: each row the case, the sed
# program (on simulator/README.md), and the lines the rule must print,
# the slip at its own row, the names after it still checked. Two such
# slips in one item would pair up around the prose between them.
slip="a backtick with no closing one after"
slips=(
  "two names before their brackets, and a wrong name between them"
  's/(`clear_records`)/(`clear_records)/; s/terrain lists,/terrain lists `clear_terrain_listz`,/; s/(`clear_region_arrays`)/(`clear_region_arrays)/'
  "simulator/README.md:38: $slip \`clear_records\`
simulator/README.md:39: \`clear_terrain_listz\` is no word of the suite's code
simulator/README.md:39: $slip \`clear_region_arrays\`"

  "a name before its bracket, and a wrong name rows later"
  's/(`clear_records`)/(`clear_records)/; s/`Genwrld.cpp:clear_region_arrays`/`Genwrld.cpp:clear_region_arrayz`/'
  "simulator/README.md:38: $slip \`clear_records\`
simulator/README.md:42: \`clear_region_arrayz\` is not declared in \`Genwrld.cpp\`"

  "a name before its 's at the row's end, and a wrong name next"
  "s/\`start_sim\`'s\$/\`start_sim's/; s/\`Initgen.cpp:clear_records\`/\`Initgen.cpp:clear_recordz\`/"
  "simulator/README.md:40: $slip \`start_sim\`
simulator/README.md:41: \`clear_recordz\` is not declared in \`Initgen.cpp\`"

  "a name before its comma at the row's end, and a wrong name next"
  's/`Initgen.cpp:clear_records`,$/`Initgen.cpp:clear_records,/; s/`Genwrld.cpp:clear_region_arrays`/`Genwrld.cpp:clear_region_arrayz`/'
  "simulator/README.md:41: $slip \`Initgen.cpp:clear_records\`
simulator/README.md:42: \`clear_region_arrayz\` is not declared in \`Genwrld.cpp\`"

  "a wrong name before its colon, itself checked"
  's/`Initgen.cpp:clear_run_state`:/`Initgen.cpp:clear_run_statz:/'
  "simulator/README.md:37: $slip \`Initgen.cpp:clear_run_statz\`
simulator/README.md:37: \`clear_run_statz\` is not declared in \`Initgen.cpp\`"

  "a name before its bracket, a wrong name after it on its row"
  's/(`clear_stars`)/(`clear_stars)/; s/(`Initnav.cpp:load_runways`)\./(`Initnav.cpp:load_runwayz`)./'
  "simulator/README.md:11: $slip \`clear_stars\`
simulator/README.md:11: \`load_runwayz\` is not declared in \`Initnav.cpp\`"
)
for ((k = 0; k < ${#slips[@]}; k += 3)); do
  case="refused: a slip, ${slips[k]}"
  plant "slip-$((k / 3))"
  alter "$sim" "${slips[k + 1]}"
  run "$tree/scripts/check-map" "$tree"
  wanted=()
  while IFS= read -r line; do wanted+=(-o "$line"); done <<<"${slips[k + 2]}"
  expect 1 "${wanted[@]}"
  expect_lines $((${#wanted[@]} / 2))
done

# The function renamed, its calls with it; the word lives on in the file's
# index comment, as a parameter there, and as a local in another file.
case="refused: a file's function renamed in the code only"
plant renamed-in-file
alter simulator/Fltcalc_buildup.cpp 's/\bcontact(/ground_contact(/g'
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:23: \`contact\` is not declared in \`Fltcalc_buildup.cpp\`"
expect_lines 1

# A name renamed in its header and code only, a test still calling it by
# the old name: each row the case, the copy's name, and a sed program that
# gives the old name again in comments and a message of the code ("": none).
renamed=(
  "which a test still calls" renamed ""
  "which a comment and a message still give" renamed-in-code
  '$a // clear_sky was clear_stars.\n/* clear_stars\n   and clear_stars */\nconst char* said = "clear_stars";'
)
for ((k = 0; k < ${#renamed[@]}; k += 3)); do
  case="refused: a name renamed in the code only, ${renamed[k]}"
  plant "${renamed[k + 1]}"
  for f in simulator/Initgen.h simulator/Initgen.cpp; do
    alter "$f" 's/\bclear_stars\b/clear_sky/g'
  done
  if [ -n "${renamed[k + 2]}" ]; then alter simulator/Initgen.cpp "${renamed[k + 2]}"; fi
  run "$tree/scripts/check-map" "$tree"
  expect 1 -o "simulator/README.md:11: \`clear_stars\` is no word of the suite's code"
  expect_lines 1
done

case="refused: a name on a line of its own, its file in plain words"
plant no-such-name
alter "$sim" '/^- The scene pages/a - `no_such_function_anywhere` in Nosuchfile.cpp does the impossible.'
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:23: \`no_such_function_anywhere\` is no word of the suite's code"
expect_lines 1

case="an empty map"
plant empty
: >"$tree/$sim"
run "$tree/scripts/check-map" "$tree"
expect 2 -e "scripts/check-map: simulator/README.md: no name to check (no backticked name outside the writers table's last cells)" \
  -e "scripts/check-map: the rule stopped (awk's status 3); the maps are not checked"

case="a map that gives paths but no name"
plant no-name
alter "$lib" 's/CMakeLists.txt:suite_program/CMakeLists.txt/; s/`\(PROG_[A-Z]*\)`/\1/g'
run "$tree/scripts/check-map" "$tree"
expect 2 -e "scripts/check-map: 2-hlutils/README.md: no name to check (no backticked name outside the writers table's last cells)"

case="no 2-hlutils/README.md"
plant no-map
rm "$tree/$lib"
run "$tree/scripts/check-map" "$tree"
expect 2 -e "scripts/check-map: 2-hlutils/README.md: missing; the maps are not checked"

case="awk stopped by a syntax error in the rule"
plant awk-error
alter scripts/check-map.awk 's/^END {$/END {{/'
run "$tree/scripts/check-map" "$tree"
expect 2 -e "scripts/check-map: the rule stopped (awk's status 2); the maps are not checked"

case="scripts/check refuses a wrong name of the map"
plant check-wrong
alter "$sim" 's/`hard_prefs`/`hard_prefz`/'
run "$tree/scripts/check"
expect 1 -o "A name the map gives that is not where it says (fix the map or the code):" \
  -o "simulator/README.md:12: \`hard_prefz\` is no word of the suite's code"

case="scripts/check fails when its map rule stops"
plant check-empty
alter "$lib" 's/`//g'
run "$tree/scripts/check"
expect 1 -o "scripts/check: the map rule failed (status 2); no name the maps give was checked"

case="the real maps of this tree"
run "$root/scripts/check-map" "$root"
expect 0 -n

finish test_check_map
