/*
 * Finds the records in a tape image, builds the bytes of a new record and makes names printable.
 * One walker does the parsing and passes what it finds to a callback; the list version is that
 * walker with a callback that collects. Builder and walker share the layout and the checksum rule,
 * so both must change together.
 */
#include "devices/tape_records.h"

#include <cstdio>

#include "devices/printer.h"

namespace {

constexpr uint8_t carriageReturn = 13;
constexpr int headerLength = 5;  // type, address, length

}  // namespace

std::vector<TapeRecord> tapeRecords(std::span<const uint8_t> image) {
    std::vector<TapeRecord> records;
    walkTapeRecords(image, [&](const TapeRecord& record) {
        records.push_back(record);
        return true;
    });
    return records;
}

void walkTapeRecords(std::span<const uint8_t> image, const std::function<bool(const TapeRecord&)>& visit) {
    const int size = int(image.size());
    // Past the tape's end the firmware reads zeros.
    auto at = [&](int i) { return i < size ? image[size_t(i)] : uint8_t(0); };
    int i = 0;
    while (i + 1 < size) {
        if (image[size_t(i)] != 'T' || image[size_t(i) + 1] != 'Z') {
            ++i;
            continue;
        }
        TapeRecord record;
        record.offset = i;
        int end = i + 2;  // the name's CR
        while (end < size && end < i + 2 + tapeNameLimit && image[size_t(end)] != carriageReturn) ++end;
        // With the marker at 100 the CR may stand at 102 to 107. Failing that, the search resumes
        // at 108 and misses a "TZ" that starts in between.
        if (end >= size || image[size_t(end)] != carriageReturn) {
            i += 2 + tapeNameLimit + 1;  // the six bytes the firmware read for a name
            continue;
        }
        record.name.assign(image.begin() + i + 2, image.begin() + end);
        const int header = end + 1;
        record.type = at(header);
        record.address = uint16_t(at(header + 1) << 8 | at(header + 2));
        record.length = uint16_t(at(header + 3) << 8 | at(header + 4));
        record.dataOffset = header + headerLength;
        const int check = record.dataOffset + record.length;
        // A header cut off by the end of the image can't count as complete, since check lies at
        // least five bytes past its start. Such a record is still visited, with sumRight left
        // false.
        record.complete = check < size;
        if (record.complete) {
            unsigned sum = 0;
            for (int j = header; j < check; ++j) sum += image[size_t(j)];
            record.sumRight = uint8_t(sum) == image[size_t(check)];
        }
        if (!visit(record)) return;
        i = check + 1;
    }
}

std::vector<uint8_t> tapeRecordBytes(const std::string& name, int type, uint16_t address,
                                     std::span<const uint8_t> data) {
    std::vector<uint8_t> bytes(tapeLeaderLength, 0);
    bytes.push_back('T');
    bytes.push_back('Z');
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(carriageReturn);
    const size_t header = bytes.size();
    const uint16_t length = uint16_t(data.size());
    for (int byte : {type, address >> 8, address & 0xFF, length >> 8, length & 0xFF}) bytes.push_back(uint8_t(byte));
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    // Leader, marker and name stay out of the sum, as in the walker. Type 1, address $1234 and
    // data $10 $20 give 1 + $12 + $34 + 0 + 2 + $30 = $79.
    for (size_t j = header; j < bytes.size(); ++j) sum += bytes[j];
    bytes.push_back(uint8_t(sum));
    return bytes;
}

std::string tapeRecordNameText(const std::string& name) {
    std::string text;
    for (char c : name) {
        // The range test and the escape both use the mapped byte, not the stored one.
        uint8_t byte = printedByte(uint8_t(c));
        if (byte >= 32 && byte <= 126) {
            text += char(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        }
    }
    return text;
}
