// The printer port: every byte the machine prints is appended to the text
// file "zorbanex-printer.txt" in the program's folder.
//
// The machine writes a byte to $8011 and the I/O page (machine/io_page.h)
// calls `printerWrite`. The file is opened
// by the first byte that needs it and closed after each carriage return
// once the line is written, so every finished line is on disk; bytes after
// the last one wait in the port until `printerClose()` or the end of the
// program. Display codes 192-222 (lower case and four signs) are written
// as ASCII 96-126.
//
// The printer never holds the machine: the file is opened and written
// without waiting, and what it does not take at once waits in a buffer of
// `printerBufferSize` bytes. A printer that cannot take bytes (a file that
// cannot be opened, a full disk, a fifo nobody reads, its reader gone)
// loses them; the user is told once per failure (notification
// `printerBytesLost`), and again only after the printer has caught up.
// A reader gone would end the program with SIGPIPE: the printer ignores
// that signal and takes the write's error instead.
//
// Driving it: `setPrinterFolder(baseFolder)` at start-up, the I/O page, and
// `resetPrinter()` to get back to the program-start state (tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr const char* printerFileName = "zorbanex-printer.txt";
constexpr size_t printerBufferSize = 64 * 1024;
enum PrinterNotification : int { printerBytesLost = 44 };

struct PrinterPort {
    int fd = -1;            // open between the first byte and the end of a line
    std::string pending;    // bytes the file has not taken yet, at most printerBufferSize
    bool failing = false;   // the user has been told of the current failure
    std::string folder;     // ends with "/", or empty for the current directory
};

extern PrinterPort printer;

// How the printer tells the user of lost bytes; machine/ wires it to the
// host. Unset, nothing is told.
struct PrinterHost {
    void (*notify)(int number) = nullptr;
};
extern PrinterHost printerHost;

// The folder of the printer file (BaseFolder); a "/" is added when it
// lacks one. Closes an open file, so the next byte goes to the new folder.
void setPrinterFolder(const std::string& folder);

// Opens folder + "zorbanex-printer.txt" for appending; false on failure.
bool printerOpen();

// One byte written to $8011.
void printerWrite(uint8_t value);

// The byte the printer writes for a code: lower case and four signs
// (192-222) as ASCII 96-126, every other code as it is.
inline uint8_t printedByte(uint8_t code) { return code >= 192 && code <= 222 ? uint8_t(code - 96) : code; }

// Gives the file what it takes now of an unfinished line, loses the rest
// and closes it.
void printerClose();

// Program start: no file open, no folder, `printerHost` unwired.
void resetPrinter();
