// The state loader over any bytes. The first byte says how the rest is
// taken: even, as a whole state file; odd, as a state's body, which the
// target frames with a right header and check sum so that the body's
// reader is reached. Whatever the bytes, the reader never reads out of
// bounds, a state it refuses changes nothing, and a state it takes is put
// in place with every record in its range; taken again from the machine, it
// reads back and puts back the same machine. The state's ROM sums, tape and
// printer folder are pointed at this machine and the scratch folder, so
// that a state reaches its tape and printer code and never a file elsewhere.
#include <algorithm>
#include <vector>

#include "core/machine.h"
#include "devices/display.h"
#include "devices/printer.h"
#include "devices/tape.h"
#include "fuzz_support.h"
#include "machine/clock.h"
#include "machine/snapshot.h"
#include "machine/start.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes framed(const uint8_t* body, size_t size) {
    Bytes file(snapshotMagic, snapshotMagic + sizeof snapshotMagic);
    auto put = [&](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) file.push_back(uint8_t(value >> 8 * i));
    };
    put(snapshotVersion, 2);
    put(0, 2);
    put(uint32_t(size), 4);
    file.insert(file.end(), body, body + size);
    put(crc32Of(file), 4);
    return file;
}

void checkRanges() {
    FUZZ_CHECK(machine.bus.ramLimit == 0x4000 || machine.bus.ramLimit == 0x8000);
    FUZZ_CHECK(machine.config.speedKHz >= 100 && machine.config.speedKHz <= 9999);
    FUZZ_CHECK(textDisplay.position >= 0 && textDisplay.position < screenCells);
    FUZZ_CHECK(tape.position >= 0 && tape.position <= tape.length);
    const RunClock& clock = machine.clock;
    FUZZ_CHECK(clock.blinkCycles >= 0 && clock.blinkCycles <= clock.blinkPeriod);
    FUZZ_CHECK(clock.sliceCount >= 0 && clock.sliceCount < slicesPerPeriod);
}

// The fields read on their own from the body's layout (docs/snapshots.md):
// the machine a state was taken in is the machine that runs.
void checkFieldsTaken(const Bytes& file) {
    const uint8_t* body = file.data() + snapshotHeaderSize;
    auto u16 = [body](int at) { return body[at] | body[at + 1] << 8; };
    const int ramSize = body[12] == 0 ? 0x4000 : 0x8000;
    FUZZ_CHECK(machine.config.ramOption == body[12] && machine.bus.ramLimit == ramSize);
    FUZZ_CHECK(machine.config.basicOption == body[13] && machine.config.speedKHz == u16(14));
    FUZZ_CHECK(machine.config.tapeWriteProtect == (body[16] == 1));
    const CpuRegisters& cpu = machine.cpu;
    FUZZ_CHECK(cpu.A == body[17] && cpu.B == body[18] && cpu.X == u16(19) && cpu.SP == u16(21) &&
               cpu.PC == u16(23) && cpu.CC == body[25] && cpu.EA == u16(26));
    FUZZ_CHECK(std::equal(body + 57, body + 57 + ramSize, machine.bus.ram.begin()));
    FUZZ_CHECK(std::equal(body + 57 + ramSize, body + 89 + ramSize, machine.bus.io.begin()));
    FUZZ_CHECK(textDisplay.position == u16(89 + ramSize) && textDisplay.blinkPhase == body[91 + ramSize]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    resetWholeMachine();
    const std::string& folder = scratchFolder();
    tapeHost.baseFolder = folder;
    writeScratchFile(folder + "fuzz.k7", data, size < 600 ? size : 600);

    Bytes file = data[0] & 1 ? framed(data + 1, size - 1) : Bytes(data + 1, data + size);
    const Bytes before = snapshotBytes();
    MachineSnapshot snapshot;
    SnapshotStatus status = parseSnapshot(file, snapshot);
    FUZZ_CHECK(snapshotBytes() == before);
    if (status != snapshotDone) return 0;

    snapshot.roms = romSums(machine.roms);
    if (!snapshot.tapePath.empty()) snapshot.tapePath = folder + "fuzz.k7";
    snapshot.printerFolder = folder;
    FUZZ_CHECK(checkSnapshot(snapshot) == snapshotDone);
    applySnapshot(snapshot);
    checkRanges();
    checkFieldsTaken(file);
    FUZZ_CHECK(tape.loaded == !snapshot.tapePath.empty());

    const Bytes taken = snapshotBytes();
    MachineSnapshot again;
    FUZZ_CHECK(parseSnapshot(taken, again) == snapshotDone);
    FUZZ_CHECK(checkSnapshot(again) == snapshotDone);
    applySnapshot(again);
    FUZZ_CHECK(snapshotBytes() == taken);
    printerClose();
    return 0;
}
