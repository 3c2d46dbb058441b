/*
 * Puts a benchmark image into the global machine. The file is read whole first, so a missing or
 * empty one leaves the machine as it was.
 */
#include "workload.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/bus.h"
#include "core/machine.h"
#include "machine/clock.h"

bool loadWorkload(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (image.empty()) return false;
    resetMachine();
    for (size_t i = 0; i < image.size(); ++i) machine.bus.ram[workloadStart + i] = uint8_t(image[i]);
    // Patched in the ROM image, high byte first, because bus writes there go to the sink page.
    machine.roms.basic14k[0xFFF8 - basic14kStart] = uint8_t(workloadIrq >> 8);
    machine.roms.basic14k[0xFFF9 - basic14kStart] = uint8_t(workloadIrq);
    machine.cpu.CC = 0xD0;
    machine.cpu.PC = workloadStart;
    machine.clock.blinkPeriod = blinkPeriodCycles;
    return true;
}
