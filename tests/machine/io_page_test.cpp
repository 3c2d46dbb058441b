// The address map of both configurations, the I/O page and the watch.
#include <string>
#include <vector>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "devices/display.h"
#include "devices/printer.h"
#include "devices/screen_text.h"
#include "devices/tape.h"
#include "machine/io_page.h"
#include "machine/keys.h"
#include "system_fixture.h"

namespace {

// Checks the bus from the program's side: which bytes are RAM, ROM or unmapped in each
// configuration, what the I/O registers do, and what sets the watch. Tests pick a configuration,
// go through busRead, busWrite or executed instructions, then look into the global machine, tape
// and printer for the effect. A changed configuration counts only after configureMemory, which
// configure calls. The ROM tests first fill the images with marker bytes, so a value read back
// tells which image answered.
class Bus : public SystemTest {
protected:
    void configure(int basicOption, int ramOption) {
        machine.config.basicOption = basicOption;
        machine.config.ramOption = ramOption;
        configureMemory();
    }

    // Every image filled with a byte that names it and its offset.
    void markImages() {
        // The high digit names the image and the low digit is the offset modulo 16. With the 14K
        // image mapped from $C800, $E003 is offset $1803 and reads $23. No marker is 0, so 0 can
        // only mean unmapped.
        for (int i = 0; i < basic8kSize; ++i) machine.roms.basic8k[i] = uint8_t(0x80 | (i & 0x0F));
        for (int i = 0; i < monitorSize; ++i) machine.roms.monitor[i] = uint8_t(0x40 | (i & 0x0F));
        for (int i = 0; i < basic14kSize; ++i) machine.roms.basic14k[i] = uint8_t(0x20 | (i & 0x0F));
    }
};

TEST_F(Bus, RamSizeFollowsTheRamOption) {
    for (int ramOption : {0, 1, 2}) {
        configure(1, ramOption);
        busWrite(0x5000, 0x42);
        busWrite(0x3FFF, 0x24);
        int want = ramOption == 0 ? 0 : 0x42;
        EXPECT_EQ(busRead(0x5000), want) << ramOption;
        EXPECT_EQ(busRead(0x3FFF), 0x24);
        EXPECT_EQ(machine.bus.ramLimit, ramOption == 0 ? 0x4000 : 0x8000);
        // Without this, the $42 written under option 1 would still be there under option 2 and
        // hide a write that got lost.
        machine.bus.ram.fill(0);
    }
}

TEST_F(Bus, RomMapOfEachBasicOption) {
    markImages();
    struct MapCase {
        int basicOption;
        int address;
        int want;
    };
    // The addresses sit on both sides of each image's edges. Option 0 maps the 8K image at $C000
    // to $DFFF and the monitor from $F800, option 1 the 14K image from $C800 up, option 2 no ROM.
    const MapCase cases[] = {
        {0, 0xBFFF, 0},    {0, 0xC000, 0x80}, {0, 0xC801, 0x81}, {0, 0xDFFF, 0x8F},
        {0, 0xE000, 0},    {0, 0xF7FF, 0},    {0, 0xF800, 0x40}, {0, 0xFFFF, 0x4F},
        {1, 0xC7FF, 0},    {1, 0xC800, 0x20}, {1, 0xE003, 0x23}, {1, 0xFFFF, 0x2F},
        {2, 0xC000, 0},    {2, 0xC800, 0},    {2, 0xFFFF, 0},    {1, 0x8020, 0},
        {1, 0x9000, 0},    {0, 0xA000, 0},
    };
    for (const MapCase& c : cases) {
        configure(c.basicOption, 1);
        EXPECT_EQ(busRead(c.address), c.want) << "option " << c.basicOption << " address " << c.address;
    }
    configure(1, 1);
    busWrite(0xC800, 0x99);  // ROM is never written
    EXPECT_EQ(busRead(0xC800), 0x20);
    busWrite(0x9000, 0x99);
    EXPECT_EQ(busRead(0x9000), 0);
}

TEST_F(Bus, MappingChangesOnlyThroughConfigureMemory) {
    markImages();
    configure(1, 1);
    // The old map must stay in force: option 0 would give $80 at $C800 and no RAM at $5000.
    machine.config.basicOption = 0;
    machine.config.ramOption = 0;
    EXPECT_EQ(busRead(0xC800), 0x20);
    busWrite(0x5000, 7);
    EXPECT_EQ(busRead(0x5000), 7);
}

TEST_F(Bus, IoRegistersStatusAndStorage) {
    busWrite(0x8008, 0x55);
    busWrite(0x8010, 0x55);
    busWrite(0x801F, 0x66);
    // Reads of $8008 and $8010 give a status, not the $55 stored there, while $801F reads back as
    // plain storage.
    EXPECT_EQ(busRead(0x8008), 3);
    EXPECT_EQ(busRead(0x8010), 2);
    EXPECT_EQ(machine.bus.io[0x08], 0x55) << "the register keeps the byte written";
    EXPECT_EQ(busRead(0x801F), 0x66);
    EXPECT_EQ(readWord(0xFFFF), busRead(0xFFFF) << 8 | busRead(0x0000));
}

TEST_F(Bus, DeviceSideEffects) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorbanex-io-page-test";
    std::filesystem::create_directories(folder);
    setPrinterFolder(folder.string());
    // A tape in memory holding one byte.
    tape.capacity = 16;
    tape.data.reset(new uint8_t[16]());
    tape.data[0] = 0x77;
    // Reading takes the one byte at position 0 and moves to 1, so the write that follows lands in
    // data[1], within the 16 bytes allotted.
    tape.length = 1;
    tape.loaded = true;
    machine.config.tapeWriteProtect = false;
    displayReset();

