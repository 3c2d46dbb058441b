/*
 * Keeps host keys in a ring and moves them to the two latch registers when the program polls the
 * flag. `frontLatched` ties the queue to the latch: a flag read sets it, and the program's
 * clearing of the flag then removes the key. A clearing by the display only unties the two, so the
 * key is latched again later.
 */
#include "machine/keys.h"

#include <cstddef>

#include "core/machine.h"
#include "devices/keyboard.h"
#include "firmware/firmware_entries.h"

HostKeyQueue keyQueue;

namespace {

// Index 0 is the front: with `head` at 1023, index 1 is slot 0.
QueuedKey& queued(int index) { return keyQueue.keys[std::size_t((keyQueue.head + index) % keyQueueCapacity)]; }

void insertAt(int index, QueuedKey key) {
    // Shifts from the back so that no key is overwritten; the caller has made sure that a slot is
    // free.
    for (int i = keyQueue.count; i > index; --i) queued(i) = queued(i - 1);
    queued(index) = key;
    ++keyQueue.count;
}

void removeAt(int index) {
    if (index == 0) {
        keyQueue.head = (keyQueue.head + 1) % keyQueueCapacity;
    } else {
        for (int i = index; i + 1 < keyQueue.count; ++i) queued(i) = queued(i + 1);
    }
    --keyQueue.count;
    keyQueue.frontLatched = false;
}

}  // namespace

void latchKey(uint8_t code) {
    machine.bus.io[keyCodeRegister] = code;
    machine.bus.io[keyFlagRegister] = keyWaitingBit;
}

bool keyLatched() { return machine.bus.io[keyFlagRegister] & keyWaitingBit; }

bool firmwareWaitsForKey() {
    uint16_t pc = machine.cpu.PC;
    return (pc == firmwareKeyWait || pc == firmwareKeyWaitBranch) && !keyLatched();
}

bool queueKeyCode(uint8_t code, bool autoRepeat) {
    if (code == 0) return true;
    if (keyQueue.count == keyQueueCapacity) return false;
    if (autoRepeat)
        for (int i = keyQueue.frontLatched ? 1 : 0; i < keyQueue.count; ++i)
            if (queued(i).autoRepeat) return true;  // one repeat waits already
    if (code != escapeKeyCode) {
        insertAt(keyQueue.count, {code, autoRepeat});
        return true;
    }
    // Escape first, into the latch at once if a key the program has not
    // taken sits there: that key goes back behind it.
    insertAt(0, {code, autoRepeat});
    if (keyQueue.frontLatched) latchKey(code);
    return true;
}

void queueKeyPress(int virtualKey, int modifier, bool autoRepeat) {
    queueKeyCode(uint8_t(keyCode(virtualKey, modifier)), autoRepeat);
}

int queuedKeyCount() { return keyQueue.count; }

uint8_t queuedKeyCode(int index) { return index < keyQueue.count ? queued(index).code : 0; }

void clearKeyQueue() { keyQueue = HostKeyQueue{}; }

void keyFlagRead() {
    if (keyQueue.count == 0 || keyLatched()) return;
    latchKey(queued(0).code);
    keyQueue.frontLatched = true;
    // No key code is -1, so a program that clears the flag without reading the code takes the
    // front key.
    keyQueue.codeRead = -1;
}

void keyCodeRead() { keyQueue.codeRead = machine.bus.io[keyCodeRegister]; }

void keyFlagWritten() {
    if (!keyQueue.frontLatched || keyLatched()) return;
    // The program takes the key it read: the one Escape pushed back, when
    // Escape came between its read and its write.
    bool tookPushedBack = keyQueue.count > 1 && queued(0).code != keyQueue.codeRead &&
                          queued(1).code == keyQueue.codeRead;
    // If 65 was read and Escape (27) then went before it, the queue is 27, 65 and `codeRead` is
    // 65: index 1 goes, and Escape is latched at the next flag read.
    removeAt(tookPushedBack ? 1 : 0);
}

void keyLatchClearedByDisplay() { keyQueue.frontLatched = false; }
