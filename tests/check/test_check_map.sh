#!/usr/bin/env bash
# The map rule of scripts/check (scripts/check-map) on a planted tree,
# tests/check/planted-map, whose two maps give names in each form the real
# maps use: as they stand they pass, and a wrong name planted in any one
# form is refused with its map's line, alone. A name renamed in the code
# only is refused too, though a test still calls it by the old one and a
# comment or a message of the code still gives it. A rule
# that cannot do its work must fail, never pass: a map empty, without
# backticks or missing, awk stopped by a syntax error; and scripts/check
# must fail when its map rule does. Last, the real maps of this tree pass.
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

# Each form with a wrong name: the case, the map, where the sed program
# plants it, and the one line the rule must print.
sim=simulator/README.md
lib=2-hlutils/README.md
wrong=(
  "a function before its file's parenthesis" "$sim" 's/`start_sim`/`start_simm`/'
  "simulator/README.md:8: \`start_simm\` is not in \`Initgen.cpp\`"

  "a name in a parenthesis that names no file" "$sim" 's/`clear_stars`/`clear_starz`/'
  "simulator/README.md:9: \`clear_starz\` is no word of the suite's sources, and the map gives no file for it"

  "a name in a parenthesis before a file" "$sim" 's/`load_runways`/`load_runwayz`/'
  "simulator/README.md:9: \`load_runwayz\` is not in \`Initnav.cpp\`"

  "a path that is not there" "$sim" 's/`Initnav.cpp`/`Initnave.cpp`/'
  "simulator/README.md:9: \`Initnave.cpp\`: no such file from the top, beside the map, or in simulator/, 2-hlutils/ or platform/"

  "a file's function" "$sim" 's/`read_prefs`/`read_prefz`/'
  "simulator/README.md:10: \`read_prefz\` is not in \`Initgen.cpp\`"

  "a name the sentence gives no file" "$sim" 's/`hard_prefs`/`hard_prefz`/'
  "simulator/README.md:10: \`hard_prefz\` is no word of the suite's sources, and the map gives no file for it"

  "a function in a file" "$sim" 's/`run_frame`/`run_framez`/'
  "simulator/README.md:12: \`run_framez\` is not in \`Event.cpp\`"

  "a name before (all a file), not the last" "$sim" 's/`view_key`/`view_keyz`/'
  "simulator/README.md:12: \`view_keyz\` is not in \`Event_keys.cpp\`"

  "a name's argument" "$sim" 's/(region_full_load)/(region_fill_load)/'
  "simulator/README.md:14: \`region_fill_load\` is no word of the suite's sources, and the map gives no file for it"

  "a prefix" "$sim" 's/`APPLICATION_`/`APPLICATON_`/'
  "simulator/README.md:15: \`APPLICATON_\`: no word of the suite's sources begins so"

  "a family" "$sim" 's/`efis_\*`/`efiz_*`/'
  "simulator/README.md:15: \`efiz_*\`: no word of the suite's sources begins so"

  "a name in a parenthesis before a folder" "$sim" 's/`host_ticks`/`host_tickz`/'
  "simulator/README.md:16: \`host_tickz\` is not in \`platform/\`"

  "file:function" "$sim" 's/:page_region`/:page_regions`/'
  "simulator/README.md:20: \`page_regions\` is not in \`Startscn.cpp\`"

  "a module's function" "$sim" 's/`nav_needles`/`nav_needlez`/'
  "simulator/README.md:25: \`nav_needlez\` is in none of P_update's files"

  "a name in a heading" "$sim" 's/^## From `main`/## From `mane`/'
  "simulator/README.md:6: \`mane\` is no word of the suite's sources, and the map gives no file for it"

  "a record's header in the writers table" "$sim" 's/| `Fltutil.h` |/| `Initgen.h` |/'
  "simulator/README.md:31: \`flt\` is not in \`Initgen.h\`"

  "a name in the top build file" "$lib" 's/`suite_program`/`suite_programme`/'
  "2-hlutils/README.md:3: \`suite_programme\` is not in \`CMakeLists.txt\`"

  "a name in a table's row" "$lib" 's/`PROG_VOLANTO`/`PROG_VOLANT`/'
  "2-hlutils/README.md:8: \`PROG_VOLANT\` is no word of the suite's sources, and the map gives no file for it"

  "a record's field" "$sim" 's/`flt.x`/`flt.xx`/'
  "simulator/README.md:20: \`xx\` is no word of the suite's sources, and the map gives no file for it"
)
for ((k = 0; k < ${#wrong[@]}; k += 4)); do
  case="refused, wrong: ${wrong[k]}"
  plant "wrong-$((k / 4))"
  alter "${wrong[k + 1]}" "${wrong[k + 2]}"
  run "$tree/scripts/check-map" "$tree"
  expect 1 -o "${wrong[k + 3]}"
  expect_lines 1
done

case="refused, wrong: a module's topic, and so its function in it"
plant wrong-topic
alter "$sim" 's/`_nav`/`_navs`/'
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:24: \`P_update_navs.cpp\`: no such file from the top, beside the map, or in simulator/, 2-hlutils/ or platform/" \
  -o "simulator/README.md:25: \`nav_needles\` is in none of P_update's files"
expect_lines 2

case="refused: a name renamed in the code only, which a test still calls"
plant renamed
for f in simulator/Initgen.h simulator/Initgen.cpp; do
  alter "$f" 's/\bclear_stars\b/clear_sky/g'
done
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:9: \`clear_stars\` is no word of the suite's sources, and the map gives no file for it"
expect_lines 1

case="refused: a name renamed in the code only, which a comment and a message still give"
plant renamed-in-code
for f in simulator/Initgen.h simulator/Initgen.cpp; do
  alter "$f" 's/\bclear_stars\b/clear_sky/g'
done
alter simulator/Initgen.cpp '$a // clear_sky was clear_stars.\n/* clear_stars\n   and clear_stars */\nconst char* said = "clear_stars";'
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:9: \`clear_stars\` is no word of the suite's sources, and the map gives no file for it"
expect_lines 1

case="refused: a name on a line of its own, its file in plain words"
plant no-such-name
alter "$sim" '/^- The scene pages/a - `no_such_function_anywhere` in Nosuchfile.cpp does the impossible.'
run "$tree/scripts/check-map" "$tree"
expect 1 -o "simulator/README.md:21: \`no_such_function_anywhere\` is no word of the suite's sources, and the map gives no file for it"
expect_lines 1

case="an empty map"
plant empty
: >"$tree/$sim"
run "$tree/scripts/check-map" "$tree"
expect 2 -e "scripts/check-map: simulator/README.md: no name to check (no backticked name outside the writers table's last cells)" \
  -e "scripts/check-map: the rule stopped (awk's status 3); the maps are not checked"

case="a map without backticks"
plant no-backticks
alter "$lib" 's/`//g'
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
  -o "simulator/README.md:10: \`hard_prefz\` is no word of the suite's sources, and the map gives no file for it"

case="scripts/check fails when its map rule stops"
plant check-empty
alter "$lib" 's/`//g'
run "$tree/scripts/check"
expect 1 -o "scripts/check: the map rule failed (status 2); no name the maps give was checked"

case="the real maps of this tree"
run "$root/scripts/check-map" "$root"
expect 0 -n

finish test_check_map
