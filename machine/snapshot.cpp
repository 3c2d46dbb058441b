/*
 * Turns the running machine into a byte image with a check sum, and such an image back into the
 * running machine. The body carries no field tags, so `writeBody` and `readBody` must keep the
 * same fields in the same order and widths. Loading goes through a separate `MachineSnapshot`:
 * parsing fills it and tests its values, the check compares ROM sums and writes back the mounted
 * tape, and applying then overwrites the global machine, display, key queue, tape and printer
 * state.
 */
#include "machine/snapshot.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <zlib.h>

#include "devices/printer.h"
#include "devices/tape.h"
#include "files/atomic_file.h"
#include "files/paths.h"
#include "files/whole_file.h"
#include "machine/clock.h"
#include "machine/host.h"
#include "machine/injector.h"
#include "machine/io_page.h"
#include "machine/keys.h"

namespace {

constexpr int screenBytes = framePixels / 8;

int ramBytes(int ramOption) { return ramOption == 0 ? 0x4000 : 0x8000; }

// Little-endian fields, appended.
struct ByteWriter {
    std::vector<uint8_t> bytes;

    void u8(int value) { bytes.push_back(uint8_t(value)); }
    void u16(int value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(uint32_t value) {
        u16(int(value & 0xFFFF));
        u16(int(value >> 16));
    }
    void u64(uint64_t value) {
        u32(uint32_t(value));
        u32(uint32_t(value >> 32));
    }
    void block(std::span<const uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    // The length goes first in 16 bits, then the bytes without a terminator.
    void text(const std::string& value) {
        u16(int(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
};

// Little-endian fields, read in order; reading past the end yields zeros
// and leaves `short_` set, so a caller checks once at the end.
struct ByteReader {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;
    bool short_ = false;

    bool take(std::size_t count) {
        // `at` never passes the end, so this subtraction cannot wrap, as `at + count` could with a
        // huge count.
        if (bytes.size() - at < count) {
            short_ = true;
            at = bytes.size();
            return false;
        }
        at += count;
        return true;
    }
    int u8() { return take(1) ? bytes[at - 1] : 0; }
    int u16() {
        // Read into a local first: the operands of `|` have no fixed order of evaluation, so two
        // calls in one expression could swap the bytes.
        int low = u8();
        return low | u8() << 8;
    }
    uint32_t u32() {
        uint32_t low = uint32_t(u16());
        return low | uint32_t(u16()) << 16;
    }
    uint64_t u64() {
        uint64_t low = u32();
        return low | uint64_t(u32()) << 32;
    }
    // A block that does not fit comes back empty, not shortened, so a loop over it runs zero
    // times.
    std::span<const uint8_t> block(std::size_t count) {
        return take(count) ? bytes.subspan(at - count, count) : std::span<const uint8_t>{};
    }
    std::string text() {
        std::span<const uint8_t> chars = block(std::size_t(u16()));
        return std::string(chars.begin(), chars.end());
    }
};

// The fields add up to `snapshotHeaderSize`: 8 bytes of magic, 2 of version, 2 reserved and 4 of
// length make 16.
void writeHeader(ByteWriter& out, uint32_t bodyLength) {
    out.block({reinterpret_cast<const uint8_t*>(snapshotMagic), sizeof snapshotMagic});
    out.u16(snapshotVersion);
    out.u16(0);
    out.u32(bodyLength);
}

void writeBody(ByteWriter& out) {
    SnapshotRomSums sums = romSums(machine.roms);
    out.u32(sums.basic14k);
    out.u32(sums.basic8k);
    out.u32(sums.monitor);

    // The configuration in effect: the mapping of the last cold start.
    const MemoryBus& bus = machine.bus;
    // Derived from the bus, since `machine.config` can differ from the mapping until
    // `configureMemory` runs again. A limit of $4000 gives 0, any other gives 1.
    int ramOption = bus.ramLimit == ramBytes(0) ? 0 : 1;
    out.u8(ramOption);
    out.u8(bus.mappedBasicOption);
    out.u16(machine.config.speedKHz);
    out.u8(machine.config.tapeWriteProtect);

    const CpuRegisters& cpu = machine.cpu;
    out.u8(cpu.A);
    out.u8(cpu.B);
    out.u16(cpu.X);
    out.u16(cpu.SP);
    out.u16(cpu.PC);
    out.u8(cpu.CC);
    out.u16(cpu.EA);

    const RunClock& clock = machine.clock;
    out.u32(uint32_t(clock.blinkCycles));
    out.u32(uint32_t(clock.blinkPeriod));
    out.u32(uint32_t(clock.sliceCycles));
    out.u32(uint32_t(clock.sliceCount));
    out.u64(uint64_t(clock.totalCycles));
    out.u32(uint32_t(clock.undefinedOpcodeAddress));
    out.u8(clock.undefinedOpcode);

    // The size of this block is not stored: the reader works it out from the RAM option, which
    // therefore has to come earlier in the body.
    out.block({bus.ram.data(), std::size_t(ramBytes(ramOption))});
    out.block(bus.io);

    const TextDisplay& display = textDisplay;
    out.u16(display.position);
    out.u8(display.blinkPhase);
    for (const auto& row : display.savedCell.dots) {
        int bits = 0;
        // The first dot ends up in the highest bit: a row of eight dots 1, 0, 0, 0, 0, 0, 1, 1 is
        // stored as $83.
        for (uint8_t dot : row) bits = bits << 1 | (dot != 0);
        out.u8(bits);
    }
    for (int i = 0; i < framePixels; i += 8) {
        int bits = 0;
        // Any colour but the background counts as set, so the picture does not depend on the
        // palette's actual colour values.
        for (int b = 0; b < 8; ++b) bits = bits << 1 | (frameBuffer.pixels[i + b] != display.palette.entry[0]);
        out.u8(bits);
    }

    // The key queue from its front.
    out.u16(keyQueue.count);
    out.u8(keyQueue.frontLatched);
    // -1, no code read yet, is stored as $FFFF; the reader's cast to `int16_t` makes it -1 again.
    out.u16(keyQueue.codeRead & 0xFFFF);
    for (int i = 0; i < keyQueue.count; ++i) {
        // Written in queue order from the front, so `head` itself need not be stored.
        const QueuedKey& key = keyQueue.keys[std::size_t((keyQueue.head + i) % keyQueueCapacity)];
        out.u8(key.code);
        out.u8(key.autoRepeat);
    }

    out.text(tape.fileName.empty() ? "" : tape.folder + tape.fileName);
    out.u32(uint32_t(tape.position));
    // The recording's bytes are not in the state, so this flag is what lets loading tell the user
    // that some were unsaved.
    out.u8(tape.loaded && tape.modified);
    out.text(printer.folder);
}

bool isPath(const std::string& text) {
    return text.size() <= std::size_t(snapshotMaxPath) && text.find('\0') == std::string::npos;
}

// Every field in the range the machine keeps it in.
bool valuesInRange(const MachineSnapshot& s) {
    const RunClock& c = s.clock;
    return (s.ramOption == 0 || s.ramOption == 1) && (s.basicOption == 0 || s.basicOption == 1) &&
           s.speedKHz >= 100 && s.speedKHz <= 9999 && c.blinkPeriod > 0 && c.blinkPeriod <= (1 << 30) &&
           c.blinkCycles >= 0 && c.blinkCycles <= c.blinkPeriod && c.sliceCycles >= 0 &&
           c.sliceCycles <= sliceLength && c.sliceCount >= 0 && c.sliceCount < slicesPerPeriod &&
           c.totalCycles >= 0 && c.undefinedOpcodeAddress >= -1 && c.undefinedOpcodeAddress <= 0xFFFF &&
           s.cursorPosition < screenCells && s.blinkPhase <= 1 && isPath(s.tapePath) &&
           s.tapePosition >= 0 && s.tapePosition <= maxTapeSize + 1 && isPath(s.printerFolder);
}

// Does not look for a short read itself: missing fields arrive as zeros, and `parseSnapshot` tests
// `short_` afterwards. The early returns are for values that decide what is read next or are
// already known to be bad.
bool readBody(ByteReader& in, MachineSnapshot& s) {
    s.roms.basic14k = in.u32();
    s.roms.basic8k = in.u32();
    s.roms.monitor = in.u32();

    s.ramOption = in.u8();
    s.basicOption = in.u8();
    s.speedKHz = in.u16();
    int protect = in.u8();
    s.tapeWriteProtect = protect != 0;

    CpuRegisters& cpu = s.cpu;
    cpu.A = uint8_t(in.u8());
    cpu.B = uint8_t(in.u8());
    cpu.X = uint16_t(in.u16());
    cpu.SP = uint16_t(in.u16());
    cpu.PC = uint16_t(in.u16());
    cpu.CC = uint8_t(in.u8());
    cpu.EA = uint16_t(in.u16());

    RunClock& clock = s.clock;
    clock.blinkCycles = int32_t(in.u32());
    clock.blinkPeriod = int32_t(in.u32());
    clock.sliceCycles = int32_t(in.u32());
    clock.sliceCount = int32_t(in.u32());
    clock.totalCycles = int64_t(in.u64());
    clock.undefinedOpcodeAddress = int32_t(in.u32());
    clock.undefinedOpcode = uint8_t(in.u8());

    if (s.ramOption > 1) return false;  // before its size decides how much follows
    std::span<const uint8_t> ram = in.block(std::size_t(ramBytes(s.ramOption)));
    s.ram.assign(ram.begin(), ram.end());
    std::span<const uint8_t> io = in.block(ioPageSize);
    std::copy(io.begin(), io.end(), s.io.begin());

    s.cursorPosition = in.u16();
    s.blinkPhase = in.u8();
    for (auto& row : s.savedCell.dots) {
        int bits = in.u8();
        for (int b = 0; b < cellSize; ++b) row[b] = uint8_t(bits >> (cellSize - 1 - b) & 1);
    }
    std::span<const uint8_t> screen = in.block(screenBytes);
    // Sized in full even if the block is missing, so that every pixel has an entry. Bit 7 of byte
    // 0 is pixel 0, and bit 0 of byte 1 is pixel 15.
    s.screen.assign(framePixels, false);
    for (std::size_t i = 0; i < screen.size(); ++i)
        for (int b = 0; b < 8; ++b) s.screen[i * 8 + b] = screen[i] >> (7 - b) & 1;

    s.keyCount = std::min(in.u16(), keyQueueCapacity + 1);  // more: refused below, before reading them
    int frontLatched = in.u8();
    s.keyFrontLatched = frontLatched != 0;
    s.keyCodeRead = int16_t(in.u16());
    // A latched front key with an empty queue is refused because `keyFlagWritten` would then
    // remove a key that is not there and bring the count to -1.
    bool keysValid = frontLatched <= 1 && s.keyCount <= keyQueueCapacity && (!s.keyFrontLatched || s.keyCount > 0) &&
                     s.keyCodeRead >= -1 && s.keyCodeRead <= 255;
    // Must leave before the loop, as `keys` has room for `keyQueueCapacity` entries only.
    if (!keysValid) return false;
    for (int i = 0; i < s.keyCount; ++i) {
        s.keys[std::size_t(i)].code = uint8_t(in.u8());
        int repeat = in.u8();
        if (repeat > 1) return false;
        s.keys[std::size_t(i)].autoRepeat = repeat != 0;
    }

    s.tapePath = in.text();
    // Limited before the cast to int, so $FFFFFFFF cannot turn into -1. It becomes `maxTapeSize +
    // 2`, one more than `valuesInRange` accepts, and is still refused.
    s.tapePosition = int(std::min<uint32_t>(in.u32(), uint32_t(maxTapeSize) + 2));
    int unsaved = in.u8();
    s.tapeUnsaved = unsaved != 0;
    s.printerFolder = in.text();
    // The raw flag bytes are tested here because the bools made from them no longer tell a 2 from
    // a 1.
    return protect <= 1 && unsaved <= 1 && valuesInRange(s);
}

// The recorder as the state left it: its tape reloaded from its file and
// wound to the state's position (or the file's end, if it is shorter now).
void mountSnapshotTape(const MachineSnapshot& s) {
    // Runs even when the state has no tape, since the recorder must then end up empty.
    tapeUnload();
    if (s.tapePath.empty()) return;
    SplitPath path = splitPath(s.tapePath, tapeHost.baseFolder);
    tape.folder = path.folder;
    tape.fileName = path.name;
    if (!tapeLoad(false)) {
        hostNotify(tapeOpenError);
        return;
    }
    tapeSeek(s.tapePosition);
    if (s.tapeUnsaved) hostNotify(snapshotTapeWasUnsaved);
}

void applyDisplay(const MachineSnapshot& s) {
    // Has to come first: it would blank the picture restored below, and the two colours are read
    // from the palette it sets.
    displayReset();  // the palette, the cells blank
    TextDisplay& display = textDisplay;
    display.position = s.cursorPosition;
    display.blinkPhase = s.blinkPhase;
    display.savedCell = s.savedCell;
    const uint32_t background = display.palette.entry[0], foreground = display.palette.entry[1];
    for (int i = 0; i < framePixels; ++i) frameBuffer.pixels[i] = s.screen[i] ? foreground : background;
}

}  // namespace

uint32_t crc32Of(std::span<const uint8_t> bytes) {
    // zlib's, in pieces its length type can hold.
    uLong c = crc32(0L, Z_NULL, 0);
    // The running sum passes from piece to piece, so the result is that of one pass over all the
    // bytes. An empty span skips the loop and gives 0.
    for (std::size_t at = 0; at < bytes.size(); at += 1u << 30)
        c = crc32(c, bytes.data() + at, uInt(std::min<std::size_t>(bytes.size() - at, 1u << 30)));
    return uint32_t(c);
}

SnapshotRomSums romSums(const RomImages& roms) {
    return {crc32Of(roms.basic14k), crc32Of(roms.basic8k), crc32Of(roms.monitor)};
}

std::vector<uint8_t> snapshotBytes() {
    ByteWriter body;
    writeBody(body);
    ByteWriter file;
    writeHeader(file, uint32_t(body.bytes.size()));
    file.block(body.bytes);
    // Computed before it is appended, so it covers the header and the body but not itself.
    file.u32(crc32Of(file.bytes));
    return file.bytes;
}

SnapshotStatus parseSnapshot(std::span<const uint8_t> bytes, MachineSnapshot& snapshot) {
    if (bytes.size() < sizeof snapshotMagic || std::memcmp(bytes.data(), snapshotMagic, sizeof snapshotMagic) != 0)
        return snapshotNotAState;
    // The magic and the version keep their places in every version.
    ByteReader header{bytes};
    // Cannot run short, because the size was tested together with the magic.
    header.take(sizeof snapshotMagic);
    int version = header.u16();
    if (header.short_) return snapshotTruncated;
    // Tested before the length and the check sum, so a file of another version is reported as
    // that, whatever its layout after the version field.
    if (version != snapshotVersion) return snapshotOtherVersion;
    header.u16();  // reserved
    uint32_t bodyLength = header.u32();
    if (header.short_) return snapshotTruncated;
    // With a body of 100 bytes the check sum starts at 116 and the file must be exactly 120 bytes:
    // fewer is truncated, more is invalid.
    std::size_t crcAt = std::size_t(snapshotHeaderSize) + bodyLength;
    if (bytes.size() < crcAt + snapshotTrailerSize) return snapshotTruncated;
    if (bytes.size() > crcAt + snapshotTrailerSize) return snapshotInvalid;
    ByteReader trailer{bytes.subspan(crcAt)};
    if (trailer.u32() != crc32Of(bytes.first(crcAt))) return snapshotBadCheckSum;

    // A local takes the fields, so a refusal halfway through the body leaves the caller's snapshot
    // as it was.
    MachineSnapshot read;
    ByteReader body{bytes.subspan(snapshotHeaderSize, bodyLength)};
    bool inRange = readBody(body, read);
    // A body with too few bytes sets `short_`; one with too many leaves `at` before its end.
    if (!inRange || body.short_ || body.at != body.bytes.size()) return snapshotInvalid;
    snapshot = std::move(read);
    return snapshotDone;
}

SnapshotStatus checkSnapshot(const MachineSnapshot& snapshot) {
    // The ROM sums are compared before the tape is written back, so a state refused for its ROMs
    // causes no write to the tape's file.
    SnapshotRomSums here = romSums(machine.roms);
    const SnapshotRomSums& there = snapshot.roms;
    if (here.basic14k != there.basic14k || here.basic8k != there.basic8k || here.monitor != there.monitor)
        return snapshotOtherRoms;
    if (!tapeWriteBack()) return snapshotTapeNotSaved;
    return snapshotDone;
}

void applySnapshot(const MachineSnapshot& s) {
    // Text still waiting would otherwise be typed into the restored program.
    injectorStop();
    mountSnapshotTape(s);  // first: unloading sets the protection
    MachineConfig& config = machine.config;
    config.ramOption = s.ramOption;
    config.basicOption = s.basicOption;
    config.speedKHz = s.speedKHz;
    config.tapeWriteProtect = s.tapeWriteProtect;
    // Maps memory from the options just set, so it has to follow them.
    configureMemory();
    // A 16 KB state covers only $0000-$3FFF; without this the RAM above would keep bytes of the
    // program that ran before.
    machine.bus.ram.fill(0);
    std::copy(s.ram.begin(), s.ram.end(), machine.bus.ram.begin());
    machine.bus.io = s.io;
    machine.cpu = s.cpu;
    machine.clock = s.clock;
    applyDisplay(s);
    // A fresh queue has `head` at 0, which fits `s.keys` with its front key first. The latch
    // registers themselves came back with the I/O page.
    keyQueue = HostKeyQueue{};
    keyQueue.keys = s.keys;
    keyQueue.count = s.keyCount;
    keyQueue.frontLatched = s.keyFrontLatched;
    keyQueue.codeRead = s.keyCodeRead;
    // A folder that is not there keeps the printer where it prints now.
    std::error_code error;
    // The overload with an error code makes a failed lookup count as no folder instead of
    // throwing.
    if (!s.printerFolder.empty() && std::filesystem::is_directory(s.printerFolder, error))
        setPrinterFolder(s.printerFolder);
    else
        printerClose();
    hostStatusChanged();
    hostPresent();
}

SnapshotStatus saveSnapshotFile(const std::string& path) {
    tapeWriteBack();  // a failure is told (29), and the state records the tape as unsaved
    std::vector<uint8_t> bytes = snapshotBytes();
    return writeFileAtomically(path, bytes) ? snapshotDone : snapshotWriteError;
}

SnapshotStatus loadSnapshotFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    WholeFile read = readWholeFile(path, snapshotMaxSize, bytes);
    if (read == wholeFileUnreadable) return snapshotUnreadable;
    if (read == wholeFileTooLarge) return snapshotNotAState;
    MachineSnapshot snapshot;
    // Each step runs only if the one before it succeeded, so a refused file never reaches
    // `applySnapshot`.
    SnapshotStatus status = parseSnapshot(bytes, snapshot);
    if (status == snapshotDone) status = checkSnapshot(snapshot);
    if (status == snapshotDone) applySnapshot(snapshot);
    return status;
}
