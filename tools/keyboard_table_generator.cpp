// Writes the keyboard help's tables from the key map, as a C++ source that
// defines `keyboardHelpTablesFrench` and `keyboardHelpTablesEnglish`
// (assets/help_texts.h). The build runs it, so
// the help shows exactly what devices/keyboard.cpp's `keyMap` does:
//   zorbanex-keyboard-table <output.cpp>
//
// Three framed tables, digits, letters and the other keys, one row per key
// of the map with the character of each of the five columns; "©" and the
// code stand for a graphic character, "^A" to "^Z" for the control codes.
#include <cstdio>
#include <string>
#include <vector>

#include "devices/keyboard.h"

namespace {

constexpr int labelWidth = 13;
constexpr int cellWidth = 9;

// The words of the tables, in one language.
struct Words {
    const char* titles[3];  // digits, letters, other keys
    const char* keyHeading;
    const char* alone;
    const char* space;  // the key
    const char* spaceCode;
    const char* left;
    const char* up;
    const char* right;
    const char* down;
    const char* escape;
    const char* back;
    const char* enter;
};

constexpr Words french{{"LES CHIFFRES", "LES LETTRES", "LES AUTRES TOUCHES"},
                       "Touche PC", "Seule", "Espace", "espace", "Flèche gauche", "Flèche haut", "Flèche droite",
                       "Flèche bas", "Echap", "Retour arr.", "Entrée"};
constexpr Words english{{"THE DIGITS", "THE LETTERS", "THE OTHER KEYS"},
                        "PC key", "Alone", "Space", "space", "Left arrow", "Up arrow", "Right arrow",
                        "Down arrow", "Escape", "Backspace", "Enter"};

// The key's name on a French AZERTY keyboard.
std::string keyLabel(int virtualKey, const Words& words) {
    if (virtualKey >= vk0 && virtualKey <= vk0 + 9) return std::string(1, char(virtualKey));
    if (virtualKey >= vkA && virtualKey <= vkA + 25) return std::string(1, char(virtualKey));
    switch (virtualKey) {
        case vkSpace: return words.space;
        case vkOemPlus: return "= +";
        case vkOemComma: return ", ?";
        case vkOemPeriod: return "; .";
        case vkOem2: return ": /";
        case vkOem5: return "* µ";
        case vkOem102: return "< >";
        case vkLeft: return words.left;
        case vkUp: return words.up;
        case vkRight: return words.right;
        case vkDown: return words.down;
        case vkEscape: return words.escape;
        case vkBack: return words.back;
        case vkReturn: return words.enter;
        default: break;
    }
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", virtualKey);
    return text;
}

// What the machine shows for a code (the display's character set).
std::string codeText(int code, const Words& words) {
    if (code == 0) return "";
    if (code == 32) return words.spaceCode;
    if (code == 27) return "ESC";
    if (code >= 1 && code <= 26) return std::string("^") + char('@' + code);
    if (code > 32 && code <= 95) return std::string(1, char(code));
    if (code >= 193 && code <= 218) return std::string(1, char('a' + code - 193));
    static const char* const signs[] = {"{", "|", "}", "~"};
    if (code >= 219 && code <= 222) return signs[code - 219];
    // 96-127, 160-191, the block of 192 and the house of 223 are pictures.
    bool picture = (code >= 96 && code <= 127) || (code >= 160 && code <= 192) || code == 223;
    return (picture ? "©" : "#") + std::to_string(code);
}

int characters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string padded(const std::string& text, int width) {
    int missing = width - characters(text);
    return missing > 0 ? text + std::string(std::size_t(missing), ' ') : text;
}

std::string frameLine() {
    std::string line = "+";
    line += std::string(labelWidth + 2, '-');
    line += '+';
    for (int column = 0; column < keyColumns; ++column) {
        line += std::string(cellWidth + 2, '-');
        line += '+';
    }
    return line;
}

std::string tableLine(const std::string& label, const std::vector<std::string>& cells) {
    std::string line = "| ";
    line += padded(label, labelWidth);
    line += " |";
    for (const std::string& cell : cells) {
        line += ' ';
        line += padded(cell, cellWidth);
        line += " |";
    }
    return line;
}

enum class Group { digits, letters, others };

Group groupOf(int virtualKey) {
    if (virtualKey >= vk0 && virtualKey <= vk0 + 9) return Group::digits;
    if (virtualKey >= vkA && virtualKey <= vkA + 25) return Group::letters;
    return Group::others;
}

std::vector<std::string> table(Group group, const Words& words) {
    std::vector<std::string> lines = {words.titles[int(group)], frameLine(),
                                      tableLine(words.keyHeading, {words.alone, "SHIFT", "RCTRL", "SHIFT", "LCTRL"}),
                                      tableLine("", {"", "", "", "RCTRL", ""}), frameLine()};
    for (const KeyMapRow& row : keyMap) {
        if (groupOf(row[0]) != group) continue;
        std::vector<std::string> cells;
        for (int column = 0; column < keyColumns; ++column) cells.push_back(codeText(row[1 + column], words));
        lines.push_back(tableLine(keyLabel(row[0], words), cells));
    }
    lines.push_back(frameLine());
    lines.push_back("");
    return lines;
}

std::string literal(const std::string& line) {
    std::string text = "    \"";
    for (char c : line) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    return text + "\\n\"\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.cpp\n", argv[0]);
        return 2;
    }
    std::string source =
        "// Made by tools/keyboard_table_generator.cpp from the key map at build time.\n"
        "#include \"assets/help_texts.h\"\n";
    for (auto [name, words] : {std::pair{"French", &french}, std::pair{"English", &english}}) {
        source += std::string("\nconst char keyboardHelpTables") + name + "[] =\n";
        for (Group group : {Group::digits, Group::letters, Group::others})
            for (const std::string& line : table(group, *words)) source += literal(line);
        source += "    \"\";\n";
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    bool written = std::fwrite(source.data(), 1, source.size(), file) == source.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
