/*
 * Holds the program's texts in French and English and finds them by number. The table lists
 * number, French text and English text; an index built once at start-up turns a number into a row,
 * and messageTextIn uses it to return the text in the language asked for. The order of definitions
 * matters: the licence texts come before the table that points at them, and the table before the
 * index that reads it. Dialog and menu templates refer to these numbers, so a number must keep its
 * meaning even when rows are moved.
 */
#include "assets/messages.h"

#include <array>

// The licence paragraph of the About box: the text of LICENSE, one line per
// paragraph so that the box wraps it. The French text says that the English
// one is the licence.
#define MIT_LICENCE                                                                                                 \
    "MIT License\n\n"                                                                                                \
    "Copyright (c) 2026 The ZORBANEX developers\n\n"                                                                 \
    "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated "  \
    "documentation files (the \"Software\"), to deal in the Software without restriction, including without "        \
    "limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the " \
    "Software, and to permit persons to whom the Software is furnished to do so, subject to the following "          \
    "conditions:\n\n"                                                                                                \
    "The above copyright notice and this permission notice shall be included in all copies or substantial portions " \
    "of the Software.\n\n"                                                                                           \
    "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "      \
    "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO "    \
    "EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN "  \
    "AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE "  \
    "OR OTHER DEALINGS IN THE SOFTWARE."

namespace {

// The licence is a macro because the compiler joins neighbouring string literals but cannot join a
// literal to a pointer. The same words can thus stand alone here and behind a French sentence
// below, without a second copy to maintain. The macro is removed once both constants exist.
const char* const licenceEnglish = MIT_LICENCE;
// The French sentence ends in two line feeds, which leave an empty line before the English
// licence; the literals then merge into a single text. The licence itself must stay in English
// here, as the sentence says that the English text is the one that counts.
const char* const licenceFrench =
    "Ce programme est distribué sous la licence MIT ; seul le texte anglais qui suit fait foi.\n\n" MIT_LICENCE;
#undef MIT_LICENCE

}  // namespace

