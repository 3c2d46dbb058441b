#include "devices/tape.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <new>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "assets/messages.h"
#include "core/machine.h"
#include "files/atomic_file.h"
#include "files/paths.h"

TapeImage tape;
TapeHost tapeHost;

namespace {

void notify(int number) {
    if (tapeHost.notify) tapeHost.notify(number);
}

void statusBarChanged() {
    if (tapeHost.statusChanged) tapeHost.statusChanged();
}

// Byte transfers come here only when the position reaches a multiple of 512, so the displays are
// not refreshed for each byte.
void afterMove() {
    refreshTapeCounter();
    statusBarChanged();
}

void emptyImage() {
    tape.data.reset();
    tape.capacity = tape.length = tape.position = 0;
    tape.loaded = tape.modified = tape.writtenSinceLook = tape.writeBackFailed = tape.droppingBytes = false;
    tape.stamp = TapeFileStamp{};
    tape.lastFileLook = -tapeLookMilliseconds;
}

TapeFileStamp stampOf(const struct stat& info) {
    TapeFileStamp stamp;
    stamp.known = true;
    stamp.size = int64_t(info.st_size);
    stamp.modifiedSeconds = int64_t(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = int64_t(info.st_mtim.tv_nsec);
    stamp.device = uint64_t(info.st_dev);
    stamp.inode = uint64_t(info.st_ino);
    return stamp;
}

std::string tapePath() { return tape.folder + tape.fileName; }

// The file is there and is no longer what the image was read from or
// written to. A file gone (or out of reach) has not changed: nothing of it
// can be lost.
bool fileChangedOnDisk() {
    struct stat info;
    if (!tape.stamp.known || stat(tapePath().c_str(), &info) != 0) return false;
    return !(stampOf(info) == tape.stamp);
}

void rememberFile() {
    struct stat info;
    tape.stamp = stat(tapePath().c_str(), &info) == 0 ? stampOf(info) : TapeFileStamp{};
}

// Room for byte `position`; false (and nothing changed) when there is none.
bool makeRoom(int position) {
    if (position >= maxTapeSize) return false;
    if (position < tape.capacity) return true;
    // Doubling keeps copies rare: a 100-byte file is loaded with capacity 4196, and a write at
    // position 4196 grows that to 8392. Zero must start at tapeSlack, since doubling it would loop
    // for ever.
    int capacity = tape.capacity;
    while (capacity <= position && capacity < maxTapeSize) capacity = capacity > 0 ? capacity * 2 : tapeSlack;
    if (capacity > maxTapeSize) capacity = maxTapeSize;
    // The trailing () zeroes the new bytes. A failed allocation gives null instead of throwing,
    // and the old buffer is still in place.
    std::unique_ptr<uint8_t[]> grown(new (std::nothrow) uint8_t[capacity]());
    if (!grown) return false;
    std::copy(tape.data.get(), tape.data.get() + tape.length, grown.get());
    tape.data = std::move(grown);
    tape.capacity = capacity;
    return true;
}

// The two failures stay apart because tapeLoad keeps the file name after noMemory but forgets it
// after cannotOpen.
enum class ReadResult { ok, cannotOpen, noMemory };

// Only a regular file of at most maxTapeSize bytes is a tape.
ReadResult readImage(const std::string& path) {
    removeStaleTemporaries(path);
    // Opened without waiting: a fifo would block until a writer came.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    std::FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (!file) {
        if (fd >= 0) close(fd);
        return ReadResult::cannotOpen;
    }
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxTapeSize) {
        std::fclose(file);
        return ReadResult::cannotOpen;
    }
    int length = int(info.st_size);
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[length + tapeSlack]());
    if (!data) {
        std::fclose(file);
        return ReadResult::noMemory;
    }
    size_t got = std::fread(data.get(), 1, size_t(length), file);
    bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return ReadResult::cannotOpen;
    tape.stamp = stampOf(info);
    tape.data = std::move(data);
    tape.capacity = length + tapeSlack;
    tape.length = int(got);  // a file that shrank meanwhile gives what it still holds
    return ReadResult::ok;
}

// A new name gives a new, empty tape; an existing file is never touched.
// True when the file was made here.
bool createIfMissing(const std::string& path) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    close(fd);
    return true;
}

}  // namespace

void resetTape() {
    tape = TapeImage{};
    tapeHost = TapeHost{};
}

