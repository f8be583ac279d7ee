#!/usr/bin/env bash
# Starts the guide twice on one data folder: the second start must use what the first one stored.
#   second_start_test.sh DRIVE DEVICE
set -euo pipefail
drive=$1 device=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir "$data/app"

cat >"$data/visit.drive" <<'END'
until AtLocationButton
wait 1
tap AtLocationButton
until AllowLocationButtonClicked
tap AllowLocationButtonClicked
until Maps
until NEARBYPOI-111
wait 40
tap Directory
until Landscapes
expect errors []
END

visit() { "$drive" --device "$device" --data "$data/app" "$data/visit.drive"; }
stored_media() { find "$data/app" -type f \( -name '*.mp3' -o -name '*.jpg' \) -printf '%p %i %C@\n' | sort; }

visit
before=$(stored_media)
[[ -n $before ]]
visit
diff <(echo "$before") <(stored_media)
