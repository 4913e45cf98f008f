#!/usr/bin/env bash
# Installs what the build needs, checks the formatting, builds everything (content included), runs
# every test, runs each benchmark once briefly so that it is known to work, then runs every test
# again in a build with the address and undefined-behaviour sanitizers (on the GCC build's content)
# and in a Debug build with Clang (which generates the content again and compares), then runs each
# fuzz target for a short while. Warnings are errors in these builds only: a packager's build with
# another compiler version still builds.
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
# GCC and the sanitizer build compile each library and program in batches of files, parsing the
# headers and compiling their inline code once per batch (eight test files: 22 s in one batch, 55 s
# one by one); the Clang build still compiles every file on its own, so that each includes what it uses.
unity=-DCMAKE_UNITY_BUILD=ON
sw_build "$werror" "$unity"
step_done "GCC build"
ctest --test-dir "$SPOTWELL_BUILD" --output-on-failure --parallel "$(nproc)" --timeout 600
step_done "GCC tests"

# The benchmarks' brief runs mostly wait (idle windows, downloads, pushes on the real clock), so they
# run beside the sanitizer build; under that load their figures say nothing, only that each runs.
run_benchmarks() {
  local start=$SECONDS
  for bench in "$SPOTWELL_BUILD"/bench-bin/*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$bench" --benchmark_min_time=0.01 || return 1
  done
  echo "== benchmarks, beside the sanitizer build: $((SECONDS - start)) s"
}
bench_log=$(mktemp)
# A step that fails before they end waits for them, so that none outlives the command.
trap 'wait; rm -f "$bench_log"' EXIT
run_benchmarks > "$bench_log" 2>&1 &
bench_pid=$!

# Fontconfig (under Cairo and SDL_ttf) keeps its caches until exit; that is not ours to free.
export LSAN_OPTIONS="suppressions=$SPOTWELL_ROOT/cmake/lsan-suppressions.txt"
# The content is the GCC build's: the Clang build below generates its own and compares.
SPOTWELL_BUILD="$SPOTWELL_ROOT/build-sanitize" sw_build "$werror" "$unity" -DSPOTWELL_SANITIZE=ON -DSPOTWELL_BENCH=OFF \
  -DSPOTWELL_CONTENT_FROM="$SPOTWELL_BUILD/content"
step_done "sanitizer build"
bench_status=0
wait "$bench_pid" || bench_status=$?
cat "$bench_log"
[ "$bench_status" -eq 0 ] || { echo "A benchmark failed." >&2; exit 1; }
step_done "rest of the benchmarks after the sanitizer build"
ctest --test-dir "$SPOTWELL_ROOT/build-sanitize" --output-on-failure --parallel "$(nproc)" --timeout 900
step_done "sanitizer tests"

# Another compiler at another optimisation level: Debug keeps out-of-line what the others inline.
SPOTWELL_BUILD="$SPOTWELL_ROOT/build-clang" sw_build "$werror" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSPOTWELL_BENCH=OFF
step_done "Clang build"
# The generated pictures, tables and bundles must not depend on the compiler: the tests tap fixed
# places of the pictures, and players get what the GCC build generated and was tested with.
content_sums() {
  (cd "$1/content" && find packaged host -type f -print0 | sort -z | xargs -0 sha256sum)
}
if ! content_diff=$(diff <(content_sums "$SPOTWELL_BUILD") <(content_sums "$SPOTWELL_ROOT/build-clang")); then
  echo "The Clang build generated other content than the GCC build; these files differ:" >&2
  sed -n 's/^[<>] [0-9a-f]*  /  /p' <<<"$content_diff" | sort -u | awk 'NR <= 20' >&2
  echo "Look for random draws whose order the compiler chooses (several in one call or expression)." >&2
  exit 1
fi
ctest --test-dir "$SPOTWELL_ROOT/build-clang" --output-on-failure --parallel "$(nproc)" --timeout 900
step_done "Clang tests"

# Every reader of outside input under its fuzzer for a short while; the seeds and past faults
# already ran through each reader in the three test runs above.
"$SPOTWELL_ROOT/scripts/fuzz.sh"
step_done "fuzzing"
echo "All tests passed in $((SECONDS / 60)) min $((SECONDS % 60)) s."
