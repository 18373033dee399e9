#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite,
# then the app's own tests again under AddressSanitizer and UBSan (late
# answers, screens left mid-request, storage cut short). APP_SANITIZE=0
# skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)

if [[ "${APP_SANITIZE:-1}" == 1 ]]; then
  asan="${ASAN_BUILD_DIR:-build-asan}"
  sanitized=(test_screenlife test_mainview test_login test_gate test_gatecache test_passwordmail
             test_mainmenu test_storage test_exchange test_answerreading test_bookingscreens
             test_schedule test_daygrid test_bookingbox test_appointments test_datepicker
             test_calendarpanel test_appending test_birthday test_fireworks
             test_earlierphotos
             test_profile test_loyalty test_picturesources test_accessibility
             test_webpages test_videos
             test_push test_desktopplatform test_pushagent
             test_monkey test_firststart test_longrun test_chaosproxy)
  cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAPP_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
  cmake --build "$asan" --parallel "$(nproc)" --target "${sanitized[@]}"
  regex="^($(IFS='|'; echo "${sanitized[*]}"))\$"
  (cd "$asan" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
     UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -R "$regex")
fi
