// The printer port: every byte the machine prints is appended to the text
// file "zorbanex-printer.txt" in the program's folder.
//
// The machine writes a byte to $8011 and the bus calls `printerWrite`
// (install it as the machine's `printerWrite` hook). The file is opened
// by the first byte that needs it and closed after each carriage return,
// so every finished line is on disk; bytes after the last one stay in the
// open file until `printerClose()` or the end of the program. Display
// codes 192-222 (lower case and four signs) are written as ASCII 96-126.
// The printer is always ready; a file that cannot be opened or written
// loses the bytes silently, and the next byte tries again.
//
// Driving it: `setPrinterFolder(baseFolder)` at start-up, the hook, and
// `resetPrinter()` to get back to the program-start state (tests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

constexpr const char* printerFileName = "zorbanex-printer.txt";

struct PrinterPort {
    std::FILE* file = nullptr;  // open between the first byte and the next CR
    std::string folder;         // ends with "/", or empty for the current directory
};

extern PrinterPort printer;

// The folder of the printer file (BaseFolder); a "/" is added when it
// lacks one. Closes an open file, so the next byte goes to the new folder.
void setPrinterFolder(const std::string& folder);

// Opens folder + "zorbanex-printer.txt" for appending; false on failure.
bool printerOpen();

// One byte written to $8011 (the machine's hook).
void printerWrite(uint8_t value);

// The byte the printer writes for a code: lower case and four signs
// (192-222) as ASCII 96-126, every other code as it is.
inline uint8_t printedByte(uint8_t code) { return code >= 192 && code <= 222 ? uint8_t(code - 96) : code; }

// Closes the file if it is open, writing out the bytes of an unfinished line.
void printerClose();

// Program start: no file open, no folder.
void resetPrinter();
