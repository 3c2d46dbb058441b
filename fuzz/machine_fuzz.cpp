// The whole machine running any memory contents: random RAM and ROM images,
// any register values, either BASIC option and memory size, the debugger's
// watch anywhere, a key latched, for a bounded number of cycles. The
// devices are the real display, keyboard and cassette (over an image in
// memory that is never written to a file); the printer and the window are
// fakes that only count. Besides crashes, the run must leave the ROM images
// and the RAM past the memory size untouched, keep the fixed bits of CC
// set, and leave the cursor and the tape inside their ranges. And the run
// loop, which keeps the registers in locals and counts cycles in batches,
// must end exactly where the same run does one instruction at a time.
//
// An input is a header of 24 bytes, then a body that is repeated over the
// RAM and over the ROM images. The ROM tiling starts `romShift` bytes into
// the body, the monitor's 8192 bytes further: a body of a 14K image, or of
// an 8K image followed by a monitor, maps them as the firmware has them.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "devices/display.h"
#include "devices/keyboard.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "fuzz_support.h"
#include "machine/clock.h"
#include "machine/io_page.h"
#include "machine/keys.h"
#include "machine/start.h"

namespace {

constexpr size_t headerSize = 24;
constexpr int maxRunCalls = 4096;

enum : uint8_t {
    optionEightK = 0x01,      // else the 14K BASIC
    optionNoRom = 0x02,       // a BASIC option that maps no ROM at all
    optionSixteenK = 0x04,
    optionStopOnInvalid = 0x08,
    optionTapeProtected = 0x10,
    optionTapeLoaded = 0x20,
    optionProgramReset = 0x40,  // the PANIC key first: PC from the NMI vector
    optionReadScreen = 0x80,
};

// Byte 12, besides the sign of the watch in bit 7.
enum : uint8_t {
    optionColdStart = 0x01,  // power on first: RAM cleared, PC from the reset vector
    optionKeyEverySlice = 0x02,
};

struct Header {
    CpuRegisters cpu;
    uint8_t options, moreOptions;
    int watchAddress;
    int32_t budget;
    int slice;
    uint8_t key, modifier;
    RunClock clock;
    int romShift;
};

int word(const uint8_t* p) { return p[0] << 8 | p[1]; }

Header readHeader(const uint8_t* h) {
    Header header;
    header.cpu.A = h[0];
    header.cpu.B = h[1];
    header.cpu.X = uint16_t(word(h + 2));
    header.cpu.SP = uint16_t(word(h + 4));
    header.cpu.PC = uint16_t(word(h + 6));
    header.cpu.CC = h[8];
    header.options = h[9];
    header.moreOptions = h[12];
    // Bit 7 of byte 12 makes the watch negative: it then matches nothing.
    header.watchAddress = h[12] & 0x80 ? -1 - word(h + 10) : word(h + 10);
    header.budget = 4 * word(h + 13) + 1;
    header.slice = 1 + word(h + 15);
    header.key = h[17];
    header.modifier = h[18] & 7;
    // The run clock only ever holds values inside its periods.
    header.clock.blinkPeriod = blinkPeriodCycles;
    header.clock.blinkCycles = word(h + 19) * 4 % (blinkPeriodCycles + 1);
    header.clock.sliceCycles = h[21] * 12 % (sliceLength + 1);
    header.clock.sliceCount = h[22] % slicesPerPeriod;
    header.romShift = h[23];
    return header;
}

void tile(uint8_t* out, size_t count, const uint8_t* body, size_t bodySize, size_t shift) {
    if (bodySize == 0) {
        std::memset(out, 0, count);
        return;
    }
    for (size_t i = 0; i < count; ++i) out[i] = body[(i + shift) % bodySize];
}

struct Counts {
    long printed = 0, presents = 0, notifications = 0;
    bool paused = false;
} counts;

// The I/O page as the machine has it, but the printer only counts.
void countingIoWrite(int address, uint8_t value) {
    if (address == 0x8011) {
        machine.bus.io[0x11] = value;
        ++counts.printed;
        return;
    }
    ioWrite(address, value);
}

// The whole machine at its program start, with the fakes; the tape has no
// file name, so nothing ever writes a tape file.
void connectFakes(const Header& header, const uint8_t* body, size_t bodySize) {
    HostCallbacks callbacks;
    callbacks.present = [] { ++counts.presents; };
    callbacks.notify = [](int) { ++counts.notifications; };
    callbacks.setPause = [](bool on) { counts.paused = on; };
    callbacks.isPaused = [] { return counts.paused; };
    resetWholeMachine(callbacks);
    ioPagePort.write = countingIoWrite;
    if (header.options & optionTapeLoaded) {
        // The body as the tape in the recorder, held in memory only.
        tape.capacity = int(bodySize) + tapeSlack;
        tape.data.reset(new uint8_t[size_t(tape.capacity)]());
        std::copy_n(body, bodySize, tape.data.get());
        tape.length = int(bodySize);
        tape.loaded = true;
    }
}

// Everything a run can change.
struct State {
    Machine machine;
    TextDisplay display;
    FrameBuffer frame;
    std::vector<uint8_t> tapeBytes;
    int tapeCapacity = 0, tapeLength = 0, tapePosition = 0;
    bool tapeModified = false;
    HostKeyQueue keys;
    Counts counts;
};

void capture(State& state) {
    state.machine = machine;
    state.display = textDisplay;
    state.frame = frameBuffer;
    state.tapeBytes.assign(tape.data.get(), tape.data.get() + tape.capacity);
    state.tapeCapacity = tape.capacity;
    state.tapeLength = tape.length;
    state.tapePosition = tape.position;
    state.tapeModified = tape.modified;
    state.keys = keyQueue;
    state.counts = counts;
}

void restore(const State& state) {
    machine = state.machine;
    textDisplay = state.display;
    frameBuffer = state.frame;
    tape.capacity = state.tapeCapacity;
    tape.data.reset(tape.capacity ? new uint8_t[size_t(tape.capacity)] : nullptr);
    std::copy(state.tapeBytes.begin(), state.tapeBytes.end(), tape.data.get());
    tape.length = state.tapeLength;
    tape.position = state.tapePosition;
    tape.modified = state.tapeModified;
    keyQueue = state.keys;
    counts = state.counts;
}

void checkSame(const State& a) {
    const CpuRegisters& r = machine.cpu;
    const CpuRegisters& s = a.machine.cpu;
    FUZZ_CHECK(r.A == s.A && r.B == s.B && r.X == s.X && r.SP == s.SP && r.PC == s.PC && r.CC == s.CC);
    const RunClock& c = machine.clock;
    const RunClock& d = a.machine.clock;
    FUZZ_CHECK(c.blinkCycles == d.blinkCycles && c.sliceCycles == d.sliceCycles && c.sliceCount == d.sliceCount &&
               c.totalCycles == d.totalCycles);
    FUZZ_CHECK(machine.bus.ram == a.machine.bus.ram && machine.bus.io == a.machine.bus.io);
    FUZZ_CHECK(machine.bus.watchState == a.machine.bus.watchState);
    FUZZ_CHECK(keyQueue.count == a.keys.count && keyQueue.head == a.keys.head &&
               keyQueue.frontLatched == a.keys.frontLatched);
    FUZZ_CHECK(textDisplay.position == a.display.position && textDisplay.blinkPhase == a.display.blinkPhase);
    FUZZ_CHECK(frameBuffer.pixels == a.frame.pixels);
    FUZZ_CHECK(tape.length == a.tapeLength && tape.position == a.tapePosition && tape.modified == a.tapeModified);
    FUZZ_CHECK(std::equal(tape.data.get(), tape.data.get() + tape.length, a.tapeBytes.begin()));
    FUZZ_CHECK(counts.printed == a.counts.printed && counts.presents == a.counts.presents &&
               counts.notifications == a.counts.notifications && counts.paused == a.counts.paused);
}

// As the window's timer does: slices until the budget is spent or the
// machine pauses itself; an undefined opcode ends a slice early.
void run(const Header& header, void (*runSlice)(int32_t)) {
    int32_t planned = 0;
    for (int calls = 0; calls < maxRunCalls && planned < header.budget && !counts.paused; ++calls) {
        int32_t slice = std::min<int32_t>(header.slice, header.budget - planned);
        runSlice(slice);
        planned += slice;
        if (header.moreOptions & optionKeyEverySlice) queueKeyPress(header.key + calls, header.modifier);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < headerSize) return 0;
    const Header header = readHeader(data);
    const uint8_t* body = data + headerSize;
    const size_t bodySize = size - headerSize;

    counts = Counts{};
    connectFakes(header, body, bodySize);

    MachineConfig& config = machine.config;
    config.basicOption = header.options & optionNoRom ? 2 : header.options & optionEightK ? 0 : 1;
    config.ramOption = header.options & optionSixteenK ? 0 : 1;
    config.stopOnInvalidOpcode = header.options & optionStopOnInvalid;
    config.tapeWriteProtect = header.options & optionTapeProtected;
    RomImages& roms = machine.roms;
    tile(roms.basic8k.data(), roms.basic8k.size(), body, bodySize, header.romShift);
    tile(roms.monitor.data(), roms.monitor.size(), body, bodySize, header.romShift + basic8kSize);
    tile(roms.basic14k.data(), roms.basic14k.size(), body, bodySize, header.romShift);
    const auto romsBefore = std::make_unique<RomImages>(roms);
    configureMemory();
    tile(machine.bus.ram.data(), machine.bus.ram.size(), body, bodySize, 0);

    displayReset();
    machine.cpu = header.cpu;
    machine.clock = header.clock;
    machine.bus.watchAddress = header.watchAddress;
    queueKeyPress(header.key, header.modifier);
    if (header.moreOptions & optionColdStart) coldStart();
    if (header.options & optionProgramReset) resetProgram();
    const bool fixedBits = (machine.cpu.CC & ccFixedBits) == ccFixedBits;
    const int ramLimit = machine.bus.ramLimit;
    const auto ramBefore = std::make_unique<std::array<uint8_t, 65536>>(machine.bus.ram);

    static State start, batched;  // large: kept between inputs
    capture(start);
    run(header, runCycles);
    capture(batched);
    restore(start);
    run(header, [](int32_t budget) { steppedCycles(budget); });
    checkSame(batched);

    FUZZ_CHECK(std::memcmp(romsBefore.get(), &roms, sizeof roms) == 0);
    FUZZ_CHECK(std::equal(ramBefore->begin() + ramLimit, ramBefore->end(), machine.bus.ram.begin() + ramLimit));
    FUZZ_CHECK(!fixedBits || (machine.cpu.CC & ccFixedBits) == ccFixedBits);
    FUZZ_CHECK(textDisplay.position >= 0 && textDisplay.position < screenCells);
    FUZZ_CHECK(tape.position >= 0 && tape.position <= tape.length + 1 && tape.length <= tape.capacity);
    FUZZ_CHECK(machine.bus.watchState >= watchNone && machine.bus.watchState <= watchWrite);
    if (header.watchAddress < 0) FUZZ_CHECK(machine.bus.watchState == watchNone);
    if (header.options & optionReadScreen)
        for (const std::string& line : screenTextUtf8()) FUZZ_CHECK(utf8Length(line) == size_t(screenColumns));
    return 0;
}
