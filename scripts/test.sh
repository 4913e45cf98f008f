#!/usr/bin/env bash
# Installs what the build needs, checks the formatting, builds everything (content included), runs
# every test, runs each benchmark once briefly so that it is known to work, then runs every test
# again in a Clang build with the assertions on and the address and undefined-behaviour sanitizers
# (which generates the content again and compares), then runs each fuzz target for a short while.
# Warnings are errors in these builds only: a packager's build with another compiler version still
# builds.
source "$(dirname "$0")/common.sh"
sw_install_packages
# Each step's time, so that the one that grew shows in the log.
step_start=$SECONDS
step_done() {
  echo "== $1: $((SECONDS - step_start)) s"
  step_start=$SECONDS
}
# Fails fast, before any build, on a file that differs from .clang-format.
"$SPOTWELL_ROOT/scripts/check-format.sh"
step_done "format check"
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# GCC compiles each library and program in batches of files, parsing the headers and compiling their
# inline code once per batch (eight test files: 22 s in one batch, 55 s one by one); the Clang build
# still compiles every file on its own, so that each includes what it uses.
sw_build "$werror" -DCMAKE_UNITY_BUILD=ON
step_done "GCC build"
ctest --test-dir "$SPOTWELL_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 600
step_done "GCC tests"

# The benchmarks' brief runs mostly wait (idle windows, downloads, pushes on the real clock), so they
# run beside the second build; under that load their figures say nothing, only that each runs.
run_benchmarks() {
  local start=$SECONDS
  for bench in "$SPOTWELL_BUILD"/bench-bin/*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bench" --benchmark_min_time=0.01 || return 1
  done
  echo "== benchmarks, beside the Clang build: $((SECONDS - start)) s"
}
bench_log=$(mktemp)
# A step that fails before they end waits for them, so that none outlives the command.
trap 'wait; rm -f "$bench_log"' EXIT
run_benchmarks > "$bench_log" 2>&1 &
bench_pid=$!

# Another compiler, at -O1 with the assertions on and the address and undefined-behaviour sanitizers;
# it generates the content again, under them.
# Fontconfig (under Cairo and SDL_ttf) keeps its caches until exit; that is not ours to free.
export LSAN_OPTIONS="suppressions=$SPOTWELL_ROOT/cmake/lsan-suppressions.txt"
clang_build="$SPOTWELL_ROOT/build-clang"
SPOTWELL_BUILD="$clang_build" sw_build "$werror" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSPOTWELL_SANITIZE=ON -DSPOTWELL_BENCH=OFF
step_done "Clang build with the sanitizers"
bench_status=0
wait "$bench_pid" || bench_status=$?
cat "$bench_log"
[ "$bench_status" -eq 0 ] || { echo "A benchmark failed." >&2; exit 1; }
step_done "rest of the benchmarks after the Clang build"
# The generated pictures, tables and bundles must not depend on the compiler: the tests tap fixed
# places of the pictures, and players get what the GCC build generated and was tested with.
content_sums() {
  (cd "$1/content" && find packaged host -type f -print0 | sort -z | xargs -0 sha256sum)
}
if ! content_diff=$(diff <(content_sums "$SPOTWELL_BUILD") <(content_sums "$clang_build")); then
  echo "The Clang build generated other content than the GCC build; these files differ:" >&2
  sed -n 's/^[<>] [0-9a-f]*  /  /p' <<<"$content_diff" | sort -u | awk 'NR <= 20' >&2
  echo "Look for random draws whose order the compiler chooses (several in one call or expression)." >&2
  exit 1
fi
ctest --test-dir "$clang_build" --output-on-failure --parallel "$(nproc)" --timeout 900
step_done "Clang tests with the sanitizers"

# Every reader of outside input under its fuzzer for a short while; the seeds and past faults
# already ran through each reader in both test runs above.
"$SPOTWELL_ROOT/scripts/fuzz.sh"
step_done "fuzzing"
echo "All tests passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
