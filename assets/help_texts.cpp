/*
 * Holds the long help texts as constants and picks one by language. The emulator's help is handed
 * out as a pointer to the constant itself, while the keyboard help is put together on each call
 * from an introduction here and tables defined elsewhere. Language 1 selects English and every
 * other value French. The texts are raw literals, so each line break, space and backslash in the
 * source is part of the text, and the characters )" in a row would end it. Line width counts
 * characters, not bytes: in UTF-8 an é takes two.
 */
#include "assets/help_texts.h"

// clang-format off
const char* const emulatorHelpFrench = R"(AVERTISSEMENT
\
Cette aide ne décrit que le fonctionnement de l'émulateur ZORBANEX. Le
clavier, le moniteur, la mise au point et les fichiers du programme sont
décrits dans les guides du dossier docs/ livré avec le programme ; le
fichier README.md indique la page du projet. Les questions et les rapports
d'anomalie sont à adresser aux développeurs de ZORBANEX par cette page.

TOUCHES DE RACCOURCI
\
Pause
    Arrête le processeur émulé, ou le relance.
Echap
    La touche ESC de l'ordinateur : abandonne la ligne en cours de saisie et
    interrompt un programme BASIC.
Arrêt Défil
    La touche PANIC de l'ordinateur : réinitialise le programme (l'écran est
    effacé, le BASIC redémarre, le programme en mémoire est conservé).
F12
    Copie d'écran rapide, sans boîte de choix de fichier : le fichier
    zorbanex01.bmp à zorbanex99.bmp (le premier numéro libre) dans le dossier
    de démarrage du programme. Le processeur est arrêté pendant la copie ; une
    boîte confirme la copie, en mode fenêtre seulement.
F9
    Arrête le processeur et ouvre la mise au point.
F5, F8
    Sauvegarde rapide de l'état de l'ordinateur émulé dans le fichier
    zorbanex-quick.zst du dossier de démarrage, puis son rechargement.
Page précédente, Page suivante
    Plein écran (l'image garde ses proportions, à un multiple entier de
    560 x 432 points quand il tient), puis retour au mode fenêtre.
F11
    Turbo : l'ordinateur émulé va aussi vite que le vôtre le permet, ou
    revient à la vitesse des paramètres ; la barre d'état montre la vitesse.
Maj+Inser, Ctrl+Inser
    Coller, Copier le texte de l'écran (menu Edition).
Alt
    Les combinaisons avec Alt ouvrent les menus (Alt+F : Fichier, Alt+D :
    Edition, Alt+P : Paramètres, Alt+M : Mise au point, Alt+A : Aide) ; dans
    un menu, la lettre soulignée d'un article le choisit. F10 ouvre le menu
    Fichier.
Toutes les autres touches vont à l'ordinateur émulé : voir "Clavier de
ZORBANEX..." dans le menu Aide.

LES MENUS FICHIER ET EDITION
\
Cassette...
    Ouvre le lecteur de cassette (voir plus bas). Une cassette est un fichier
    d'extension k7 (les autres extensions sont admises) ; un nom de fichier
    nouveau crée une cassette vide, prête à l'enregistrement. Une cassette
    existante est protégée en écriture : décochez la case "Protection" pour
    enregistrer dessus. Les cinq dernières cassettes suivent dans le menu.
Copier l'écran...
    Enregistre l'écran dans un fichier PNG (ou BMP, pour un nom en .bmp) de
    560 x 432 points dont vous choisissez le nom (vorlane.png est proposé) ;
    un fichier existant n'est remplacé qu'après confirmation.
Simuler le clavier...
    Tape dans l'ordinateur émulé le texte d'un fichier ou du presse-papier,
    par exemple un programme BASIC. Choisissez le rafraîchissement de l'écran
    après chaque caractère ou après chaque ligne (plus rapide). La frappe
    s'arrête à la fin du texte ou dès que vous cliquez sur "Abandonner" ; les
    paramètres ne peuvent pas être ouverts pendant ce temps.
