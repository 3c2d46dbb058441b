// Snapshots: the whole running machine in one file (a ".zst" state).
//
// A state holds the processor's registers, the clock and its counters
// towards the next blink and the next periodic event (and the undefined
// opcode already told of), the RAM, the I/O
// page, the display (cursor cell, blink phase, the cell under the cursor
// and the screen's picture), the host's key queue, the configuration in
// effect (RAM, BASIC, speed), the tape in the recorder (its file's path,
// position and protection; its bytes stay in their ".k7" file) and the
// printer's folder. docs/snapshots.md gives the format byte by byte.
//
// Saving: `snapshotBytes()` writes the records as they are; the file
// functions first write a modified tape back to its file, so the state and
// the tape agree, and a state whose tape could not be written back says
// so. Loading is in two steps: `parseSnapshot` reads and checks every byte
// into a `MachineSnapshot` (magic, version, length, check sum, values in
// range), `checkSnapshot` compares it with the running machine (the ROM
// images' check sums, a recording that loading would lose), and only then
// `applySnapshot` puts it in place. A refused state leaves the machine
// exactly as it was.
//
// A text being typed by the injector is not part of a state: loading one
// stops the typing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/machine.h"
#include "devices/display.h"
#include "devices/frame_buffer.h"
#include "machine/keys.h"

constexpr char snapshotMagic[8] = {'Z', 'B', 'X', 'S', 'T', 'A', 'T', 'E'};
constexpr uint16_t snapshotVersion = 1;
constexpr int snapshotHeaderSize = 16;      // magic, version, flags, body length
constexpr int snapshotTrailerSize = 4;      // CRC-32 of header and body
constexpr int snapshotMaxPath = 4096;       // bytes of a stored path
constexpr int snapshotMaxSize = 256 * 1024; // larger files are no state
constexpr const char* snapshotExtension = ".zst";

// The outcome of saving or loading; every value but `snapshotDone` is the
// message-table entry that tells the user.
enum SnapshotStatus : int {
    snapshotDone = 0,
    snapshotWriteError = 205,     // the file could not be written
    snapshotUnreadable = 206,     // missing, unreadable, not a regular file
    snapshotNotAState = 207,      // another magic, or far too large
    snapshotOtherVersion = 208,   // a version of the format this build does not read
    snapshotBadCheckSum = 209,    // damaged
    snapshotTruncated = 210,      // shorter than its header says, or than its records
    snapshotInvalid = 211,        // a value out of range, or bytes left over
    snapshotOtherRoms = 212,      // taken with other ROM images
    snapshotTapeNotSaved = 213,   // the recorder's recording could not be written back first
};

// Notices of a state that was loaded.
enum SnapshotNotice : int {
    snapshotTapeWasUnsaved = 214,  // the state's tape had a recording not in its file
};

struct SnapshotRomSums {
    uint32_t basic14k = 0, basic8k = 0, monitor = 0;
};

// A state as read from a file, checked, ready to be applied.
struct MachineSnapshot {
    SnapshotRomSums roms;
    int ramOption = 1;
    int basicOption = 1;
    int speedKHz = 1000;
    bool tapeWriteProtect = true;
    CpuRegisters cpu;
    RunClock clock;
    std::vector<uint8_t> ram;  // the RAM in use: 16 or 32 KB from $0000
    std::array<uint8_t, ioPageSize> io{};
    int cursorPosition = 0;
    int blinkPhase = 0;
    CellBitmap savedCell;
    std::vector<bool> screen;  // a pixel per frame-buffer pixel: foreground or background
    std::array<QueuedKey, keyQueueCapacity> keys{};  // the host's key queue, its front first
    int keyCount = 0;
    bool keyFrontLatched = false;
    int keyCodeRead = -1;
    std::string tapePath;      // empty: no tape in the recorder
    int tapePosition = 0;
    bool tapeUnsaved = false;  // written and not yet written back when saved
    std::string printerFolder;
};

// CRC-32, as zip and PNG have it (zlib's).
uint32_t crc32Of(std::span<const uint8_t> bytes);

SnapshotRomSums romSums(const RomImages& roms);

// The running machine as a state file's bytes.
std::vector<uint8_t> snapshotBytes();

// Reads and checks the bytes of a state file; `snapshot` is filled only
// when the result is `snapshotDone`.
SnapshotStatus parseSnapshot(std::span<const uint8_t> bytes, MachineSnapshot& snapshot);

// Whether the running machine can take the state: its ROM images are the
// state's, and the tape in the recorder has nothing that loading would lose
// (it is written back now if it has).
SnapshotStatus checkSnapshot(const MachineSnapshot& snapshot);

// Puts a parsed and checked state in place. Host callbacks stay as they
// are; the screen is presented and the status bar refreshed; a tape that
// cannot be opened leaves the recorder empty (notification 28), and a state
// whose tape was unsaved posts `snapshotTapeWasUnsaved`.
void applySnapshot(const MachineSnapshot& snapshot);

// The file functions. Saving writes a modified tape back first and then
// replaces the file whole (files/atomic_file.h); loading reads the file,
// parses, checks and applies it.
SnapshotStatus saveSnapshotFile(const std::string& path);
SnapshotStatus loadSnapshotFile(const std::string& path);
