// The message table: which numbers carry text, texts to the byte where
// blanks, accents and line feeds are easy to get wrong, and the licence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

#include "assets/messages.h"

namespace {

// Walks the text one character at a time: the lead byte tells how many continuation bytes must
// follow, and the index then jumps past them. An empty text is valid.
bool validUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The top bits of the lead byte give the count: C3 >> 5 is 6, so one more byte follows. A
        // byte from 80 to BF can't start a character and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The sign is tested first, because adding -1 to the unsigned index would wrap. The second
        // test rejects a character cut off by the end of the text.
        if (extra < 0 || i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

// The list works both ways: a number added to the table without being listed here fails, and so
// does a listed number whose text is gone.
TEST(Messages, OnlyTheListedNumbersCarryText) {
    const int listed[] = {0,   1,   2,   3,   4,   5,   6,   8,   10,  11,  12,  15,  16,  22,  23,  24,  26,
                          28,  29,  35,  40,  42,  44,  48,  49,  53,  56,  57,  58,  59,  61,  63,  66,  70,  71,  72,
                          73,  76,  77,  78,  79,  80,  81,  82,  83,  88,  89,  95,  96,  97,  98,  99,  120,
                          121, 122, 123, 124, 125, 127, 128, 129, 132, 133, 134, 140, 142, 143, 145, 150, 151,
                          152, 153, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169,
                          173, 174, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193,
                          194, 195, 196, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215,
                          216, 217, 230, 231, 232, 233, 234, 235, 236, 240, 241, 242, 243, 244,
                          245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257};
    std::set<int> withText(std::begin(listed), std::end(listed));
    // The range runs two past each end of the table, so numbers outside it must also give an empty
    // text.
    for (int number = -2; number < messageCount + 2; ++number)
        for (int language : {languageFrench, languageEnglish}) {
            // A std::string can't be built from a null pointer, so a number without text has to
            // return an empty string.
            std::string text = messageTextIn(number, language);
            // Both languages must agree: a number with text in only one of them fails for one of
            // the two.
            EXPECT_EQ(!text.empty(), withText.count(number) == 1) << number << " " << language;
            EXPECT_TRUE(validUtf8(text)) << number;
        }
}

TEST(Messages, TextsToTheByte) {
    struct TextCase {
        int number;
        const char* french;
        const char* english;
    };
    // The %s of entry 0 is compared unexpanded, and runs of blanks before key names are part of
    // the text. Changing even one blank in the table means changing it here too.
    const TextCase cases[] = {
        {0, " ZORBANEX %s - Emulateur des Proteus III", " ZORBANEX %s - Proteus III emulator"},
        {16,
         "Si l'anomalie persiste, réinititialisez\nl'ordinateur émulé ou modifiez les\noptions avant de cliquer sur OK",
         "In case of repetitive warning,\nreset emulated computer or modify\noptions settings before clicking OK"},
        {28, "Erreur d'ouverture du fichier K7", "K7 file open error"},
        {40, "Fin de cassette. Rembobinage nécessaire.", "End of tape. Please rewind."},
        {42, "Fichier K7 protégé en écriture", "K7 is write protected"},
        {53, "Copier l' écran...          F12", "Save screenshot...     F12"},
        {56, "Pause processeur       Pause", "Processor pause        Pause"},
        {57, "Initialisation prog.      Arrêt Défil", "Reset program           Scroll Lock"},
        {96, "Largeur", " Width"},
        {97, "% de 560 pixels", "% of 560 pixels"},
        {123,
         "Deux méthodes de simulation du clavier sont possibles :\n- Copier un texte dans le presse-papier et cliquer "
         "sur \"Simuler avec le presse-papier\".\n- Sélectionner un fichier texte dans le cadre ci-dessus et cliquer "
         "sur \"Simuler avec le fichier texte\".",
         "Two keyboard simulation ways are available :\n- Copy some text to the clipboard and click 'Simulate with the "
         "clipboard'.\n- Select a text file in the box above and click 'Simulate with the text file'."},
        {140, " ZORBANEX - Lecteur de cassette", " ZORBANEX - Tape unit"},
        {161, "A", "At"},
        {174, "Dans les listes déroulantes : double-clic pour copier la sélection dans le presse-papier",
         "In every listboxes : double-clic to copy selected data to clipboard"},
    };
    for (const TextCase& c : cases) {
        // EXPECT_STREQ compares the characters, where EXPECT_EQ on two C strings would compare the
        // pointers.
        EXPECT_STREQ(messageTextIn(c.number, languageFrench), c.french) << c.number;
        EXPECT_STREQ(messageTextIn(c.number, languageEnglish), c.english) << c.number;
    }
    // Accented letters are UTF-8: "é" of "nécessaire" is C3 A9.
    EXPECT_EQ(std::string(messageTextIn(40, languageFrench)).substr(29, 3), "n\xC3\xA9");
}

TEST(Messages, AboutBoxAuthorAndLicence) {
    for (int language : {languageFrench, languageEnglish}) {
        std::string author = messageTextIn(4, language);
        EXPECT_EQ(std::count(author.begin(), author.end(), '\n'), 1) << "two lines";
        EXPECT_NE(author.find("ZORBANEX"), std::string::npos);
    }
    EXPECT_STREQ(messageTextIn(4, languageEnglish), "The ZORBANEX developers\nSee README.md for the project's home");

    // The licence paragraph is LICENSE with its lines joined inside each paragraph.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../LICENSE");
    // ASSERT stops the test here, since everything below would otherwise be compared with an empty
    // licence. The path is built from __FILE__, so if the compiler was given a relative path, the
    // file is found only from a matching working directory.
    ASSERT_TRUE(in) << "LICENSE at the top of the tree";
    std::stringstream whole;
    whole << in.rdbuf();
    std::string licence, line;
    bool paragraphStart = true;
    // Lines "a", "b", an empty one and "c" become "a b", two line feeds, then "c". getline drops
    // the line feeds, so the one ending the file adds nothing.
    while (std::getline(whole, line)) {
        if (line.empty()) {
            // Two line feeds end the paragraph and leave one blank line. They are added for each
            // empty line, so two in a row in LICENSE give four.
            licence += "\n\n";
            paragraphStart = true;
        } else {
            // The joining blank is left out at the start of a paragraph, or the first line of each
            // would be indented by one.
            licence += (paragraphStart ? "" : " ") + line;
            paragraphStart = false;
        }
    }
    EXPECT_EQ(messageTextIn(6, languageEnglish), licence);
    std::string french = messageTextIn(6, languageFrench);
    // If the French text were shorter than the licence, the unsigned subtraction would wrap and
    // substr would throw, which also fails the test.
    EXPECT_EQ(french.substr(french.size() - licence.size()), licence) << "the French entry ends with the licence";
}

}  // namespace