Sauvegarder l'état..., Charger un état...
    Tout l'ordinateur émulé dans un fichier .zst (programme, variables,
    écran, position de la cassette), puis son retour, tel qu'il était. La
    cassette reste dans son fichier k7. Un état d'une autre version, abîmé ou
    pris avec d'autres ROM est refusé et l'ordinateur reste tel quel.
Sauvegarde rapide, Chargement rapide
    Comme les touches F5 et F8.
Pause processeur
    Arrête le processeur, ou le relance ; l'article est coché pendant l'arrêt.
    Un texte collé ou déposé attend la reprise pour continuer.
Initialisation prog.
    Comme la touche Arrêt Défil.
Démarrage à froid
    Comme une mise hors tension puis sous tension : la mémoire est effacée,
    la cassette est relue depuis son fichier.
Turbo
    Comme la touche F11.
Quitter
    Ferme le programme ; les paramètres sont enregistrés dans zorbanex.ini et
    une cassette modifiée est réécrite dans son fichier.
Copier le texte de l'écran (Edition)
    Les 16 lignes de l'écran dans le presse-papier, sous forme de texte.
Coller (Edition)
    Tape le texte du presse-papier dans l'ordinateur émulé ; Arrêt Défil
    arrête la frappe d'un long texte.
Un fichier .k7, .zst, .bas ou .txt déposé sur la fenêtre, ou donné au
démarrage (zorbanex jeu.k7, zorbanex liste.bas), est mis dans le lecteur de
cassette, chargé comme état ou tapé au clavier.

LES PARAMETRES
\
Langue
    Français ou anglais : toute la fenêtre change de langue aussitôt.
Processeur 6803
    La fréquence du processeur de 100 à 9999 kHz (1000 kHz : la vitesse
    réelle) ; << la divise par deux, < et > la changent de 1 kHz, >> la
    double, 100% la remet à 1000 kHz. La case "Arrêt sur instruction
    invalide" arrête le processeur et signale un code opération que le 6803
    ne connaît pas.
RAM, BASIC
    16K ou 32K de mémoire, BASIC 8K ou 14K : un changement demande un
    démarrage à froid, qui est proposé.
Facteur de zoom
    La taille de l'image en pour cent de 560 x 432 points, de 1 à 999 ; la
    fenêtre peut aussi être agrandie à la souris, et "Garder les proportions
    de l'image" évite alors de la déformer. La fenêtre revient au démarrage
    suivant à sa place et à sa taille.
"Rétablir toutes les valeurs par défaut" remet les valeurs d'origine dans la
fenêtre ; "Appliquer" les applique sans fermer, "OK" les applique et ferme,
"Annuler" ferme sans appliquer. La protection de la cassette se règle dans le
lecteur de cassette.

LA MISE AU POINT ET LE LECTEUR DE CASSETTE
\
Mise au point (F9), pour les spécialistes du 6803
    Le processeur est arrêté tant que la fenêtre est ouverte. Les registres
    sont modifiables ; les ports d'entrée/sortie et le désassemblage à
    l'adresse de PC sont affichés. "Exécuter" lance le processeur jusqu'à une
    adresse d'arrêt, sur exécution, lecture ou écriture ; en mode "Pas à pas"
    il avance d'une instruction, en mode "Saut s/pr." jusqu'à la ligne
    suivante, un appel de sous-programme compris. En bas : désassemblage et
    vidage de la mémoire, modification d'un octet et chargement d'un fichier
    binaire. Un double-clic dans une liste copie les lignes choisies dans le
    presse-papier.
Lecteur de cassette
    En haut le nom du fichier, à gauche la liste des programmes de la
    cassette (position en pas de 500 octets, puis le nom), à droite le
    compteur (en blocs de 512 octets). |< et >| vont au début et à la fin,
    << et >> reculent et avancent de 512 octets. "Charger .k7" met une
    cassette dans le lecteur, "Retirer .k7" la retire. La barre d'état montre
    le compteur, (R) pour une cassette protégée ou (W) et le nom du fichier.

