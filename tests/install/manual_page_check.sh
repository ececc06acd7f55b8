#!/bin/sh
# Every option the program's --help names is described in the manual page, and the page reads
# without warnings:  manual_page_check.sh PROGRAM PAGE
set -eu
program=$1
page=$2
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1) || true
if [ -n "$warnings" ]; then
  echo "$warnings" >&2
  exit 1
fi
status=0
for option in $("$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
  escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  if ! grep -q -- "$escaped" "$page"; then
    echo "the manual page does not describe $option" >&2
    status=1
  fi
done
exit $status
