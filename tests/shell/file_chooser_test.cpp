#include "devices/tape.h"
#include "machine/injector.h"
#include "shell/file_chooser.h"
#include "shell/settings.h"
#include "shell_fixture.h"

TEST_F(ShellTest, EachKindSetsUpTheDialogFromItsDescription) {
    shellSettings.language = 1;
    shell.baseFolder = "/base/";
    tape.folder = "/tapes/";
    injector.filePath = "/texts/prog.txt";
    pathBuffer = "left over";
    struct Case {
        int kind;
        std::vector<std::string> patterns;
        const char* extension;
        const char* folder;
        const char* name;
        bool save;
        const char* title;  // "": the platform's
    };
    const Case cases[] = {
        {1, {"*.k7", "*.*"}, "k7", "/tapes/", "", false, ""},
        {4, {"*.png", "*.bmp"}, "png", "/base/", "vorlane.png", true, "Save screenshot"},
        {6, {"*.txt", "*.*"}, "txt", "", "/texts/prog.txt", false, ""},
        {7, {"*.bin", "*.*"}, "bin", "", "", false, ""},
        {10, {"*.zst", "*.*"}, "zst", "/base/", "", true, "Save state"},
        {11, {"*.zst", "*.*"}, "zst", "/base/", "", false, "Load state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fake.fileDialogs.clear();
        EXPECT_EQ(chooseFile(c.kind), -1) << "cancelled";
        ASSERT_EQ(fake.fileDialogs.size(), 1u);
        const FileDialogRequest& request = fake.fileDialogs[0];
        std::vector<std::string> patterns;
        for (const FileFilterPair& pair : request.filters) patterns.push_back(pair.pattern);
        EXPECT_EQ(patterns, c.patterns);
        EXPECT_EQ(request.defaultExtension, c.extension);
        EXPECT_EQ(request.initialFolder, c.folder);
        EXPECT_EQ(request.initialName, c.name);
        EXPECT_EQ(request.save, c.save);
        EXPECT_EQ(request.title, c.title) << "a dialog says what it is for";
    }
    EXPECT_EQ(fake.fileDialogs[0].filters[0].description, "ZORBANEX states (*.zst)");
}

TEST_F(ShellTest, TheFiltersAreNamedInTheLanguageOfTheSettings) {
    shellSettings.language = 0;
    EXPECT_EQ(chooseFile(1), -1);
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].filters[0].description, "Fichiers K7 (*.k7)");
    EXPECT_EQ(fake.fileDialogs[0].filters[1].description, "Tous les fichiers (*.*)");
    // Every filter of every kind, in both languages: none keeps the other's name.
    for (int kind : {1, 4, 6, 7, 10, 11}) {
        std::vector<std::string> names[2];
        for (int language : {0, 1}) {
            shellSettings.language = language;
            fake.fileDialogs.clear();
            chooseFile(kind);
            for (const FileFilterPair& pair : fake.fileDialogs.at(0).filters) names[language].push_back(pair.description);
        }
        ASSERT_EQ(names[0].size(), names[1].size());
        for (std::size_t i = 0; i < names[0].size(); ++i) EXPECT_NE(names[0][i], names[1][i]) << kind;
    }
}

TEST_F(ShellTest, AConfirmedChoiceFillsTheKindsBuffer) {
    fake.fileAnswers = {"/home/me/jeu.k7", "/home/me/notes.txt"};
    EXPECT_EQ(chooseFile(1), 0);
    EXPECT_EQ(pathBuffer, "/home/me/jeu.k7");
    EXPECT_EQ(chooseFile(6), 0);
    EXPECT_EQ(injector.filePath, "/home/me/notes.txt");
    // Kind 6 has its own buffer, so the earlier tape path survives.
    EXPECT_EQ(pathBuffer, "/home/me/jeu.k7");

    std::string path;
    fake.fileAnswers = {"/tapes/new.k7"};
    EXPECT_EQ(chooseTapeFile("/tapes/", path), 0);
    EXPECT_EQ(path, "/tapes/new.k7");
    EXPECT_EQ(fake.fileDialogs.back().initialFolder, "/tapes/");
}

// The questions about the name come from the program, in its language; No
// goes back to the dialog with the name, and only Yes takes it.
TEST_F(ShellTest, TheChooserAsksBeforeCreatingOrReplacingAFile) {
    shellSettings.language = 0;
    std::string existing = (folder / "shot.png").string();
    std::ofstream(existing) << "old";
    std::string missing = (folder / "new.k7").string();
    struct Case {
        int kind;
        std::string chosen;
        const char* question;  // empty: none asked
    };
    const Case cases[] = {
        {4, existing, "shot.png existe déjà.\nVoulez-vous le remplacer ?"},
        {4, (folder / "other.png").string(), ""},
        {1, missing, "new.k7 n'existe pas.\nCréer le fichier ?"},
        {1, existing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        fake.boxes.clear();
        fake.fileDialogs.clear();
        bool asks = *c.question != 0;
        fake.fileAnswers = {c.chosen, c.chosen};
        fake.boxAnswers = {boxCancel, boxOk};  // No, then Yes
        EXPECT_EQ(chooseFile(c.kind), 0);
        EXPECT_EQ(pathBuffer, c.chosen);
        ASSERT_EQ(fake.boxes.size(), asks ? 2u : 0u);
        ASSERT_EQ(fake.fileDialogs.size(), asks ? 2u : 1u);
        if (!asks) continue;
        EXPECT_EQ(fake.boxes[0].text, c.question);
        EXPECT_EQ(fake.boxes[0].buttons, BoxButtons::yesNo);
        EXPECT_EQ(fake.fileDialogs[1].initialName, c.chosen) << "back to the dialog with the name";
    }
    EXPECT_EQ(readFile(existing), "old") << "asking writes nothing";
}

TEST_F(ShellTest, UnknownKindsAndPathsTooLongForTheBufferFail) {
    // The numbers between and around the four kinds are refused before a dialog opens.
    for (int kind : {0, 2, 3, 5, 8, -1}) EXPECT_EQ(chooseFile(kind), -1) << kind;
    EXPECT_TRUE(fake.fileDialogs.empty());

    pathBuffer.clear();
    // 260 characters with the slash, one too many. The 259 tried below still fit.
    fake.fileAnswers = {"/" + std::string(259, 'x')};
    EXPECT_EQ(chooseFile(7), -1);
    EXPECT_EQ(pathBuffer, "") << "never a cut path";
    fake.fileAnswers = {"/" + std::string(258, 'x')};
    EXPECT_EQ(chooseFile(7), 0);
}