LE MENU AIDE
\
A propos de ZORBANEX...
    La version, les auteurs, la page du projet et la licence.
Aide de ZORBANEX...
    Cette aide.
Clavier de ZORBANEX...
    Le rôle de chaque touche d'un clavier français.
Si la fenêtre d'aide est déjà ouverte, le choix vaut pour sa prochaine
ouverture.

L'IMPRIMANTE
\
Tout ce que l'ordinateur émulé envoie à l'imprimante (LLIST, LPRINT) est
ajouté au fichier texte zorbanex-printer.txt du dossier de démarrage du
programme. Le fichier est créé s'il n'existe pas et n'est jamais vidé par le
programme : effacez-le vous-même. Les lignes y finissent par un retour chariot
seul.
)";

// Follows the French text section by section, so a change in behaviour has to be written in both.
// The names in quotes and the Alt letters repeat texts of assets/messages.cpp and must change with
// them: "Stop on invalid operation code" is entry 89 there, "Quit" entry 127 and "Step over" entry
// 164. The letters differ between the languages because they come from the ampersands in the bar's
// texts: Alt+D opens the debugger here, from "&Debugger (F9)", but the Edit menu in French, from
// "É&dition", where the debugger is Alt+M.
const char* const emulatorHelpEnglish = R"(WARNING
\
This help describes only how to use the ZORBANEX emulator. The keyboard, the
monitor, the debugger and the program's files are described in the guides of
the docs/ folder that comes with the program; the README.md file gives the
project's home page. Please send questions and error reports to the
ZORBANEX developers through that page.

SHORTCUT KEYS
\
Pause
    Stops the emulated processor, or lets it run again.
Escape
    The machine's ESC key: abandons the line being typed and breaks into a
    BASIC program.
Scroll Lock
    The machine's PANIC key: resets the program (the screen is cleared, BASIC
    starts again, the program in memory stays).
F12
    Quick screenshot, without a file dialog: the file zorbanex01.bmp to
    zorbanex99.bmp (the first free number) in the folder the program was
    started from. The processor stands still meanwhile; a box confirms the
    screenshot, in window mode only.
F9
    Stops the processor and opens the debugger.
F5, F8
    Quick save of the emulated computer's state in the file
    zorbanex-quick.zst in the folder the program was started from, and
    loading it back.
Page Up, Page Down
    Full screen (the picture keeps its proportions, at a whole multiple of
    560 x 432 pixels when one fits), then back to window mode.
F11
    Turbo: the emulated computer runs as fast as yours allows, or back at
    the speed of the settings; the status bar shows the speed.
Shift+Insert, Ctrl+Insert
    Paste, Copy screen text (Edit menu).
Alt
    Alt combinations open the menus (Alt+F: File, Alt+E: Edit, Alt+S:
    Settings, Alt+D: Debugger, Alt+H: Help); in a menu, an item's underlined
    letter chooses it. F10 opens the File menu.
Every other key goes to the emulated computer: see "ZORBANEX keyboard..." in
the Help menu.

THE FILE AND EDIT MENUS
\
Tape...
    Opens the tape unit (see below). A tape is a file with the extension k7
    (other extensions are allowed); a new file name creates an empty tape,
    ready to record on. A tape that exists is write-protected: clear the
    "Protection" box to record on it. The last five tapes follow in the menu.
Save screenshot...
    Saves the screen as a 560 x 432 PNG file (or BMP, for a name in .bmp)
    whose name you choose through a file dialog (vorlane.png is offered); a
    file that exists is replaced only once you confirm.
Simulate keyboard...
    Types a text file or the clipboard's text into the emulated computer, a
    BASIC listing for example. Choose a screen refresh after every keystroke
    or after every line (faster). Typing stops at the end of the text or as
    soon as you click "Quit"; the settings cannot be opened meanwhile.
