/*
 * Lists, extracts and appends the records of a .k7 tape image, which is read into memory whole and
 * written back whole. runTapeTool answers --help, else runCommand sorts the words and calls
 * listTape, getRecord or putRecord; a step that goes wrong hands a Failure up to runTapeTool,
 * which prints it and turns it into the exit status. Memory blocks are plain byte copies, but
 * programs go through the emulated machine: a BASIC session is started, then LOAD, LLIST or SAVE
 * is typed into it. That session is shared state, so it must be started before a tape is mounted
 * or a line typed.
 */
#include "tools/tape_tool.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "devices/tape.h"
#include "devices/tape_records.h"
#include "files/atomic_file.h"
#include "firmware/firmware_entries.h"
#include "machine/injector.h"
#include "tools/basic_session.h"

const char* const tapeToolHelp =
    "Usage: zorbanex-tape list TAPE\n"
    "       zorbanex-tape get TAPE NAME [OUT]\n"
    "       zorbanex-tape put [--address A] TAPE FILE [NAME]\n"
    "The records of a Proteus III .k7 tape. After \"--\" a word that starts\n"
    "with \"--\" is a name or a file, not an option.\n"
    "\n"
    "  list   one line a record: the number the tape unit's catalogue shows,\n"
    "         the name, program or block, its address and length, whether\n"
    "         its check sum is right\n"
    "  get    the first record of that name: a program as its listing, a\n"
    "         memory block as its bytes, to OUT or to standard output\n"
    "  put    appends FILE: a BASIC listing, saved as the 14K BASIC saves it;\n"
    "         with --address A ($hex, 0xhex, &Hhex or decimal) a binary file\n"
    "         as a memory block loaded at A. NAME (1 to 5 characters) is the\n"
    "         file's name, cut to 5, unless given. A new TAPE is created.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 bad\n"
    "arguments, 3 no record of that name, 4 a damaged record, 5 a listing\n"
    "the machine cannot take.\n";

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The longest line the screen editor takes whole.
constexpr size_t editorLineLimit = firmwareLineLength;
constexpr int lastLineNumber = 63999;

// Travels inside an optional, where empty means success. The message carries neither the program's
// name nor a line end, since runTapeTool adds both.
struct Failure {
    TapeToolStatus status;
    std::string message;
};

// Only a regular file, of at most `limit` bytes.
std::optional<Failure> readFile(const std::string& path, const char* what, size_t limit, Bytes& bytes) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    // fs::status follows links, so a link whose target is gone also reads as not found. Looking at
    // the link itself keeps "no tape" for a path with nothing there, and `ignored` leaves `error`
    // as the next check needs it.
    std::error_code ignored;
    if (status.type() == fs::file_type::not_found && !fs::is_symlink(fs::symlink_status(path, ignored)))
        return Failure{tapeToolFileError, std::string("no ") + what + " " + path};
    if (error) return Failure{tapeToolFileError, "cannot read " + path + ": " + error.message()};
    if (!fs::is_regular_file(status)) return Failure{tapeToolFileError, path + " is not a file"};
    // The size is tested before any byte is read, so an oversized file is refused without being
    // loaded. A file of exactly `limit` bytes passes.
    std::uintmax_t size = fs::file_size(path, error);
    if (error) return Failure{tapeToolFileError, "cannot read " + path + ": " + error.message()};
    if (size > limit) return Failure{tapeToolFileError, path + " is larger than " + std::to_string(limit) + " bytes"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failure{tapeToolFileError, "cannot read " + path + ": " + std::strerror(errno)};
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) return Failure{tapeToolFileError, "cannot read " + path};
    return std::nullopt;
}

// The limit is the one appendRecord keeps to, so a tape that `put` has filled to the last byte can
// still be read.
std::optional<Failure> readTape(const std::string& path, Bytes& bytes) {
    return readFile(path, "tape", size_t(maxTapeSize), bytes);
}

// Types other than the two known ones are shown as their code, so 5 gives "type $05" and the
// record still has its line in the list.
std::string kindText(int type) {
    if (type == tapeProgram) return "program";
    if (type == tapeBlock) return "block";
    char text[16];
    std::snprintf(text, sizeof text, "type $%02X", type);
    return text;
}

