/*
 * Fills `roms` from the three embedded images, each copy sized by its source array's own constant.
 */
#include "firmware/built_in_roms.h"

#include <algorithm>

#include "firmware/rom_images.h"

void loadBuiltInRoms(RomImages& roms) {
    std::copy_n(basic14kImage, basic14kSize, roms.basic14k.begin());
    std::copy_n(basic8kImage, basic8kSize, roms.basic8k.begin());
    std::copy_n(monitorImage, monitorSize, roms.monitor.begin());
}
