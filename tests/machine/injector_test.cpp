// Text injection, run against a small program that waits for keys exactly
// as the BASIC ROM does (key_wait.asm) and keeps every key it receives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/cpu.h"
#include "core/machine.h"
#include "machine/injector.h"
#include "machine/start.h"

namespace {

namespace fs = std::filesystem;

// Entry points and RAM of key_wait.asm.
constexpr uint16_t typeEntry = 0xC800;
constexpr uint16_t delayEntry = 0xC820;
constexpr uint16_t busyEntry = 0xC840;
constexpr uint16_t invalidEntry = 0xC860;
// Holds the address after the last key stored, high byte first, so the keys received are the bytes
// from `buffer` up to it.
constexpr int bufPtr = 0x0080;
// How many delay loops the program runs before it first asks for a key, when started at
// delayEntry.
constexpr int delayPasses = 0x0082;
// How many delay loops it runs after each key it takes.
constexpr int keyPasses = 0x0083;
constexpr int buffer = 0x0100;

int presents = 0;
void countPresent() { ++presents; }

std::string clipboard;
bool clipboardOpens = true;
// Fills in the text even when it reports failure, so a loader that ignores the result would be
// caught by the "cannot be opened" case.
bool readClipboard(std::string& text) {
    text = clipboard;
    return clipboardOpens;
}

struct InjectorTest : ::testing::Test {
    fs::path folder;

