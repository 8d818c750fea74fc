#!/usr/bin/env bash
# Runs tindrel-gallery as CI does, into a temporary folder removed afterwards,
# and checks that it wrote one picture for every window and tutorial step it
# says it drew.
# usage: run-gallery.sh GALLERY CONTENT
set -euo pipefail
gallery=$1
content=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
"$gallery" --out "$out" --content "$content" | tee "$out/gallery.log" || status=$?
last=$(tail -n 1 "$out/gallery.log")
windows=$(sed -n 's/^tindrel-gallery: \([0-9]*\) windows\{0,1\} drawn into .*/\1/p' <<<"$last")
steps=$(sed -n 's/.*, \([0-9]*\) tutorial steps\{0,1\} drawn, .*/\1/p' <<<"$last")
if [[ -z "$windows" || -z "$steps" ]]; then
  echo "run-gallery: the gallery did not end with its count line" >&2
  exit 1
fi
drawn=$((windows + steps))
pictures=$(find "$out" -name '*.png' | wc -l)
if [[ "$pictures" -ne "$drawn" ]]; then
  echo "run-gallery: $windows windows and $steps tutorial steps drawn but $pictures pictures written" >&2
  exit 1
fi
exit "$status"
