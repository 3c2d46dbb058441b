#include "booted_firmware.h"

#include <sstream>

#include "core/bus.h"
#include "core/machine.h"
#include "devices/display.h"
#include "devices/frame_buffer.h"
#include "fuzz_support.h"
#include "machine/io_page.h"
#include "machine/start.h"
#include "tools/headless.h"

namespace {

struct Snapshot {
    Machine machine;
    TextDisplay display;
    FrameBuffer frame;
};
Snapshot* booted = nullptr;

// The I/O page as the machine has it, without the printer file.
void ioWriteWithoutPrinter(int address, uint8_t value) {
    if (address == 0x8011) {
        machine.bus.io[0x11] = value;
        return;
    }
    ioWrite(address, value);
}

void boot() {
    HeadlessOptions options;
    options.untilIdle = true;
    std::ostringstream out, err;
    if (runHeadless(options, out, err) != headlessDone) fuzzFailure("the firmware did not boot", __FILE__, __LINE__);
    booted = new Snapshot{machine, textDisplay, frameBuffer};
    // No printer file and no host: the runner's messages went to a stream that is gone.
    resetWholeMachine();
    ioPagePort.write = ioWriteWithoutPrinter;
}

}  // namespace

void restoreBootedFirmware() {
    if (!booted) boot();
    machine = booted->machine;
    textDisplay = booted->display;
    frameBuffer = booted->frame;
}
