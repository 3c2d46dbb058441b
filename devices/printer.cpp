#include "devices/printer.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

PrinterPort printer;
PrinterHost printerHost;

namespace {

// Bytes are handed to the file a block at a time, and at each line end.
constexpr size_t printerBlock = 4096;

void ignoreBrokenPipes() {
    static const bool ignored = (std::signal(SIGPIPE, SIG_IGN), true);
    (void)ignored;
}

// Told once, until the printer has caught up again.
void bytesLost() {
    if (printer.failing) return;
    printer.failing = true;
    if (printerHost.notify) printerHost.notify(printerBytesLost);
}

void closeFile() {
    if (printer.fd >= 0) close(printer.fd);
    printer.fd = -1;
}

// Gives the file what it takes without waiting. A file that refuses bytes
// for any other reason than being full for now (a full disk, a reader
// gone) loses them and is closed; the next byte opens it again.
void flush() {
    while (!printer.pending.empty()) {
        ssize_t n = write(printer.fd, printer.pending.data(), printer.pending.size());
        if (n > 0) {
            printer.pending.erase(0, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        printer.pending.clear();
        closeFile();
        bytesLost();
        return;
    }
    printer.failing = false;
}

}  // namespace

void setPrinterFolder(const std::string& folder) {
    printerClose();
    printer.folder = folder;
    if (!folder.empty() && folder.back() != '/') printer.folder += '/';
}

bool printerOpen() {
    ignoreBrokenPipes();
    std::string path = printer.folder + printerFileName;
    // Without waiting, opening and writing: a fifo with no reader fails at
    // once, like any file that cannot be opened, and a full one takes
    // nothing rather than holding the machine and the window.
    printer.fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    return printer.fd >= 0;
}

void printerWrite(uint8_t value) {
    if (value == 0) return;
    if (printer.fd < 0 && !printerOpen()) {
        bytesLost();
        return;
    }
    char byte = char(printedByte(value));
    if (printer.pending.size() < printerBufferSize)
        printer.pending += byte;
    else
        bytesLost();
    bool lineEnd = value == 13;
    if (lineEnd || printer.pending.size() >= printerBlock) flush();
    if (lineEnd && printer.pending.empty()) closeFile();
}

void printerClose() {
    if (printer.fd >= 0) flush();
    if (!printer.pending.empty()) bytesLost();
    printer.pending.clear();
    closeFile();
}

void resetPrinter() {
    printerClose();
    printer = PrinterPort{};
    printerHost = PrinterHost{};
}
