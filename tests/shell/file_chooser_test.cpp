#include "devices/tape.h"
#include "machine/injector.h"
#include "shell/file_chooser.h"
#include "shell_fixture.h"

TEST_F(ShellTest, EachKindSetsUpTheDialogFromItsDescription) {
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
        bool createPrompt;
    };
    const Case cases[] = {
        {1, {"*.k7", "*.*"}, "k7", "/tapes/", "", true},
        {4, {"*.bmp"}, "bmp", "/base/", "vorlane.bmp", false},
        {6, {"*.txt", "*.*"}, "txt", "", "/texts/prog.txt", true},
        {7, {"*.bin", "*.*"}, "bin", "", "", true},
        {10, {"*.zst", "*.*"}, "zst", "/base/", "", false},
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
        EXPECT_EQ(request.createPrompt, c.createPrompt);
    }
    EXPECT_EQ(fake.fileDialogs[0].filters[0].description, "ZORBANEX states (*.zst)");
}

TEST_F(ShellTest, AConfirmedChoiceFillsTheKindsBuffer) {
    fake.fileAnswers = {"/home/me/jeu.k7", "/home/me/notes.txt"};
    EXPECT_EQ(chooseFile(1), 0);
    EXPECT_EQ(pathBuffer, "/home/me/jeu.k7");
    EXPECT_EQ(chooseFile(6), 0);
    EXPECT_EQ(injector.filePath, "/home/me/notes.txt");
    EXPECT_EQ(pathBuffer, "/home/me/jeu.k7");

    std::string path;
    fake.fileAnswers = {"/tapes/new.k7"};
    EXPECT_EQ(chooseTapeFile("/tapes/", path), 0);
    EXPECT_EQ(path, "/tapes/new.k7");
    EXPECT_EQ(fake.fileDialogs.back().initialFolder, "/tapes/");
}

TEST_F(ShellTest, UnknownKindsAndPathsTooLongForTheBufferFail) {
    for (int kind : {0, 2, 3, 5, 8, -1}) EXPECT_EQ(chooseFile(kind), -1) << kind;
    EXPECT_TRUE(fake.fileDialogs.empty());

    pathBuffer.clear();
    fake.fileAnswers = {"/" + std::string(259, 'x')};
    EXPECT_EQ(chooseFile(7), -1);
    EXPECT_EQ(pathBuffer, "") << "never a cut path";
    fake.fileAnswers = {"/" + std::string(258, 'x')};
    EXPECT_EQ(chooseFile(7), 0);
}