    void SetUp() override {
        HostCallbacks callbacks;
        callbacks.present = countPresent;
        resetWholeMachine(callbacks);
        std::ifstream rom(KEY_WAIT_BIN, std::ios::binary);
        std::vector<char> image((std::istreambuf_iterator<char>(rom)), {});
        // The image has to reach past the key wait: settle() runs until PC gets to that address.
        ASSERT_GT(image.size(), size_t(firmwareKeyWait - basic14kStart));
        std::copy(image.begin(), image.end(), machine.roms.basic14k.begin());
        machine.cpu.PC = typeEntry;
        presents = 0;
        std::string pattern = (fs::temp_directory_path() / "zorbanex-injector-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so `pattern` holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The injector and the machine are globals, so text or a pending state left here would
        // carry over into the next test.
        resetInjector();
        resetMachine();
        fs::remove_all(folder);
    }

    // Binary mode keeps "\r\n" and 0 bytes as given. The temporary stream is closed at the end of
    // its statement, so the file is complete when the path is returned.
    fs::path writeFile(const std::string& name, const std::string& content) {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Loading alone types nothing; the feeder only works once the state is pending.
    void typeText(const std::string& text) {
        ASSERT_EQ(loadFileText(writeFile("text.txt", text).string()), textLoaded);
        injector.state = injectorPending;
    }
    // Feeder calls until the text is done, as the timer makes them.
    static int feedAll() {
        int calls = 0;
        // The limit turns typing that never finishes into a failed check instead of a hung test.
        while (injector.state == injectorPending && calls < 100000) {
            injectorFeed();
            ++calls;
        }
        return calls;
    }
    // Lets the program take the last key latched.
    static void settle() {
        // The feeder returns with its last key latched but not yet read, so received() would be
        // one short without this. The loop stops as soon as the program is back at its key wait,
        // and gives up after a million instructions.
        for (int i = 0; i < 1000000 && machine.cpu.PC != firmwareKeyWait; ++i) executeInstruction();
    }
    static std::vector<int> received() {
        int end = readWord(bufPtr);
        std::vector<int> keys;
        for (int address = buffer; address < end; ++address) keys.push_back(machine.bus.ram[address]);
        return keys;
    }
    static std::string injectorText() {
        // Tells no text at all from an empty one, which would give "".
        if (!injector.text) return "<none>";
        return std::string(reinterpret_cast<const char*>(injector.text.get()), injector.length);
    }
};

TEST_F(InjectorTest, TheProgramHasTheRomKeyWait) {
    const uint8_t keyWait[] = {0xB6, 0x80, 0x06, 0x20, 0x07, 0x7D, 0x80, 0x07, 0x2A, 0xFB, 0x20, 0xF4};
    // settle() goes by the ROM's addresses for the key wait, so these tests say something about
    // the real ROM only if the same bytes stand at the same place here.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(busRead(firmwareKeyRead + i), keyWait[i]) << i;
}

TEST_F(InjectorTest, TypesALineAndEndsTheBatchAtItsCarriageReturn) {
    typeText("print 1\r\n");
    injectorFeed();
    EXPECT_EQ(injector.state, injectorPending);
    // Seven characters and the carriage return make 8. The return ends the batch, so the line feed
    // behind it waits for the next call.
    EXPECT_EQ(injector.readIndex, 8u);  // at the line feed
    EXPECT_EQ(presents, 1);
    injectorFeed();  // drops the line feed, reaches the end
    EXPECT_EQ(injector.state, injectorIdle);
    EXPECT_EQ(injector.text, nullptr);
    EXPECT_EQ(presents, 1);  // the end presents nothing
    settle();
    // Lower case is typed as its code plus 96: 'p' is 112 and arrives as 208. The space, the digit
    // and the return are unchanged.
    EXPECT_EQ(received(), (std::vector<int>{208, 210, 201, 206, 212, 32, 49, 13}));
}

TEST_F(InjectorTest, KeyCodes) {
    struct Case {
        int byte;
        int typed;  // -1: dropped
    };
    // Codes 96 to 126 have 96 added, so 'a' (97) gives 193 and '~' (126) gives 222; from 127 up
    // they pass unchanged. The control codes listed are dropped; 10 and 13 have rules of their
    // own, tested in LineEnds.
    const Case cases[] = {
        {'A', 65}, {'Z', 90}, {'@', 64}, {'_', 95}, {' ', 32}, {'0', 48},
        {'a', 193}, {'z', 218}, {'`', 192}, {'{', 219}, {'|', 220}, {'}', 221}, {'~', 222},
        {127, 127}, {128, 128}, {0xE9, 233}, {255, 255},
        {0, 32},  // a 0 byte in a file types a space
        {'\t', -1}, {1, -1}, {12, -1}, {14, -1}, {27, -1}, {31, -1},
    };
    std::string text;
    std::vector<int> expected;
    for (const Case& c : cases) {
        text += char(c.byte);
        if (c.typed >= 0) expected.push_back(c.typed);
    }
    typeText(text);
    feedAll();
    settle();
    EXPECT_EQ(received(), expected);
}

TEST_F(InjectorTest, LineEnds) {
    // A line feed right after a carriage return is dropped, any other becomes a return. In
    // "A\n\r\nB" the first line feed is typed as a return, the real return follows and the last
    // line feed disappears: two returns.
    const std::pair<std::string, std::string> cases[] = {
        {"A\r\nB", "A\rB"},     {"A\nB", "A\rB"},       {"A\rB", "A\rB"},
        {"A\n\nB", "A\r\rB"},   {"A\r\r\nB", "A\r\rB"}, {"\nA", "\rA"},
        {"A\r\n\r\nB", "A\r\rB"}, {"A\n\r\nB", "A\r\rB"},
    };
    for (const auto& [text, typed] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Starting the program again empties its buffer, so each case sees only its own keys.
        machine.cpu.PC = typeEntry;
        typeText(text);
        feedAll();
        settle();
        std::vector<int> expected(typed.begin(), typed.end());
        EXPECT_EQ(received(), expected);
    }
}

TEST_F(InjectorTest, BatchesAndPresentation) {
    struct Step {
        size_t typed;  // keys received so far
        bool pending;  // false: the call met the end of the text
    };
    struct Case {
        int charsPerCall;
        std::string text;
        std::vector<Step> calls;
    };
    // A batch ends at charsPerCall keys or at a carriage return, whichever comes first. 45
    // characters give 40, then 5 and the end in the same call. "AB\r\rCD" stops at 3 and 4. With
    // one key per call, "A\r\nB" types B in the third call: the dropped line feed does not count
    // as a key.
    const Case cases[] = {
        {1, "abc", {{1, true}, {2, true}, {3, true}, {3, false}}},
        {40, std::string(45, 'x'), {{40, true}, {45, false}}},
        {40, std::string(39, 'x') + "\rAB", {{40, true}, {42, false}}},
        {40, "AB\r\rCD", {{3, true}, {4, true}, {6, false}}},
        {40, "AB\r", {{3, true}, {3, false}}},
        {1, "A\r\nB", {{1, true}, {2, true}, {3, true}, {3, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        machine.cpu.PC = typeEntry;
        typeText(c.text);
        injector.charsPerCall = c.charsPerCall;
        presents = 0;
        int batches = 0;
        for (const Step& step : c.calls) {
            injectorFeed();
            settle();  // what the next call would run first anyway
            EXPECT_EQ(received().size(), step.typed);
            EXPECT_EQ(injector.state, step.pending ? injectorPending : injectorIdle);
            if (step.pending) ++batches;
            EXPECT_EQ(presents, batches);  // a batch is presented, the end is not
        }
    }
}

TEST_F(InjectorTest, AProgramThatNeverAsksForAKeyDelaysTheTypingButDoesNotHang) {
    machine.cpu.PC = busyEntry;
    typeText("AB");
    for (int call = 1; call <= 3; ++call) {
        injectorFeed();
        EXPECT_EQ(injector.state, injectorPending);
        // The character is not used up by a call that finds no key wait; otherwise "AB" would
        // arrive without its beginning once the program asks.
        EXPECT_EQ(injector.readIndex, 0u);
        EXPECT_EQ(presents, call);  // the screen still follows
        EXPECT_EQ(machine.bus.io[0x07], 0);
        EXPECT_EQ(machine.cpu.PC, busyEntry);
    }
    machine.cpu.PC = typeEntry;  // the program asks for keys at last
    feedAll();
    settle();
    EXPECT_EQ(received(), (std::vector<int>{'A', 'B'}));
}

TEST_F(InjectorTest, TheWaitIsBoundedPerFeederCall) {
    // Each delay pass is about 131,000 instructions; the bound is 200,000.
    const int callsBeforeTheFirstKey[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    // Two passes are about 262,000 instructions: the first call spends its 200,000 without a key,
    // the second needs only some 62,000 more. Three passes, about 393,000, still fit in two calls;
    // four, about 524,000, need a third.
    for (const auto& [passes, idleCalls] : callsBeforeTheFirstKey) {
        SCOPED_TRACE(testing::Message() << passes << " passes");
        machine.bus.ram[delayPasses] = uint8_t(passes);
        machine.cpu.PC = delayEntry;
        typeText("AB");
        injector.charsPerCall = 1;
        for (int call = 0; call < idleCalls; ++call) {
            injectorFeed();
            EXPECT_EQ(injector.readIndex, 0u);
            EXPECT_EQ(injector.state, injectorPending);
        }
        injectorFeed();
        EXPECT_EQ(injector.readIndex, 1u);
        // The code is latched and the program stands at the read, but has not taken the key yet.
        // One key per call makes the feeder stop exactly here.
        EXPECT_EQ(machine.bus.io[0x06], 'A');
        EXPECT_EQ(machine.bus.io[0x07], 0x80);
        EXPECT_EQ(machine.cpu.PC, firmwareKeyRead);
    }
}

TEST_F(InjectorTest, TheBoundCoversTheWholeCallNotEachKey) {
    machine.bus.ram[keyPasses] = 1;  // about 131,000 instructions after each key
    typeText("ABC");
    injectorFeed();
    // The instructions already run towards C are not lost: the second call goes on from where the
    // program stands, needs only the rest of that pass, types C and meets the end.
    EXPECT_EQ(injector.readIndex, 2u);  // A at once, B after one pass, C would need two
    EXPECT_EQ(injector.state, injectorPending);
    EXPECT_EQ(presents, 1);
    injectorFeed();
    EXPECT_EQ(injector.state, injectorIdle);
    settle();
    EXPECT_EQ(received(), (std::vector<int>{'A', 'B', 'C'}));
}

TEST_F(InjectorTest, AnUndefinedOpcodeOnTheWayIsSteppedOver) {
    machine.cpu.PC = invalidEntry;
    typeText("OK");
    // One call is enough for both keys and the end, so the undefined opcode neither ends the call
    // nor uses it up.
    EXPECT_EQ(feedAll(), 1);
    settle();
    EXPECT_EQ(received(), (std::vector<int>{'O', 'K'}));
}

TEST_F(InjectorTest, StoppingEndsTheTypingAtOnce) {
    typeText(std::string(100, 'x'));
    injectorFeed();
    injectorStop();
    EXPECT_EQ(injector.state, injectorIdle);
    EXPECT_EQ(injector.text, nullptr);
    // Stopping has released the text, so this late call must find nothing to type: it goes idle
    // and presents nothing, leaving `presents` at 1.
    injector.state = injectorPending;  // as if the timer fired once more
    injectorFeed();
    EXPECT_EQ(injector.state, injectorIdle);
    EXPECT_EQ(presents, 1);
    settle();
    // The first batch of 40 stays typed, including the last key, which was still latched when the
    // typing stopped.
    EXPECT_EQ(received().size(), 40u);
}

TEST_F(InjectorTest, PendingWithoutTextGoesIdle) {
    // The failed load leaves no text behind, which sets up the state tested here: pending with
    // nothing to type.
    EXPECT_EQ(loadFileText((folder / "missing.txt").string()), textUnreadable);
    injector.state = injectorPending;
    injectorFeed();
    EXPECT_EQ(injector.state, injectorIdle);
    EXPECT_EQ(presents, 0);
    EXPECT_EQ(machine.cpu.PC, typeEntry);  // the machine was not run
}

TEST_F(InjectorTest, LoadingAFile) {
    fs::path fifo = folder / "fifo";
    // Opening a fifo for reading normally waits for a writer, and there is none here: a loader
    // that just opened the path would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::path huge = writeFile("huge.txt", "");
    fs::resize_file(huge, maxInjectorText + 1);  // sparse: costs no disk
    struct Case {
        const char* what;
        std::string path;
        TextLoad result;
        std::string text;
    };
    // 0 bytes become spaces during the load, and a byte order mark is dropped only at the very
    // start. A file with nothing after the mark counts as having no text, just like an empty one.
    // The strings with 0 bytes need their explicit length, or they would end at the first 0.
    const Case cases[] = {
        {"a text", writeFile("a.txt", "10 PRINT\r\n").string(), textLoaded, "10 PRINT\r\n"},
        {"0 bytes", writeFile("b.txt", std::string("A\0B\0", 4)).string(), textLoaded, "A B "},
        {"high bytes", writeFile("c.txt", "\xE9\xFF").string(), textLoaded, "\xE9\xFF"},
        {"a byte order mark", writeFile("m.txt", "\xEF\xBB\xBF" "10 END\n").string(), textLoaded, "10 END\n"},
        {"its bytes further on", writeFile("n.txt", "A\xEF\xBB\xBF").string(), textLoaded, "A\xEF\xBB\xBF"},
        {"nothing but the mark", writeFile("o.txt", "\xEF\xBB\xBF").string(), textNone, "<none>"},
        {"empty file", writeFile("d.txt", "").string(), textNone, "<none>"},
        {"missing file", (folder / "nothing.txt").string(), textUnreadable, "<none>"},
        {"empty path", "", textUnreadable, "<none>"},
        {"a folder", folder.string(), textUnreadable, "<none>"},
        {"a fifo, which would block", fifo.string(), textUnreadable, "<none>"},
        {"a device without end", "/dev/zero", textUnreadable, "<none>"},
        {"too large", huge.string(), textTooLarge, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An old text with a moved index is loaded before each case, so a failed load that kept
        // either of them would show.
        ASSERT_EQ(loadFileText(writeFile("old.txt", "old").string()), textLoaded);
        injector.readIndex = 2;
        EXPECT_EQ(loadFileText(c.path), c.result);
        EXPECT_EQ(injectorText(), c.text);  // the old text is gone in any case
        EXPECT_EQ(injector.readIndex, 0u);
    }
}

TEST_F(InjectorTest, ALargeFileLoadsWhole) {
    std::string big;
    for (int line = 0; big.size() < (3u << 20); ++line) big += std::to_string(line) + " PRINT \"LINE\"\r\n";
    ASSERT_EQ(loadFileText(writeFile("big.txt", big).string()), textLoaded);
    EXPECT_EQ(injector.length, big.size());
    // One 0 byte follows the text and is not counted in its length.
    EXPECT_EQ(injector.text[big.size()], 0);
    injector.state = injectorPending;
    for (int call = 0; call < 3; ++call) injectorFeed();
    settle();
    size_t end = 0;
    // Each line has fewer than 40 characters, so its carriage return ends the call and three calls
    // type three lines. The line feeds are dropped, so they are removed from the expected text.
    for (int line = 0; line < 3; ++line) end = big.find('\n', end) + 1;  // a line a call
    std::vector<int> expected(big.begin(), big.begin() + end);
    std::erase(expected, '\n');
    EXPECT_EQ(received(), expected);
}

TEST_F(InjectorTest, LoadingTheClipboard) {
    struct Case {
        const char* what;
        bool opens;
        std::string content;
        TextLoad result;
        std::string text;
    };
    // Clipboard text ends at its first 0 byte, where a file has a space typed instead: "ab\0cd"
    // gives "ab", and a 0 at the start leaves no text.
    const Case cases[] = {
        {"a text", true, "list\n", textLoaded, "list\n"},
        {"up to the first 0 byte", true, std::string("ab\0cd", 5), textLoaded, "ab"},
        {"no text", true, "", textNone, "<none>"},
        {"a 0 byte first", true, std::string("\0x", 2), textNone, "<none>"},
        {"cannot be opened", false, "list", textUnreadable, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(loadFileText(writeFile("old.txt", "old").string()), textLoaded);
        clipboardOpens = c.opens;
        clipboard = c.content;
        EXPECT_EQ(loadClipboardText(readClipboard), c.result);
        EXPECT_EQ(injectorText(), c.text);
        EXPECT_EQ(injector.readIndex, 0u);
    }
    EXPECT_EQ(loadClipboardText(nullptr), textUnreadable);
    // The last case left it false, and it is a global: the next clipboard test would fail to load.
    clipboardOpens = true;
}

TEST_F(InjectorTest, ClipboardTextIsTyped) {
    clipboard = "run\n";
    ASSERT_EQ(loadClipboardText(readClipboard), textLoaded);
    injector.state = injectorPending;
    feedAll();
    settle();
    // 'r' is 114 + 96 = 210, 'u' 213 and 'n' 206, and the lone line feed arrives as 13: clipboard
    // text goes through the same conversion as a file's.
    EXPECT_EQ(received(), (std::vector<int>{210, 213, 206, 13}));
}

}  // namespace
