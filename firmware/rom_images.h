// The three ROM images as the build assembled them (a generated source
// defines them).
#pragma once

#include <cstdint>

#include "core/machine.h"

extern const uint8_t basic14kImage[basic14kSize];
extern const uint8_t basic8kImage[basic8kSize];
extern const uint8_t monitorImage[monitorSize];
