// The firmware that the program ships: the BASIC 14K, BASIC 8K and monitor
// images, assembled from firmware/*.asm at build time and embedded.
//
// `loadBuiltInRoms` copies them into the machine's ROM images; the next
// cold start (`configureMemory`) maps the ones the BASIC option selects.
#pragma once

#include "core/machine.h"

void loadBuiltInRoms(RomImages& roms);