// Rows may stand in any order and numbers may be missing, such as 7 or 9, since the lookup goes
// through the index. Both texts of a row need the same placeholders: entry 187 has one %s in each
// language. Entries 97 and 99 contain a plain percent sign and are not printf formats: "% de 560
// pixels" would be read as a number conversion. An ampersand marks the Alt letter in the bar's
// texts, and a tab stands before the shortcut in entries such as 181.
const MessageEntry messageEntries[] = {
    {0, " ZORBANEX %s - Emulateur des Proteus III",
        " ZORBANEX %s - Proteus III emulator"},
    {1, " A propos de ZORBANEX",
        " About ZORBANEX"},
    {2, "ZORBANEX - Version %s",
        "ZORBANEX - Version %s"},
    {3, "Emulateur pour Windows des PROTEUS III.",
        "PROTEUS III emulator for Windows."},
    {4, "Les développeurs de ZORBANEX\nVoir README.md pour la page du projet",
        "The ZORBANEX developers\nSee README.md for the project's home"},
    {5, "Licence",
        "License"},
    {6, licenceFrench, licenceEnglish},
    {8, " ZORBANEX - Aide",
        " ZORBANEX - Help"},
    {10, " ZORBANEX - Anomalie",
        " ZORBANEX - Warning"},
    {11, " ZORBANEX - Erreur fatale",
        " ZORBANEX - Fatal error"},
    {12, " ZORBANEX - Confirmation",
        " ZORBANEX - Acknowledgment"},
    {15, "Redémarrage nécessaire - Voulez-vous continuer ?",
        "Reboot needed - Do you want to continue ?"},
    {16, "Si l'anomalie persiste, réinititialisez\nl'ordinateur émulé ou modifiez les\noptions avant de cliquer sur OK",
        "In case of repetitive warning,\nreset emulated computer or modify\noptions settings before clicking OK"},
    {22, "Erreur d'enregistrement de la fenêtre",
        "Window registration failed"},
    {23, "Erreur de création de la fenêtre",
        "Window creation failed"},
    {24, "Erreur CreateDIBSection",
        "CreateDIBSection Failed"},
    {26, "Copier la sélection dans le presse-papier ?",
        "Copy selected lines to the clipboard ?"},
    {28, "Erreur d'ouverture du fichier K7",
        "K7 file open error"},
    {29, "Erreur d'écriture du fichier K7",
        "K7 file write error"},
    {35, "Code operation 6803 invalide",
        "Illegal 6803 operation code"},
    {40, "Fin de cassette. Rembobinage nécessaire.",
        "End of tape. Please rewind."},
    {42, "Fichier K7 protégé en écriture",
        "K7 is write protected"},
    {44, "Imprimante indisponible : caractères perdus",
        "Printer not available: characters lost"},
    {48, "&Fichier",
        "&File"},
    {49, "Cassette...",
        "Tape..."},
    {53, "Copier l' écran...          F12",
        "Save screenshot...     F12"},
    {56, "Pause processeur       Pause",
        "Processor pause        Pause"},
    {57, "Initialisation prog.      Arrêt Défil",
        "Reset program           Scroll Lock"},
    {58, "Démarrage à froid",
        "Hard reset"},
    {59, "Quitter",
        "Exit"},
    {61, "Paramètres",
        "Settings"},
    {63, "Simuler le clavier...",
        "Simulate keyboard..."},
    {66, "Mise au point",
        "Debugger"},
    {70, "&Aide",
        "&Help"},
    {71, "A propos de ZORBANEX...",
        "About ZORBANEX..."},
    {72, "Aide de ZORBANEX...",
        "ZORBANEX help..."},
    {73, "Clavier de ZORBANEX...",
        "ZORBANEX keyboard..."},
    {76, "Appliquer",
        "Apply"},
    {77, "Rétablir toutes les valeurs par défaut",
        "Restore all default values"},
    {78, "Annuler",
        "Cancel"},
    {79, "OK",
        "OK"},
    {80, " ZORBANEX - Paramètres",
        " ZORBANEX - Settings"},
    {81, "Langue",
        "Language"},
    {82, "Français",
        "French"},
    {83, "Anglais",
        "English"},
    {88, "Processeur 6803",
        "6803 processor"},
    {89, "Arrêt sur instruction invalide",
        "Stop on invalid operation code"},
    {95, "Facteur de zoom",
        "Zoom factor"},
    {96, "Largeur",
        " Width"},
    {97, "% de 560 pixels",
        "% of 560 pixels"},
    {98, "Hauteur",
        " Height"},
    {99, "% de 432 pixels",
        "% of 432 pixels"},
    {120, " ZORBANEX - Simulation du clavier",
        " ZORBANEX - Keyboard simulation"},
    {121, "Fichier texte à envoyer",
        "Text file to send"},
    {122, "Parcourir...",
        "Browse..."},
    {123, "Deux méthodes de simulation du clavier sont possibles :\n- Copier un texte dans le presse-papier et cliquer sur \"Simuler avec le presse-papier\".\n- Sélectionner un fichier texte dans le cadre ci-dessus et cliquer sur \"Simuler avec le fichier texte\".",
        "Two keyboard simulation ways are available :\n- Copy some text to the clipboard and click 'Simulate with the clipboard'.\n- Select a text file in the box above and click 'Simulate with the text file'."},
    {124, "Rafraîchissement de l'écran après chaque caractère",
        "Refresh display after every keystroke"},
    {125, "Après chaque ligne (plus rapide)",
        "After every new line (faster)"},
    {127, "Abandonner",
        "Quit"},
    {128, "Simuler avec le presse-papier",
        "Simulate with the clipboard"},
    {129, "Simuler avec le fichier texte",
        "Simulate with the text file"},
    {132, "Nouvelle copie d'écran effectuée",
        "New screenshot saved"},
    {133, "Le nombre maximum de copies d'écrans est 99",
        "Maximum screenshot number is 99"},
    {134, "Erreur de copie d'écran",
        "Screenshot error"},
    {140, " ZORBANEX - Lecteur de cassette",
        " ZORBANEX - Tape unit"},
    {142, "Charger .k7",
        "Load .k7"},
    {143, "Retirer .k7",
        "Unload .k7"},
    {145, "Accès au presse-papier impossible",
        "Clipboard access error"},
    {150, " ZORBANEX - Mise au point",
        " ZORBANEX - Debugger"},
    {151, "Registres du micro-processeur 6803 (modifiables)",
        "6803 microprocessor registers (boxes are editable)"},
    {152, "Confirmer la modification",
        "Confirm change"},
    {153, "Abandonner la modification",
        "Cancel change"},
    {155, "Ports d'entrée/sortie",
        "Input/output ports"},
    {156, "Désassemblage à l'adresse de PC",
        "Disassembly at PC address"},
    {157, "Exécution",
        "Execution"},
    {158, "Type d'arrêt",
        "Break type"},
    {159, "Exécuter",
        "Exec"},
    {160, "Arrêter",
        "Stop"},
    {161, "A",
        "At"},
    {162, "Normal",
        "Go..."},
    {163, "Pas à pas",
        "Next step"},
    {164, "Saut s/pr.",
        "Step over"},
    {165, "Désassemblage - Dump - Patch",
        "Disassembly - Dump - Patch"},
    {166, "Adresse",
        "Address"},
    {167, "Valeur",
        "Value"},
    {168, "Rafraîchir",
        "Refresh"},
    {169, "Modifier",
        "Modify"},
    {173, "Charger un fichier binaire",
        "Load binary file"},
    {174, "Dans les listes déroulantes : double-clic pour copier la sélection dans le presse-papier",
        "In every listboxes : double-clic to copy selected data to clipboard"},
    // The window's own texts, past the classic table's 180 numbers.
    {180, "É&dition",
        "&Edit"},
    {181, "Copier le texte de l'écran\tCtrl+Inser",
        "Copy screen text\tCtrl+Insert"},
    {182, "Coller\tMaj+Inser",
        "Paste\tShift+Insert"},
    {183, "&Paramètres",
        "&Settings"},
    {184, "&Mise au point (F9)",
        "&Debugger (F9)"},
    {185, "En pause",
        "Paused"},
    {186, "Pour enregistrer, décochez la case \"Protection\"\ndu lecteur de cassette (Fichier > Cassette...),\npuis recommencez la sauvegarde.",
        "To record, uncheck the \"Protection\" box\nof the tape unit (File > Tape...),\nthen save again."},
    {187, "%s n'existe pas.\nCréer le fichier ?",
        "%s does not exist.\nCreate the file?"},
    {188, "%s existe déjà.\nVoulez-vous le remplacer ?",
        "%s already exists.\nDo you want to replace it?"},
    {189, "Enregistrer la copie d'écran",
        "Save screenshot"},
    {190, "Turbo\tF11",
        "Turbo\tF11"},
    {191, "Turbo : %s kHz",
        "Turbo: %s kHz"},
    {192, "Ni une cassette (.k7), ni un état (.zst), ni un texte (.bas, .txt) :\n%s",
        "Neither a tape (.k7), a state (.zst) nor a text (.bas, .txt):\n%s"},
    {193, "Fichier illisible :\n%s",
        "Cannot read the file:\n%s"},
    {194, "Garder les proportions de l'image",
        "Keep the picture's proportions"},
    {195, "Utilisation : zorbanex [FICHIER...]\n\n"
          "Lance l'émulateur des Proteus III dans le dossier courant, celui de\n"
          "zorbanex.ini, du fichier de l'imprimante et des copies d'écran.\n\n"
          "  FICHIER.k7          la cassette est mise dans le lecteur\n"
          "  FICHIER.zst         l'état de la machine est rechargé\n"
          "  FICHIER.bas, .txt   le listing est tapé au clavier dès le démarrage\n\n"
          "Les mêmes fichiers peuvent être déposés sur la fenêtre.\n\n"
          "  -h, --help          affiche cette aide\n",
        "Usage: zorbanex [FILE...]\n\n"
          "Starts the Proteus III emulator in the current folder, the folder of\n"
          "zorbanex.ini, of the printer file and of the screenshots.\n\n"
          "  FILE.k7             the tape goes into the recorder\n"
          "  FILE.zst            the machine's state is loaded\n"
          "  FILE.bas, .txt      the listing is typed in once the machine has started\n\n"
          "The same files can be dropped on the window.\n\n"
          "  -h, --help          shows this help\n"},
    {196, "zorbanex : option inconnue : %s",
        "zorbanex: unknown option: %s"},
    // States of the machine (machine/snapshot.h numbers the outcomes).
    {200, "Sauvegarder l'état...", "Save state..."},
    {201, "Charger un état...", "Load state..."},
    {202, "Sauvegarde rapide\tF5", "Quick save\tF5"},
    {203, "Chargement rapide\tF8", "Quick load\tF8"},
    {204, "État enregistré", "State saved"},
    {205, "Impossible d'écrire l'état", "Cannot write the state"},
    {206, "Impossible de lire l'état", "Cannot read the state"},
    {207, "Ce fichier n'est pas un état de ZORBANEX", "This file is not a ZORBANEX state"},
    {208, "État d'une autre version du format", "State in another version of the format"},
    {209, "État endommagé : somme de contrôle fausse", "Damaged state: wrong check sum"},
    {210, "État tronqué", "Truncated state"},
    {211, "État endommagé : valeur hors limites", "Damaged state: a value out of range"},
    {212, "État pris avec d'autres ROM", "State taken with other ROMs"},
    {213, "La cassette du lecteur n'a pu être écrite", "The tape in the recorder could not be written"},
    {214, "La cassette de l'état avait un enregistrement non écrit dans son fichier",
        "The state's tape had a recording not written to its file"},
    {215, "La machine n'a pas été modifiée.", "The machine is unchanged."},
    {216, "Sauvegarder l'état", "Save state"},
    {217, "Charger un état", "Load state"},
    // The names of the file dialogs' filters.
    {230, "Fichiers K7", "K7 Files"},
    {231, "Tous les fichiers", "All Files"},
    {232, "Fichiers PNG", "PNG Files"},
    {233, "Fichiers bitmap", "Bitmap Files"},
    {234, "Textes", "Listings"},
    {235, "Fichiers binaires", "Binary files"},
    {236, "États de ZORBANEX", "ZORBANEX states"},
    // The Alt letter of each menu item (assets/menu_template.cpp), one per
    // menu, shown under the first such letter of the item's text.
    {240, "C", "T"},  // Cassette..., Tape...
    {241, "O", "C"},  // Copier l' écran..., Save screenshot...
    {242, "S", "K"},  // Simuler le clavier..., Simulate keyboard...
    {243, "V", "S"},  // Sauvegarder l'état..., Save state...
    {244, "H", "L"},  // Charger un état..., Load state...
    {245, "R", "Q"},  // Sauvegarde rapide, Quick save
    {246, "G", "O"},  // Chargement rapide, Quick load
    {247, "P", "P"},  // Pause processeur, Processor pause
    {248, "I", "R"},  // Initialisation prog., Reset program
    {249, "F", "H"},  // Démarrage à froid, Hard reset
    {250, "T", "U"},  // Turbo
    {251, "Q", "X"},  // Quitter, Exit
    {252, "C", "C"},  // Copier le texte de l'écran, Copy screen text
    {253, "O", "P"},  // Coller, Paste
    {254, "A", "A"},  // A propos de ZORBANEX..., About ZORBANEX...
    {255, "I", "H"},  // Aide de ZORBANEX..., ZORBANEX help...
    {256, "C", "K"},  // Clavier de ZORBANEX..., ZORBANEX keyboard...
    // A recording that found its tape's file changed by another program.
    {257, "Le fichier K7 a été modifié par un autre programme : l'enregistrement a été écrit à côté, dans un "
          "nouveau fichier du même nom suivi d'un numéro (NOM-2.k7), qui est maintenant dans le lecteur.",
        "The K7 file was changed by another program: the recording was written beside it, to a new file of the same "
        "name followed by a number (NAME-2.k7), which is now in the recorder."},
};

