# Sourced by the test scripts. A test that cannot run fails the run; TORVANE_ALLOW_SKIP (kinds:
# display, root; for a developer's own machine, never set by the scripts for the
# whole run) turns such a failure into a skip. Every skip so allowed is appended to the file
# TORVANE_SKIP_LOG names, and the script that made that file lists them when it ends.
if [[ -z ${TORVANE_SKIP_LOG:-} ]]; then
  export TORVANE_SKIP_LOG
  TORVANE_SKIP_LOG=$(mktemp /tmp/torvane-skips-XXXXXX)
  list_allowed_skips() {
    if [[ -s $TORVANE_SKIP_LOG ]]; then
      echo
      echo "SKIPPED, as allowed (TORVANE_ALLOW_SKIP):"
      sed 's/^/  /' "$TORVANE_SKIP_LOG"
    fi
    rm -f "$TORVANE_SKIP_LOG"
  }
  trap list_allowed_skips EXIT
fi