void tapeWriteByte(uint8_t value) {
    if (!tape.loaded) return;
    if (machine.config.tapeWriteProtect) {
        notify(tapeWriteProtected);
        return;
    }
    if (!makeRoom(tape.position)) {
        // A SAVE that finds no room must not look like one that worked.
        if (!tape.droppingBytes) notify(tapeEndOfTape);
        tape.droppingBytes = true;
        return;
    }
    tape.droppingBytes = false;
    // Past the end-of-tape notice the byte at `length` was never written: it is a zero.
    for (int i = tape.length; i < tape.position; ++i) tape.data[i] = 0;
    tape.data[tape.position++] = value;
    if (tape.position > tape.length) tape.length = tape.position;
    tape.modified = tape.writtenSinceLook = true;
    if (tape.position % tapeCounterBlock == 0) afterMove();
}

uint8_t tapeReadByte() {
    if (!tape.loaded) return 0;
    // Stepping to length + 1 marks the notice as given, so further reads return 0 silently. An
    // empty tape gives it on the first read.
    if (tape.position == tape.length) {
        tape.position = tape.length + 1;
        notify(tapeEndOfTape);
    }
    if (tape.position > tape.length) return 0;
    uint8_t value = tape.data[tape.position++];
    if (tape.position % tapeCounterBlock == 0) afterMove();
    return value;
}

void tapeSeek(int target) {
    tape.droppingBytes = false;
    tape.position = target < 0 ? 0 : target > tape.length ? tape.length : target;
    afterMove();
}

std::string tapeNumberedName(const std::string& name, int number) {
    size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string::npos) dot = name.size();
    return name.substr(0, dot) + "-" + std::to_string(number) + name.substr(dot);
}

namespace {

// The first free "NAME-N.k7" beside the tape, made empty so that nothing
// else takes it; "" when none can be made.
std::string reserveNumberedName() {
    for (int number = 2; number < 10000; ++number) {
        std::string name = tapeNumberedName(tape.fileName, number);
        if (createIfMissing(tape.folder + name)) return name;
        if (errno != EEXIST) return "";
    }
    return "";
}

}  // namespace

bool tapeWriteBack() {
    if (!tape.loaded || !tape.modified) return true;
    std::span<const uint8_t> bytes(tape.data.get(), size_t(tape.length));
    // Replacing a file another program changed would lose what it wrote.
    std::string elsewhere = fileChangedOnDisk() ? reserveNumberedName() : tape.fileName;
    bool written = !elsewhere.empty() && writeFileAtomically(tape.folder + elsewhere, bytes);
    if (!written) {
        tape.writeBackError = errno;
        if (!elsewhere.empty() && elsewhere != tape.fileName) unlink((tape.folder + elsewhere).c_str());
        tape.writeBackFailed = true;
        notify(tapeWriteError);
        return false;
    }
    tape.modified = false;
    if (elsewhere != tape.fileName) {
        tape.fileName = elsewhere;
        notify(tapeWrittenElsewhere);
        refreshCatalogue();  // the name box
        statusBarChanged();
    }
    rememberFile();
    return true;
}

void tapeFollowFile() {
    if (!tape.loaded || tape.modified || !fileChangedOnDisk()) return;
    int position = tape.position;
    TapeImage kept = std::move(tape);
    tape.folder = kept.folder;
    tape.fileName = kept.fileName;
    if (readImage(tapePath()) != ReadResult::ok) {
        // Nothing is lost: the image stays as it was.
        tape = std::move(kept);
        return;
    }
    tape.loaded = true;
    tape.lastWriteTime = kept.lastWriteTime;
    tape.writeBackError = kept.writeBackError;
    tape.position = position <= tape.length ? position : 0;
    refreshTapeCounter();
    refreshCatalogue();
    statusBarChanged();
}

int64_t tapeClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void tapeWriteBackWhenQuiet(int64_t now) {
    if (now - tape.lastFileLook >= tapeLookMilliseconds) {
        tapeFollowFile();
        tape.lastFileLook = now;
    }
    if (tape.writtenSinceLook) {
        tape.writtenSinceLook = tape.writeBackFailed = false;
        tape.lastWriteTime = now;
        return;
    }
    if (!tape.modified || tape.writeBackFailed || now - tape.lastWriteTime < tapeQuietMilliseconds) return;
    tapeWriteBack();
}

bool tapeUnload() {
    if (!tapeWriteBack()) return false;
    tape.fileName.clear();
    // The next tape therefore starts out protected until the protection box is cleared.
    machine.config.tapeWriteProtect = true;
    emptyImage();
    refreshTapeCounter();
    refreshCatalogue();
    statusBarChanged();
    return true;
}

