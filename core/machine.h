// The processor's side of the emulated Proteus III as one process-wide
// record: registers, run clock, bus, configuration and ROM images.
//
// The record is plain state operated on by free functions. It knows
// nothing of the devices or the window: machine/ wires the I/O page to the
// devices, runs the clock and starts the machine.
//
// `resetMachine()` puts this record back to its program-start state:
// registers and run clock 0, RAM 0, I/O page 0, default configuration,
// no watch, no ROM images (machine/start.h's `resetWholeMachine()` resets
// the devices and the host with it).
#pragma once

#include <array>
#include <cstdint>

// The 6803's programmer-visible registers. D is A:B, A high.
struct CpuRegisters {
    uint8_t A = 0;
    uint8_t B = 0;
    uint16_t X = 0;
    uint16_t SP = 0;
    uint16_t PC = 0;
    uint8_t CC = 0;
    uint16_t EA = 0;  // operand address of the instruction being executed
};

// Condition code bits.
enum : uint8_t {
    flagC = 0x01,
    flagV = 0x02,
    flagZ = 0x04,
    flagN = 0x08,
    flagI = 0x10,
    flagH = 0x20,
    ccFixedBits = 0xC0,  // bits 7 and 6 always read 1
};

// The run loop's cycle bookkeeping (machine/clock.h runs it).
struct RunClock {
    int32_t blinkCycles = 0;
    int32_t blinkPeriod = 0;
    int32_t sliceCycles = 0;
    int32_t sliceCount = 0;
    int64_t totalCycles = 0;  // every cycle the run loop has run since the reset
    // The last undefined opcode met since the program's reset, for the
    // warning (the run goes on past it): its address, -1 for none, its byte.
    int32_t undefinedOpcodeAddress = -1;
    uint8_t undefinedOpcode = 0;
};

// The machine's options (the settings file keeps them with the window's:
// machine/settings.h).
struct MachineConfig {
    int ramOption = 1;    // 0 16K, 1 32K
    int basicOption = 1;  // 0 8K BASIC with the 2 KB monitor, 1 14K BASIC
    int speedKHz = 1000;  // 100..9999
    bool stopOnInvalidOpcode = false;
    bool tapeWriteProtect = true;
    bool spareFlag = false;
};

constexpr int basic8kSize = 8192;
constexpr int monitorSize = 2048;
constexpr int basic14kSize = 14336;
constexpr int basic8kStart = 0xC000;
constexpr int monitorStart = 0xF800;
constexpr int basic14kStart = 0xC800;

// The three ROM images, inputs of the machine (the program embeds its own).
struct RomImages {
    std::array<uint8_t, basic8kSize> basic8k{};
    std::array<uint8_t, monitorSize> monitor{};
    std::array<uint8_t, basic14kSize> basic14k{};
};

// Kinds of the last access to the watched address.
enum WatchState : int { watchNone = 0, watchRead = 1, watchWrite = 2, watchExecute = 3 };

constexpr int ioPageStart = 0x8000;
constexpr int ioPageSize = 32;

// The address space. Reads and writes go through a page table: a page of
// RAM or ROM is a plain pointer, the I/O page is null and takes the slow
// path with its side effects; unmapped pages read a page of zeros and
// write into a sink page that nothing reads.
struct MemoryBus {
    std::array<uint8_t, 65536> ram{};
    std::array<uint8_t, ioPageSize> io{};
    int ramLimit = 0x8000;
    int mappedBasicOption = 1;  // the BASIC option of the current mapping
    int watchAddress = 0;       // signed: a negative value matches nothing
    int watchState = watchNone;
    const uint8_t* readPage[256] = {};
    uint8_t* writePage[256] = {};
    std::array<uint8_t, 256> zeroPage{};
    std::array<uint8_t, 256> sinkPage{};
};

struct Machine {
    CpuRegisters cpu;
    RunClock clock;
    MemoryBus bus;
    MachineConfig config;
    RomImages roms;
};

extern Machine machine;

// Back to the program-start state (see the top of this file); the page
// table maps the default configuration so the bus is usable at once.
void resetMachine();