// `complete` is asked first because a record that the tape ends inside is reported as such,
// whatever its check sum flag says.
std::string stateText(const TapeRecord& record) {
    if (!record.complete) return "cut short";
    return record.sumRight ? "sum right" : "sum wrong";
}

// The number the tape unit's catalogue shows beside the record.
std::string catalogueNumber(const TapeRecord& record) {
    // The division drops the remainder, so two records that begin within the same block show the
    // same number. Use `offset`, not this text, to find a record.
    char number[16];
    std::snprintf(number, sizeof number, "%04d", record.offset / tapeCatalogueBlock);
    return number;
}

// The name goes through tapeRecordNameText, the same text getRecord compares with, so a name can
// be copied from the list into `get`.
std::string recordLine(const TapeRecord& record) {
    char line[128];
    std::snprintf(line, sizeof line, "%s  %-5s  %-7s  $%04X  %5u  %s", catalogueNumber(record).c_str(),
                  tapeRecordNameText(record.name).c_str(), kindText(record.type).c_str(), record.address,
                  record.length, stateText(record).c_str());
    return line;
}

// How long a reader may take nothing before the output is given up.
constexpr int streamPatienceMilliseconds = 10000;

// Into a device or a fifo that is there ("/dev/stdout", a pipe's end), as
// a shell's redirection writes: a file in its place would take it away. A
// fifo that no program reads fails at once rather than waiting for one,
// and one whose reader takes nothing for ten seconds fails then.
std::optional<Failure> writeIntoStream(const std::string& path, const std::string& bytes) {
    // O_NONBLOCK makes the opening of a fifo without a reader fail with ENXIO, and makes a full
    // pipe answer EAGAIN instead of blocking, which the time limit below depends on. Without
    // O_CREAT, a path that has vanished meanwhile is an error, not a new file.
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failure{tapeToolFileError, "cannot write " + path + ": " +
                                              (errno == ENXIO ? "no program reads it" : std::strerror(errno))};
    // A reader gone is the write's error, not the end of the tool.
    void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
    std::string error;
    // One write may take only part of the bytes. If a pipe takes 65536 of 100000, the next turn
    // starts at 65536 with 34464 left. A write interrupted by a signal changes nothing and is
    // simply tried again.
    for (size_t done = 0; done < bytes.size() && error.empty();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The limit applies to each wait, not to the whole output, so a slow reader that keeps
            // taking bytes is never given up. Any other result of poll, a reader that has gone
            // included, leads back to write, whose own error says what happened.
            pollfd ready{fd, POLLOUT, 0};
            if (poll(&ready, 1, streamPatienceMilliseconds) == 0) error = "its reader takes nothing";
        } else if (n < 0 && errno != EINTR) {
            error = std::strerror(errno);
        }
    }
    // The error's text was taken inside the loop because close and signal may change errno. Each
    // way out of the loop passes here, so the descriptor is closed and the former SIGPIPE handler
    // comes back.
    close(fd);
    std::signal(SIGPIPE, previous);
    if (!error.empty()) return Failure{tapeToolFileError, "cannot write " + path + ": " + error};
    return std::nullopt;
}

// Output to a file, replaced whole, or to `out` for none or "-".
std::optional<Failure> writeOutput(const std::string& path, const std::string& bytes, std::ostream& out) {
    if (path.empty() || path == "-") {
        out << bytes;
        // Buffered bytes can fail as late as the flush, so the stream's state means something only
        // after it.
        out.flush();
        return out ? std::nullopt : std::optional<Failure>(Failure{tapeToolFileError, "cannot write the output"});
    }
    // A path that does not exist yet is neither a device nor a fifo, so it goes on to the
    // whole-file write, which creates it. The error code is therefore not looked at.
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (fs::is_character_file(status) || fs::is_fifo(status)) return writeIntoStream(path, bytes);
    std::span<const uint8_t> span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!writeFileAtomically(path, span))
        return Failure{tapeToolFileError, "cannot write " + path + ": " + writeProblem(errno)};
    return std::nullopt;
}