bool tapeLoad(bool interactive) {
    if (!tapeWriteBack()) {
        // Reading the file again would throw the unsaved recording away.
        if (!interactive) tapeSeek(0);
        return false;
    }
    if (interactive) {
        if (!tape.fileName.empty()) tapeUnload();
        std::string path;
        if (!tapeHost.chooseFile || tapeHost.chooseFile(tape.folder, path) != 0) return false;
        SplitPath chosen = splitPath(path, tapeHost.baseFolder);
        tape.folder = chosen.folder;
        tape.fileName = chosen.name;
        // A blank tape just made is for recording: it starts unprotected.
        if (!tape.fileName.empty() && createIfMissing(tape.folder + tape.fileName))
            machine.config.tapeWriteProtect = false;
    } else if (tape.fileName.empty()) {
        return false;
    }

    emptyImage();
    ReadResult result = readImage(tape.folder + tape.fileName);
    if (result == ReadResult::noMemory) {
        // The name stays, so the settings still remember the tape.
        statusBarChanged();
        return false;
    }
    if (result == ReadResult::cannotOpen) {
        tape.folder = tapeHost.baseFolder;
        tape.fileName.clear();
        if (interactive) notify(tapeOpenError);
        statusBarChanged();
        return false;
    }
    tape.loaded = true;
    statusBarChanged();
    refreshTapeCounter();
    refreshCatalogue();
    syncProtectBox();
    statusBarChanged();
    return true;
}

void refreshTapeCounter() {
    if (tapeHost.refreshCounter) tapeHost.refreshCounter();
}

void refreshCatalogue() {
    if (tapeHost.refreshCatalogue) tapeHost.refreshCatalogue();
}

void syncProtectBox() {
    if (tapeHost.syncProtectBox) tapeHost.syncProtectBox();
}

std::string tapeCounterText(const TapeImage& image) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", image.position / tapeCounterBlock);
    return text;
}

std::vector<std::string> tapeCatalogue(const TapeImage& image) {
    std::vector<std::string> lines;
    if (!image.data || image.length < tapeCatalogueMinLength) return lines;
    const uint8_t* bytes = image.data.get();
    for (int i = 0; i + 1 < image.length && int(lines.size()) < tapeCatalogueLimit; ++i) {
        if (bytes[i] != 'T' || bytes[i + 1] != 'Z') continue;
        std::string name;
        // Up to five characters; the name ends early at a carriage return (or
        // a NUL, where the text of the line would end anyway).
        for (int j = i + 2; j < image.length && j < i + 7 && bytes[j] != 13 && bytes[j] != 0; ++j)
            name += char(bytes[j]);
        char number[16];
        std::snprintf(number, sizeof number, "%04d : ", i / tapeCatalogueBlock);
        lines.push_back(number + name);
    }
    return lines;
}

std::string tapeStatusCounter(const TapeImage& image) {
    // The name decides, not `loaded`: a tape that found no memory keeps its name and shows
    // 0000/0000.
    if (image.fileName.empty()) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%04d", image.position / tapeCounterBlock, image.length / tapeCounterBlock);
    return text;
}

std::string tapeStatusName(const TapeImage& image, bool writeProtect) {
    if (image.fileName.empty()) return "";
    return (writeProtect ? "(R) " : "(W) ") + image.fileName;
}

namespace {

struct TapeDialogLabel {
    int control;
    int message;       // entry of the message table, or -1
    const char* text;  // fixed text when there is no entry
};

// A negative message number selects the fixed text. Controls without a row here, such as the
// counter box, get "" from tapeDialogText.
const TapeDialogLabel tapeDialogLabels[] = {
    {tapeDialogCaption, 140, ""}, {tapeLoadButton, 142, ""},   {tapeUnloadButton, 143, ""},
    {tapeProtectBox, -1, "Protection"}, {tapeRewindButton, -1, "|<"}, {tapeEndButton, -1, ">|"},
    {tapeBackButton, -1, "<<"},   {tapeForwardButton, -1, ">>"},
};

}  // namespace

const char* tapeDialogText(int control, int language) {
    for (const TapeDialogLabel& label : tapeDialogLabels)
        if (label.control == control) return label.message >= 0 ? messageTextIn(label.message, language) : label.text;
    return "";
}

// True means the control was recognised, not that it succeeded: a cancelled load also returns
// true. The step buttons rely on tapeSeek to clamp, so going back from byte 300 lands on 0.
bool tapeDialogCommand(int control, bool checked) {
    switch (control) {
    case tapeRewindButton: tapeSeek(0); break;
    case tapeEndButton: tapeSeek(tape.length); break;
    case tapeBackButton: tapeSeek(tape.position - tapeCounterBlock); break;
    case tapeForwardButton: tapeSeek(tape.position + tapeCounterBlock); break;
    case tapeLoadButton: tapeLoad(true); break;
    case tapeUnloadButton: tapeUnload(); break;
    case tapeProtectBox: machine.config.tapeWriteProtect = checked; break;
    default: return false;
    }
    statusBarChanged();
    return true;
}

uint8_t tapeRead() { return tapeReadByte(); }

void tapeWrite(uint8_t value) { tapeWriteByte(value); }

void remountTape() { tapeLoad(false); }
