// The BASICs' error messages, for the programs that read them off the
// screen (tests, the soak run): each in words, as the 14K BASIC shows it,
// and as the 8K BASIC shows it, two letters and " ERROR", but for the
// tape's and BREAK, which keep their words. The firmware's own tables
// are in basic/errors.asm; "IN nnn" follows either form when a program
// ran.
#pragma once

struct BasicErrorName {
    const char* words;
    const char* in8K;
};

inline constexpr BasicErrorName basicErrorNames[] = {
    {"NEXT WITHOUT FOR", "NF ERROR"},       {"SYNTAX ERROR", "SN ERROR"},
    {"RETURN WITHOUT GOSUB", "RG ERROR"},   {"OUT OF DATA", "OD ERROR"},
    {"ILLEGAL FUNCTION CALL", "FC ERROR"},  {"OVERFLOW", "OV ERROR"},
    {"OUT OF MEMORY", "OM ERROR"},          {"UNDEFINED LINE", "UL ERROR"},
    {"SUBSCRIPT OUT OF RANGE", "BS ERROR"}, {"DUPLICATE DEFINITION", "DD ERROR"},
    {"DIVISION BY ZERO", "/0 ERROR"},       {"ILLEGAL DIRECT", "ID ERROR"},
    {"TYPE MISMATCH", "TM ERROR"},          {"OUT OF STRING SPACE", "OS ERROR"},
    {"STRING TOO LONG", "LS ERROR"},        {"FORMULA TOO COMPLEX", "CX ERROR"},
    {"CAN'T CONTINUE", "CN ERROR"},         {"UNDEFINED FUNCTION", "UF ERROR"},
    {"TAPE ERROR", "TAPE ERROR"},           {"NOT FOUND", "NOT FOUND"},
    {"BREAK", "BREAK"},
};
