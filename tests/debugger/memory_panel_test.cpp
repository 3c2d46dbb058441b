/*
 * Drives the debugger window's memory panel as a user would, typing into boxes, clicking buttons
 * and double-clicking lists, then checks the controls, the emulated memory and what the fake host
 * recorded. Answers for file dialogs and message boxes are put into `fake` before the click that
 * needs them. Tests that write to the I/O page replace `ioPagePort.write`, so that the printer's
 * file stays out of it. The dump address links the actions: refresh, modify and load all work from
 * the address box.
 */
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/bus.h"
#include "debugger_fixture.h"
#include "files/settings_file.h"
#include "machine/io_page.h"
#include "shell/settings.h"

namespace {

// At namespace scope because the write hook in the Modify test captures nothing. It outlives a
// test, so the test clears it first.
std::vector<uint8_t> printed;

// Gives each test its own temporary folder for the binary files it loads.
class DebuggerMemoryPanel : public DebuggerTest {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        DebuggerTest::SetUp();
        // mkdtemp puts the final name over the X's in place, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/zorbanex-debugger-XXXXXX";
        folder = mkdtemp(pattern);
    }

    void TearDown() override {
        std::filesystem::remove_all(folder);
        DebuggerTest::TearDown();
    }

    // A file of `size` bytes, byte i being i * 7 modulo 256.
    std::string binaryFile(const char* name, int size) {
        std::filesystem::path path = folder / name;
        // The stream closes when the method returns, so the file is complete before a caller loads
        // it.
        std::ofstream file(path, std::ios::binary);
        for (int index = 0; index < size; ++index) file.put(char(index * 7));
        return path.string();
    }

    // Goes through the box and the button instead of setting `debugger.dumpAddress`, so reading
    // the typed text and filling the lists are tested too.
    void refreshAt(const std::string& address) {
        type(debugDumpAddress, address);
        click(debugRefresh);
    }
};

}  // namespace

TEST_F(DebuggerMemoryPanel, ListsRunUpTo4096BytesOnButNeverFromFfff) {
    struct Case {
        const char* address;
        std::size_t disassembly;  // lines; memory holds one-byte instructions only
        std::size_t dump;
        const char* lastDump;
    };
    // The disassembly stops before $FFFF: from $FFF8 it lists $FFF8 to $FFFE, 7 lines. A dump line
    // holds 16 bytes, so 4096 bytes make 256 lines, and from $F000 the last one starts at $F000 +
    // 255 * 16 = $FFF0.
    const Case cases[] = {
        {"f000", 0xFFFF - 0xF000, 256, "fff0"},
        {"1000", 4096, 256, "1ff0"},
        {"fff8", 7, 1, "fff8"},
        {"ffff", 0, 0, nullptr},
        {"-1", 0, 0, nullptr},  // the low 16 bits: $FFFF
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        refreshAt(c.address);
        EXPECT_EQ(lines(debugDumpDisassembly).size(), c.disassembly);
        EXPECT_EQ(lines(debugDumpList).size(), c.dump);
        if (c.lastDump) {
            EXPECT_EQ(lines(debugDumpList).back().substr(0, 4), c.lastDump);
        }
        if (c.disassembly) {
            EXPECT_EQ(control(debugDumpDisassembly).selected, std::set<int>{0});
        }
        // The panel rewrites the box as four digits, even for "-1", which comes back as the
        // address it stands for.
        EXPECT_EQ(text(debugDumpAddress).size(), 4u);
    }
    // Holds because "-1" is the last case; a case added after it would change the expected
    // address.
    EXPECT_EQ(debugger.dumpAddress, 0xFFFF);
    // The disassembly upper-cased, the dump as read.
    poke(0x1000, {0xce, 0xab, 0xcd});
    refreshAt("1000");
    EXPECT_EQ(text(debugDumpValue), "ce");
    EXPECT_EQ(lines(debugDumpDisassembly).front(), "1000 CEABCD    LDX   #$ABCD   ");
    EXPECT_EQ(lines(debugDumpList).front().substr(0, 13), "1000\tce\tab\tcd");
}

