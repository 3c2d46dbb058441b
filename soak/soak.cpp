// zorbanex-soak: the 14K BASIC, or the 8K one with its monitor, driven for
// a long emulated time by random but valid programs and random keys.
//
// Each program comes from a small grammar whose every value stays bounded
// (numbers within 1000, strings within 40 characters, subscripts within
// their DIM, loops of a few turns, forward jumps only), so that it ends by
// itself, with no error unless one is put at its end on purpose. It is
// typed with the injector after NEW, then RUN; random keys are latched
// while it runs, and now and then Escape. Throughout, the processor must
// stay in the ROM (no CALL is generated, so no user code ever runs), its
// stack in pages 2 and 3, and never meet an undefined opcode; after the
// program, the firmware must be back at its key wait within a bounded
// time, with the message the program asked for above "OK".
//
// With --basic 8K the programs keep to what the 8K BASIC has (no DEF FN
// and FN, TAN, POS, HEX$ or INKEY$: one of them is a deliberate ending,
// whose error is SN), the ROM is its two ranges ($C000-$DFFF and the
// monitor's $F800-$FFFF, whose routines both use), the errors are the
// two-letter ones, and the time bounds are 20 times longer for its slower
// number library.
//
// Usage: zorbanex-soak [--cycles N] [--seed S] [--basic 14K|8K]. Exit
// status 0 when nothing was found, 1 on a finding (seed, program and
// machine state printed), 2 for bad arguments.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/machine.h"
#include "devices/screen_text.h"
#include "firmware/basic_errors.h"
#include "firmware/built_in_roms.h"
#include "firmware/firmware_entries.h"
#include "machine/clock.h"
#include "machine/injector.h"
#include "machine/keys.h"
#include "machine/start.h"

