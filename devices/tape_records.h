// The records on a tape, as the firmware's SAVE, SAVEM and the monitor's S
// write them and its LOAD, LOADM and DIR read them back:
//
//   40 x $00   leader
//   "TZ"       marker (the tape dialog's catalogue looks for it too)
//   name       0 to 5 bytes, then CR
//   type       $00 a BASIC program, $01 a memory block
//   address    2 bytes, high first: a block's load address, 0 for a program
//   length     2 bytes, high first: the number of data bytes
//   data       length bytes (a program: its tokenised lines and end mark)
//   check      sum modulo 256 of type, address, length and data
//
// `tapeRecords` walks an image as the firmware's search does: to the next
// "TZ", a name that ends in CR within six bytes (otherwise those bytes were
// data that happened to hold "TZ", and the search goes on after them),
// the header, then past the data and the check byte to the next search.
// Unlike the firmware it does not give up after 1000 zero bytes in a row:
// it lists every record of the image, as the tape could be wound to each.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

enum TapeRecordType : int { tapeProgram = 0, tapeBlock = 1 };

constexpr int tapeLeaderLength = 40;
constexpr int tapeNameLimit = 5;

struct TapeRecord {
    int offset = 0;      // of the "TZ" marker
    std::string name;    // the stored bytes, without the CR
    int type = 0;
    uint16_t address = 0;
    uint16_t length = 0;
    int dataOffset = 0;  // of the first data byte
    bool complete = false;  // the data and the check byte are all on the tape
    bool sumRight = false;  // complete, and the check byte is the sum
};

std::vector<TapeRecord> tapeRecords(std::span<const uint8_t> image);

// The same records one at a time, without keeping them (a 64 MB tape may
// hold millions); a `visit` that returns false ends the walk.
void walkTapeRecords(std::span<const uint8_t> image, const std::function<bool(const TapeRecord&)>& visit);

// A whole record, leader to check byte, as the firmware writes it. The
// name is the stored bytes (at most 5, no CR); at most 65535 data bytes.
std::vector<uint8_t> tapeRecordBytes(const std::string& name, int type, uint16_t address,
                                     std::span<const uint8_t> data);

// The record's name for a text: display codes 192-222 (typed lower case)
// as ASCII 96-126, as the printer writes them; other bytes outside 32-126
// as \xHH.
std::string tapeRecordNameText(const std::string& name);
