# Sourced first by every shell test. Under set -e a failing command ends the test without a
# word, so the log would not tell why it failed: this names the command, its line and status.
# -E carries it into functions; a command substitution runs without -e and so ends only where its
# value is used, which is what is named then.
set -Eeuo pipefail
trap 'fail_loudly_status=$?; [[ $- != *e* ]] || echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: '"'"'$BASH_COMMAND'"'"' ended with status $fail_loudly_status" >&2' ERR
