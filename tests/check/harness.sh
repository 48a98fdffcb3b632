# What the tests of scripts/check's rules share, sourced by each after it
# sets here (its folder) and planted (its planted tree, a folder of here).
# Each case works on a copy in a scratch folder, with no git there, as the
# rules run outside a clone.
root=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
GIT_CEILING_DIRECTORIES=$(dirname "$scratch")   # no clone above the copies either
export GIT_CEILING_DIRECTORIES
failures=0

# A fresh copy of the planted tree, with the scripts under test in its
# scripts/, in $scratch/NAME; sets tree.
plant() {
  tree=$scratch/$1
  mkdir -p "$tree/scripts"
  cp -R "$here/$planted/." "$tree"
  cp "$root"/scripts/{check,check-writers,check-writers.awk,check-map,check-map.awk} "$tree/scripts/"
}

# Changes a file of the tree with a sed program, and makes sure it did.
alter() {   # file of the tree, sed program
  cp "$tree/$1" "$scratch/before"
  sed -i "$2" "$tree/$1"
  if cmp -s "$tree/$1" "$scratch/before"; then
    echo "FAILED: $case: the sed program '$2' no longer changes $1; plant the fault anew"
    failures=$((failures + 1))
  fi
}

# Runs a command on the tree and keeps its status, stdout and stderr.
run() {
  "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
}

# Checks the last run: its status, then each wanted line of stdout (-o TEXT)
# or stderr (-e TEXT), as fixed text, or that it said nothing at all (-n);
# prints what the run said when one misses.
expect() {   # status, then -o TEXT, -e TEXT or -n ...
  local problem="" stream
  [ "$status" = "$1" ] || problem="exit status $status, not $1"
  shift
  while [ $# -gt 0 ]; do
    if [ "$1" = -n ]; then
      [ -s "$scratch/out" ] || [ -s "$scratch/err" ] && problem="${problem:+$problem; }it said something"
      shift
      continue
    fi
    stream=$scratch/out
    [ "$1" = -e ] && stream=$scratch/err
    grep -qxF -- "$2" "$stream" || problem="${problem:+$problem; }no line \"$2\""
    shift 2
  done
  if [ -z "$problem" ]; then
    echo "ok: $case"
  else
    echo "FAILED: $case: $problem"
    sed 's/^/  stdout: /' "$scratch/out"
    sed 's/^/  stderr: /' "$scratch/err"
    failures=$((failures + 1))
  fi
}

# The last run printed COUNT lines on stdout, no more.
expect_lines() {   # count
  if [ "$(wc -l <"$scratch/out")" != "$1" ]; then
    echo "FAILED: $case: $(wc -l <"$scratch/out") lines on stdout, not $1"
    failures=$((failures + 1))
  fi
}

finish() {   # the test's name
  if [ $failures -gt 0 ]; then
    echo "$1: $failures case(s) failed"
    exit 1
  fi
  echo "$1: every case passed"
}
