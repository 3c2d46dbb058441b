// The tape loader, its catalogue, records and texts, and the recorder
// driven over the loaded image, for any ".k7" file. A tape of any contents
// loads whole, reads back as it was, lists only well-formed catalogue
// lines and records that follow each other inside the image, keeps its
// position inside the image under any mix of commands, and is written back
// to its file exactly as the image holds it.
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/machine.h"
#include "devices/tape.h"
#include "devices/tape_records.h"
#include "fuzz_support.h"
#include "machine/start.h"

namespace {

int endNotices = 0;

void countNotice(int number) {
    if (number == tapeEndOfTape) ++endNotices;
}

void checkPosition() {
    FUZZ_CHECK(tape.position >= 0 && tape.position <= tape.length + 1);
    FUZZ_CHECK(tape.length >= 0 && tape.length <= tape.capacity && tape.length <= maxTapeSize);
}

void checkCatalogue() {
    int previous = 0;
    const std::vector<std::string> lines = tapeCatalogue(tape);
    FUZZ_CHECK(lines.size() <= size_t(tapeCatalogueLimit));
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() >= 7 && line.size() <= 12);
        for (int i = 0; i < 4; ++i) FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(line[i])));
        FUZZ_CHECK(line.compare(4, 3, " : ") == 0);
        FUZZ_CHECK(line.find_first_of(std::string("\r\0", 2), 7) == std::string::npos);
        int number = std::stoi(line.substr(0, 4));
        FUZZ_CHECK(number >= previous && number <= tape.length / tapeCatalogueBlock);
        previous = number;
    }
}

void checkRecords() {
    std::span<const uint8_t> image(tape.data.get(), size_t(tape.length));
    int next = 0;  // where the search after the previous record began
    for (const TapeRecord& record : tapeRecords(image)) {
        FUZZ_CHECK(record.offset >= next && record.offset + 1 < tape.length);
        FUZZ_CHECK(image[size_t(record.offset)] == 'T' && image[size_t(record.offset) + 1] == 'Z');
        FUZZ_CHECK(record.name.size() <= size_t(tapeNameLimit) && record.name.find('\r') == std::string::npos);
        FUZZ_CHECK(record.dataOffset == record.offset + int(record.name.size()) + 8);
        const int check = record.dataOffset + record.length;
        FUZZ_CHECK(record.complete == (check < tape.length) && (!record.sumRight || record.complete));
        FUZZ_CHECK(tapeRecordNameText(record.name).find_first_of("\r\n") == std::string::npos);
        next = check + 1;
    }
}

// The dialog's buttons and the port, in an order the input picks.
void drive(const uint8_t* data, size_t size) {
    machine.config.tapeWriteProtect = false;
    for (size_t i = 0; i < size && i < 256; ++i) {
        switch (data[i] % 7) {
        case 0: tapeDialogCommand(tapeRewindButton, false); break;
        case 1: tapeDialogCommand(tapeEndButton, false); break;
        case 2: tapeDialogCommand(tapeBackButton, false); break;
        case 3: tapeDialogCommand(tapeForwardButton, false); break;
        case 4: tapeReadByte(); break;
        default: tapeWriteByte(data[i]); break;
        }
        checkPosition();
    }
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HostCallbacks callbacks;
    callbacks.notify = countNotice;
    resetWholeMachine(callbacks);
    endNotices = 0;
    const std::string& folder = scratchFolder();
    const std::string path = folder + "fuzz.k7";
    writeScratchFile(path, data, size);
    tapeHost.baseFolder = folder;
    tape.folder = folder;
    tape.fileName = "fuzz.k7";

    FUZZ_CHECK(tapeLoad(false));
    FUZZ_CHECK(tape.length == int(size) && tape.position == 0 && !tape.modified);
    checkCatalogue();
    checkRecords();
    FUZZ_CHECK(tapeStatusCounter(tape).size() == 9);
    FUZZ_CHECK(tapeStatusName(tape, true) == "(R) fuzz.k7");

    for (size_t i = 0; i < size; ++i) FUZZ_CHECK(tapeReadByte() == data[i]);
    FUZZ_CHECK(endNotices == 0);
    FUZZ_CHECK(tapeReadByte() == 0 && tapeReadByte() == 0);
    FUZZ_CHECK(endNotices == 1);

    drive(data, size);
    std::vector<uint8_t> image(tape.data.get(), tape.data.get() + tape.length);
    FUZZ_CHECK(tapeWriteBack());
    FUZZ_CHECK(fileBytes(path) == image);
    FUZZ_CHECK(tapeUnload());
    FUZZ_CHECK(!tape.loaded && !tape.data && tape.fileName.empty());
    return 0;
}
