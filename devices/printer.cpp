#include "devices/printer.h"

#include <fcntl.h>
#include <unistd.h>

PrinterPort printer;

void setPrinterFolder(const std::string& folder) {
    printerClose();
    printer.folder = folder;
    if (!folder.empty() && folder.back() != '/') printer.folder += '/';
}

bool printerOpen() {
    std::string path = printer.folder + printerFileName;
    // Opened without waiting: a fifo with no reader would hold the machine,
    // and the window, until one came; it fails instead, like any file that
    // cannot be opened. Once open, writes wait as they always do.
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || !(printer.file = fdopen(fd, "ab"))) {
        close(fd);
        return false;
    }
    return true;
}

void printerWrite(uint8_t value) {
    if (value == 0) return;
    if (!printer.file && !printerOpen()) return;
    std::fputc(printedByte(value), printer.file);
    if (value == 13) printerClose();
}

void printerClose() {
    if (printer.file) std::fclose(printer.file);
    printer.file = nullptr;
}

void resetPrinter() {
    printerClose();
    printer = PrinterPort{};
}
