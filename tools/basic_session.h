// The 14K BASIC at its prompt, driven from the host: the tape tool lets the
// machine tokenise, save, load and list programs, so that what it writes
// and reads is exactly what the machine itself does.
//
// `startBasicSession` starts the machine through machine/'s one start
// (built-in ROMs, 14K BASIC, 32K of RAM, cold start) and runs it until the
// firmware waits for a key, with an empty recorder and the printer's file
// in a folder of its own (removed when the program ends). `typeIntoBasic` types text through
// the text injection and runs until the firmware waits again. The tape
// image lives only in memory: the caller reads and writes the tape files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// False with a message when the machine does not come up.
bool startBasicSession(std::string& error);

// Text typed as the keyboard simulation types it (lines end with CR);
// false when the machine stops taking keys or does not come back to its
// key wait.
bool typeIntoBasic(const std::string& text);

// A tape image in the recorder, wound to `position`; writable or not.
void mountTapeImage(const std::vector<uint8_t>& image, int position, bool writable);
std::vector<uint8_t> mountedTapeImage();

// The bytes printed since the last call, as the printer wrote them to its
// file (lower case as ASCII, lines ending in CR).
std::string takePrinted();

// The screen's rows as text, trailing spaces dropped.
std::vector<std::string> screenRows();