    latchKey(machine.bus.io[keyCodeRegister]);
    busWrite(0x8004, 65);
    busWrite(0x8005, 0x3D);  // only stored
    EXPECT_EQ(machine.bus.io[7], 0x80);
    EXPECT_EQ(screenTextUtf8()[0][0], ' ');
    busWrite(0x8005, 0x3C);
    EXPECT_EQ(machine.bus.io[7], 0) << "a character shown clears the latch";
    EXPECT_EQ(screenTextUtf8()[0][0], 'A');
    EXPECT_EQ(busRead(0x8009), 0x77);
    EXPECT_EQ(tape.position, 1);
    busWrite(0x8009, 5);
    EXPECT_EQ(tape.data[1], 5);
    busWrite(0x8011, 'P');
    busWrite(0x8011, 13);
    // Closed first, so that the printed bytes are in the file when it is read.
    printerClose();
    std::ifstream printed(folder / printerFileName, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(printed)), {});
    EXPECT_EQ(text.substr(0, 1), "P");
    std::filesystem::remove_all(folder);
}

TEST_F(Bus, WatchSeesEveryKindOfAccess) {
    machine.bus.watchAddress = 0x1000;
    machine.bus.ram[0x1000] = 0x01;  // NOP
    machine.cpu.PC = 0x1000;
    executeInstruction();
    EXPECT_EQ(machine.bus.watchState, watchRead) << "an instruction fetch is a read";

    machine.bus.watchState = watchNone;
    machine.cpu.SP = 0x1000;
    // The code sits at $2000, away from the watch, so only the push to $1000 can set it.
    execute(0x2000, {0x36});  // PSHA
    EXPECT_EQ(machine.bus.watchState, watchWrite);

    machine.bus.watchAddress = 0x1000 - 65536;  // never reduced to 16 bits
    machine.bus.watchState = watchNone;
    busRead(0x1000);
    busWrite(0x1000, 1);
    EXPECT_EQ(machine.bus.watchState, watchNone);

    machine.bus.watchAddress = 0x8009;  // also on the slow path
    // The address accessed is reduced to 16 bits, here to $8009, unlike the watch address.
    busRead(0x18009);
    EXPECT_EQ(machine.bus.watchState, watchRead);
}

// A word in one page takes the short path, one across a page end the byte
// path: the same bytes, the same order, the same watch either way.
TEST_F(Bus, WordAccessesOnEveryPath) {
    configure(1, 0);
    machine.bus.io[0x1F] = 0x5A;
    struct WordCase {
        int address;
        uint16_t written;
        uint16_t read;  // what reading back gives
    };
    // Where the columns differ, a byte fell on something that is not storage. $9ABC at $3FFF keeps
    // $9A, but $BC goes to $4000, past the RAM, and reads 0.
    const WordCase cases[] = {
        {0x1000, 0x1234, 0x1234}, {0x10FF, 0x5678, 0x5678}, {0x3FFF, 0x9ABC, 0x9A00},  // RAM ends at $3FFF
        {0x801E, 0xDEF0, 0xDEF0}, {0x801F, 0x1357, 0x1300}, {0xFFFF, 0x2468, 0x0068},  // ROM, then $0000
        {0x20000 + 0x1200, 0xBEEF, 0xBEEF},                                            // reduced to 16 bits
    };
    for (const WordCase& c : cases) {
        int address = c.address & 0xFFFF;
        writeWord(c.address, c.written);
        EXPECT_EQ(readWord(c.address), c.read) << std::hex << c.address;
        EXPECT_EQ(busRead(address) << 8 | busRead(address + 1), c.read) << std::hex << c.address;
        for (int offset : {-1, 0, 1, 2}) {
            // Wrapped by hand, since the watch address is compared unreduced: for the word at
            // $FFFF, offset 1 has to watch $0000.
            machine.bus.watchAddress = (address + offset) & 0xFFFF;
            int want = offset == 0 || offset == 1 ? watchRead : watchNone;
            machine.bus.watchState = watchNone;
            readWord(c.address);
            EXPECT_EQ(machine.bus.watchState, want) << std::hex << c.address << " watch " << offset;
            machine.bus.watchState = watchNone;
            writeWord(c.address, c.written);
            // Reuses want as a truth value, which relies on watchNone being 0 and watchRead not.
            EXPECT_EQ(machine.bus.watchState, want ? watchWrite : watchNone) << std::hex << c.address;
        }
        machine.bus.watchAddress = -1;
    }
}

}  // namespace
