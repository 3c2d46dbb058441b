// Expressions: the operators' precedence and grouping as the BASICs of
// the time had them, numbers as PRINT shows them, the functions, and the
// errors an expression can stop with. Each case is a direct command and
// what it prints on the row below it.
#include <gtest/gtest.h>

#include "basic_machine.h"

namespace {

struct Case {
    const char* command;
    const char* printed;
    bool both = true;  // false: 14K only
};

using BasicExpressions = BasicTest;

// Types each command on a cleared screen and checks the row below it
// (below its two rows when it is long); an error as the configuration
// names it.
void check(BasicTest& m, const std::vector<Case>& cases) {
    m.start();
    for (const Case& c : cases) {
        if (!c.both && !m.is14K()) continue;
        SCOPED_TRACE(c.command);
        m.type("CLS\r");
        m.type(std::string(c.command) + "\r");
        Lines lines = m.shown();
        size_t row = 1 + (std::string(c.command).size() + 63) / 64;  // below the command's rows
        ASSERT_GT(lines.size(), row);
        EXPECT_EQ(lines[row], m.error(c.printed));
        EXPECT_EQ(lines.back(), "OK");
    }
}

TEST_P(BasicExpressions, PrecedenceAndGrouping) {
    check(*this, {
                     {"PRINT 2+3*4;(2+3)*4", " 14  20"},
                     {"PRINT 10-4-3;24/4/2;2^3^2", " 3  3  64"},  // from the left
                     {"PRINT -2^2;2^-1;2*-3;--2", "-4  .5 -6  2"},  // unary minus below ^
                     {"PRINT 1+2=3;3>2+2;NOT 1=2", "-1  0 -1"},    // relations below + and -
                     {"PRINT 1 OR 2 AND 0;NOT 0 AND 3", " 1  3"},  // NOT, then AND, then OR
                     {"PRINT 5>=5;5<=4;3<>3;4=>4;2=<1;1><2", "-1  0  0 -1  0 -1"},
                     {"PRINT 7 AND 3;12 OR 3;NOT -1;-1 AND 255;&HFFFF AND 15", " 3  15  0  255  15"},
                     {"PRINT \"AB\"<\"B\";\"AB\">\"A\";\"A\"=\"A\";\"\"<\"A\";\"B\"<=\"A\"", "-1 -1 -1 -1  0"},
                     {"PRINT \"A\"+\"B\"+\"C\";\"X\"+\"\"", "ABCX"},
                 });
}

TEST_P(BasicExpressions, NumbersAsPrintShowsThem) {
    check(*this, {
                     {"PRINT 0.1+0.2;1/3*3;2/4", " .3  1  .5"},
                     {"PRINT 1/3;-2/3;1E9;123456789", " .333333333 -.666666667  1E+09  123456789"},
                     {"PRINT 12345678901;1E-10;.000123;.01", " 1.23456789E+10  1E-10  1.23E-04  .01"},
                     {"PRINT &HFF;&H7FFF+1;1.5E3;007", " 255  32768  1500  7"},
                     {"PRINT 65535;65536;-32768", " 65535  65536 -32768"},
                     {"A=3:B=4:PRINT A*A+B*B;A/B", " 25  .75"},
                     {"ALPHA=1:ALBUM=2:PRINT ALPHA", " 2"},  // two characters tell names apart
                     {"PRINT 923456.7886;VAL(\"923456.7886\")", " 923456.789  923456.789"},  // the tenth digit rounds
                     {"PRINT 9.99999999;10-5E-8;9.999999999;VAL(\"9.99999999E-3\")", " 9.99999999  9.99999995  10  9.99999999E-03"},
                     {"PRINT (-1)^32768;(-1)^32769;(-2)^3;(-.5)^100000", " 1 -1 -8  0"},  // whole powers of a negative
                 });
}

TEST_P(BasicExpressions, Functions) {
    check(*this, {
                     {"PRINT INT(-2.5);INT(2.5);ABS(-3);SGN(-5);SGN(0);SGN(9)", "-3  2  3 -1  0  1"},
                     {"PRINT SQR(9);SQR(2);2^3;10^8", " 3  1.41421356  8  100000000"},
                     {"PRINT SIN(0);COS(0);ATN(1)*4;LOG(EXP(1))", " 0  1  3.14159265  1"},
                     {"PRINT TAN(0)", " 0", false},  // the 8K BASIC has no TAN
                     {"PRINT LEN(\"HELLO\");ASC(\"A\");VAL(\"-12.5E1\");VAL(\"X\")", " 5  65 -125  0"},
                     {"PRINT CHR$(72);LEFT$(\"HELLO\",2);RIGHT$(\"HELLO\",3);MID$(\"HELLO\",2,3)", "HHELLOELL"},
                     {"PRINT MID$(\"HELLO\",4);MID$(\"HELLO\",9);LEFT$(\"AB\",9);\"/\"", "LO" "AB/"},
                     {"PRINT STR$(12.5);STR$(-1)", " 12.5-1"},
                     {"PRINT HEX$(255);HEX$(0);HEX$(-1);\"/\";HEX$(4096);HEX$(&HA0B)", "FF0FFFF/1000A0B", false},  // nor HEX$
                     {"POKE 12288,171:PRINT PEEK(12288);PEEK(12288) AND 15", " 171  11"},
                     {"X=RND(-3):A=RND(1):B=RND(1):PRINT A>0;A<1;A<>B", "-1 -1 -1"},
                     // a seed gives the same numbers again, however long the program ran between
                     {"X=RND(-3):A=RND(1):FOR I=1 TO 500:NEXT:X=RND(-3):PRINT A=RND(1)", "-1"},
                 });
}

// Spaces go unread inside names and numbers, before an array's
// parenthesis (a string array's too) and around operators; GO TO and GO
// SUB in two words. Keywords are still found inside names. The 8K BASIC,
// short of room, keeps the spaces inside numbers.
TEST_P(BasicExpressions, SpacesAsTheDialectSkipsThem) {
    check(*this, {
                     {"DIM X(3):LET X (2) =7:PRINT X (2) ;X(2)", " 7  7"},
                     {"AB=5:A1=6:PRINT A B;A 1;AB", " 5  6  5"},
                     {"DIM B$ (3):B$ (3)=\"Q\":X$=B$ (3)+\"!\":PRINT B$ (3);\"|\";X$;LEN(B$ (3))", "Q|Q! 1"},
                     {"PRINT 1 000;2 5.5;1 000 * 2;1  0;1 2   3", " 1000  25.5  2000  10  123", false},
                     {"PRINT 1.5E -2;1 2 . 5;1E 3;1E- 2;7E+ 1;5 -1", " .015  12.5  1000  .01  70  4", false},
                     {"PRINT VAL(\"1 000\");VAL(\" 1 2.5\");VAL(\"1  0\");VAL(\"7  X\")", " 1000  12.5  10  7", false},
                     {"GO SUB 9:PRINT 2", "UNDEFINED LINE"},
                     {"GO TO 9", "UNDEFINED LINE"},
                     {"PRINT TAB (3);\"X\";SPC (2);\"Y\";LEFT$ (\"AB\",1)", "   X  YA", false},
                     {"A = 2 : PRINT A + 1 ; - A * 3 ; A ^ 2 = 4", " 3 -6 -1"},
                     {"TOTAL=3:PRINT TOTAL", "SYNTAX ERROR"},  // TO TAL, as before
                 });
    EXPECT_EQ(run("10 DIM A(3),C$ (2):READ A(1),C$ (2):PRINT A(1);C$ (2)\r20 DATA 5,HI\r"),
              (Lines{"OK", "RUN", " 5 HI", "OK"}));
    // In a program: the lines found, and listed as one word.
    type("NEW\r");
    EXPECT_EQ(run("10 GO SUB 30:GO  TO 40\r20 PRINT \"NO\"\r30 PRINT \"SUB\":RETURN\r40 LIST 10\r"),
              (Lines{"OK", "RUN", "SUB", "10 GOSUB 30:GOTO 40", "OK"}));
    if (!is14K()) return;
    // The spaces inside numbers go from the line; those before a keyword stay.
    type("NEW\r");
    EXPECT_EQ(run("10 IF 0 THEN 20 ELSE 30\r20 PRINT 1E 3\r30 PRINT 2.5E -1;1 2:LIST\r"),
              (Lines{"OK", "RUN", " .25  12", "10 IF 0 THEN 20 ELSE 30", "20 PRINT 1E3", "30 PRINT 2.5E-1;12:LIST", "OK"}));
}

// The 14K BASIC's later words: INSTR, STRING$, SPACE$, FIX, RND alone,
// MID$ as a statement, ERR and ERL before any error.
TEST_P(BasicExpressions, LaterWordsOfThe14K) {
    check(*this, {
                     {"PRINT INSTR(\"HELLO\",\"L\");INSTR(4,\"HELLO\",\"L\");INSTR(\"HELLO\",\"LO\");INSTR(\"HI\",\"Z\")",
                      " 3  4  4  0", false},
                     {"PRINT INSTR(5,\"HELLO\",\"O\");INSTR(6,\"HELLO\",\"O\");INSTR(\"AB\",\"ABC\");INSTR(\"AB\",\"\")",
                      " 5  0  0  1", false},
                     {"A$=STRING$(255,\"X\"):PRINT INSTR(A$,\"\");INSTR(A$,\"XX\");INSTR(255,A$,\"X\");INSTR(255,A$,\"XX\")",
                      " 1  1  255  0", false},
                     {"PRINT \"[\";STRING$(3,\"AB\");STRING$(2,65);SPACE$(3);\"]\";LEN(STRING$(0,\"X\"))", "[AAAAA   ] 0",
                      false},
                     {"PRINT FIX(-2.5);FIX(2.5);FIX(-.5);FIX(7);INT(-2.5)", "-2  2  0  7 -3", false},
                     // RND alone takes the next number, as RND(1): not the last again as RND(0).
                     {"A=RND:B=RND(0):C=RND:PRINT A=B;C<>B;C>0;C<1", "-1 -1 -1 -1", false},
                     {"A$=\"HELLO\":MID$(A$,2)=\"EY\":PRINT A$", "HEYLO", false},
                     {"A$=\"ABCDEF\":MID$(A$,5,1)=\"XYZ\":MID$(A$,1,9)=\"12\":PRINT A$;LEN(A$)", "12CDXF 6", false},
                     {"A$=\"AB\":MID$(A$,3)=\"X\":MID$(B$,1)=\"Y\":PRINT A$;B$;\"/\"", "AB/", false},
                     {"PRINT ERR;ERL", " 0  0", false},
                     {"PRINT INSTR(0,\"A\",\"A\")", "ILLEGAL FUNCTION CALL", false},
                     {"PRINT STRING$(2,\"\")", "ILLEGAL FUNCTION CALL", false},
                     {"MID$(A$,0)=\"X\"", "ILLEGAL FUNCTION CALL", false},
                     {"MID$(A,1)=\"X\"", "TYPE MISMATCH", false},
                 });
    if (!is14K()) return;
    // A string that lives in the program is copied before it is changed.
    EXPECT_EQ(run("10 A$=\"HELLO\":MID$(A$,1)=\"J\":PRINT A$\r20 LIST 10\r"),
              (Lines{"OK", "RUN", "JELLO", "10 A$=\"HELLO\":MID$(A$,1)=\"J\":PRINT A$", "OK"}));
}

TEST_P(BasicExpressions, ErrorsOfExpressions) {
    check(*this, {
                     {"PRINT 1/0", "DIVISION BY ZERO"},
                     {"PRINT 1E38*10", "OVERFLOW"},
                     {"PRINT SQR(-1)", "ILLEGAL FUNCTION CALL"},
                     {"PRINT \"A\"+1", "TYPE MISMATCH"},
                     {"PRINT -\"A\"", "TYPE MISMATCH"},
                     {"A$=5", "TYPE MISMATCH"},
                     {"PRINT (1+2", "SYNTAX ERROR"},
                     {"PRINT 1+", "SYNTAX ERROR"},
                     {"PRINT CHR$(256)", "ILLEGAL FUNCTION CALL"},
                     {"PRINT 70000 AND 1", "ILLEGAL FUNCTION CALL"},
                     {"PRINT ((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))", " 1"},
                 });
}

// A formula nested deeper than the processor stack allows is refused with
// an error, and the machine carries on.
TEST_P(BasicExpressions, FormulaTooDeepIsAnError) {
    start();
    std::string deep;  // each level leaves a number waiting on the stack
    for (int i = 0; i < 30; ++i) deep += "1+(";
    type("PRINT " + deep + "1" + std::string(30, ')') + "\r");
    EXPECT_EQ(tail(2), (Lines{error("FORMULA TOO COMPLEX"), "OK"}));
    type("PRINT 1+1\r");
    EXPECT_EQ(tail(2), (Lines{" 2", "OK"}));
}

INSTANTIATE_TEST_SUITE_P(, BasicExpressions, testing::ValuesIn(everyConfiguration), configurationName);

}  // namespace