// `image` is the tape's present content, empty for a new tape, and `record` must hold at least one
// record, since its first one is printed. The size is checked before the file is touched.
std::optional<Failure> appendRecord(const std::string& tapePath, Bytes image, const Bytes& record,
                                    std::ostream& out) {
    if (image.size() + record.size() > size_t(maxTapeSize))
        return Failure{tapeToolFileError, tapePath + " would pass " + std::to_string(maxTapeSize) + " bytes"};
    image.insert(image.end(), record.begin(), record.end());
    if (!writeFileAtomically(tapePath, image))
        return Failure{tapeToolFileError, "cannot write " + tapePath + " (" + writeProblem(errno) + "); it is as it was"};
    // The new record is parsed alone, so its offset counts from its own start and needs the old
    // tape's length added. With 1000 bytes on the tape and a record of 300, the image is now 1300
    // long and 1300 - 300 = 1000 is added.
    TapeRecord added = tapeRecords(record).front();
    added.offset += int(image.size() - record.size());
    out << recordLine(added) << "\n";
    return std::nullopt;
}

// ---- list ----

std::optional<Failure> listTape(const std::string& tapePath, std::ostream& out) {
    Bytes image;
    if (auto failure = readTape(tapePath, image)) return failure;
    // Returning true keeps the walk going to the end. Damaged records are lines like the others
    // and do not make the command fail; an empty tape prints nothing and succeeds.
    walkTapeRecords(image, [&](const TapeRecord& record) {
        out << recordLine(record) << "\n";
        return true;
    });
    return std::nullopt;
}

// ---- get ----

// The record as LLIST prints it, loaded by the machine; lines end in LF.
std::optional<Failure> listProgram(const Bytes& image, const TapeRecord& record, std::string& listing) {
    std::string error;
    if (!startBasicSession(error)) return Failure{tapeToolFileError, error};
    // The tape is mounted at this record's offset because LOAD is typed without a name. From the
    // start of the tape it could meet an earlier record instead.
    mountTapeImage(image, record.offset, false);
    const std::string name = tapeRecordNameText(record.name);
    // CLS comes first so that the rows read next hold nothing from before the LOAD.
    if (!typeIntoBasic("CLS\rLOAD\r")) return Failure{tapeToolDamaged, "the machine did not load " + name};
    // With the empty rows at the bottom removed, the verdict is in the last two: "FOUND ABC" then
    // "OK" passes. When an error stands between them, it is the row before "OK", and that row
    // becomes the message.
    std::vector<std::string> rows = screenRows();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    // "FOUND name" then "OK", or the error between them.
    if (rows.size() < 2 || rows.back() != "OK" || rows[rows.size() - 2].rfind("FOUND ", 0) != 0)
        return Failure{tapeToolDamaged, name + " does not load: " + (rows.size() >= 2 ? rows[rows.size() - 2] : "")};
    // Throws away whatever was printed so far, so that the text taken after LLIST is the listing
    // alone.
    takePrinted();
    if (!typeIntoBasic("LLIST\r")) return Failure{tapeToolDamaged, "the machine did not list " + name};
    listing = takePrinted();
    for (char& c : listing)
        if (c == '\r') c = '\n';
    return std::nullopt;
}

std::optional<Failure> getRecord(const std::string& tapePath, const std::string& name, const std::string& outPath,
                                 std::ostream& out) {
    Bytes image;
    if (auto failure = readTape(tapePath, image)) return failure;
    // Written over, the tape would be gone, every record on it with it.
    std::error_code error;
    // fs::equivalent compares the files and not the spelling, so a link or another path to the
    // tape is caught too. An OUT that does not exist yet gives false and is accepted.
    if (!outPath.empty() && outPath != "-" && fs::equivalent(tapePath, outPath, error))
        return Failure{tapeToolBadArguments, outPath + " is the tape itself; it is left as it was"};
    std::optional<TapeRecord> first;
    // The walk ends as soon as a record is held, so of two records with one name the first is
    // taken. If that one is damaged the command fails and does not try the later one.
    walkTapeRecords(image, [&](const TapeRecord& record) {
        if (tapeRecordNameText(record.name) == name) first = record;
        return !first;
    });
    if (!first) return Failure{tapeToolNotFound, "no record named " + name + " on " + tapePath};
    const TapeRecord* found = &*first;
    if (!found->sumRight)
        return Failure{tapeToolDamaged, "the record " + name + " at " + catalogueNumber(*found) + " is damaged: " +
                                            (found->complete ? "its check sum is wrong" : "the tape ends inside it")};
    std::string result;
    if (found->type == tapeProgram) {
        if (auto failure = listProgram(image, *found, result)) return failure;
    } else {
        // Types other than a program come out as raw bytes, unknown types included. The check sum
        // test has to stay ahead of this copy, since a record the tape ends inside has fewer than
        // `length` bytes to give.
        result.assign(image.begin() + found->dataOffset, image.begin() + found->dataOffset + found->length);
    }
    return writeOutput(outPath, result, out);
}

