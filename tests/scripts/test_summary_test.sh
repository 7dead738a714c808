#!/usr/bin/env bash
# scripts/test-summary.awk on a real ctest run of a small project whose
# entries print what a GoogleTest suite prints: a suite with a failing, a
# skipped and passing tests, a suite that crashes in its second test, a suite
# whose tests pass and whose process fails at exit (a leak), a passing and a
# fully skipped suite, and a script entry that fails. The counts add up to the
# tests, each failing entry names its failing tests and shows their lines and
# what followed the last test, never a passing test's lines.
#   tests/scripts/test_summary_test.sh SUMMARY_AWK
set -euo pipefail
summary=${1:?usage: $0 path/to/test-summary.awk}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# gtest NAME [RESULT...]: a suite NAME whose tests end as RESULT says (ok,
# fail, skip, crash); a crash ends the process.
cat > "$work/gtest.sh" <<'SH'
#!/usr/bin/env bash
suite=$1; shift
echo "Running main() from gtest_main.cc"
echo "[==========] Running $# tests from 1 test suite."
echo "[----------] $# tests from $suite"
n=0; failed=0
for result in "$@"; do
  n=$((n + 1))
  echo "[ RUN      ] $suite.T$n"
  echo "line of $suite.T$n"
  case $result in
    ok) echo "[       OK ] $suite.T$n (1 ms)" ;;
    skip) echo "[  SKIPPED ] $suite.T$n (0 ms)" ;;
    fail) echo "file.cpp:9: Failure"; echo "[  FAILED  ] $suite.T$n (2 ms)"; failed=1 ;;
    crash) echo "==1==ERROR: AddressSanitizer: heap-use-after-free"; exit 134 ;;
  esac
done
echo "[==========] $# tests from 1 test suite ran. (3 ms total)"
[ "${LEAK:-0}" = 1 ] && { echo "==1==ERROR: LeakSanitizer: detected memory leaks"; exit 23; }
exit $failed
SH
chmod +x "$work/gtest.sh"
cat > "$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(summary NONE)
enable_testing()
add_test(NAME prog_a:Mixed COMMAND "$work/gtest.sh" Mixed ok fail skip ok)
add_test(NAME prog_a:Crash COMMAND "$work/gtest.sh" Crash ok crash ok)
add_test(NAME prog_b:Leak COMMAND env LEAK=1 "$work/gtest.sh" Leak ok ok)
add_test(NAME prog_b:Good COMMAND "$work/gtest.sh" Good ok ok ok)
add_test(NAME prog_b:Skipped COMMAND "$work/gtest.sh" Skipped skip)
add_test(NAME script_run COMMAND sh -c "echo the script said why; exit 1")
CMAKE
cmake -S "$work" -B "$work/b" > /dev/null
ctest --test-dir "$work/b" --output-on-failure --parallel 4 > "$work/ctest.log" 2>&1 || true
awk -v elapsed=7 -v logfile="$work/ctest.log" -f "$summary" \
  "$work/b/Testing/Temporary/LastTest.log" "$work/ctest.log" > "$work/out"

fail() {
  echo "test_summary_test: $1"
  cat "$work/out"
  exit 1
}
expect() { grep -qxF -- "$1" "$work/out" || fail "missing line: $1"; }
absent() { ! grep -qF -- "$1" "$work/out" || fail "unexpected: $1"; }

expect "test: prog_a     3 passed, 3 FAILED, 1 skipped"
expect "test: prog_b     4 passed, 1 FAILED, 1 skipped"
expect "test: scripts    0 passed, 1 FAILED"
expect "test: 7 of 14 passed, 5 FAILED, 2 skipped (6 ctest entries) in 7s; ctest output in $work/ctest.log"
grep -q '^--- FAILED prog_a:Mixed: Failed .* (Mixed\.T2)$' "$work/out" || fail "Mixed's failing test unnamed"
grep -q '^--- FAILED prog_a:Crash: .* (Crash\.T2)$' "$work/out" || fail "the crashed test unnamed"
grep -q '^--- FAILED prog_b:Leak: Failed ' "$work/out" || fail "the leak's entry missing"
expect "line of Mixed.T2"
expect "file.cpp:9: Failure"
expect "line of Crash.T2"
expect "==1==ERROR: AddressSanitizer: heap-use-after-free"
expect "==1==ERROR: LeakSanitizer: detected memory leaks"
expect "the script said why"
for passing in Mixed.T1 Mixed.T4 Crash.T1 Leak.T1 Good.T1; do
  absent "line of $passing"
done
echo "test_summary_test: passed"
