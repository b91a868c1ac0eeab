#!/usr/bin/env bash
# Replays the sessions in app/sessions and checks each journal byte for byte:
# NAME.session against NAME.journal on a fresh data folder, twice (the journal
# repeats from run to run), then, where NAME.again.journal exists, a second
# launch on the same data folder against it.
#   session_journals.sh HOST SOURCE_DIR WORK_DIR [--update] [NAME ...]
# --update rewrites the journals from what the host prints now; NAMEs pick
# sessions (every session when none is named).
set -uo pipefail
host=$1 src=$2 work=$3
shift 3
update=
if [ "${1:-}" = "--update" ]; then update=--update; shift; fi
unset QUILLOW_LOG
failures=0

check() {  # check GOLDEN ACTUAL WHAT
  if [ "$update" = "--update" ]; then
    cp "$2" "$1"
  elif ! diff -u "$1" "$2"; then
    echo "FAILED: $3 differs from $1" >&2
    failures=$((failures + 1))
  fi
}

play() {  # play SESSION DATA OUT: 0 unless the host could not run the session
  "$host" --data "$2" --script "$1" >"$3" 2>"$3.err"
  local status=$?
  if [ $status -ne 0 ]; then
    echo "FAILED: $1 exits $status:" >&2
    cat "$3.err" >&2
    failures=$((failures + 1))
  fi
}

shopt -s nullglob
if [ $# -gt 0 ]; then
  sessions=()
  for name in "$@"; do
    [ -f "$src/app/sessions/$name.session" ] || { echo "FAILED: no session $name in $src/app/sessions" >&2; exit 1; }
    sessions+=("$src/app/sessions/$name.session")
  done
else
  sessions=("$src"/app/sessions/*.session)
fi
[ ${#sessions[@]} -gt 0 ] || { echo "FAILED: no session in $src/app/sessions" >&2; exit 1; }
for session in "${sessions[@]}"; do
  name=$(basename "$session" .session)
  golden="$src/app/sessions/$name.journal"
  dir="$work/session-journals/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  [ -f "$golden" ] || [ "$update" = "--update" ] || {
    echo "FAILED: $session has no journal $golden (write it with --update)" >&2
    failures=$((failures + 1))
    continue
  }
  play "$session" "$dir/data1" "$dir/first.txt"
  check "$golden" "$dir/first.txt" "the journal of $name"
  # Every sound a shipped session plays is among the sample assets.
  if grep -q "(missing)" "$dir/first.txt"; then
    echo "FAILED: $name plays a sound the sample assets lack:" >&2
    grep "(missing)" "$dir/first.txt" >&2
    failures=$((failures + 1))
  fi
  play "$session" "$dir/data2" "$dir/fresh.txt"
  cmp -s "$dir/first.txt" "$dir/fresh.txt" || {
    echo "FAILED: $name gives another journal on a second fresh data folder:" >&2
    diff -u "$dir/first.txt" "$dir/fresh.txt" >&2
    failures=$((failures + 1))
  }
  again="$src/app/sessions/$name.again.journal"
  if [ -f "$again" ]; then
    play "$session" "$dir/data1" "$dir/again.txt"
    check "$again" "$dir/again.txt" "the second launch of $name"
  fi
  echo "$name: checked"
done
[ $failures -eq 0 ] || { echo "$failures session check(s) failed" >&2; exit 1; }
