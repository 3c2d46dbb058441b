/*
 * Copies the machine's options one by one, in both directions, between the stored settings record
 * and the machine's configuration; an option added to one function needs its line in the other to
 * survive a save and a load.
 */
#include "machine/settings.h"

MachineConfig machineConfigFrom(const StoredSettings& stored) {
    MachineConfig config;
    config.ramOption = stored.ramOption;
    config.basicOption = stored.basicOption;
    config.speedKHz = stored.speedKHz;
    config.stopOnInvalidOpcode = stored.stopOnInvalidOpcode;
    config.tapeWriteProtect = stored.tapeWriteProtect;
    config.spareFlag = stored.spareFlag;
    return config;
}

void storeMachineConfig(const MachineConfig& config, StoredSettings& stored) {
    stored.ramOption = config.ramOption;
    stored.basicOption = config.basicOption;
    stored.speedKHz = config.speedKHz;
    stored.stopOnInvalidOpcode = config.stopOnInvalidOpcode;
    stored.tapeWriteProtect = config.tapeWriteProtect;
    stored.spareFlag = config.spareFlag;
}
