// Keys typed ahead on the host reach both BASICs whole and in order: the
// window's path (machine/keys.h's queue, latched when the program looks),
// at a typist's pace with Shift pressed between keys, in a burst, to a
// program that computes before each INPUT, to one that polls INKEY$, and
// Escape to one that never takes its keys.
#include <gtest/gtest.h>

#include "basic_machine.h"
#include "core/machine.h"
#include "devices/keyboard.h"
#include "machine/clock.h"
#include "machine/keys.h"

namespace {

constexpr int shiftKey = 0x10;  // a modifier alone: it has no code
constexpr int32_t cyclesPerMillisecond = 1000;  // at the default 1000 kHz

struct TypeAhead : BasicTest {
    // Runs as the window does, a millisecond at a time, pressing each key
    // `gap` milliseconds after the one before (0: all at once), Shift
    // before each; then until the firmware waits with nothing queued.
    static void typeAtPace(const std::string& text, int gap) {
        size_t next = 0;
        for (int ms = 0; next < text.size() || queuedKeyCount() > 0 || !firmwareWaitsForKey(); ++ms) {
            ASSERT_LT(ms, 600'000) << "the machine stopped taking keys";
            while (next < text.size() && (gap == 0 || ms >= int(next) * gap)) {
                queueKeyPress(shiftKey, 1);
                ASSERT_TRUE(queueKeyCode(uint8_t(text[next++])));
            }
            runCycles(cyclesPerMillisecond);
        }
    }

    Lines typed(const std::string& program, const std::string& keys, int gap) {
        type(program);
        type("CLS\r");
        typeAtPace("RUN\r" + keys, gap);
        return shown();
    }
};

const std::string line50 = "10 PRINT \"HELLO WORLD\";I;\"+-*/=<>,.;:()\":REM 12345";

TEST_P(TypeAhead, ALineTypedAtAnyPaceArrivesWhole) {
    ASSERT_EQ(line50.size(), 50u);
    for (int gap : {50, 40, 0}) {
        SCOPED_TRACE(testing::Message() << gap << " ms between keys");
        start();
        typeAtPace(line50 + "\rLIST\r", gap);
        EXPECT_EQ(tail(3), (Lines{"LIST", line50, "OK"}));
    }
}

TEST_P(TypeAhead, AProgramThatComputesBeforeEachInputGetsEveryAnswer) {
    start();
    Lines shown = typed("10 FOR I=1 TO 300:NEXT:INPUT A$:PRINT \"<\";A$;\">\"\r20 IF A$<>\"END\" THEN 10\r",
                        "BOB\rALICE\rEND\r", 0);
    EXPECT_EQ(shown, (Lines{"OK", "RUN", "? BOB", "<BOB>", "? ALICE", "<ALICE>", "? END", "<END>", "OK"}));
}

// INKEY$ is the 14K BASIC's alone.
using InkeyTypeAhead = TypeAhead;

TEST_P(InkeyTypeAhead, PollingSeesEachKey) {
    start();
    Lines shown = typed("10 A$=INKEY$:IF A$=\"\" THEN 10\r20 PRINT A$;:IF A$<>\".\" THEN 10\r", "HELLO.", 0);
    EXPECT_EQ(shown, (Lines{"OK", "RUN", "HELLO.", "OK"}));
}

TEST_P(TypeAhead, EscapeStopsAProgramThatNeverTakesItsKeys) {
    start();
    type("10 PRINT \"A\";:GOTO 10\r");
    for (char c : std::string("RUN\r")) queueKeyCode(uint8_t(c));
    runCycles(200'000);
    for (char c : std::string("QQ")) queueKeyCode(uint8_t(c));
    runCycles(200'000);
    queueKeyCode(27);
    for (int ms = 0; ms < 2000 && !firmwareWaitsForKey(); ++ms) runCycles(cyclesPerMillisecond);
    runCycles(200'000);  // the prompt takes the keys left: "QQ"
    EXPECT_EQ(tail(3), (Lines{error("BREAK IN 10"), "OK", "QQ"}));
}

INSTANTIATE_TEST_SUITE_P(, TypeAhead, testing::ValuesIn(everyBasic), configurationName);
INSTANTIATE_TEST_SUITE_P(, InkeyTypeAhead, testing::Values(everyBasic[0]), configurationName);

}  // namespace
