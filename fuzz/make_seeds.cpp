// Writes the seed corpora of the fuzz targets from files the program makes
// itself: settings files written by saveSettingsFile, tapes saved by the
// BASIC and written by the firmware's tape routine (tape_save, called in
// the booted machine),
// the firmware images for the disassembler, the machine and the binary
// loader, a few texts for the injector, command lines for the runner and
// states of the booted firmware for the state loader.
//
//   build-fuzz/make_seeds fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "core/cpu.h"
#include "core/machine.h"
#include "devices/tape.h"
#include "files/settings_file.h"
#include "firmware/built_in_roms.h"
#include "firmware/firmware_entries.h"
#include "machine/snapshot.h"
#include "tools/headless.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Set once by main before any seed function runs; put writes below it, and the basic_tape and
// tape_tool seeds read its tape folder back.
fs::path corpus;

// Makes the target's folder when needed and replaces a seed of the same name. Files with other
// names stay, so a corpus that has grown in earlier runs is kept.
void put(const std::string& target, const std::string& name, const Bytes& bytes) {
    fs::create_directories(corpus / target);
    std::ofstream out(corpus / target / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads through stream buffer iterators, so no byte is skipped as white space. A file that cannot
// be opened comes back as an empty vector, just as an empty file does.
Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One settings object is changed along the way, so a later seed carries what was set before it:
// "long-path" still has the values of "every-field".
void settingsSeeds(const fs::path& work) {
    const std::string base = work.string() + "/";
    StoredSettings c;
    // Each save goes to the same file in the work folder, so it has to be copied into the corpus
    // before the next one overwrites it.
    auto save = [&](const std::string& name, const std::string& tapeFolder, const std::string& tapeName) {
        saveSettingsFile(base, c, tapeFolder, tapeName);
        put("settings", name, readFile(base + settingsFileName));
    };
    std::string none;
    setDefaultSettings(c, none);
    save("defaults", base, "");
    save("with-tape", "/home/user/tapes/", "games.k7");
    // Values at the ends of what settings_fuzz.cpp counts as settable: speed 9999 of 100 to 9999,
    // zooms 999 and 1 of 1 to 999, and 0xFFFF as the highest address.
    c.language = 1;
    c.ramOption = 0;
    c.basicOption = 0;
    c.speedKHz = 9999;
    c.stopOnInvalidOpcode = true;
    c.zoomWidth = 999;
    c.zoomHeight = 1;
    c.tapeWriteProtect = false;
    c.spareFlag = true;
    c.breakAddress = firmwareKeyWait;
    c.dumpAddress = 0xFFFF;
    save("every-field", base, "a.k7");
    // The folder is 1 + 240 + 1 = 242 bytes and the name 18 + 3 = 21, so the path has 263, just
    // over the 260 that settings_fuzz.cpp gives as the longest one remembered.
    save("long-path", "/" + std::string(240, 'd') + "/", std::string(18, 'n') + ".k7");
}

// Scans the symbol file afresh on each call for a line of label and hexadecimal value; lines that
// do not parse are passed over. An absent label or an unreadable file ends the program, so callers
// use the result unchecked.
uint16_t symbol(const std::string& name) {
    std::ifstream file(std::string(FIRMWARE_DIR) + "/basic14k.sym");
    std::string line, label;
    unsigned value = 0;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        if (fields >> label >> std::hex >> value && label == name) return uint16_t(value);
    }
    std::cerr << "no symbol " << name << "\n";
    std::exit(1);
}

// High byte first, and straight into the RAM array without going through the bus. The address must
// be below 0xFFFF, since the low byte goes one further.
void setWord(uint16_t address, uint16_t value) {
    machine.bus.ram[address] = uint8_t(value >> 8);
    machine.bus.ram[address + 1] = uint8_t(value);
}

// One record through the firmware's tape_save, as SAVE and SAVEM call it.
void saveRecord(const std::string& name, uint8_t type, uint16_t address, const Bytes& data) {
    // The data is put at `source` for the routine to read. `back` is a made-up return address:
    // reaching it means that the routine has returned, and nothing is executed there.
    constexpr uint16_t source = 0x3000, back = 0xBFFF;
    std::copy(data.begin(), data.end(), machine.bus.ram.begin() + source);
    uint16_t at = symbol("TAPENAME");
    for (char c : name) machine.bus.ram[at++] = uint8_t(c);
    // The name has no length field; the 13 after its last character ends it.
    machine.bus.ram[at] = 13;
    machine.bus.ram[symbol("TAPETYPE")] = type;
    setWord(symbol("TAPEADDR"), address);
    setWord(symbol("TAPELEN"), uint16_t(data.size()));
    setWord(symbol("TAPEPTR"), source);
    // Only the registers are put back afterwards, so the next record starts from the same stack
    // and PC. What was written to RAM stays.
    CpuRegisters saved = machine.cpu;
    CpuRegisters& r = machine.cpu;
    // Builds the stack as a subroutine call would leave it, with SP at the next free byte. From SP
    // = 0x7FFF it becomes 0x7FFD, and the return address lies at 0x7FFE (high) and 0x7FFF (low).
    r.SP = uint16_t(r.SP - 2);
    setWord(uint16_t(r.SP + 1), back);
    r.PC = symbol("tape_save");
    // The limit of ten million instructions turns a routine that never returns into an error
    // message instead of a hang.
    for (long step = 0; step < 10000000 && r.PC != back; ++step) executeInstruction();
    if (r.PC != back) {
        std::cerr << "tape_save did not return\n";
        std::exit(1);
    }
    machine.cpu = saved;
}

// These are real carriage returns, since the text goes into RAM as it is. In the key strings
// further down, "\\r" stays a backslash and an r for the runner to interpret.
Bytes basicLines() {
    std::string text = "10 PRINT \"HELLO\"\r20 GOTO 10\r";
    return Bytes(text.begin(), text.end());
}

void tapeSeeds(const fs::path& work) {
    struct Record {
        std::string name;
        uint8_t type;
        uint16_t address;
        Bytes data;
    };
    Bytes block(300);
    // As 7 is odd, the first 256 bytes take all 256 values once before the pattern repeats; byte
    // 37 is 259 - 256 = 3.
    for (size_t i = 0; i < block.size(); ++i) block[i] = uint8_t(i * 7);
    const std::vector<std::pair<std::string, std::vector<Record>>> tapes = {
        {"program", {{"HELLO", 0, 0, basicLines()}}},
        {"block", {{"DATA", 1, 0x4000, block}}},
        {"two-records", {{"ONE", 0, 0, basicLines()}, {"TWO", 1, 0x5000, Bytes(block.begin(), block.begin() + 40)}}},
        {"long-name", {{"LONGNAME", 1, 0x1234, {1, 2, 3}}}},
    };
    // The headless run leaves its booted machine and its tape in the globals, which saveRecord
    // then works on. The tape must be written back before its file is read, or the records would
    // be missing from the seed.
    for (const auto& [name, records] : tapes) {
        const std::string path = (work / (name + ".k7")).string();
        HeadlessOptions options;
        options.untilIdle = true;
        options.tapeFile = path;
        options.tapeWritable = true;
        std::ostringstream out, err;
        if (runHeadless(options, out, err) != headlessDone) {
            std::cerr << "boot failed: " << err.str();
            std::exit(1);
        }
        for (const Record& record : records) saveRecord(record.name, record.type, record.address, record.data);
        if (!tapeWriteBack()) std::exit(1);
        put("tape", name + ".k7", readFile(path));
    }
    // The loop below passes over this empty tape, but tapeToolSeeds still makes seeds of a lone
    // command byte from it.
    put("tape", "empty.k7", {});

    // Programs saved by the BASIC itself.
    const std::vector<std::pair<std::string, std::string>> saved = {
        {"basic-program", "10 PRINT \"HELLO\"\\r20 FOR I=1 TO 3:PRINT I:NEXT\\rSAVE \"PROG\"\\r"},
        {"basic-two-programs", "10 A=1\\rSAVE \"ONE\"\\rNEW\\r10 REM SECOND\\r20 GOTO 10\\rSAVE \"TWO\"\\r"},
    };
    for (const auto& [name, keys] : saved) {
        const std::string path = (work / (name + ".k7")).string();
        // Starts from an empty file, also when an interrupted run has left a tape of that name in
        // the work folder.
        std::ofstream(path, std::ios::binary | std::ios::trunc);
        HeadlessOptions options;
        options.untilIdle = true;
        options.seconds = 60;
        options.tapeFile = path;
        options.tapeWritable = true;
        options.keys = keys;
        std::ostringstream out, err;
        if (runHeadless(options, out, err) != headlessDone) {
            std::cerr << "saving " << name << " failed: " << err.str();
            std::exit(1);
        }
        put("tape", name + ".k7", readFile(path));
    }

    // The same tapes read by each of the BASIC's commands (the first byte).
    const char* commands[] = {"load", "load-name", "loadm", "dir"};
    for (const auto& entry : fs::directory_iterator(corpus / "tape")) {
        Bytes tapeBytes = readFile(entry.path());
        if (tapeBytes.empty()) continue;
        for (uint8_t command = 0; command < 4; ++command) {
            Bytes seed = {command};
            seed.insert(seed.end(), tapeBytes.begin(), tapeBytes.end());
            put("basic_tape", entry.path().stem().string() + "-" + commands[command], seed);
        }
    }
}

Bytes withAddress(uint16_t address, const Bytes& bytes) {
    Bytes out = {uint8_t(address >> 8), uint8_t(address)};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

void imageSeeds() {
    RomImages roms;
    loadBuiltInRoms(roms);
    const Bytes basic14k(roms.basic14k.begin(), roms.basic14k.end());
    Bytes eightAndMonitor(roms.basic8k.begin(), roms.basic8k.end());
    eightAndMonitor.insert(eightAndMonitor.end(), roms.monitor.begin(), roms.monitor.end());

    // The disassembler over stretches of the firmware.
    auto slice = [&](int from, int count) {
        // Turns an address into an offset in the 14K image. The whole stretch must lie inside that
        // image, which is why the monitor seed is cut from its own ROM.
        return Bytes(basic14k.begin() + (from - basic14kStart), basic14k.begin() + (from - basic14kStart) + count);
    };
    put("disassembler", "key-wait", withAddress(firmwareKeyRead, slice(firmwareKeyRead, 12)));
    put("disassembler", "irq", withAddress(basic14kIrqEntry, slice(basic14kIrqEntry, 256)));
    put("disassembler", "vectors", withAddress(0xFFF0, slice(0xFFF0, 16)));
    put("disassembler", "monitor", withAddress(monitorStart, Bytes(roms.monitor.begin(), roms.monitor.begin() + 512)));

    // The machine started as a cold start leaves it, in both configurations.
    auto machineSeed = [](uint8_t options, uint16_t pc, const Bytes& body, uint8_t moreOptions = 0) {
        // The layout is the one readHeader in machine_fuzz.cpp takes apart, and the size must
        // equal its headerSize. Bytes not set here stay 0, among them the ROM shift, so the images
        // start at the body's first byte.
        Bytes header(24, 0);
        header[4] = 0x7F, header[5] = 0xFF;  // SP
        header[6] = uint8_t(pc >> 8), header[7] = uint8_t(pc);
        header[8] = 0xD0;                     // CC
        header[9] = options;
        header[10] = 0x80, header[11] = 0x09;  // watch the tape port
        header[12] = moreOptions;
        header[13] = 0xFF, header[14] = 0xFF;  // the longest run
        // 0x0C2F is 3119 and the reader adds 1. The budget above is 4 * 65535 + 1 = 262141 cycles,
        // so a run that does not pause takes 84 full slices and one of 61.
        header[15] = 0x0C, header[16] = 0x2F;  // slices of 3120 cycles
        header.insert(header.end(), body.begin(), body.end());
        return header;
    };
    put("machine", "basic14k", machineSeed(0x20, basic14kResetEntry, basic14k));
    // 0x25 is 0x20 + 0x04 + 0x01: a tape loaded, the 16K memory and the 8K BASIC.
    put("machine", "basic8k-monitor", machineSeed(0x25, monitorResetEntry, eightAndMonitor));
    // 0xC4 is 0x80 + 0x40 + 0x04: the screen read at the end, a program reset first, and 16K. The
    // reset replaces the PC given here.
    put("machine", "basic14k-reset-16k", machineSeed(0xC4, basic14kResetEntry, basic14k));
    // The last argument, 0x03, asks for a cold start and a key after every slice. The cold start
    // takes the PC from the reset vector, so 0 will do here.
    put("machine", "basic8k-cold-start-keys", machineSeed(0x01, 0, eightAndMonitor, 0x03));

    put("binary", "program-at-3000", withAddress(0x3000, slice(0xC800, 1024)));
    // 512 bytes from 0x7F00 reach 0x80FF: 256 below 0x8000 and 256 from there on.
    put("binary", "over-the-io-page", withAddress(0x7F00, slice(basic14kIrqEntry, 512)));
    // 16 of the 64 bytes fit up to 0xFFFF; the other 48 lie past the end of the address space.
    put("binary", "wrapping", withAddress(0xFFF0, slice(0xC800, 64)));
}

void injectorSeeds() {
    auto text = [](uint8_t options, const std::string& s) {
        Bytes out = {options};
        out.insert(out.end(), s.begin(), s.end());
        return out;
    };
    put("injector", "listing", text(0x00, "10 REM listing\r\n20 PRINT \"hello\"\r\n30 GOTO 20\r\n"));
    put("injector", "clipboard-one-per-call", text(0x03, "print 1+2\nlist\n"));
    // 0x0C >> 2 is 3 feeder calls. At no more than 40 characters a call, at most 120 of the 301
    // are typed, so the stop comes with text still waiting.
    put("injector", "stop-after-three", text(0x0C, std::string(300, 'A') + "\r"));
    // The length is given because the text holds a 0 byte: without it the string would end after 9
    // characters and lose the 0 and the x.
    put("injector", "controls-and-high-codes", text(0x00, std::string("\t\x01\x7f\xe9\xff\r\r\n\n\0x", 11)));
    put("injector", "long-line", text(0x00, std::string(200, 'z') + "\r" + std::string(130, '9')));
}

// Command lines as the README and the firmware's scripts write them.
void argumentSeeds() {
    // Joins the arguments with a 0 byte between two of them and none at the end. The first must
    // not be empty, or no separator would follow it.
    auto line = [](std::initializer_list<std::string> arguments) {
        Bytes out;
        for (const std::string& argument : arguments) {
            if (!out.empty()) out.push_back(0);
            out.insert(out.end(), argument.begin(), argument.end());
        }
        return out;
    };
    put("arguments", "type-and-run",
        line({"--type", "program.bas", "--keys", "RUN\\r", "--until-idle", "--screen", "--cycles"}));
    put("arguments", "keys-and-seconds", line({"--keys", "RUN\\r\\x41\\e\\b\\\\", "--seconds", "2.5"}));
    put("arguments", "machine-options",
        line({"--basic", "8k", "--ram", "16k", "--speed", "9999", "--until-idle", "--screen"}));
    put("arguments", "files", line({"--rom-14k", "b.rom", "--tape", "t.k7", "--tape-writable", "--settings",
                                    "--screenshot", "s.bmp"}));
}

// States of the booted firmware with a program and its variables, whole
// (a first byte 0) and as bodies to be framed (a first byte 1).
void snapshotSeeds(const fs::path& work) {
    struct Seed {
        const char* name;
        int basicOption, ramOption;
        bool withTape;
    };
    for (const Seed& seed : {Seed{"basic14k-32k-tape", 1, 1, true}, Seed{"basic8k-16k", 0, 0, false}}) {
        HeadlessOptions options;
        options.untilIdle = true;
        options.basicOption = seed.basicOption;
        options.ramOption = seed.ramOption;
        // The numbered line is stored as the program, while A=7 has no number and is carried out
        // at once, so the state holds both a program and a variable.
        options.keys = "10 PRINT \"HI\";A\\rA=7\\r";
        if (seed.withTape) {
            options.tapeFile = (work / "seed.k7").string();
            options.tapeWritable = true;
        }
        std::ostringstream out, err;
        if (runHeadless(options, out, err) != headlessDone) {
            std::cerr << "state seed " << seed.name << " failed: " << err.str();
            std::exit(1);
        }
        // Takes the state of the machine the run above has just left, so it must come before the
        // next seed boots another.
        Bytes state = snapshotBytes();
        Bytes whole = {0};
        whole.insert(whole.end(), state.begin(), state.end());
        put("snapshot", std::string(seed.name) + "-file", whole);
        Bytes body = {1};
        body.insert(body.end(), state.begin() + snapshotHeaderSize, state.end() - snapshotTrailerSize);
        put("snapshot", std::string(seed.name) + "-body", body);
    }
}

}  // namespace

// The tape tool: the tape corpus listed (0) and got from (1), listings
// (2) and blocks with their address (3) to put.
void tapeToolSeeds() {
    // Needs the tape folder that tapeSeeds fills; the iterator throws when there is none.
    for (const auto& entry : fs::directory_iterator(corpus / "tape")) {
        const std::string name = entry.path().filename().string();
        if (name.find(".k7") == std::string::npos) continue;  // the files this program wrote
        Bytes tapeBytes = readFile(entry.path());
        for (uint8_t command = 0; command < 2; ++command) {
            Bytes seed = {command};
            seed.insert(seed.end(), tapeBytes.begin(), tapeBytes.end());
            put("tape_tool", entry.path().stem().string() + (command ? "-get" : "-list"), seed);
        }
    }
    auto listing = [](const std::string& text) {
        Bytes seed = {2};
        seed.insert(seed.end(), text.begin(), text.end());
        return seed;
    };
    put("tape_tool", "put-listing", listing("10 PRINT \"HELLO\"\n20 GOTO 10\n"));
    // Line numbers out of order, lower case, CR LF ends and a number with nothing after it, all in
    // one listing.
    put("tape_tool", "put-crlf-lower-case", listing("20 print \"Hi\"\r\n10 goto 20\r\n30\r\n"));
    put("tape_tool", "put-no-number", listing("10 END\nNEW\n"));
    // After the command byte 3 comes the address 0x3000, high byte first, then three bytes of
    // data.
    put("tape_tool", "put-block", Bytes{3, 0x30, 0x00, 0x86, 0x2A, 0x39});
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds CORPUS_FOLDER\n";
        return 2;
    }
    corpus = argv[1];
    // A fixed folder, so that the paths stored in the settings seeds do not vary.
    fs::path work = fs::temp_directory_path() / "zorbanex-seeds";
    fs::create_directories(work);
    settingsSeeds(work);
    tapeSeeds(work);
    imageSeeds();
    injectorSeeds();
    argumentSeeds();
    tapeToolSeeds();
    snapshotSeeds(work);
    // Last, because the snapshot seeds still keep a tape in this folder. A failure that exits
    // earlier leaves the folder behind.
    fs::remove_all(work);
    return 0;
}
