# Shared by the scripts (sourced, not run): one line for every step, and a step's own output kept
# in a log that is shown only when the step fails.

# The folder for the steps' logs, removed when the script ends.
step_logs=$(mktemp -d)
trap 'rm -rf "$step_logs"' EXIT

# The build's parallelism: JOBS when set, else one job per processor.
jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a number of parallel jobs (1 or more), not '$jobs'" >&2
  exit 2
fi

# Seconds between two progress lines of a step that is still running.
progress_every=${PROGRESS_EVERY:-30}

# elapsed SECONDS: "1m 05s".
elapsed() { printf '%dm %02ds' $(($1 / 60)) $(($1 % 60)); }

# quietly NAME COMMAND...: runs COMMAND with its output in a log; on failure shows the log's end
# and answers COMMAND's exit code. While it runs, says every half minute how long it has been
# running and where it is: the last progress line of a build ("[ 45%] Building ...") or of a step
# of its own that runs quietly too.
quietly() {
  local name=$1 rc=0 log
  shift
  log="$step_logs/$name.log"
  "$@" >"$log" 2>&1 &
  local pid=$! start=$SECONDS next=$((SECONDS + progress_every)) where
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ "$SECONDS" -ge "$next" ] && kill -0 "$pid" 2>/dev/null; then
      where=$(grep -a -E '^\[ *[0-9]+%\]|^  [^ ]+: running for ' "$log" | tail -n 1 | sed 's/^ *//' | cut -c1-150 || true)
      echo "  $name: running for $(elapsed $((SECONDS - start)))${where:+, at $where}"
      next=$((SECONDS + progress_every))
    fi
  done
  wait "$pid" || rc=$?
  if [ "$rc" -ne 0 ]; then
    # From the first compiler error on, where there is one; else the end of the log.
    local first
    first=$(grep -n -m 1 -E 'error:|Error [0-9]|ERROR:|: Failure$|FAILED' "$log" | cut -d: -f1 || true)
    if [ -n "$first" ]; then
      tail -n "+$((first > 10 ? first - 10 : 1))" "$log" | head -n 120 >&2
    else
      tail -n 60 "$log" >&2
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
