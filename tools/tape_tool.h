// zorbanex-tape: the records of a .k7 tape from the host's command line.
//
//   list TAPE                     one line a record
//   get TAPE NAME [OUT]           a program as its listing, a block as its bytes
//   put [--address A] TAPE FILE [NAME]   a listing (or a binary block) appended
//
// Programs go through the machine itself (tools/basic_session.h): `put`
// types the listing into the 14K BASIC and SAVEs it, `get` LOADs the
// record and LLISTs it, so tokens and listings are exactly the BASIC's.
// The tape file is replaced whole or not at all (files/atomic_file.h).
// docs/tape.md is the user's manual.
#pragma once

#include <ostream>
#include <string>
#include <vector>

enum TapeToolStatus : int {
    tapeToolDone = 0,
    tapeToolFileError = 1,     // a file could not be read or written (a missing tape among them)
    tapeToolBadArguments = 2,
    tapeToolNotFound = 3,      // no record of that name
    tapeToolDamaged = 4,       // the record's check sum is wrong, it is cut short, or it does not load
    tapeToolRefused = 5,       // the listing is not one the machine can take
};

// Runs one command (the arguments without the program's name); results go
// to `out` (a record's bytes or listing included), messages to `err`.
TapeToolStatus runTapeTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

extern const char* const tapeToolHelp;
