#!/usr/bin/env bash
# scripts/check-coroutines.sh on a small source folder: each refused await (a
# member coroutine awaited straight from a qualified call, a capturing lambda
# inside a co_await expression, also over several lines, a call with a
# temporary argument awaited in a condition) is named with its line; static
# functions, calls on another object, subscripts, named tasks, moved
# arguments, awaits outside conditions, comments and texts pass, and a folder
# without a refused await passes.
#   tests/scripts/check_coroutines_test.sh SCRIPT
set -euo pipefail
script=${1:?usage: $0 path/to/check-coroutines.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bad" "$work/good"

cat > "$work/bad/Base.h" <<'CPP'
class Base {
public:
    virtual engine::Task<void> Op(int32_t delay);
    static engine::Task<void> Helper();
    static Base& Instance();
    engine::Task<bool> Check();
};
CPP
cat > "$work/bad/Derived.cpp" <<'CPP'
engine::Task<void> Derived::Op(int32_t delay) {
    co_await Base::Op(delay);  // refused
    co_await Base::Helper();
    co_await Base::Instance().Check();
    co_await engine::Delay(engine::Milliseconds(delay));
    auto base = Base::Op(delay);
    co_await base;
    auto p = std::make_shared<int>(1);
    co_await engine::WaitUntil([p] { return *p > 0; });  // refused
    co_await TaskUtils::DoTask(cards[last]->Reveal(), "reveal", TaskType::Animation);
    // co_await Base::Op(delay); in a comment
    Log("co_await engine::WaitUntil([p] { return true; })");
    if (const bool ok = co_await Base::Check())  // refused
        co_return;
    co_await engine::WaitUntil(
        [this] {
            return ready;
        },
        {}, engine::Seconds(1));
    engine::Task<bool> named = engine::WaitUntil([this] { return ready; });
    co_await named;
    if (!co_await Within(Base::Helper(), 1.0))  // refused
        co_return;
    const bool inTime = co_await Within(Base::Helper(), 1.0);
    if (!co_await Handle(std::move(text), true) || !co_await Wait(delay))
        co_return;
    ready = inTime && co_await Within(engine::Delay(engine::Milliseconds(delay)), 1.0);  // refused
}
CPP
cp "$work/bad/Base.h" "$work/good/Base.h"
grep -v -e '// refused$' "$work/bad/Derived.cpp" |
  sed '/co_await engine::WaitUntil($/,/engine::Seconds(1));/d' > "$work/good/Derived.cpp"

status=0
out=$("$script" "$work/bad") || status=$?
fail() { echo "check_coroutines_test: FAILED: $*"; echo "$out"; exit 1; }
[ "$status" -eq 1 ] || fail "refused awaits: exit $status, not 1"
expect() {
  grep -qF -- "$1" <<< "$out" || fail "no line: $1"
}
expect "$work/bad/Derived.cpp:2: co_await Base::Op(...) awaits a member coroutine"
expect "$work/bad/Derived.cpp:9: a lambda capturing [p] inside a co_await expression"
expect "$work/bad/Derived.cpp:13: co_await Base::Check(...) awaits a member coroutine"
expect "$work/bad/Derived.cpp:15: a lambda capturing [this] inside a co_await expression"
expect "$work/bad/Derived.cpp:22: co_await Within(...) in a condition takes a temporary argument"
expect "$work/bad/Derived.cpp:27: co_await Within(...) in a condition takes a temporary argument"
expect "check-coroutines: 6 await(s) g++ 12 mishandles"
[ "$(grep -c "^$work/bad/" <<< "$out")" -eq 6 ] || fail "not 6 refused awaits"

status=0
out=$("$script" "$work/good") || status=$?
[ "$status" -eq 0 ] && [ -z "$out" ] || fail "a folder without refused awaits: exit $status"
echo "check_coroutines_test: passed"
