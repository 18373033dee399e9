#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite,
# then the app's own tests again under AddressSanitizer and UBSan (late
# answers, screens left mid-request, storage cut short), then each fuzz
# target for a short while on its seed corpus (clang, a build dir of its
# own). APP_SANITIZE=0 skips the second pass, APP_FUZZ=0 the third;
# FUZZ_SECONDS sets each target's time.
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
             test_social test_e2e_social
             test_standin test_standin_limits
             test_monkey test_firststart test_longrun test_chaosproxy)
  cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAPP_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
  cmake --build "$asan" --parallel "$(nproc)" --target "${sanitized[@]}"
  regex="^($(IFS='|'; echo "${sanitized[*]}"))\$"
  (cd "$asan" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
     UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
     ctest --output-on-failure --parallel "$(nproc)" --timeout 300 -R "$regex")
fi

if [[ "${APP_FUZZ:-1}" == 1 ]]; then
  fuzz="${FUZZ_BUILD_DIR:-build-fuzz}"
  targets=(record_answer rowlist_answer config_text launch_message xml_request multipart_form)
  cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DAPP_FUZZ=ON -DAPP_BUILD_STANDIN=OFF -DBUILD_TESTING=OFF -DAPP_BUILD_BENCHMARKS=OFF
  cmake --build "$fuzz" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"
  # New inputs go to a scratch folder: the seeds in the repository stay as they are.
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  # The 100 ms bound is judged in the long runs on a quiet machine; here a
  # busy machine must not turn a scheduling pause into a failure.
  export FUZZ_SLOW_MS="${FUZZ_SLOW_MS:-1000}"
  for t in "${targets[@]}"; do
    mkdir -p "$scratch/$t"
    echo "fuzzing $t"
    if ! "$fuzz/fuzz/fuzz_$t" "$scratch/$t" "fuzz/corpus/$t" -max_total_time="${FUZZ_SECONDS:-15}" \
        -rss_limit_mb=2048 -timeout=1 -print_final_stats=1 -artifact_prefix="$scratch/$t-" \
        > "$scratch/$t.log" 2>&1; then
      tail -n 60 "$scratch/$t.log"
      echo "fuzz_$t failed; its input:" "$scratch/$t"-*
      exit 1
    fi
    grep -E '^(Done [0-9]+ runs|stat::peak_rss_mb)' "$scratch/$t.log"
  done
fi
