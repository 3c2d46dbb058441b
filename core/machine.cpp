#include "core/machine.h"

#include "core/bus.h"

Machine machine;

void resetMachine() {
    machine = Machine{};
    mapMemory();
}

// The bus is usable from the start of the program, before any reset.
static const bool initialMapping = (mapMemory(), true);
