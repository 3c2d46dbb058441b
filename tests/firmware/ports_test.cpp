// The printer channel and the Escape hook, called in the booted machine.
#include <gtest/gtest.h>

#include "core/bus.h"
#include "core/machine.h"
#include "firmware_machine.h"
#include "machine/keys.h"

namespace {

using FirmwarePorts = FirmwareMachine;

TEST_F(FirmwarePorts, PrintedTextReachesThePrinterFileWithCrLineEnds) {
    boot();
    const uint16_t text = 0x3000;
    // "LIST", CR, "list" in the display's lower case, CR, and the end mark.
    poke(text, {'L', 'I', 'S', 'T', 13, 204, 201, 211, 212, 13, 0});
    poke(symbol("basic14k", "OUTDEV"), {1});
    int before = cursor();
    ASSERT_TRUE(callRoutine(symbol("basic14k", "prstr"), 0, 0, text).returned);
    EXPECT_EQ(readBytes(temp.file("zorbanex-printer.txt")), Bytes({'L', 'I', 'S', 'T', 13, 'l', 'i', 's', 't', 13}));
    EXPECT_EQ(cursor(), before);  // nothing went to the screen
    EXPECT_EQ(screen()[3], "");
}

TEST_F(FirmwarePorts, EscapeHookTakesEscapeOnly) {
    struct Case {
        bool latched;
        uint8_t code;
        bool escape;
    };
    const Case cases[] = {{false, 27, false}, {true, 27, true}, {true, 'A', false}, {true, 8, false}};
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        latchKey(c.code);
        if (!c.latched) busWrite(0x8007, 0);  // taken already: only the code stays
        CallResult result = callRoutine(symbol("basic14k", "chkesc"));
        EXPECT_EQ(result.carry(), c.escape);
        // Escape is taken; any other key stays for the program.
        EXPECT_EQ(machine.bus.io[7] == 0x80, c.latched && !c.escape);
    }
}

}  // namespace
