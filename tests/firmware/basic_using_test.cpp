// PRINT USING (the 14K BASIC): numbers rounded into their fields, strings
// cut or padded to theirs, the format's text as it stands, the format
// begun again for more values, and a % before a number too wide for its
// field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_machine.h"

namespace {

struct Case {
    const char* command;
    const char* printed;  // the last row it prints
};

struct BasicUsing : BasicMachine {
    // Types each command on a cleared screen: its last row printed, then the prompt.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.command);
            type("CLS\r");
            type(std::string(c.command) + "\r");
            EXPECT_EQ(tail(2), (Lines{c.printed, "OK"}));
        }
    }
};

TEST_F(BasicUsing, NumbersInTheirFields) {
    start();
    check({
        // rounding to the field's decimals, a 0 before the point where the field has a place
        {"PRINT USING \"###.##\";123.456;-1.5;.005;0", "123.46 -1.50  0.01  0.00"},
        {"PRINT USING \"#.#\";.04;.05;.96;-.4", "0.00.11.0%-0.4"},
        {"PRINT USING \".##\";.5;.999", ".50%1.00"},
        {"PRINT USING \"##\";2.5;-9;99.5;-10", " 3-9%100%-10"},
        {"PRINT USING \"#####\";1E9;12345678;1E-30", "%1000000000%12345678    0"},
        {"PRINT USING \"##.\";7", " 7."},
        // $$: a $ just before the number, in one of the field's places
        {"PRINT USING \"$$##.##\";1.5;-2;1234.5", "  $1.50 -$2.00%$1234.50"},
        {"PRINT USING \"$$/$$.#/$##\";5;.25;7", "$5/$0.3/$ 7"},
        // - after a field: the sign there, a space for a number not negative
        {"PRINT USING \"##.#-/\";-1.5;2;0", " 1.5-/ 2.0 / 0.0 /"},
        {"PRINT USING \"$$##-/#-/-#\";-12;-12;5", " $12-/%12-/-5"},
        // a carry through every digit, and the digits of big numbers past the nine
        {"PRINT USING \"####.#\";999.96;123456789012", "1000.0%123456789000.0"},
        // the text as it stands, the format again, its text after the last value
        {"PRINT USING \"A=## B=##.\";1;2;3", "A= 1 B= 2.A= 3 B="},
        {"A$=\"#\":PRINT USING A$+\" /\";1,2", "1 /2 /"},
        {"PRINT USING \"X #\";1;:PRINT \"/\"", "X 1/"},
    });
    // A field wider than the nine digits: zeros after them.
    type("CLS\r");
    type("PRINT USING \"" + std::string(30, '#') + "." + std::string(30, '#') + "\";-1/3\r");
    EXPECT_EQ(tail(2), (Lines{std::string(28, ' ') + "-0.333333333" + std::string(21, '0'), "OK"}));
}

TEST_F(BasicUsing, StringsInTheirFields) {
    start();
    check({
        // ! the first character, a space for ""; & the whole string
        {"PRINT USING \"!/\";\"ABC\";\"\";\"Z\"", "A/ /Z/"},
        {"PRINT USING \"<&>\";\"HELLO\";\"\"", "<HELLO><>"},
        // \  \ as wide as it is written: cut, or spaces after
        {"PRINT USING \"\\  \\|\";\"ABCDEFG\";\"AB\"", "ABCD|AB  |"},
        {"PRINT USING \"\\\\|\";\"XYZ\"", "XY|"},
        // strings and numbers in one format, values worked out in place
        {"PRINT USING \"\\    \\ ##.#\";\"SMITHSON\";42;MID$(\"JONES\",2);7", "SMITHS 42.0ONES    7.0"},
        {"PRINT USING \"!!\";\"A\"+\"BC\";CHR$(89)", "AY"},
        // more strings made for the fields than there are temporaries
        {"A$=\"AB\":PRINT USING \"!\";A$+\"1\";A$+\"2\";A$+\"3\";A$+\"4\";A$+\"5\";A$+\"6\";A$+\"7\";A$+\"8\";A$+\"9\";MID$(A$+\"Z\",3)", "AAAAAAAAAZ"},
        // a backslash not closed by another is text
        {"PRINT USING \"\\ #\";5", "\\ 5"},
    });
}

TEST_F(BasicUsing, ErrorsAndThePrinter) {
    start();
    check({
        {"PRINT USING \"##\";\"A\"", "TYPE MISMATCH"},
        {"PRINT USING \"!\";1", "TYPE MISMATCH"},
        {"PRINT USING 5;1", "TYPE MISMATCH"},
        {"PRINT USING \"#\",1", "SYNTAX ERROR"},
        {"PRINT USING \"#\";1 \"X\"", "SYNTAX ERROR"},
    });
    // No field in the format: its text, then the error; a number for a
    // string field: the text before it, then the error.
    type("CLS\r");
    type("PRINT USING \"AB=\";1\r");
    EXPECT_EQ(tail(3), (Lines{"AB=AB=", "ILLEGAL FUNCTION CALL", "OK"}));
    type("CLS\r");
    type("PRINT USING \"A&\";\"B\";2\r");
    EXPECT_EQ(tail(3), (Lines{"ABA", "TYPE MISMATCH", "OK"}));
    // In a program, with a format made of strings and strings made while
    // the values are worked out, and to the printer.
    EXPECT_EQ(run("10 F$=\"#.#\"+\"\":A$=\"\"\r"
                  "20 FOR I=1 TO 3:PRINT USING F$+\"/\";LEN(A$+STRING$(I,\"*\"))/3;:NEXT\r"
                  "30 LPRINT USING \"TOTAL ##\";42\r"),
              (Lines{"OK", "RUN", "0.3/0.7/1.0/", "OK"}));
    EXPECT_EQ(printed(), "TOTAL 42\r");
}

}  // namespace