// ---- put ----

// The name as SAVE "name" typed on the machine stores it.
std::optional<Failure> checkName(const std::string& name) {
    if (name.empty() || name.size() > size_t(tapeNameLimit))
        return Failure{tapeToolBadArguments, "a record's name has 1 to 5 characters, not \"" + name + "\""};
    // A quote would end the name early in the SAVE command that saveListing types. Bytes from 128
    // up are refused whether char is signed or not: they are below 32 in one case and above 126 in
    // the other.
    for (char c : name)
        if (c < 32 || c > 126 || c == '"')
            return Failure{tapeToolBadArguments, "a record's name takes the characters from space to ~ but the quote, "
                                                 "not \"" + name + "\""};
    return std::nullopt;
}

// A program's name is mapped to key codes when SAVE is typed. A block's record is built directly,
// without the keyboard, so its name has to get the same mapping here.
std::string storedName(const std::string& name) {
    std::string stored;
    for (char c : name) stored += char(injectedKeyCode(uint8_t(c)));
    return stored;
}

// `fileLine` serves the messages, `number` and `deletes` let checkTaken work out what should
// remain, and `text` is what gets typed, without leading spaces or line end.
struct ListingLine {
    int fileLine;  // 1 on
    int number;
    bool deletes;  // a number alone deletes its line
    std::string text;
};

// Lines end as the text injection ends them: CR, LF or CR LF.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    // Empty lines are kept so that an index plus one is the line number in the file. "a", CR, LF,
    // LF, "b" gives "a", "" and "b": the LF after the CR is skipped, the second one ends an empty
    // line. A final line end adds no extra line.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Only numbered lines: any other would run at once as a command.
std::optional<Failure> readListing(const std::string& path, const std::string& text, std::vector<ListingLine>& lines) {
    if (text.find('\0') != std::string::npos) return Failure{tapeToolRefused, path + " is not a text listing"};
    std::vector<std::string> raw = splitLines(text);
    for (size_t i = 0; i < raw.size(); ++i) {
        std::string line = raw[i];
        // On a blank line the search finds nothing and erase empties the string, which the next
        // test then skips. Blank lines are thus allowed between numbered ones.
        line.erase(0, line.find_first_not_of(' '));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        const std::string where = path + " line " + std::to_string(i + 1);
        // Counts the leading digits: "10 PRINT" gives 2, a line of digits alone gives npos, which
        // is turned into its full length.
        size_t digits = line.find_first_not_of("0123456789");
        if (digits == 0) return Failure{tapeToolRefused, where + " has no line number"};
        if (digits == std::string::npos) digits = line.size();
        long number = 0;
        // Stops once the limit is passed, so a long run of digits cannot overflow: 640000 is given
        // up at 64000, after five digits.
        for (size_t j = 0; j < digits && number <= lastLineNumber; ++j) number = number * 10 + (line[j] - '0');
        if (number > lastLineNumber)
            return Failure{tapeToolRefused, where + ": line numbers go up to " + std::to_string(lastLineNumber)};
        size_t typed = 0;  // what the text injection types: no control codes
        // The cast makes bytes from 128 up count as characters; as signed char they would be
        // negative and left out.
        for (char c : line) typed += uint8_t(c) >= 32;
        if (typed > editorLineLimit)
            return Failure{tapeToolRefused, where + " has " + std::to_string(typed) + " characters; the BASIC's editor takes " +
                                                std::to_string(editorLineLimit) + " at most"};
        bool deletes = line.find_first_not_of(' ', digits) == std::string::npos;
        lines.push_back({int(i + 1), int(number), deletes, line});
    }
    if (lines.empty()) return Failure{tapeToolRefused, path + " holds no numbered line"};
    return std::nullopt;
}

