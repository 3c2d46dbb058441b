// zorbanex-tape over any tape, listing or block: `list` shows one line a
// record, `get` gives a block's bytes or a listing with LF line ends (or
// refuses the record), and `put` either appends one sound record to the
// tape or leaves the tape exactly as it was.
//
// The first byte of an input picks the command; the rest is the tape
// (list, get), the listing (put) or the block's address and bytes
// (put --address).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "devices/tape_records.h"
#include "fuzz_support.h"
#include "tools/tape_tool.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened reads as no bytes at all, just like an empty one. Binary mode keeps
// CR and LF as they are stored.
Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Calls the tool in this process and hands its standard output back in `out`. Error text must
// appear exactly when the status is not `tapeToolDone`.
TapeToolStatus run(const std::vector<std::string>& arguments, std::string& out) {
    std::ostringstream o, e;
    TapeToolStatus status = runTapeTool(arguments, o, e);
    out = o.str();
    FUZZ_CHECK(status >= tapeToolDone && status <= tapeToolRefused);
    FUZZ_CHECK((status == tapeToolDone) == e.str().empty());
    return status;
}

void listAndGet(const std::string& tapePath, const Bytes& tape, bool get) {
    // The expected records come from the same bytes the caller wrote to `tapePath`, so record n
    // must match output line n.
    const std::vector<TapeRecord> records = tapeRecords(tape);
    std::string out;
    if (!get) {
        FUZZ_CHECK(run({"list", tapePath}, out) == tapeToolDone);
        // Each line read back by the documented columns: the catalogue's
        // number, the name, the kind, the address, the length, the state.
        std::istringstream lines(out);
        size_t count = 0;
        for (std::string line; std::getline(lines, line); ++count) {
            // Checked before indexing, so a surplus line fails here; a missing one fails at the
            // count after the loop.
            FUZZ_CHECK(count < records.size());
            const TapeRecord& r = records[count];
            char number[16], kind[16];
            // Four digits and two spaces: offset 1234 gives "0002  ". The `substr(6 + ...)` below
            // counts on these six characters.
            std::snprintf(number, sizeof number, "%04d  ", r.offset / 500);
            std::snprintf(kind, sizeof kind, r.type == 0 ? "program" : r.type == 1 ? "block" : "type $%02X", r.type);
            const std::string name = tapeRecordNameText(r.name);
            // A name may hold spaces, so it is matched whole and cut off by its length before the
            // rest is split into words.
            FUZZ_CHECK(line.rfind(number + name, 0) == 0);
            std::istringstream rest(line.substr(6 + name.size()));
            std::string kindWord, address, state;
            unsigned length = 0;
            rest >> kindWord;
            // For type 0x2A the second read leaves "$2A" in `kindWord`, which is still found
            // inside "type $2A".
            if (r.type > 1) rest >> kindWord;  // "type $XX"
            rest >> address >> length;
            // The state is two words, so the remainder of the line is taken, not one word.
            std::getline(rest >> std::ws, state);
            FUZZ_CHECK(std::string(kind).find(kindWord) != std::string::npos);
            FUZZ_CHECK(address.size() == 5 && address[0] == '$' && std::stoul(address.substr(1), nullptr, 16) == r.address);
            FUZZ_CHECK(length == r.length);
            FUZZ_CHECK(state == (!r.complete ? "cut short" : r.sumRight ? "sum right" : "sum wrong"));
        }
        FUZZ_CHECK(count == records.size());
        return;
    }
    if (records.empty()) return;
    const TapeRecord& first = records.front();
    const std::string outPath = tapePath + ".out";
    // The path is the same for each input, so output left by an earlier one must not pass for this
    // result.
    std::remove(outPath.c_str());
    TapeToolStatus status = run({"get", "--", tapePath, tapeRecordNameText(first.name), outPath}, out);
    FUZZ_CHECK(fileBytes(tapePath) == tape);
    // A record cut short has no right sum either, so it must end here too. A right sum may still
    // be refused, hence the return below.
    if (!first.sumRight) FUZZ_CHECK(status == tapeToolDamaged);
    if (status != tapeToolDone) return;
    const Bytes result = fileBytes(outPath);
    if (first.type == tapeProgram) {
        FUZZ_CHECK(result.empty() || result.back() == '\n');
        for (uint8_t c : result) FUZZ_CHECK(c != '\r' && c != 0);
    } else {
        // Success implies a right sum and so a complete record, which keeps this range inside the
        // tape.
        FUZZ_CHECK(result == Bytes(tape.begin() + first.dataOffset, tape.begin() + first.dataOffset + first.length));
    }
}

void put(const std::string& folder, const Bytes& payload, bool block) {
    const std::string tapePath = folder + "put.k7", filePath = folder + "put.in";
    const Bytes before = tapeRecordBytes("OLD", tapeBlock, 0x4000, Bytes{1, 2, 3});
    writeScratchFile(tapePath, before.data(), before.size());
    std::vector<std::string> arguments = {"put", "--", tapePath, filePath, "NEW"};
    if (block) {
        if (payload.size() < 2) return;
        // The option goes between "put" and "--". The address is high byte first, passed in
        // decimal: 0x40, 0x10 become "16400".
        arguments.insert(arguments.begin() + 1, {"--address", std::to_string(payload[0] << 8 | payload[1])});
        writeScratchFile(filePath, payload.data() + 2, payload.size() - 2);
    } else {
        writeScratchFile(filePath, payload.data(), payload.size());
    }
    std::string out;
    TapeToolStatus status = run(arguments, out);
    const Bytes after = fileBytes(tapePath);
    if (status != tapeToolDone) {
        FUZZ_CHECK(after == before);
        return;
    }
    // The size is compared first, so `std::equal` cannot run past the end of `after`.
    FUZZ_CHECK(after.size() > before.size() && std::equal(before.begin(), before.end(), after.begin()));
    const std::vector<TapeRecord> records = tapeRecords(after);
    FUZZ_CHECK(records.size() == 2 && records[1].sumRight && records[1].name == "NEW");
    FUZZ_CHECK(records[1].type == (block ? tapeBlock : tapeProgram));
    if (block) {
        FUZZ_CHECK(records[1].address == (payload[0] << 8 | payload[1]) && records[1].length == payload.size() - 2);
        // The new record's check byte ends the tape, so its data must fill everything from
        // `dataOffset` up to that byte.
        FUZZ_CHECK(Bytes(after.begin() + records[1].dataOffset, after.end() - 1) == Bytes(payload.begin() + 2, payload.end()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string& folder = scratchFolder();
    const Bytes payload(data + 1, data + size);
    // The remainder picks the command: 0 list, 1 get, 2 put a listing, 3 put a block. A first byte
    // of 6 therefore puts a listing.
    switch (data[0] % 4) {
    case 0:
    case 1: {
        const std::string tapePath = folder + "tape.k7";
        writeScratchFile(tapePath, payload.data(), payload.size());
        listAndGet(tapePath, payload, data[0] % 4 == 1);
        break;
    }
    case 2: put(folder, payload, false); break;
    default: put(folder, payload, true); break;
    }
    return 0;
}
