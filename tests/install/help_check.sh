# Sourced by the install checks: runs an installed program with Help pressed
# on the pause panel and fails when Help could not find the guide. Expects
# fail() and $scratch from the caller.
help_input=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/open_help.txt
check_help_works() {
  local program=$1 what=$2 out
  out=$(cd "$scratch" && HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config QT_QPA_PLATFORM=offscreen \
    ALSOFT_DRIVERS=null "$program" --timedemo 40 --input "$help_input" 2>&1) ||
    { fail "$what: the program failed: $out"; return; }
  grep -q "panel Help_BitBtn" <<<"$out" || fail "$what: the light never reached Help: $out"
  if grep -q "could not be opened" <<<"$out"; then fail "$what: Help found no guide: $out"; fi
}
