// The cassette recorder: a ".k7" tape image behind the tape port $8009.
//
// A K7 file is the plain stream of bytes the firmware wrote to the port, no
// header. The image is held in `tape` while it is in the recorder; every
// byte written to $8009 goes to `tapeWriteByte`, every read of $8009 comes
// from `tapeReadByte`. The image goes back to its file (replaced as a
// whole, never half written) once the machine has written nothing to it for
// `tapeQuietMilliseconds` (so a crash loses nothing saved), when the tape is
// unloaded, before another load, at every cold start and at exit. A
// write-back that fails is reported (notification 29) and the recording
// stays in memory, still marked modified, for a later try. Reading a tape
// removes what killed write-backs of it left behind.
//
// Another program may change the file while the tape is in (the tape tool
// adding a listing). The recorder remembers what the file was when it was
// last read or written (`TapeFileStamp`) and looks at it when it looks for
// a quiet write-back (at most every `tapeLookMilliseconds`): an image with
// nothing unsaved is read again (the position kept when still on the tape,
// else rewound); a recording not yet written back never replaces the
// changed file: the whole image goes to a new file beside it, "NAME-2.k7"
// (the first free number), which becomes the tape in the recorder, and the
// user is told (notification 257). A file gone or unreadable leaves the
// image as it is (the write-back makes it again).
//
// Driving it:
//   - set `tapeHost.baseFolder` (the fallback folder) and, for the dialog,
//     `tapeHost.chooseFile` and the refresh hooks (machine/ wires
//     `notify` and `statusChanged`, the I/O page and the cold start);
//   - `tapeLoad(false)` reloads the image named by `tape.folder` and
//     `tape.fileName` (the settings file fills them) and rewinds it; the
//     cold start does this through `remountTape`; `tapeLoad(true)` asks
//     for a file first;
//   - `tapeWriteBackWhenQuiet()` often (the window's tick, the runner's loop);
//   - the dialog shows `tapeCounterText` and `tapeCatalogue` and hands its
//     commands to `tapeDialogCommand`; the status bar shows
//     `tapeStatusCounter` and `tapeStatusName`.
// Problems the user must see are posted as notifications (`tapeHost.notify`):
// 28 a tape that cannot be opened (interactive load), 29 a write-back that
// failed, 40 the end of the tape (read past its end, or written past the
// limit below: once until a byte is written again or the tape is wound),
// 42 a write to a write-protected tape (`machine.config.tapeWriteProtect`),
// 257 a recording written to a new file because its own changed on disk.
//
// Limits: an image holds at most `maxTapeSize` bytes (64 MB, some thousand
// times a full 32 KB memory). A larger file, or one that is no regular file
// (a folder, a device), is refused as a file that cannot be opened; bytes
// written beyond the limit are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int maxTapeSize = 64 * 1024 * 1024;
constexpr int tapeSlack = 4096;            // room allocated beyond a loaded file
constexpr int tapeCounterBlock = 512;      // bytes per step of the counter
constexpr int tapeCatalogueBlock = 500;    // bytes per step of the catalogue's numbers
constexpr int tapeCatalogueMinLength = 45; // shorter images show no catalogue
constexpr int tapeCatalogueLimit = 1000;   // markers listed at most: a file of nothing but "TZ" stays a short list
constexpr int tapeQuietMilliseconds = 1000; // no byte written for this long: the recording goes to its file
constexpr int tapeLookMilliseconds = 100;   // the file is looked at (a stat) at most this often

enum TapeNotification : int {
    tapeOpenError = 28,
    tapeWriteError = 29,
    tapeEndOfTape = 40,
    tapeWriteProtected = 42,
    tapeWrittenElsewhere = 257,
};

// What the tape's file was when the image was last read from it or written
// to it: any difference means another program changed it.
struct TapeFileStamp {
    bool known = false;
    int64_t size = 0;
    int64_t modifiedSeconds = 0;
    int64_t modifiedNanoseconds = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const TapeFileStamp&) const = default;
};

