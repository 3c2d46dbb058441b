// The whole machine at its program-start state: the processor record,
// the devices wired to the I/O page, no host.
#pragma once

#include "core/machine_fixture.h"
#include "machine/start.h"

struct SystemTest : MachineTest {
    void SetUp() override { resetWholeMachine(); }
    void TearDown() override { resetWholeMachine(); }
};