Save state..., Load state...
    The whole emulated computer in a .zst file (program, variables, screen,
    the tape's position), and back as it was. The tape stays in its k7
    file. A state of another version, damaged or taken with other ROMs is
    refused and the computer stays as it is.
Quick save, Quick load
    As the F5 and F8 keys.
Processor pause
    Stops the processor, or lets it go on; the item is checked while it
    stands. A pasted or dropped text waits for it to go on.
Reset program
    Same as the Scroll Lock key.
Hard reset
    Like power off and on: memory is cleared, the tape is read again from its
    file.
Turbo
    Same as the F11 key.
Exit
    Closes the program; the settings are saved in zorbanex.ini and a tape
    that was written to goes back to its file.
Copy screen text (Edit)
    The screen's 16 lines to the clipboard, as text.
Paste (Edit)
    Types the clipboard's text into the emulated computer; Scroll Lock
    stops the typing of a long text.
A .k7, .zst, .bas or .txt file dropped on the window, or given at the
start (zorbanex game.k7, zorbanex listing.bas), goes into the tape unit, is
loaded as a state or is typed in.

THE SETTINGS
\
Language
    French or English: the whole window changes language at once.
6803 processor
    The clock from 100 to 9999 kHz (1000 kHz: real speed); << halves it, <
    and > change it by 1 kHz, >> doubles it, 100% sets 1000 kHz again. "Stop
    on invalid operation code" stops the processor and reports an operation
    code the 6803 does not know.
RAM, BASIC
    16K or 32K of memory, 8K or 14K BASIC: a change needs a hard reset, which
    you are asked to confirm.
Zoom factor
    The picture's size in percent of 560 x 432 pixels, 1 to 999; the window
    can also be resized with the mouse, and "Keep the picture's proportions"
    keeps the picture from being stretched. The window comes back at the
    next start where it was and as large as it was.
"Restore all default values" puts the original values into the dialog;
"Apply" applies them and leaves the dialog open, "OK" applies them and closes
it, "Cancel" closes it without applying. The tape's write protection is set
in the tape unit.

THE DEBUGGER AND THE TAPE UNIT
\
Debugger (F9), for 6803 specialists
    The processor stands still while the window is open. The registers can
    be edited; the input/output ports and the disassembly at PC are shown.
    "Exec" runs the processor to a break address, on execution, read or
    write; in "Next step" mode it goes one instruction further, in "Step
    over" mode on to the next line, a subroutine call included. Below:
    disassembly and dump of memory, changing a byte and loading a binary
    file. A double-click in a list copies the selected lines to the
    clipboard.
Tape unit
    At the top the file name, on the left the list of the programs on the
    tape (position in steps of 500 bytes, then the name), on the right the
    counter (in blocks of 512 bytes). |< and >| go to the beginning and the
    end, << and >> rewind and forward by 512 bytes. "Load .k7" puts a tape
    into the unit, "Unload .k7" takes it out. The status bar shows the
    counter, (R) for a write-protected tape or (W), and the file name.

THE HELP MENU
\
About ZORBANEX...
    The version, the authors, the project's home page and the licence.
ZORBANEX help...
    This help.
ZORBANEX keyboard...
    What each key of a French keyboard does.
When the help window is already open, the choice is for its next opening.

PRINTER EMULATION
\
Everything the emulated computer sends to its printer (LLIST, LPRINT) is
appended to the text file zorbanex-printer.txt in the folder the program was
started from. The file is created when it is missing and the program never
empties it: delete it yourself. Its lines end with a carriage return alone.
)";

