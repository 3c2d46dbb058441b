#!/usr/bin/env bash
# Checks the layout's two promises over the sources:
#   - an include goes only to the folders a folder may use (the "May
#     include" column of README.md's layout table);
#   - only machine/ fills the key latch and sets the machine's callbacks
#     (the host record, the devices' ways out, the bus's I/O port; tests and
#     fuzz targets may put fakes behind the port);
#   - no C++ file writes the key wait's or the cursor cell's address by hand
#     (they come from the generated firmware/firmware_entries.h).
# Prints every breach and fails when there is one.
#   tools/check-layout.sh
set -uo pipefail
cd "$(dirname "$0")/.."

declare -A may_use=(
  [core]="core"
  [platform]="platform"
  [files]="files"
  [assets]="assets"
  [firmware]="firmware core"
  [devices]="devices core assets files"
  [machine]="machine core devices files firmware assets"
  [debugger]="debugger core devices machine platform assets files firmware"
  [shell]="shell core devices machine debugger platform assets files firmware"
  [qt]="qt shell platform core assets firmware machine devices debugger files"
  [tools]="tools core devices machine debugger assets files firmware"
  [soak]="soak core devices machine assets files firmware"
)

breaches=0
breach() {
  echo "$1"
  breaches=$((breaches + 1))
}

for folder in "${!may_use[@]}"; do
  while IFS=: read -r file line text; do
    used=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    [[ " ${may_use[$folder]} " == *" $used "* ]] || breach "$file:$line: $folder/ may not include $used/: $text"
  done < <(grep -rnE '^#include "[a-z_]+/' "$folder" --include='*.cpp' --include='*.h')
done

sources=(core devices machine debugger shell qt tools soak assets files firmware platform bench tests fuzz)
latch='io\[(6|7|0x06|0x07|keyCodeRegister|keyFlagRegister)\] *([|&]?=[^=])'
callbacks='(\bhost(\.[a-zA-Z]+)? *=[^=])|((displayHost|printerHost)\.[a-zA-Z]+ *=[^=])|(tapeHost\.(notify|statusChanged) *=[^=])'
port='\bioPagePort(\.[a-z]+)? *=[^=]'
while IFS= read -r hit; do
  breach "$hit: the key latch is machine/keys.h's"
done < <(grep -rnE "$latch" "${sources[@]}" --include='*.cpp' --include='*.h' | grep -v '^machine/')
while IFS= read -r hit; do
  breach "$hit: the machine's callbacks are set by machine/start.h"
done < <(grep -rnE "$callbacks" "${sources[@]}" --include='*.cpp' --include='*.h' | grep -v '^machine/')
while IFS= read -r hit; do
  breach "$hit: the I/O port is wired by machine/io_page.h"
done < <(grep -rnE "$port" "${sources[@]}" --include='*.cpp' --include='*.h' | grep -vE '^(machine|core|tests|fuzz)/')

firmware_address='0x[cC]9[cCdD][0-9a-fA-F]\b|\[0x[fF][cCdD]\]|0x00[fF][cCdD]\b'
while IFS= read -r hit; do
  breach "$hit: a firmware address by hand (firmware/firmware_entries.h has it)"
done < <(grep -rnE "$firmware_address" "${sources[@]}" --include='*.cpp' --include='*.h')

if [ "$breaches" -gt 0 ]; then
  echo "$breaches breaches of the layout"
  exit 1
fi
echo "layout: every include goes down, only machine/ latches keys and sets its callbacks, no firmware address by hand"
