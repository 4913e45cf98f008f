#!/usr/bin/env bash
# Checks that every tracked C++ file matches .clang-format; with --fix, formats them in place instead.
# The test command runs the check before it builds anything.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run -Werror)
if [ "${1:-}" = "--fix" ]; then
  mode=(-i)
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--fix]" >&2
  exit 2
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc')
[ ${#files[@]} -eq 0 ] && exit 0
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --style=file "${mode[@]}"; then
  echo "Some files differ from .clang-format; ./scripts/check-format.sh --fix formats them." >&2
  exit 1
fi
