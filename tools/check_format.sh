#!/usr/bin/env bash
# Checks C++ files against the tree's .clang-format.
#
#   tools/check_format.sh            the C++ files under src/ tests/ bench/ fuzz/ tools/ that changed
#                                    since the commit named in tools/format-base (and new ones)
#   tools/check_format.sh FILE...    just these files
#   tools/check_format.sh --apply    formats every C++ file under those folders in place
#
# The tree is formatted once, in a commit of its own (--apply); tools/format-base then names that
# commit, and from there on only files that change are checked, so other branches and a newer
# clang-format never fail code nobody touched. Until tools/format-base exists nothing is checked.
#
# Exit 0 when every checked file is formatted, 1 when some are not (each named, with the change
# the formatter wants), 77 when nothing could be checked (no clang-format, no format base).
set -uo pipefail
cd "$(dirname "$0")/.."

SKIPPED=77
FOLDERS=(src tests bench fuzz tools)

if ! command -v clang-format >/dev/null 2>&1; then
  echo "check_format: clang-format is not installed; formatting not checked"
  exit $SKIPPED
fi

is_cpp() {
  case "$1" in
    tools/testdata/*) return 1 ;;
    *.cpp | *.h | *.hpp | *.cc) return 0 ;;
    *) return 1 ;;
  esac
}

all_files() {
  git ls-files -- "${FOLDERS[@]}" 2>/dev/null || find "${FOLDERS[@]}" -type f
}

files=()
if [ "${1:-}" = "--apply" ]; then
  while IFS= read -r f; do is_cpp "$f" && files+=("$f"); done < <(all_files)
  clang-format -i --style=file "${files[@]}"
  echo "check_format: formatted ${#files[@]} files; commit them alone, then record that commit:"
  echo "  git rev-parse HEAD > tools/format-base"
  exit 0
elif [ $# -gt 0 ]; then
  for f in "$@"; do is_cpp "$f" && files+=("$f"); done
else
  if [ ! -f tools/format-base ]; then
    echo "check_format: the tree has not been formatted yet (tools/format-base names the commit that did); nothing checked"
    exit $SKIPPED
  fi
  base=$(tr -d '[:space:]' < tools/format-base)
  if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null 2>&1; then
    echo "check_format: the format base $base is not in this checkout's history; nothing checked"
    exit $SKIPPED
  fi
  while IFS= read -r f; do
    [ -f "$f" ] && is_cpp "$f" && files+=("$f")
  done < <({ git diff --name-only --diff-filter=ACMR "$base" -- "${FOLDERS[@]}";
             git ls-files --others --exclude-standard -- "${FOLDERS[@]}"; } | sort -u)
fi

bad=0
for f in "${files[@]}"; do
  if ! clang-format --style=file --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "check_format: $f is not formatted; clang-format wants:"
    clang-format --style=file "$f" | diff -u "$f" - | sed -n '3,40p'
    bad=$((bad + 1))
  fi
done
version=$(clang-format --version | sed -E 's/.*version ([0-9.]+).*/\1/')
if [ $bad -gt 0 ]; then
  echo "check_format: $bad of ${#files[@]} files are not formatted (clang-format $version; fix: clang-format -i FILE)"
  exit 1
fi
echo "check_format: ${#files[@]} files formatted as .clang-format wants (clang-format $version)"
exit 0
