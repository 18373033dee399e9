#!/usr/bin/env bash
# The full reliability campaign, beyond what CI runs: the seeded monkey
# through the chaos proxy (SEEDS seeds of EVENTS events each, stalls over
# 100 ms failing), KILLS kills of the first start and of a remembered
# login's write, and the long run (a day of refreshes, 100 picture messages,
# 100 visits of every screen). Each prints its figures; a failing monkey seed
# prints its replay. BUILD_DIR picks the build (an ASan one too).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
seeds="${SEEDS:-1 2 3}"
events="${EVENTS:-10000}"
export QT_QPA_PLATFORM=offscreen
export QTEST_FUNCTION_TIMEOUT=86400000
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

status=0
for seed in $seeds; do
  MONKEY_SEED="$seed" MONKEY_EVENTS="$events" MONKEY_STRICT_STALLS="${STRICT_STALLS:-1}" \
    "$build/tests/e2e/test_monkey" theAppHoldsUnderTheMonkeyAndTheChaos || status=1
done
KILLS="${KILLS:-100}" "$build/tests/e2e/test_firststart" || status=1
LONGRUN_MINUTES=1440 LONGRUN_MESSAGES=100 LONGRUN_VISITS=100 \
  "$build/tests/services/test_longrun" || status=1
exit "$status"
