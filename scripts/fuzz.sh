#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with Clang and runs each for a bounded time, several at once.
# A crash, leak, timeout or running out of memory fails the command and prints the reproducer's path.
#   ./scripts/fuzz.sh                    every target for 15 s
#   ./scripts/fuzz.sh --time 600 png     one target (or several) for longer
source "$(dirname "$0")/common.sh"
seconds=15
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time) seconds=$2; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

build="$SPOTWELL_ROOT/build-fuzz"
mkdir -p "$build"
cmake -S "$SPOTWELL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPOTWELL_FUZZ=ON \
  -DSPOTWELL_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ > "$build/configure.log" \
  || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$build"/fuzz-bin/fuzz_*; do targets+=("${exe##*/fuzz_}"); done
fi

# The dictionary of keywords for a target's format, when it has one.
dictionary_of() {
  case "$1" in
    savefile | imageref | markers | preferences | credentials | settings | replies | adfill | hostbody) echo json ;;
    language) echo xml ;;
    png | adcreative | hintimage) echo png ;;
    bundle) echo zip ;;
  esac
}

# Runs one target; its log and any reproducer stay under build-fuzz/runs/<target>.
run_target() {
  local name=$1 run="$build/runs/$1"
  mkdir -p "$run/corpus"
  local args=(-max_total_time="$seconds" -rss_limit_mb=1024 -timeout=5 -print_final_stats=1
              -artifact_prefix="$run/" "$run/corpus" "$SPOTWELL_ROOT/fuzz/corpus/$name")
  [ -d "$SPOTWELL_ROOT/fuzz/regressions/$name" ] && args+=("$SPOTWELL_ROOT/fuzz/regressions/$name")
  [ -d "$build/fuzz/generated/$name" ] && args+=("$build/fuzz/generated/$name")
  local dict; dict=$(dictionary_of "$name")
  [ -n "$dict" ] && args=(-dict="$SPOTWELL_ROOT/fuzz/dict/$dict.dict" "${args[@]}")
  if SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/fuzz-bin/fuzz_$name" "${args[@]}" > "$run/log" 2>&1; then
    echo "fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$run/log" | grep -o '[0-9]*$') inputs, no fault"
    return 0
  fi
  echo "fuzz $name FAILED; the log is $run/log" >&2
  grep -E '^==[0-9]+==ERROR|^SUMMARY|Test unit written to' "$run/log" >&2 || tail -n 20 "$run/log" >&2
  return 1
}
export -f run_target dictionary_of
export build seconds SPOTWELL_ROOT
rm -rf "$build/runs"
# Half the cores: each fuzzer also runs a sanitizer's helper threads.
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}'