// The lines the machine has, against those the listing should have left.
std::optional<Failure> checkTaken(const std::string& path, const std::vector<ListingLine>& lines,
                                  const std::string& listed) {
    std::map<int, int> expected;  // line number, file line
    for (const ListingLine& line : lines)
        if (line.deletes) expected.erase(line.number);
        else expected[line.number] = line.fileLine;
    std::set<int> present;
    // atoi reads the number at the head of each listed row. Only numbers are compared, not the
    // text of the lines, which the machine may print differently.
    for (const std::string& row : splitLines(listed)) present.insert(std::atoi(row.c_str()));
    for (const auto& [number, fileLine] : expected)
        if (!present.count(number))
            return Failure{tapeToolRefused, path + " line " + std::to_string(fileLine) + ": the BASIC did not take line " +
                                                std::to_string(number) + " (a syntax it refuses, or out of memory)"};
    // The loop above has shown each expected number to be present, so equal sizes now mean equal
    // sets. A difference means the machine holds a line the listing did not ask for.
    if (present.size() != expected.size()) return Failure{tapeToolRefused, "the BASIC holds other lines than " + path};
    return std::nullopt;
}

std::optional<Failure> saveListing(const std::string& path, const std::string& name, Bytes& record) {
    Bytes file;
    if (auto failure = readFile(path, "listing", maxInjectorText, file)) return failure;
    std::vector<ListingLine> lines;
    std::string text(file.begin(), file.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a UTF-8 mark, as typing drops it
    // The whole listing is checked before the machine starts, so a bad line near the end is
    // reported without typing the ones before it.
    if (auto failure = readListing(path, text, lines)) return failure;
    std::string typed;
    for (const ListingLine& line : lines) typed += line.text + "\r";

    std::string error;
    if (!startBasicSession(error)) return Failure{tapeToolFileError, error};
    // LLIST prints the program back after typing, because a line the BASIC refuses does not by
    // itself show in typeIntoBasic's result; checkTaken finds it in the printed text.
    if (!typeIntoBasic(typed) || !typeIntoBasic("LLIST\r"))
        return Failure{tapeToolRefused, "the machine stopped taking " + path};
    if (auto failure = checkTaken(path, lines, takePrinted())) return failure;
    // An empty tape is mounted only for the SAVE, and its whole image then becomes the record to
    // append. It must hold exactly one record with a right sum, or nothing reaches the user's
    // tape.
    mountTapeImage({}, 0, true);
    if (!typeIntoBasic("SAVE \"" + name + "\"\r")) return Failure{tapeToolRefused, "the machine did not save " + path};
    record = mountedTapeImage();
    std::vector<TapeRecord> saved = tapeRecords(record);
    if (saved.size() != 1 || !saved[0].sumRight) return Failure{tapeToolRefused, "the machine did not save " + path};
    return std::nullopt;
}

// "$4000", "0x4000", "&H4000" and "16384" all give 16384. A prefix with nothing after it is
// refused.
std::optional<uint32_t> parseAddress(const std::string& text) {
    std::string digits = text;
    int base = 10;
    for (const char* prefix : {"$", "0x", "0X", "&H", "&h"})
        if (digits.rfind(prefix, 0) == 0) {
            digits = digits.substr(std::strlen(prefix));
            base = 16;
            break;
        }
    // At most 8 digits fit an unsigned long in either base, so std::stoul cannot throw for range.
    // The digit test also refuses signs and spaces, which stoul would accept.
    if (digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of(base == 16 ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        return std::nullopt;
    unsigned long value = std::stoul(digits, nullptr, base);
    if (value > 0xFFFF) return std::nullopt;
    return uint32_t(value);
}

std::optional<Failure> blockRecord(const std::string& path, uint32_t address, const std::string& name, Bytes& record) {
    Bytes data;
    // The limit is one byte more than a block can have, so a file of 65536 bytes is read and then
    // refused below with the range a block allows.
    if (auto failure = readFile(path, "file", 0x10000, data)) return failure;
    if (data.empty() || data.size() > 0xFFFF)
        return Failure{tapeToolBadArguments, path + " has " + std::to_string(data.size()) +
                                                 " bytes: a block has 1 to 65535"};
    // The sum is the address just past the last byte, so $10000 itself is allowed: 256 bytes at
    // $FF00 end at $FFFF, and 257 are refused.
    if (address + data.size() > 0x10000) {
        char text[96];
        std::snprintf(text, sizeof text, "%zu bytes from $%04X pass $FFFF", data.size(), unsigned(address));
        return Failure{tapeToolBadArguments, text};
    }
    record = tapeRecordBytes(storedName(name), tapeBlock, uint16_t(address), data);
    return std::nullopt;
}

std::optional<Failure> putRecord(const std::string& tapePath, const std::string& filePath, std::string name,
                                 std::optional<uint32_t> address, std::ostream& out) {
    // "games/LANDER.bas" gives LANDE. A name passed as an empty string is treated as not given,
    // and a name made from the file still has to pass checkName.
    if (name.empty()) name = fs::path(filePath).stem().string().substr(0, size_t(tapeNameLimit));
    if (auto failure = checkName(name)) return failure;
    Bytes image;
    std::error_code error;
    // The link itself is looked at, so a link to a missing file counts as a tape that exists and
    // fails in readTape, where it would otherwise pass for a new tape.
    if (fs::exists(fs::symlink_status(tapePath, error)))  // otherwise a new tape
        if (auto failure = readTape(tapePath, image)) return failure;
    Bytes record;
    // The record is complete before appendRecord is called, so a failure here leaves the tape file
    // untouched.
    auto failure = address ? blockRecord(filePath, *address, name, record) : saveListing(filePath, name, record);
    if (failure) return failure;
    return appendRecord(tapePath, std::move(image), record, out);
}

std::optional<Failure> usage(const std::string& message) {
    return Failure{tapeToolBadArguments, message + " (see --help)"};
}

// Options may stand before, between or after the words; if --address is repeated, the last one
// counts.
std::optional<Failure> runCommand(const std::vector<std::string>& arguments, std::ostream& out) {
    std::vector<std::string> words;
    std::optional<uint32_t> address;
    bool options = true;  // until "--": names and files may start with "-"
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Only the first "--" is dropped, and a later one is an ordinary word. A lone "-" is a
        // word at any place, which lets `get` take it as OUT.
        if (options && arguments[i] == "--") {
            options = false;
        } else if (options && arguments[i] == "--address") {
            if (i + 1 >= arguments.size()) return usage("missing value after --address");
            // The value is stepped over here so that it does not become a word as well.
            address = parseAddress(arguments[++i]);
            if (!address) return usage("--address takes an address from 0 to $FFFF, not " + arguments[i]);
        } else if (options && arguments[i].rfind("--", 0) == 0) {
            return usage("unknown option " + arguments[i]);
        } else {
            words.push_back(arguments[i]);
        }
    }
    if (words.empty()) return usage("no command");
    const std::string& command = words[0];
    const size_t count = words.size() - 1;
    if (address && command != "put") return usage("--address is for put");
    if (command == "list" && count == 1) return listTape(words[1], out);
    // A missing OUT is passed as an empty string, which writeOutput takes as standard output.
    if (command == "get" && (count == 2 || count == 3)) return getRecord(words[1], words[2], count == 3 ? words[3] : "", out);
    if (command == "put" && (count == 2 || count == 3))
        return putRecord(words[1], words[2], count == 3 ? words[3] : "", address, out);
    // Reached by a known command only when its count of words did not fit, which keeps that
    // message apart from the one for an unknown command.
    if (command == "list" || command == "get" || command == "put") return usage("wrong arguments for " + command);
    return usage("unknown command " + command);
}

}  // namespace

TapeToolStatus runTapeTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // Help wins over the rest of the line, even where other arguments are wrong. The search stops
    // at "--" because a file may be called "--help".
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (argument == "--help") {
            out << tapeToolHelp;
            if (out.flush()) return tapeToolDone;
            err << "zorbanex-tape: cannot write the output\n";
            return tapeToolFileError;
        }
    }
    std::optional<Failure> failure = runCommand(arguments, out);
    // A listing written to a full disk is a failure, not a command that went well.
    if (!failure && !out.flush()) failure = Failure{tapeToolFileError, "cannot write the output"};
    if (!failure) return tapeToolDone;
    err << "zorbanex-tape: " << failure->message << "\n";
    return failure->status;
}