// The number of rows, not the highest number plus one: the numbers run up to 257 with gaps, so
// this is the limit for walking through the table, while messageCount is the limit for message
// numbers.
const int messageEntryCount = int(std::size(messageEntries));

namespace {

// Entry of each number, or -1: built once from the list above.
const std::array<int, messageCount> entryIndex = [] {
    // Has one place for every possible number, so messageCount must be greater than the highest
    // number in the table, now 257; raise it along with a new highest entry. The array starts
    // without defined values, which is why it is filled before anything else. The index may be
    // built only while the program starts, so messageTextIn should not be called from the
    // initializer of a global in another source file, where the order is not fixed.
    std::array<int, messageCount> index;
    // Zero cannot mark a missing number, because it is the position of the first row; -1 is not a
    // position at all, and messageTextIn tests for a negative value.
    index.fill(-1);
    // Stores the row's position under its number. As 7 is not used, number 8 stands in the eighth
    // row, so index[8] becomes 7 while index[7] stays -1. If a number were listed twice, the later
    // row would replace the earlier one without notice, so numbers have to be unique.
    for (int i = 0; i < messageEntryCount; ++i) index[messageEntries[i].number] = i;
    // The function is called on the spot and its result initialises `entryIndex`, which can
    // therefore be filled by a loop and still be constant for the rest of the run.
    return index;
}();

}  // namespace

// Finds a text in two steps, from number to row and from row to language, without searching the
// table. The result points at a constant: the caller must not free or change it, and it stays
// valid while the program runs. For a number without an entry the result is an empty text and not
// null, so it can be shown or copied without a test, but a wrong number then appears only as a
// blank. For example, number 40 in English gives "End of tape. Please rewind."
const char* messageTextIn(int number, int language) {
    // The order of the tests matters: the two range checks come first, and `||` stops at the first
    // one that holds, so the index is not read for -1 or for messageCount. The last test catches
    // numbers inside the range that have no row, such as 7.
    if (number < 0 || number >= messageCount || entryIndex[number] < 0) return "";
    // The index holds a position in the table, not a message number, hence the double step: number
    // 8 gives position 7, and row 7 holds the title of the help window. The reference avoids
    // copying the row.
    const MessageEntry& entry = messageEntries[entryIndex[number]];
    // Any language value other than languageEnglish gives French, so an unexpected setting still
    // produces a text; a third language would need its own field in the entry and its own case
    // here. The help texts treat unknown values in the same way.
    return language == languageEnglish ? entry.english : entry.french;
}