// The text starts right behind the opening parenthesis, since a line break there would put an
// empty line above the title. The empty line at the end is needed as well: keyboardHelpText
// appends the tables directly, and it keeps them apart from the legend. The title is framed by
// real equals signs, not by the backslash line of the other help. The legend explains the columns
// of the generated tables, so new or renamed columns there mean editing both introductions by
// hand. A control code is the letter's place in the alphabet: ^H is 8, ^M is 13, ^Z is 26.
const char* const keyboardHelpIntroFrench = R"(================================================================================
        ACTION DES TOUCHES D'UN CLAVIER PC FRANCAIS (AZERTY) SUR ZORBANEX
================================================================================

Les colonnes donnent le caractère obtenu :
  Seule         la touche seule
  SHIFT         avec la touche Majuscule
  RCTRL         avec la touche Ctrl de droite, qui tient lieu de la touche
                HERE IS du Proteus III (minuscules et caractères graphiques)
  SHIFT RCTRL   avec Majuscule et Ctrl de droite
  LCTRL         avec la touche Ctrl de gauche (codes de commande)
Le signe © suivi d'un nombre marque un caractère graphique, donné par son
code. ^A à ^Z sont les codes de commande 1 à 26 : ^H recule le curseur, ^I
l'avance, ^J le descend, ^K le monte, ^M est RETURN, ^Z efface la ligne.
Une case vide ne donne aucune touche. Avec les deux touches Ctrl enfoncées,
la dernière enfoncée compte. AltGr donne le caractère qu'il tape quand le
Proteus III l'a : AltGr+à donne @, AltGr+( donne [.

)";

// Only the language changes, not the keyboard: the keys described are still those of a French
// AZERTY keyboard, which is why the examples with à and ( are the same as in the French legend.
// The column names SHIFT, RCTRL, SHIFT RCTRL and LCTRL are also the same in both, and only the
// first one, "Alone" for "Seule", is translated. The order of the columns has to match the French
// legend and the tables, and the closing empty line again separates the legend from the first
// table.
const char* const keyboardHelpIntroEnglish = R"(================================================================================
        WHAT THE KEYS OF A FRENCH PC KEYBOARD (AZERTY) DO ON ZORBANEX
================================================================================

The columns give the character typed:
  Alone         the key alone
  SHIFT         with the Shift key
  RCTRL         with the right Ctrl key, which stands for the Proteus III's
                HERE IS key (lower case and graphic characters)
  SHIFT RCTRL   with Shift and the right Ctrl key
  LCTRL         with the left Ctrl key (control codes)
The sign © followed by a number marks a graphic character, given by its
code. ^A to ^Z are the control codes 1 to 26: ^H moves the cursor back, ^I
forward, ^J down, ^K up, ^M is RETURN, ^Z erases the line.
An empty cell gives no key. With both Ctrl keys down, the one pressed last
counts. AltGr gives the character it types when the Proteus III has it:
AltGr+à gives @, AltGr+( gives [.

)";
// clang-format on

const char* emulatorHelpText(int language) { return language == 1 ? emulatorHelpEnglish : emulatorHelpFrench; }

// Builds a new string on each call and gives it to the caller, unlike emulatorHelpText, whose
// result points at a constant that must not be freed or changed. A caller that needs a `const
// char*` from this one has to keep the string alive as long as the pointer is used. The tables are
// declared as arrays of unknown length, so their size cannot be taken here; the concatenation
// reads them up to their terminating zero.
std::string keyboardHelpText(int language) {
    // The introduction is turned into a std::string first because `+` does not join two C strings;
    // with a string on the left, the table's characters are appended to it. Only the chosen branch
    // is evaluated, so the other language's text is not built. Introduction and tables must be
    // taken from the same language in each branch. Language 1 gives the English pair; 0, but also
    // 2 or -1, gives the French one, the same fallback as in emulatorHelpText, so both helps agree
    // for an unexpected value.
    return language == 1 ? std::string(keyboardHelpIntroEnglish) + keyboardHelpTablesEnglish
                         : std::string(keyboardHelpIntroFrench) + keyboardHelpTablesFrench;
}