struct TapeImage {
    std::unique_ptr<uint8_t[]> data;  // `capacity` bytes; zero beyond `length`
    int capacity = 0;
    int length = 0;
    int position = 0;      // next byte to read or write, 0..length + 1
    std::string folder;    // ends in "/"
    std::string fileName;  // empty: no tape in the recorder
    bool modified = false;
    bool loaded = false;
    // For the write-back once quiet: a byte was written since the last look,
    // the time of that look; the last write-back failed (the quiet one then
    // waits for more writes, so a failure is reported once).
    bool writtenSinceLook = false;
    int64_t lastWriteTime = 0;
    bool writeBackFailed = false;
    int writeBackError = 0;  // errno of the last write-back that failed (files/atomic_file.h)
    bool droppingBytes = false;  // the user was told that written bytes find no room
    TapeFileStamp stamp;         // the file as last read or written
    int64_t lastFileLook = -tapeLookMilliseconds;  // when the file was last looked at: never
};

// How the recorder reaches the program around it. Unset hooks do nothing.
struct TapeHost {
    std::string baseFolder;  // ends in "/"; the folder of a recorder left empty
    // The file chooser for a tape: 0 with the chosen full path, -1 on cancel.
    int (*chooseFile)(const std::string& initialFolder, std::string& path) = nullptr;
    void (*refreshCounter)() = nullptr;    // the dialog's counter box
    void (*refreshCatalogue)() = nullptr;  // name, catalogue, protection box and counter
    void (*syncProtectBox)() = nullptr;    // the protection box
    void (*notify)(int number) = nullptr;  // a message-table number for the user
    void (*statusChanged)() = nullptr;     // the status bar shows the tape
};

extern TapeImage tape;
extern TapeHost tapeHost;

// Back to the program-start state: empty recorder, no host hooks.
void resetTape();

void tapeWriteByte(uint8_t value);
uint8_t tapeReadByte();
void tapeSeek(int target);

// True when a tape is in the recorder afterwards, freshly read from its file.
// An image that could not be written back is kept rather than lost: a silent
// load then only rewinds it, an interactive one leaves it in the recorder.
// A name chosen that names no file makes a new, empty tape, which starts
// without write protection (it is there to be recorded on); any other
// load leaves the protection as it was (an unload sets it).
bool tapeLoad(bool interactive);

// False when the image could not be written back; the tape then stays in.
bool tapeUnload();

// True when nothing is left unsaved; on failure the file stays as it was,
// `modified` stays set and notification 29 is posted. A file changed on
// disk since it was read is not replaced: see above.
bool tapeWriteBack();

// The file changed on disk and the image holds nothing unsaved: it is read
// again. Called by `tapeWriteBackWhenQuiet`.
void tapeFollowFile();

// "game.k7" and 2: "game-2.k7".
std::string tapeNumberedName(const std::string& name, int number);

// A steady clock in milliseconds.
int64_t tapeClockMilliseconds();

// Follows a file changed on disk (`tapeFollowFile`, at most every
// `tapeLookMilliseconds`), then writes the
// recording back once no byte has been written to it for
// `tapeQuietMilliseconds` up to `now`. One that fails is tried again after
// the machine writes more (and at unload, load, cold start and exit).
void tapeWriteBackWhenQuiet(int64_t now = tapeClockMilliseconds());

// The dialog's refreshers, through `tapeHost`.
void refreshTapeCounter();
void refreshCatalogue();
void syncProtectBox();

// Texts of the dialog and of the status bar.
std::string tapeCounterText(const TapeImage& image);            // "%04d", position / 512
std::vector<std::string> tapeCatalogue(const TapeImage& image);  // "%04d : %s" per "TZ" marker, the first 1000
std::string tapeStatusCounter(const TapeImage& image);          // "%04d/%04d", or "" without a tape
std::string tapeStatusName(const TapeImage& image, bool writeProtect);  // "(R) name", or ""

// The tape dialog "zorbanexcassette".
enum TapeControl : int {
    tapeDialogCaption = 0,
    tapeNameBox = 850,
    tapeCatalogueBox = 851,
    tapeProtectBox = 852,
    tapeCounterBox = 853,
    tapeRewindButton = 860,
    tapeEndButton = 861,
    tapeBackButton = 863,
    tapeForwardButton = 864,
    tapeLoadButton = 880,
    tapeUnloadButton = 881,
};

// The text of a control (or the caption) in `language`; "" for none.
const char* tapeDialogText(int control, int language);

// A button or the protection box (its new state in `checked`); then the
// status bar is refreshed. False for a control that is not a command.
bool tapeDialogCommand(int control, bool checked);

// For the I/O page ($8009) and the cold start.
uint8_t tapeRead();
void tapeWrite(uint8_t value);
void remountTape();
