#include "devices/printer.h"

PrinterPort printer;

void setPrinterFolder(const std::string& folder) {
    printerClose();
    printer.folder = folder;
    if (!folder.empty() && folder.back() != '/') printer.folder += '/';
}

bool printerOpen() {
    std::string path = printer.folder + printerFileName;
    printer.file = std::fopen(path.c_str(), "ab");
    return printer.file != nullptr;
}

void printerWrite(uint8_t value) {
    if (value == 0) return;
    if (!printer.file && !printerOpen()) return;
    if (value >= 192) {
        std::fputc(value <= 222 ? value - 96 : value, printer.file);
        return;
    }
    std::fputc(value, printer.file);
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