namespace {

// ---------------------------------------------------------------- programs

using Rng = std::mt19937_64;

int pick(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool chance(Rng& rng, int percent) { return pick(rng, 1, 100) <= percent; }
template <typename T>
const T& oneOf(Rng& rng, const std::vector<T>& items) { return items[size_t(pick(rng, 0, int(items.size()) - 1))]; }

// A program being made: what it may use, and its lines as text with "@n"
// standing for the line number of top-level block n until they are known.
struct Program {
    std::vector<std::string> numbers{"A", "B", "C", "D", "G", "H", "P", "Q", "R", "X", "Y", "G1", "H2"};
    std::vector<std::string> strings{"A$", "B$", "C$", "N$", "W$"};
    std::vector<std::string> loopVars;  // open loops' variables: read, never assigned
    int arrayM = 0, arrayT1 = 0, arrayT2 = 0, arrayS = 0;  // DIM bounds; 0: no DIM
    bool functions = false;
    bool basic8k = false;  // leave out what the 8K BASIC lacks
    int subroutines = 0;
    int currentSub = -1;  // the subroutine being made: it calls only later ones
    struct Item {
        bool number;
        std::string text;
    };
    std::vector<Item> data;              // every DATA item, in order
    std::vector<size_t> dataLineStarts;  // index of the first item of each DATA line
};

// Line numbers: the main blocks from 10 by 10, the end at 7000, the
// subroutines at 7100 + 100 * n, the DATA at 9000 by 10.
int subLine(int n) { return 7100 + 100 * n; }
int dataLine(size_t n) { return 9000 + 10 * int(n); }

std::string numberLiteral(Rng& rng) {
    switch (pick(rng, 0, 3)) {
    case 0: return std::to_string(pick(rng, 0, 999));
    case 1: return std::to_string(pick(rng, 0, 99)) + "." + std::to_string(pick(rng, 0, 99));
    case 2: return "." + std::to_string(pick(rng, 1, 999));
    default: return std::to_string(pick(rng, 0, 9));
    }
}

std::string stringAtom(Rng& rng, Program& p, int depth);

// An index from 0 to `bound`, from any bounded number.
std::string indexInto(Rng& rng, Program& p, int bound, int depth);

// A number whose size never passes 1000 when every variable stays within
// 1000: each form below keeps that bound.
std::string bounded(Rng& rng, Program& p, int depth) {
    if (depth <= 0 || chance(rng, 25)) {
        switch (pick(rng, 0, 3)) {
        case 0: return numberLiteral(rng);
        case 1:
            if (!p.loopVars.empty()) return oneOf(rng, p.loopVars);
            [[fallthrough]];
        default: return oneOf(rng, p.numbers);
        }
    }
    auto sub = [&] { return bounded(rng, p, depth - 1); };
    switch (pick(rng, 0, 27)) {
    case 0: return "(" + sub() + "+" + sub() + ")/2";
    case 1: return "(" + sub() + "-" + sub() + ")/2";
    case 2: return sub() + "*" + sub() + "/1000";
    case 3: return sub() + "/(ABS(" + sub() + ")+1)";
    case 4: return "SIN(" + sub() + ")*" + std::to_string(pick(rng, 1, 999));
    case 5: return "COS(" + sub() + ")*" + std::to_string(pick(rng, 1, 999));
    case 6: return "ATN(" + sub() + ")*" + std::to_string(pick(rng, 1, 300));
    case 7: return "INT(" + sub() + ")";
    case 8: return "ABS(" + sub() + ")";
    case 9: return "SGN(" + sub() + ")";
    case 10: return "-" + sub();
    case 11: return "SQR(ABS(" + sub() + "))";
    case 12: return "LOG(ABS(" + sub() + ")+1)";
    case 13: return "EXP(SIN(" + sub() + ")*5)";
    case 14: return "ABS(" + sub() + "/100)^" + oneOf(rng, std::vector<std::string>{"2", ".5", "1.5", "0"});
    case 15:
        if (p.basic8k) return sub();
        return "ATN(TAN(" + sub() + "))*300";
    case 16: return "(INT(" + sub() + ") AND " + std::to_string(pick(rng, 0, 511)) + ")";
    case 17: return "((INT(" + sub() + ") OR INT(" + sub() + ")) AND 511)";
    case 18: return "((NOT INT(" + sub() + ")) AND 511)";
    case 19: return "(" + sub() + oneOf(rng, std::vector<std::string>{"<", ">", "=", "<>", "<=", ">="}) + sub() + ")";
    case 20: return "LEN(" + stringAtom(rng, p, depth - 1) + ")";
    case 21: return "ASC(" + stringAtom(rng, p, depth - 1) + "+\"A\")";
    case 22: return "VAL(STR$(" + sub() + "))";
    case 23: return "RND(1)*" + std::to_string(pick(rng, 1, 999));
    case 24:
        switch (pick(rng, 0, 2)) {
        case 0: return "FRE(0)/100";
        case 1:
            if (!p.basic8k) return "POS(0)";
            [[fallthrough]];
        default: return "PEEK(" + std::to_string(chance(rng, 50) ? pick(rng, 0, 0x7FFF) : pick(rng, 0xC800, 0xFFFF)) + ")";
        }
    case 25:
        if (p.functions) return std::string(chance(rng, 50) ? "FNF(" : "FNG(") + sub() + ")";
        return sub();
    case 26:
        if (p.arrayM) return "M(" + indexInto(rng, p, p.arrayM, depth - 1) + ")";
        return "U(" + indexInto(rng, p, 10, depth - 1) + ")";  // no DIM: bound 10
    default:
        if (p.arrayT1)
            return "T(" + indexInto(rng, p, p.arrayT1, depth - 1) + "," + indexInto(rng, p, p.arrayT2, depth - 1) + ")";
        return numberLiteral(rng);
    }
}

std::string indexInto(Rng& rng, Program& p, int bound, int depth) {
    if (chance(rng, 30)) return std::to_string(pick(rng, 0, bound));
    // Inside a loop its variable runs from -8 to 8.
    if (!p.loopVars.empty() && bound >= 8 && chance(rng, 50)) return "ABS(" + oneOf(rng, p.loopVars) + ")";
    return "INT(ABS(SIN(" + bounded(rng, p, depth) + "))*" + std::to_string(bound) + ")";
}

std::string stringLiteral(Rng& rng) {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-+*/=<>!?#%&()abcdefghijklmnopqrstuvwxyz";
    std::string text = "\"";
    for (int n = pick(rng, 0, 10); n > 0; --n) text += letters[size_t(pick(rng, 0, int(letters.size()) - 1))];
    return text + "\"";
}

// A string of at most 40 characters.
std::string stringAtom(Rng& rng, Program& p, int depth) {
    if (depth <= 0 || chance(rng, 30)) return chance(rng, 50) ? stringLiteral(rng) : oneOf(rng, p.strings);
    auto inner = [&] { return stringAtom(rng, p, depth - 1); };
    auto count = [&] { return chance(rng, 50) ? std::to_string(pick(rng, 0, 45)) : "INT(ABS(" + bounded(rng, p, depth - 1) + ")/25)"; };
    switch (pick(rng, 0, 9)) {
    case 0: return "LEFT$(" + inner() + "," + count() + ")";
    case 1: return "RIGHT$(" + inner() + "," + count() + ")";
    case 2: return "MID$(" + inner() + "," + std::to_string(pick(rng, 1, 45)) + ")";
    case 3: return "MID$(" + inner() + "," + std::to_string(pick(rng, 1, 45)) + "," + count() + ")";
    case 4: return "CHR$(32+INT(ABS(SIN(" + bounded(rng, p, depth - 1) + "))*200))";
    case 5: return "STR$(" + bounded(rng, p, depth - 1) + ")";
    case 6:
        if (!p.basic8k) return "HEX$(INT(ABS(" + bounded(rng, p, depth - 1) + ")))";
        [[fallthrough]];
    case 7:
        if (!p.basic8k) return "INKEY$";
        [[fallthrough]];
    case 8:
        if (p.arrayS) return "S$(" + indexInto(rng, p, p.arrayS, depth - 1) + ")";
        return "V$(" + indexInto(rng, p, 10, depth - 1) + ")";
    default: return oneOf(rng, p.strings);
    }
}

// Up to three atoms joined: at most 120 characters.
std::string stringExpression(Rng& rng, Program& p, int depth) {
    std::string text = stringAtom(rng, p, depth);
    for (int n = pick(rng, 0, 2); n > 0; --n) {
        text += '+';
        text += stringAtom(rng, p, depth);
    }
    return text;
}

std::string condition(Rng& rng, Program& p) {
    static const std::vector<std::string> compare{"<", ">", "=", "<>", "<=", ">="};
    std::string text = chance(rng, 70) ? bounded(rng, p, 2) + oneOf(rng, compare) + bounded(rng, p, 2)
                                       : stringAtom(rng, p, 2) + oneOf(rng, compare) + stringAtom(rng, p, 2);
    if (chance(rng, 20)) text += std::string(chance(rng, 50) ? " AND " : " OR ") + bounded(rng, p, 1) + ">" + bounded(rng, p, 1);
    return text;
}

std::string printItem(Rng& rng, Program& p) {
    switch (pick(rng, 0, 5)) {
    case 0: return "TAB(" + std::to_string(pick(rng, 0, 63)) + ")";
    case 1: return "SPC(" + std::to_string(pick(rng, 0, 20)) + ")";
    case 2:
    case 3: return bounded(rng, p, 2);
    default: return stringExpression(rng, p, 2);
    }
}

std::string printStatement(Rng& rng, Program& p) {
    std::string text = chance(rng, 20) ? "?" : "PRINT";
    int items = pick(rng, 0, 4);
    for (int n = 0; n < items; ++n) {
        if (n) text += chance(rng, 70) ? ";" : ",";
        text += printItem(rng, p);
    }
    if (items && chance(rng, 30)) text += chance(rng, 70) ? ";" : ",";
    return text;
}

std::string readStatement(Rng& rng, Program& p) {
    size_t line = size_t(pick(rng, 0, int(p.dataLineStarts.size()) - 1));
    size_t first = p.dataLineStarts[line];
    size_t count = size_t(pick(rng, 1, int(std::min<size_t>(4, p.data.size() - first))));
    std::string text = chance(rng, 50) && line == 0 ? "RESTORE:READ " : "RESTORE " + std::to_string(dataLine(line)) + ":READ ";
    for (size_t n = 0; n < count; ++n) {
        if (n) text += ",";
        text += p.data[first + n].number ? oneOf(rng, p.numbers) : oneOf(rng, p.strings);
    }
    return text;
}

// A look at the keyboard; an assignment in the 8K BASIC, which has no INKEY$.
std::string keyLook(Rng& rng, Program& p, bool withLength) {
    if (p.basic8k) return oneOf(rng, p.numbers) + "=" + bounded(rng, p, 2);
    return withLength ? "K$=INKEY$:" + oneOf(rng, p.numbers) + "=LEN(K$)" : "K$=INKEY$";
}

// A statement that never leaves its line: anything but IF.
std::string simpleStatement(Rng& rng, Program& p) {
    switch (pick(rng, 0, 11)) {
    case 0:
    case 1:
    case 2: return (chance(rng, 15) ? "LET " : "") + oneOf(rng, p.numbers) + "=" + bounded(rng, p, 3);
    case 3: return oneOf(rng, p.strings) + "=LEFT$(" + stringExpression(rng, p, 2) + ",40)";
    case 4: return oneOf(rng, p.strings) + "=" + stringAtom(rng, p, 2);
    case 5:
        if (p.arrayM) return "M(" + indexInto(rng, p, p.arrayM, 2) + ")=" + bounded(rng, p, 2);
        return "U(" + indexInto(rng, p, 10, 2) + ")=" + bounded(rng, p, 2);
    case 6:
        if (p.arrayS) return "S$(" + indexInto(rng, p, p.arrayS, 2) + ")=LEFT$(" + stringExpression(rng, p, 1) + ",40)";
        if (p.arrayT1)
            return "T(" + indexInto(rng, p, p.arrayT1, 1) + "," + indexInto(rng, p, p.arrayT2, 1) + ")=" + bounded(rng, p, 2);
        return "V$(" + indexInto(rng, p, 10, 2) + ")=" + stringAtom(rng, p, 2);
    case 7:
    case 8: return printStatement(rng, p);
    case 9:
        if (!p.data.empty()) return readStatement(rng, p);
        return keyLook(rng, p, false);
    case 10:
        if (p.currentSub + 1 < p.subroutines) {
            int first = p.currentSub + 1;
            if (chance(rng, 30)) {
                std::string text = "ON " + std::string("INT(ABS(SIN(") + bounded(rng, p, 1) + "))*4) GOSUB ";
                for (int n = 0; n < 3; ++n) text += (n ? "," : "") + std::to_string(subLine(pick(rng, first, p.subroutines - 1)));
                return text;
            }
            return "GOSUB " + std::to_string(subLine(pick(rng, first, p.subroutines - 1)));
        }
        return keyLook(rng, p, false);
    default:
        switch (pick(rng, 0, 3)) {
        case 0: return "REM " + stringLiteral(rng);
        case 1: return "CLS";
        case 2: return "X=RND(-" + std::to_string(pick(rng, 1, 999)) + ")";  // a new sequence
        default: return keyLook(rng, p, true);
        }
    }
}

// A line's statements, under 110 characters; it may end in an IF.
std::string lineStatements(Rng& rng, Program& p, bool mayEndInIf) {
    for (;;) {
        std::string text;
        int count = pick(rng, 1, 3);
        for (int n = 0; n < count; ++n) {
            std::string statement = simpleStatement(rng, p);
            bool remark = statement.rfind("REM", 0) == 0;
            // A remark takes the rest of its line: last, and never where a NEXT follows.
            if (remark && !mayEndInIf) {
                --n;
                continue;
            }
            text += (n ? ":" : "") + statement;
            if (remark) break;
        }
        if (mayEndInIf && text.find("REM") == std::string::npos && chance(rng, 35)) {
            text += ":IF " + condition(rng, p) + " THEN " + simpleStatement(rng, p);
            if (chance(rng, 40)) text += " ELSE " + simpleStatement(rng, p);
        }
        if (text.size() < 110) return text;
    }
}

struct Built {
    std::vector<std::string> lines;  // numbered, ready to type
    std::string expected;            // the message above "OK" when it ends, "" for none
    std::string alsoAccepted;        // another acceptable ending ("" none)
};

// The main part's lines, in order, before their numbers: a forward jump
// holds "@+k", k lines on.
void mainBlocks(Rng& rng, Program& p, std::vector<std::string>& blocks, int depth) {
    int count = pick(rng, 1, depth == 0 ? 8 : 3);
    for (int n = 0; n < count; ++n) {
        int kind = pick(rng, 0, 9);
        if (kind <= 1 && depth < 3) {
            static const std::vector<std::string> vars{"I", "J", "K"};
            std::string var = vars[size_t(depth)];
            std::string from = std::to_string(pick(rng, -2, 3));
            std::string to = std::to_string(pick(rng, 0, 8));
            std::string step = chance(rng, 30) ? " STEP " + oneOf(rng, std::vector<std::string>{"1", "2", ".5", "-1", "3"}) : "";
            // A negative step counts down: from above to below.
            if (step == " STEP -1") std::swap(from, to);
            blocks.push_back("FOR " + var + "=" + from + " TO " + to + step);
            p.loopVars.push_back(var);
            mainBlocks(rng, p, blocks, depth + 1);
            p.loopVars.pop_back();
            blocks.push_back("NEXT" + std::string(chance(rng, 70) ? " " + var : ""));
            continue;
        }
        if (kind == 2 && depth == 0) {
            // Forward, past blocks not yet made: to the end at worst.
            blocks.push_back(chance(rng, 50) ? "GOTO @+" + std::to_string(pick(rng, 1, 3))
                                             : "IF " + condition(rng, p) + " THEN @+" + std::to_string(pick(rng, 1, 3)));
        } else {
            blocks.push_back(lineStatements(rng, p, true));
        }
    }
}

// The statement put at the end on purpose and the message it must give.
struct Ending {
    std::string statement, message, also;
};

Ending deliberateEnding(Rng& rng, Program& p) {
    int depth = pick(rng, 20, 56);
    std::vector<Ending> endings{
        {"PRINT 1/Z", "DIVISION BY ZERO", ""},
        {"X=A/(Z*B)", "DIVISION BY ZERO", ""},
        {"X=SQR(-1-ABS(A))", "ILLEGAL FUNCTION CALL", ""},
        {"X$=CHR$(256+ABS(INT(A)))", "ILLEGAL FUNCTION CALL", ""},
        {"ON -1-ABS(INT(B)) GOTO 10", "ILLEGAL FUNCTION CALL", ""},
        {"X=(-2)^.5", "ILLEGAL FUNCTION CALL", ""},
        {"RETURN", "RETURN WITHOUT GOSUB", ""},
        {"NEXT", "NEXT WITHOUT FOR", ""},
        {"X=EXP(100)", "OVERFLOW", ""},
        {"X=1E38*10", "OVERFLOW", ""},
        {"GOTO 6999", "UNDEFINED LINE", ""},
        // What the 8K BASIC lacks is a syntax error there.
        p.basic8k ? Ending{oneOf(rng, std::vector<std::string>{"X=FNZ(1)", "DEF FNZ(X)=X", "X=TAN(1)", "X=POS(0)",
                                                               "X$=HEX$(1)", "K$=INKEY$"}),
                           "SYNTAX ERROR", ""}
                  : Ending{"X=FNZ(1)", "UNDEFINED FUNCTION", ""},
        {"X=A$", "TYPE MISMATCH", ""},
        {"X$=A", "TYPE MISMATCH", ""},
        {"X=1+*2", "SYNTAX ERROR", ""},
        {"Q$=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\":FOR Q=1 TO 9:Q$=Q$+Q$:NEXT", "STRING TOO LONG", ""},
        {"U(11)=1", "SUBSCRIPT OUT OF RANGE", ""},
        {"U(-1)=1", "SUBSCRIPT OUT OF RANGE", ""},
        {"U(0)=0:X=U(1,2)", "SUBSCRIPT OUT OF RANGE", ""},
        {"STOP", "BREAK", ""},
        // Deep parentheses: evaluated, or refused as too complex.
        {"X=" + std::string(size_t(depth), '(') + "1" + std::string(size_t(depth), ')'), "", "FORMULA TOO COMPLEX"},
    };
    if (p.arrayM) endings.push_back({"M(" + std::to_string(p.arrayM + 1) + ")=1", "SUBSCRIPT OUT OF RANGE", ""});
    if (p.arrayM) endings.push_back({"DIM M(3)", "DUPLICATE DEFINITION", ""});
    if (p.arrayT1)
        endings.push_back({"T(" + std::to_string(p.arrayT1) + "," + std::to_string(p.arrayT2 + 1) + ")=1", "SUBSCRIPT OUT OF RANGE", ""});
    {
        std::string text = "RESTORE:READ ";
        for (size_t n = 0; n <= p.data.size(); ++n) text += std::string(n ? "," : "") + (n < p.data.size() && !p.data[n].number ? "Q$" : "Q");
        endings.push_back({text, "OUT OF DATA", ""});
    }
    return oneOf(rng, endings);
}

std::string lowerOutsideQuotes(const std::string& text) {
    std::string result = text;
    bool quoted = false;
    for (char& c : result) {
        if (c == '"') quoted = !quoted;
        else if (!quoted && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return result;
}

Built makeProgramOnce(Rng& rng, bool basic8k) {
    Program p;
    p.basic8k = basic8k;
    Built built;
    std::vector<std::string> head;
    if (chance(rng, 70)) {
        p.arrayM = pick(rng, 11, 30);
        std::string dim = "DIM M(" + std::to_string(p.arrayM) + ")";
        if (chance(rng, 60)) {
            p.arrayT1 = pick(rng, 1, 9);
            p.arrayT2 = pick(rng, 1, 9);
            dim += ",T(" + std::to_string(p.arrayT1) + "," + std::to_string(p.arrayT2) + ")";
        }
        if (chance(rng, 60)) {
            p.arrayS = pick(rng, 11, 20);
            dim += ",S$(" + std::to_string(p.arrayS) + ")";
        }
        head.push_back(dim);
    }
    if (chance(rng, 50) && !basic8k) {
        // The parameter X is bounded like every variable, so both bodies are.
        p.functions = false;
        head.push_back("DEF FNF(X)=" + bounded(rng, p, 2));
        head.push_back("DEF FNG(X)=" + bounded(rng, p, 2));
        p.functions = true;
    }
    if (chance(rng, 60)) {
        size_t lines = size_t(pick(rng, 1, 3));
        for (size_t line = 0; line < lines; ++line) {
            p.dataLineStarts.push_back(p.data.size());
            for (int n = pick(rng, 1, 5); n > 0; --n) {
                switch (pick(rng, 0, 3)) {
                case 0: p.data.push_back({true, (chance(rng, 30) ? "-" : "") + numberLiteral(rng)}); break;
                case 1: p.data.push_back({false, stringLiteral(rng)}); break;
                case 2: p.data.push_back({false, "WORD" + std::to_string(pick(rng, 0, 99))}); break;
                default: p.data.push_back({true, std::to_string(pick(rng, 0, 999))}); break;
                }
            }
        }
    }
    p.subroutines = pick(rng, 0, 3);

    std::vector<std::string> blocks;
    mainBlocks(rng, p, blocks, 0);

    // Numbers: the head from 10, then the blocks; "@+k" is k blocks on,
    // the end line when beyond the last.
    int number = 10;
    for (const std::string& line : head) {
        built.lines.push_back(std::to_string(number) + " " + line);
        number += 10;
    }
    std::vector<int> blockLine;
    for (size_t n = 0; n < blocks.size(); ++n, number += 10) blockLine.push_back(number);
    for (size_t n = 0; n < blocks.size(); ++n) {
        std::string text = blocks[n];
        size_t at = text.find("@+");
        if (at != std::string::npos) {
            size_t target = n + size_t(std::stoi(text.substr(at + 2)));
            // Never into a FOR block (its NEXT would find no loop): the
            // first line at the outer level from the target on.
            size_t land = blocks.size();
            int depth = 0;
            for (size_t k = n + 1; k < blocks.size(); ++k) {
                if (depth == 0 && k >= target) {
                    land = k;
                    break;
                }
                if (blocks[k].rfind("FOR ", 0) == 0) ++depth;
                if (blocks[k].rfind("NEXT", 0) == 0) --depth;
            }
            int line = land < blocks.size() ? blockLine[land] : 6990;
            text = text.substr(0, at) + std::to_string(line);
        }
        built.lines.push_back(std::to_string(blockLine[n]) + " " + text);
    }
    if (chance(rng, 35)) {
        Ending ending = deliberateEnding(rng, p);
        built.lines.push_back("6990 " + ending.statement);
        built.expected = ending.message;
        built.alsoAccepted = ending.also;
    } else {
        built.lines.push_back("6990 REM THE END");
    }
    built.lines.push_back("7000 END");
    for (int s = 0; s < p.subroutines; ++s) {
        p.currentSub = s;
        int line = subLine(s);
        if (chance(rng, 50)) {
            std::string var = "L" + std::to_string(s);
            p.loopVars.push_back(var);
            built.lines.push_back(std::to_string(line) + " FOR " + var + "=1 TO " + std::to_string(pick(rng, 1, 4)) + ":" +
                                  lineStatements(rng, p, false) + ":NEXT " + var);
            p.loopVars.pop_back();
        } else {
            built.lines.push_back(std::to_string(line) + " " + lineStatements(rng, p, true));
        }
        built.lines.push_back(std::to_string(line + 10) + " RETURN");
    }
    for (size_t line = 0; line < p.dataLineStarts.size(); ++line) {
        size_t end = line + 1 < p.dataLineStarts.size() ? p.dataLineStarts[line + 1] : p.data.size();
        std::string text = std::to_string(dataLine(line)) + " DATA ";
        for (size_t n = p.dataLineStarts[line]; n < end; ++n) text += (n > p.dataLineStarts[line] ? "," : "") + p.data[n].text;
        built.lines.push_back(text);
    }
    if (chance(rng, 25))
        for (std::string& line : built.lines) line = lowerOutsideQuotes(line);
    return built;
}

// A line holds 128 characters: a program with a longer one is made again.
Built makeProgram(Rng& rng, bool basic8k) {
    for (;;) {
        Built built = makeProgramOnce(rng, basic8k);
        bool fits = true;
        for (const std::string& line : built.lines) fits = fits && line.size() <= 120;
        if (fits) return built;
    }
}

// ---------------------------------------------------------------- the machine

struct Soak {
    uint64_t seed = 1;
    int64_t cycleGoal = 10'000'000'000;
    bool basic8k = false;
    int64_t slowness = 1;  // how many times longer a program may take: 20 for the 8K BASIC's numbers
    int64_t cycles = 0;
    long programs = 0;
    long breaks = 0;
    std::map<std::string, long> errors;  // messages seen at the end of programs
    int64_t longestRun = 0;              // cycles from RUN to the prompt
    uint16_t lowestStack = 0x03FF;
    bool invalidOpcode = false;
    const Built* program = nullptr;
};
Soak soak;

// Notification 35 is the undefined opcode's.
void recordNotification(int number) {
    if (number == 35) soak.invalidOpcode = true;
}

std::vector<std::string> screenRows() {
    std::vector<std::string> rows = screenTextUtf8();
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

[[noreturn]] void finding(const std::string& what) {
    const CpuRegisters& r = machine.cpu;
    char state[160];
    std::snprintf(state, sizeof state, "PC=%04X A=%02X B=%02X X=%04X S=%04X CC=%02X, bytes at PC-1: %02X %02X %02X", r.PC,
                  r.A, r.B, r.X, r.SP, r.CC, busRead(uint16_t(r.PC - 1)), busRead(r.PC), busRead(uint16_t(r.PC + 1)));
    std::cout << "\nFINDING: " << what << "\n"
              << "seed " << soak.seed << ", program " << soak.programs << ", after " << soak.cycles << " cycles\n"
              << state << "\n";
    if (soak.program) {
        std::cout << "program:\n";
        for (const std::string& line : soak.program->lines) std::cout << "  " << line << "\n";
    }
    std::cout << "screen:\n";
    for (const std::string& row : screenRows()) std::cout << "  |" << row << "\n";
    std::exit(1);
}

// The checks after every slice of running.
void check() {
    if (soak.invalidOpcode) finding("undefined opcode");
    uint16_t pc = machine.cpu.PC, sp = machine.cpu.SP;
    bool inRom = soak.basic8k ? (pc >= basic8kStart && pc < basic8kStart + basic8kSize) || pc >= monitorStart
                              : pc >= basic14kStart;
    if (!inRom) finding("PC outside the ROM");
    // S points below the last byte pushed: $01FF when all of $0200-$03FF is
    // in use. The block move borrows S as a pointer with interrupts held
    // off; an interrupt would push onto it, so S elsewhere with I clear is
    // a fault.
    bool inStack = sp >= 0x01FF && sp <= 0x03FF;
    if (!inStack && !(machine.cpu.CC & flagI)) finding("the stack pointer outside $0200-$03FF, interrupts enabled");
    if (inStack && sp < soak.lowestStack) soak.lowestStack = sp;
}

void run(int32_t cycles) {
    runCycles(cycles);
    soak.cycles += cycles;
    check();
}

// Runs until the key wait; false when `cycles` pass first.
bool runToKeyWait(int64_t cycles, int32_t slice = 2000) {
    for (int64_t spent = 0; !firmwareWaitsForKey(); spent += slice) {
        if (spent >= cycles) return false;
        run(slice);
    }
    return true;
}

std::string clipboard;
bool readClipboard(std::string& text) {
    text = clipboard;
    return true;
}

// Typed with the injector one character at a time, the firmware running
// in between under the checks (the injector's own stepping sees no
// undefined opcode).
void type(const std::string& text) {
    clipboard = text;
    if (loadClipboardText(readClipboard) != textLoaded) finding("the injector refused the text");
    injector.charsPerCall = 1;
    injector.state = injectorPending;
    while (injector.state != injectorIdle) {
        if (!runToKeyWait(5'000'000, 500)) finding("no key wait while typing");
        injectorFeed();
        // The last key is typed: what it starts runs under the caller.
        if (injector.readIndex >= injector.length) injectorStop();
    }
}

// The message just above the "OK" that ends the screen (at most three
// rows above the cursor: a leftover key may have been typed after it).
bool endingMessage(std::string& message) {
    std::vector<std::string> rows = screenRows();
    int cursorRow = (machine.bus.ram[firmwareCursorCell] << 8 | machine.bus.ram[firmwareCursorCell + 1]) / 64;
    for (int row = cursorRow; row >= 0 && row >= cursorRow - 3; --row) {
        if (rows[size_t(row)] != "OK") continue;
        message = row > 0 ? rows[size_t(row - 1)] : "";
        return true;
    }
    return false;
}

std::string messageOf(const BasicErrorName& error) { return soak.basic8k ? error.in8K : error.words; }

// The message the BASIC soaked shows for an error named in words.
std::string messageOf(const std::string& words) {
    for (const BasicErrorName& error : basicErrorNames)
        if (words == error.words) return messageOf(error);
    return words;
}

// The error the row shows, named in words ("" for none), with " IN nnn" or without.
std::string errorShown(const std::string& row) {
    for (const BasicErrorName& error : basicErrorNames) {
        std::string m = messageOf(error);
        if (row == m || row.rfind(m + " IN ", 0) == 0) return error.words;
    }
    return "";
}

void soakOne(Rng& rng) {
    Built built = makeProgram(rng, soak.basic8k);
    soak.program = &built;
    ++soak.programs;

    // Escape first: a leftover key may have started a line at the prompt.
    latchKey(27);
    if (!runToKeyWait(20'000'000 * soak.slowness)) finding("no prompt after Escape at the prompt");
    std::string text = "NEW\r";
    for (const std::string& line : built.lines) text += line + "\r";
    type(text + (chance(rng, 20) ? "run\r" : "RUN\r"));

    // Running: random keys now and then, Escape for some programs.
    const int64_t runLimit = 400'000'000 * soak.slowness;
    const int64_t escapeLimit = 20'000'000 * soak.slowness;
    int64_t nextKey = pick(rng, 20'000, 2'000'000);
    int64_t escapeAt = chance(rng, 25) ? pick(rng, 0, 3'000'000) : -1;
    int64_t escapedAt = -1;
    int64_t spent = 0;
    const int32_t slice = 20'000;
    while (!firmwareWaitsForKey()) {
        if (escapedAt < 0 && spent >= runLimit)
            finding("the program did not end within " + std::to_string(runLimit / 1'000'000) + " million cycles");
        if (escapedAt >= 0 && spent - escapedAt >= escapeLimit)
            finding("no prompt within " + std::to_string(escapeLimit / 1'000'000) + " million cycles of Escape");
        if (escapeAt >= 0 && spent >= escapeAt && escapedAt < 0) {
            latchKey(27);
            escapedAt = spent;
        } else if (escapedAt >= 0 && !keyLatched()) {
            latchKey(27);  // taken by INKEY$ or cleared by the display: pressed again
        } else if (spent >= nextKey && escapedAt < 0) {
            static const std::string keys = "ABCXYZ0123456789 .,+-*/abcxyz";
            latchKey(injectedKeyCode(uint8_t(keys[size_t(pick(rng, 0, int(keys.size()) - 1))])));
            nextKey = spent + pick(rng, 20'000, 2'000'000);
        }
        run(slice);
        spent += slice;
    }
    if (spent > soak.longestRun) soak.longestRun = spent;

    std::string row;
    if (!endingMessage(row)) finding("no \"OK\" above the cursor at the end");
    std::string shown = errorShown(row);
    if (!shown.empty()) ++soak.errors[messageOf(shown)];
    if (escapedAt >= 0 && shown == "BREAK") {
        ++soak.breaks;
        return;
    }
    if (shown != built.expected && !(shown == built.alsoAccepted && !shown.empty()))
        finding("the program ended with \"" + row + "\", expected " +
                (built.expected.empty() ? std::string("no error") : "\"" + messageOf(built.expected) + "\""));
    if (!shown.empty() && row != messageOf(shown) + " IN 6990" && !(shown == "BREAK" && escapedAt >= 0))
        finding("the error is not reported in the line that made it: \"" + row + "\"");
}

bool parseArguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if ((option == "--cycles" || option == "--seed") && i + 1 < argc) {
            char* end = nullptr;
            double value = std::strtod(argv[++i], &end);
            if (*end != '\0' || !(value >= 1) || value > 1e18) return false;
            if (option == "--cycles") soak.cycleGoal = int64_t(value);
            else soak.seed = uint64_t(value);
        } else if (option == "--basic" && i + 1 < argc) {
            std::string basic = argv[++i];
            if (basic != "14K" && basic != "8K") return false;
            soak.basic8k = basic == "8K";
            soak.slowness = soak.basic8k ? 20 : 1;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!parseArguments(argc, argv)) {
        std::cerr << "Usage: zorbanex-soak [--cycles N] [--seed S] [--basic 14K|8K]\n"
                     "Runs random BASIC programs and keys for N emulated cycles (default 1e10),\n"
                     "on the 14K BASIC (the default) or the 8K BASIC with its monitor.\n";
        return 2;
    }
    auto roms = std::make_unique<RomImages>();
    loadBuiltInRoms(*roms);
    MachineOptions options;
    options.roms = roms.get();
    options.config.basicOption = soak.basic8k ? 0 : 1;
    options.config.ramOption = 1;
    options.config.stopOnInvalidOpcode = true;
    HostCallbacks callbacks;
    callbacks.notify = recordNotification;
    startMachine(options, callbacks);
    if (!runToKeyWait(50'000'000)) finding("no prompt after the cold start");

    Rng rng(soak.seed);
    auto start = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    int64_t nextReport = 1'000'000'000;
    std::cout << "soak: " << (soak.basic8k ? "8K" : "14K") << " BASIC, seed " << soak.seed << ", " << soak.cycleGoal
              << " cycles\n";
    while (soak.cycles < soak.cycleGoal) {
        soakOne(rng);
        if (soak.cycles >= nextReport) {
            std::printf("  %lld cycles, %ld programs, %.1f s, %.0f MHz\n", (long long)soak.cycles, soak.programs, seconds(),
                        double(soak.cycles) / seconds() / 1e6);
            std::fflush(stdout);
            nextReport += 1'000'000'000;
        }
    }
    std::printf("soak done: %lld cycles in %.1f s (%.0f emulated MHz), %ld programs, %ld stopped by Escape\n",
                (long long)soak.cycles, seconds(), double(soak.cycles) / seconds() / 1e6, soak.programs, soak.breaks);
    std::printf("longest run to the prompt %lld cycles, lowest stack pointer $%04X\n", (long long)soak.longestRun,
                soak.lowestStack);
    std::printf("errors at the ends of programs:");
    for (const auto& [message, count] : soak.errors) std::printf(" %s %ld;", message.c_str(), count);
    std::printf("\nfindings: none\n");
    return 0;
}
