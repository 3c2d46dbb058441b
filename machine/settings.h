// The machine's options as the settings file keeps them (files/settings_file.h):
// its record holds the window's settings too, which the shell takes.
#pragma once

#include "core/machine.h"
#include "files/settings_file.h"

MachineConfig machineConfigFrom(const StoredSettings& stored);

// The machine's fields of `stored` from `config`; the others stay.
void storeMachineConfig(const MachineConfig& config, StoredSettings& stored);
