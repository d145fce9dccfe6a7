# shellcheck shell=bash
# Sourced by the scripts: wall and CPU time of a phase.
#
#   phase_start          remembers the wall clock and the CPU time of the
#                        commands this shell has waited for so far;
#   phase_end NAME       prints "NAME: W s (CPU U s user + S s system)" for
#                        the commands run since phase_start, and sets
#                        PHASE_SECONDS to W. With TARVENOR_PHASE_LOG set
#                        the line is also appended to that file, so a
#                        calling script can sum up the phases of its own.

phase_start() {
  # `times` runs in this shell (not a subshell), so its second line holds
  # the user and system time of every child this script has waited for,
  # with their own children.
  _phase_wall=$(date +%s)
  _phase_times=$(mktemp)
  times >"$_phase_times"
}

phase_end() {
  local now after user sys line
  now=$(date +%s)
  after=$(mktemp)
  times >"$after"
  PHASE_SECONDS=$((now - _phase_wall))
  read -r user sys < <(awk '
    function secs(v,  p) { split(v, p, "m"); sub("s", "", p[2]); return p[1] * 60 + p[2] }
    FNR == 2 { u[FILENAME == ARGV[1]] = secs($1); s[FILENAME == ARGV[1]] = secs($2) }
    END { printf "%.0f %.0f\n", u[0] - u[1], s[0] - s[1] }' "$_phase_times" "$after")
  rm -f "$_phase_times" "$after"
  line="$1: ${PHASE_SECONDS} s (CPU ${user} s user + ${sys} s system)"
  echo "$line"
  if [ -n "${TARVENOR_PHASE_LOG:-}" ]; then echo "$line" >>"$TARVENOR_PHASE_LOG"; fi
}
