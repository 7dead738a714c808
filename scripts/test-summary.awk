# scripts/test.sh's summary of a ctest run: one line per test program with
# its tests passed, failed and skipped, then each failing entry's output, then
# the totals. Two inputs: ctest's full log (build/asan/Testing/Temporary/
# LastTest.log, every entry's whole output) and ctest's own output.
#   awk -v elapsed=S -v logfile=CTEST_OUTPUT -f scripts/test-summary.awk LAST_TEST_LOG CTEST_OUTPUT
# A test program's entries are named PROGRAM:SUITE and run a suite in one
# process: its tests are counted from GoogleTest's lines; an entry of another
# kind (a script) counts as one test of "scripts".

function program_of(entry) {
  return index(entry, ":") ? substr(entry, 1, index(entry, ":") - 1) : "scripts"
}
# The current test ended; a failed one is named and its lines kept.
function finish_test(failed) {
  if (failed) {
    failing[entry] = failing[entry] (failing[entry] == "" ? "" : ", ") current
    kept[entry] = kept[entry] segment
  }
  segment = ""
  current = ""
}

# --- ctest's full log ---------------------------------------------------------
# An entry's block opens with "N/M Test: NAME"; its output lies between
# "Output:" (and a rule) and "<end of output>".
FNR == NR && /^[0-9]+\/[0-9]+ Test: / {
  entry = $0
  sub(/^[0-9]+\/[0-9]+ Test: /, "", entry)
  seen[entry] = 1
  in_output = 0
  next
}
FNR == NR && /^Output:$/ { in_output = 1; rule = 1; ran_any[entry] = 0; next }
FNR == NR && in_output && rule { rule = 0; next }
FNR == NR && /^<end of output>$/ {
  # A test that started and never ended crashed or hung the process.
  if (current != "") finish_test(1)
  in_output = 0
  next
}
FNR == NR && in_output {
  line = $0
  if (line ~ /^\[==========\] Running [0-9]+ tests? /) {
    count = line
    sub(/^\[==========\] Running /, "", count)
    sub(/ .*/, "", count)
    listed[entry] = count + 0
  } else if (line ~ /^\[ RUN      \] /) {
    ran_any[entry] = 1
    current = line
    sub(/^\[ RUN      \] /, "", current)
    segment = line "\n"
    next
  } else if (current != "" && line ~ /^\[       OK \] /) {
    ok[entry]++
    finish_test(0)
    next
  } else if (current != "" && line ~ /^\[  SKIPPED \] .* \([0-9]+ ms\)$/) {
    skipped_tests[entry]++
    finish_test(0)
    next
  } else if (current != "" && line ~ /^\[  FAILED  \] .* \([0-9]+ ms\)$/) {
    segment = segment line "\n"
    finish_test(1)
    next
  }
  if (current != "") segment = segment line "\n"
  else if (ran_any[entry]) after[entry] = after[entry] line "\n"
  else before[entry] = before[entry] line "\n"
  next
}
FNR == NR { next }

# --- ctest's output ---------------------------------------------------------
# "  12/884 Test  #12: NAME ......   Passed    0.05 sec", and after a failing
# entry its output, up to the next start or result line.
/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / {
  capturing = 0
  number = $0
  sub(/^ *[0-9]+\/[0-9]+ Test +#/, "", number)
  sub(/:.*/, "", number)
  name = $0
  sub(/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /, "", name)
  # ctest pads every name with dots to one width.
  result = substr(name, index(name, " .") + 1)
  name = substr(name, 1, index(name, " .") - 1)
  sub(/^\.*/, "", result)
  sub(/^ *\**/, "", result)
  gsub(/ +/, " ", result)
  p = program_of(name)
  if (!(p in first) || number + 0 < first[p]) first[p] = number + 0
  entries++
  gtest = name in listed
  if (result ~ /^Passed /) {
    passed[p] += gtest ? ok[name] : 1
    skipped[p] += gtest ? skipped_tests[name] : 0
  } else if (result ~ /^Skipped / || result ~ /^Not Run \(Disabled\)/) {
    skipped[p] += gtest ? listed[name] : 1
  } else {
    good = gtest ? ok[name] : 0
    lost = gtest ? listed[name] - ok[name] - skipped_tests[name] : 1
    # Every test passed and the process failed at exit (a leak): its last
    # test counts as failed.
    if (lost < 1) { lost = 1; good-- }
    passed[p] += good
    skipped[p] += gtest ? skipped_tests[name] : 0
    failed[p] += lost
    failed_tests += lost
    failures++
    where[failures] = name
    header[failures] = name ": " result
    if (failing[name] != "") header[failures] = header[failures] " (" failing[name] ")"
    # The failing tests' own lines and what ran after the last test (the
    # summary, a leak report); all of it when no test started; ctest's copy
    # when the full log lacks the entry.
    output[failures] = ran_any[name] ? kept[name] after[name] : before[name]
    if (!(name in seen)) capturing = 1
  }
  next
}
/^ +Start +[0-9]+: / || /^[0-9]+% tests passed/ { capturing = 0; next }
capturing { output[failures] = output[failures] $0 "\n" }

END {
  # Programs in the order the build defines them.
  programs = 0
  for (p in first) order[++programs] = p
  for (i = 2; i <= programs; i++) {
    p = order[i]
    for (j = i - 1; j >= 1 && first[order[j]] > first[p]; j--) order[j + 1] = order[j]
    order[j + 1] = p
  }
  width = 0
  for (i = 1; i <= programs; i++)
    if (length(order[i]) > width) width = length(order[i])
  all_passed = all_skipped = 0
  for (i = 1; i <= programs; i++) {
    p = order[i]
    line = sprintf("test: %-" width "s %4d passed", p, passed[p])
    if (failed[p]) line = line sprintf(", %d FAILED", failed[p])
    if (skipped[p]) line = line sprintf(", %d skipped", skipped[p])
    print line
    all_passed += passed[p]
    all_skipped += skipped[p]
  }
  for (i = 1; i <= failures; i++) {
    text = output[i]
    sub(/\n+$/, "", text)
    if (text == "") text = "(no output)"
    printf "\n--- FAILED %s\n%s\n--- end of %s\n", header[i], text, where[i]
  }
  printf "test: %d of %d passed", all_passed, all_passed + failed_tests + all_skipped
  if (failed_tests) printf ", %d FAILED", failed_tests
  if (all_skipped) printf ", %d skipped", all_skipped
  printf " (%d ctest entries) in %ds; ctest output in %s\n", entries, elapsed, logfile
}
