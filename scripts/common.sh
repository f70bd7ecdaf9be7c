# Shared by the scripts (sourced, not run): one line for every step, and a step's own output kept
# in a log that is shown only when the step fails.

# The folder for the steps' logs, removed when the script ends.
step_logs=$(mktemp -d)
trap 'rm -rf "$step_logs"' EXIT

# quietly NAME COMMAND...: runs COMMAND with its output in a log; on failure shows the log's end
# and answers COMMAND's exit code.
quietly() {
  local name=$1 rc=0
  shift
  "$@" >"$step_logs/$name.log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    # From the first compiler error on, where there is one; else the end of the log.
    local first
    first=$(grep -n -m 1 -E 'error:|Error [0-9]|ERROR:|: Failure$|FAILED' "$step_logs/$name.log" | cut -d: -f1 || true)
    if [ -n "$first" ]; then
      tail -n "+$((first > 10 ? first - 10 : 1))" "$step_logs/$name.log" | head -n 120 >&2
    else
      tail -n 60 "$step_logs/$name.log" >&2
    fi
    echo "$name failed (exit code $rc): $*" >&2
  fi
  return "$rc"
}

# The compiler cache, when the machine has it (set empty otherwise, so that a build folder made
# with it still builds once it is gone).
compiler_launcher() {
  local c=""
  command -v ccache >/dev/null && c=ccache
  echo "-DCMAKE_C_COMPILER_LAUNCHER=$c" "-DCMAKE_CXX_COMPILER_LAUNCHER=$c"
}
