/*
 * Boots on the first call only, then copies the saved machine, display and frame buffer over the
 * globals at each call. The tape and the injector are outside the snapshot, so a caller resets
 * those it uses.
 */
#include "booted_firmware.h"

#include <sstream>

#include "core/machine.h"
#include "devices/display.h"
#include "devices/frame_buffer.h"
#include "fuzz_support.h"
#include "tools/headless.h"

namespace {

struct Snapshot {
    Machine machine;
    TextDisplay display;
    FrameBuffer frame;
};
Snapshot* booted = nullptr;

void ignoreByte(uint8_t) {}
void ignoreNumber(int) {}

void boot() {
    HeadlessOptions options;
    options.untilIdle = true;
    std::ostringstream out, err;
    if (runHeadless(options, out, err) != headlessDone) fuzzFailure("the firmware did not boot", __FILE__, __LINE__);
    // No printer file and no messages to a stream that is gone.
    machine.hooks.printerWrite = ignoreByte;
    machine.hooks.postNotification = ignoreNumber;
    machine.hooks.remountTape = nullptr;
    // Taken after the hooks are replaced, so that each restore brings the silent ones back.
    booted = new Snapshot{machine, textDisplay, frameBuffer};
}

}  // namespace

void restoreBootedFirmware() {
    if (!booted) boot();
    machine = booted->machine;
    textDisplay = booted->display;
    frameBuffer = booted->frame;
}
