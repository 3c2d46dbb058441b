// The Proteus III's I/O page and memory map, wired to the devices.
//
// The processor's bus (core/bus.h) sends every access to $80xx here once
// the machine is wired (`wireIoPage`). $8000-$801F are 32 registers kept
// in `machine.bus.io`; the rest of the page reads 0 and ignores writes.
//   read  $8008 -> 3 (tape: a byte can be read and written)
//   read  $8010 -> 2 (printer: a byte can be written)
//   read  $8009 -> the next tape byte
//   read  $8007 -> a key typed ahead latched first when the latch is empty
//   write $8007 -> the latched key taken (keys.h)
//   write $8005 with "<" -> the key latch cleared, the code in $8004 shown
//   write $8009 -> the tape, write $8011 -> the printer
// Every write is kept in its register first.
#pragma once

#include <cstdint>

uint8_t ioRead(int address);
void ioWrite(int address, uint8_t value);
// What a read shows without taking anything: $8008 and $8010 their fixed
// status, every other register (the tape port $8009 too) its stored value.
uint8_t ioPeek(int address);

// Puts `ioRead` and `ioWrite` behind the bus's slow path.
void wireIoPage();

// Maps the ROMs for `basicOption` and sets `ramLimit` from `ramOption`,
// then rebuilds the keyboard's key lookup. RAM and I/O are left alone.
void configureMemory();
