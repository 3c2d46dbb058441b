// The one key path: the keyboard latch and the host's key queue.
//
// The machine reads one key at a time from two I/O registers: $8006 holds
// the code, bit 7 of $8007 says a key waits. The firmware takes a key by
// clearing $8007; showing a character also clears it (io_page.h), so a
// key latched while the firmware prints is gone. `latchKey` is the only
// code that fills the latch.
//
// Keys pressed on the host go into a queue (type-ahead) and are latched
// one at a time, on demand: when the running program reads $8007 while the
// latch is empty, the key at the front of the queue is latched first, so
// the firmware's key wait and a program polling with INKEY$ both see it at
// once. It leaves the queue when the program takes it (writes $8007); a
// key that the display clears before it was taken stays at the front and
// is latched again at the next read. So nothing is lost or reordered at
// any typing speed, and the same keys always give the same run.
//   - a key without a code (a modifier alone) changes nothing;
//   - Escape, the break key, goes before the keys still waiting, and into
//     the latch at once in place of a key the program has not taken, so
//     that it stops a program that never takes its keys;
//   - an auto-repeat is dropped while another repeat waits in the queue;
//   - nothing is latched while the machine does not run (pause holds the
//     queue); the resets (`resetProgram`, `coldStart`) empty it.
#pragma once

#include <array>
#include <cstdint>

constexpr int keyCodeRegister = 0x06;  // $8006 in `machine.bus.io`
constexpr int keyFlagRegister = 0x07;  // $8007: bit 7, a key waits
constexpr uint8_t keyWaitingBit = 0x80;
constexpr int keyQueueCapacity = 1024;  // keys typed ahead; more are dropped
constexpr uint8_t escapeKeyCode = 27;

// Fills the latch: $8006 := code, $8007 := $80.
void latchKey(uint8_t code);

// Whether a key waits in the latch (bit 7 of $8007).
bool keyLatched();

// The firmware loops in its key wait with the latch empty.
bool firmwareWaitsForKey();

struct QueuedKey {
    uint8_t code = 0;
    bool autoRepeat = false;
};

struct HostKeyQueue {
    std::array<QueuedKey, keyQueueCapacity> keys{};
    int head = 0;
    int count = 0;
    bool frontLatched = false;  // the front key is in the latch, not yet taken
    int codeRead = -1;          // what the program last read from $8006 since then
};

extern HostKeyQueue keyQueue;

// A key code pressed on the host (0: nothing); false when the queue is full.
bool queueKeyCode(uint8_t code, bool autoRepeat = false);

// A host key as the keyboard's map gives it (devices/keyboard.h).
void queueKeyPress(int virtualKey, int modifier, bool autoRepeat = false);

// Keys waiting in the queue, the one in the latch included until taken,
// and the code of one of them (0 the front).
int queuedKeyCount();
uint8_t queuedKeyCode(int index);

void clearKeyQueue();

// The I/O page's calls: a read of $8007 or $8006, a write to $8007, the
// display's clearing of the latch.
void keyFlagRead();
void keyCodeRead();
void keyFlagWritten();
void keyLatchClearedByDisplay();
