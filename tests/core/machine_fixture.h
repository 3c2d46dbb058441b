// A machine at its program-start state, with small helpers to place code.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "core/opcodes.h"

struct MachineTest : ::testing::Test {
    void SetUp() override { resetMachine(); }
    void TearDown() override { resetMachine(); }

    static void poke(int address, std::initializer_list<int> bytes) {
        for (int byte : bytes) machine.bus.ram[address++ & 0xFFFF] = uint8_t(byte);
    }

    // Places an instruction at `address` and executes it; its cycle count.
    static int execute(int address, std::initializer_list<int> bytes) {
        poke(address, bytes);
        machine.cpu.PC = uint16_t(address);
        return executeInstruction();
    }

    // Puts a 14K ROM image word (a vector, say) at a ROM address.
    static void romWord(int address, int word) {
        machine.roms.basic14k[address - basic14kStart] = uint8_t(word >> 8);
        machine.roms.basic14k[address + 1 - basic14kStart] = uint8_t(word);
    }
};