TEST_F(DebuggerMemoryPanel, ModifyWritesThroughTheBusAndMovesOnWrappingAtFfff) {
    printed.clear();
    ioPagePort.write = [](int address, uint8_t value) {
        if (address != 0x8011) return ioWrite(address, value);
        printed.push_back(value);  // the printer, without its file
        plainIoWrite(address, value);
    };
    open();
    struct Case {
        const char* address;
        const char* value;
        int written;   // -1: ROM, which ignores the write
        const char* next;
    };
    // Values keep their low 8 bits, so "-1" writes $FF, and text that is no hex number counts as
    // 0. The next address wraps from $FFFF to $0000.
    const Case cases[] = {
        {"1000", "41", 0x41, "1001"}, {"1001", "-1", 0xFF, "1002"}, {"1002", "zz", 0x00, "1003"},
        {"ffff", "12", -1, "0000"},   {"8011", "50", 0x50, "8012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        int address = readHexBox(c.address, 4);
        machine.bus.watchAddress = address;
        // 0x99 is none of the values written, so a RAM check cannot pass on what was there before.
        machine.bus.ram[address & 0xFFFF] = 0x99;
        type(debugDumpAddress, c.address);
        type(debugDumpValue, c.value);
        click(debugModify);
        EXPECT_EQ(machine.bus.watchState, watchWrite) << "a write of the bus";
        // Only the RAM cases are read back here. The ROM case has nothing to compare, and $8011 is
        // checked through `printed` after the loop.
        if (c.written >= 0 && address < 0x8000) {
            EXPECT_EQ(machine.bus.ram[address], c.written);
        }
        EXPECT_EQ(text(debugDumpAddress), c.next);
    }
    EXPECT_EQ(printed, std::vector<uint8_t>{0x50}) << "$8011 reaches the printer";
}

// The I/O page without the printer's file: loads over all of memory reach $8011.
void ioWriteWithoutPrinter(int address, uint8_t value) {
    if (address == 0x8011) return plainIoWrite(address, value);
    ioWrite(address, value);
}

TEST_F(DebuggerMemoryPanel, BinaryFileLoadsFromTheDumpAddressWrappingAtFfff) {
    ioPagePort.write = ioWriteWithoutPrinter;
    open();
    refreshAt("7ffa");  // the last 6 bytes of RAM, then the I/O page
    fake.fileAnswers = {binaryFile("short.bin", 8)};
    click(debugLoadBinary);
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    const FileDialogRequest& asked = fake.fileDialogs[0];
    ASSERT_EQ(asked.filters.size(), 2u);
    EXPECT_EQ(asked.filters[0].description, "Binary files (*.bin)");
    EXPECT_EQ(asked.filters[0].pattern, "*.bin");
    EXPECT_EQ(asked.filters[1].pattern, "*.*");
    EXPECT_EQ(asked.defaultExtension, "bin");
    EXPECT_TRUE(asked.initialName.empty());
    for (int index = 0; index < 6; ++index) EXPECT_EQ(machine.bus.ram[0x7FFA + index], uint8_t(index * 7));
    // Bytes 0 to 5 fill $7FFA-$7FFF, so byte 6 is the first on the I/O page: 6 * 7 = 42.
    EXPECT_EQ(machine.bus.io[0], 42) << "the I/O page takes the rest";
    EXPECT_EQ(debugger.dumpAddress, 0x7FFA) << "the dump address stays";
    EXPECT_EQ(text(debugDumpValue), "00") << "the panel shows the loaded bytes";

    // Longer than the room up to $FFFF: it goes on at $0000, over itself.
    refreshAt("0000");
    // The 100 bytes too many land on cells 0 to 99. Cell 50 therefore ends with byte 65586 of the
    // file, while cell 150 keeps byte 150.
    const int size = 65536 + 100;
    fake.fileAnswers = {binaryFile("long.bin", size)};
    click(debugLoadBinary);
    EXPECT_EQ(machine.bus.ram[50], uint8_t((65536 + 50) * 7));
    EXPECT_EQ(machine.bus.ram[150], uint8_t(150 * 7));
    // The result is the length of the file, not the number of cells it covers.
    EXPECT_EQ(loadBinaryPath(binaryFile("again.bin", size)), size);

    // Many times the address space: the same memory, each device byte once.
    static int tapeBytes;
    // Static so that the hook can count without a capture.
    tapeBytes = 0;
    ioPagePort.write = [](int address, uint8_t value) {
        if (address == 0x8009) ++tapeBytes;
        ioWriteWithoutPrinter(address, value);
    };
    // Five full laps and 3 bytes from $0000. Cell 50 is last reached at byte 4 * 65536 + 50, as
    // the sixth lap covers only cells 0 to 2.
    const int huge = 5 * 65536 + 3;
    EXPECT_EQ(loadBinaryPath(binaryFile("huge.bin", huge)), huge);
    EXPECT_EQ(machine.bus.ram[50], uint8_t((4 * 65536 + 50) * 7));
    EXPECT_EQ(tapeBytes, 1) << "$8009 written once";
    ioPagePort.write = ioWriteWithoutPrinter;
}

// An address typed and then Load, without Refresh: the file goes there,
// not to the address the panel showed before (ROM at $F000, where it
// would be lost without a word).
TEST_F(DebuggerMemoryPanel, LoadTakesTheTypedAddressAsModifyDoes) {
    for (const char* typed : {"4000", "$4000"}) {
        SCOPED_TRACE(typed);
        // Differs from both file bytes, 0 and 7, so each check needs a real load.
        machine.bus.ram[0x4000] = machine.bus.ram[0x4001] = 0xEE;
        open();
        EXPECT_EQ(text(debugDumpAddress), "f000");
        type(debugDumpAddress, typed);
        fake.fileAnswers = {binaryFile("prog.bin", 2)};
        click(debugLoadBinary);
        EXPECT_EQ(machine.bus.ram[0x4000], 0);
        EXPECT_EQ(machine.bus.ram[0x4001], 7);
        EXPECT_EQ(text(debugDumpAddress), "4000");
        EXPECT_EQ(lines(debugDumpList).front().substr(0, 7), "4000\t00");
        fakeDialogEvent(window, DialogEventKind::close, 0);
        // The loop opens the debugger again and expects f000, but the load has moved the dump
        // address to $4000.
        debugger.dumpAddress = 0xF000;
    }
}

// Nothing chosen: nothing said. A file chosen that cannot be read: a
// warning that names it, in the debugger's language.
TEST_F(DebuggerMemoryPanel, NothingChosenOrUnreadableLoadsNothingButRefreshes) {
    shellSettings.language = 1;
    open();
    refreshAt("1000");
    std::string missing = (folder / "missing.bin").string();
    // In order: a cancelled dialog, a file that does not exist, a folder, and a device that never
    // reaches an end of file, on which reading to the end would not finish.
    for (const std::string& answer : {std::string(), missing, folder.string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(answer);
        machine.bus.ram[0x1000] = 0x5A;
        // Text that no refresh would produce, so "5a" below shows that the panel was refreshed
        // although nothing was loaded.
        control(debugDumpValue).text = "stale";
        fake.fileAnswers = {answer};
        fake.boxes.clear();
        click(debugLoadBinary);
        EXPECT_EQ(machine.bus.ram[0x1000], 0x5A);
        EXPECT_EQ(text(debugDumpValue), "5a");
        if (answer.empty()) {
            EXPECT_TRUE(fake.boxes.empty()) << "a cancel is silent";
        } else {
            ASSERT_EQ(fake.boxes.size(), 1u);
            EXPECT_EQ(fake.boxes[0].text, "Cannot read the file:\n" + answer);
        }
    }
}

TEST_F(DebuggerMemoryPanel, CopyAsksThenPlacesSelectedLinesWithBlanksAndCrLf) {
    shellSettings.language = 1;
    open();
    refreshAt("1000");
    control(debugDumpList).selected = {0, 2};
    fake.boxAnswers = {boxCancel};
    fake.clipboard = "before";
    fakeDialogEvent(window, DialogEventKind::doubleClick, debugDumpList);
    ASSERT_EQ(fake.boxes.size(), 1u);
    const BoxRequest& box = fake.boxes[0];
    EXPECT_EQ(box.text, "Copy selected lines to the clipboard ?");
    EXPECT_EQ(box.caption, " ZORBANEX - Acknowledgment");
    EXPECT_EQ(box.buttons, BoxButtons::okCancel);
    EXPECT_EQ(box.icon, BoxIcon::warning);
    EXPECT_TRUE(box.topmost);
    EXPECT_EQ(fake.clipboard, "before") << "Cancel copies nothing";

    fakeDialogEvent(window, DialogEventKind::doubleClick, debugDumpList);
    // The list separates its bytes with tabs; the copy has blanks instead.
    const std::string zeros = " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00   ................\r\n";
    EXPECT_EQ(fake.clipboard, "1000" + zeros + "1020" + zeros);

    control(debugPcList).selected = {};
    fakeDialogEvent(window, DialogEventKind::doubleClick, debugPcList);
    EXPECT_EQ(fake.clipboard, "") << "no line selected: an empty text";

    std::size_t boxes = fake.boxes.size();
    fakeDialogEvent(window, DialogEventKind::doubleClick, debugIoList);
    EXPECT_EQ(fake.boxes.size(), boxes) << "the I/O list has no copy";
}

TEST_F(DebuggerMemoryPanel, CopyStopsBeforeTheFirstLineThatPassesTheLimit) {
    open();
    struct Case {
        std::vector<std::size_t> lengths;  // selected lines
        std::size_t copiedLines;
    };
    // Each copied line adds its length and CR LF; a line goes in while the
    // text so far plus its length stays within 99995 bytes.
    const Case cases[] = {
        {{40000, 40000, 40000}, 2},
        {{50000, copyLimit - 50002, 0}, 2},
        {{50000, copyLimit - 50001}, 1},
        {{copyLimit + 1, 10}, 0},
    };
    for (const Case& c : cases) {
        FakeControl& list = control(debugDumpDisassembly);
        list.lines.clear();
        list.selected.clear();
        for (std::size_t length : c.lengths) {
            // Taken before the line is added, so the size is the index the new line will get.
            list.selected.insert(int(list.lines.size()));
            // Tabs, so that the copy also shows each one replaced by a single blank, with the
            // length unchanged.
            list.lines.push_back(std::string(length, '\t'));
        }
        fakeDialogEvent(window, DialogEventKind::doubleClick, debugDumpDisassembly);
        std::size_t expected = 0;
        for (std::size_t index = 0; index < c.copiedLines; ++index) expected += c.lengths[index] + 2;
        // Every case needs at least two lengths, because the message reads the second.
        EXPECT_EQ(fake.clipboard.size(), expected) << c.lengths[1];
        EXPECT_EQ(fake.clipboard.find('\t'), std::string::npos);
        // The limit is tested before CR LF is added, so the text can pass it by those 2 bytes.
        EXPECT_LE(fake.clipboard.size(), std::size_t(copyLimit + 2));
    }
}

TEST_F(DebuggerMemoryPanel, ClipboardFailureShowsItsBoxAndCopiesNothing) {
    open();
    fake.clipboardFails = true;
    fakeDialogEvent(window, DialogEventKind::doubleClick, debugPcList);
    // The first box is the question before copying, the second reports the failure.
    ASSERT_EQ(fake.boxes.size(), 2u);
    const BoxRequest& box = fake.boxes[1];
    EXPECT_EQ(box.text, "OpenClipboard failed");
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.buttons, BoxButtons::ok);
    EXPECT_EQ(box.icon, BoxIcon::none);
}

TEST_F(DebuggerMemoryPanel, BreakAndDumpAddressesGoToTheSettingsHeaderAndComeBack) {
    open();
    type(debugBreakAddress, "c9cd");
    // Clicked so that the debugger takes over the typed break address before it is closed.
    click(debugExec);
    refreshAt("8000");
    fakeDialogEvent(window, DialogEventKind::close, 0);
    auto header = settingsHeader(storedSettings());
    // Each address takes two header bytes, high byte first: break in 11 and 12, dump in 13 and 14.
    EXPECT_EQ(header[11], 0xC9);
    EXPECT_EQ(header[12], 0xCD);
    EXPECT_EQ(header[13], 0x80);
    EXPECT_EQ(header[14], 0x00);
    onMainCommand(9201);
    // The window used so far was closed, so `window` must follow the reopened debugger before its
    // boxes are read.
    window = shell.debuggerWindow;
    EXPECT_EQ(text(debugBreakAddress), "c9cd");
    EXPECT_EQ(text(debugDumpAddress), "8000");
}
