// Cutting paths, the base folder and the file kinds of the chooser.
#include "files/paths.h"
#include "temp_folder.h"

namespace {

// Checks the path helpers against fixed inputs and results. A path is cut after its last slash, so
// the folder keeps the slash and "a/b/c" gives "a/b/" and "c"; with no slash, the folder passed as
// second argument stands in and the name is empty. The file kinds are then looked up by number,
// and their filter text is split into pairs of description and pattern.
TEST(Paths, SplitPathCutsAfterTheLastSlash) {
    struct SplitCase {
        const char* path;
        const char* folder;
        const char* name;
    };
    const SplitCase cases[] = {
        {"/home/k7/jeu.k7", "/home/k7/", "jeu.k7"},
        {"/home/k7/", "/home/k7/", ""},
        {"/jeu.k7", "/", "jeu.k7"},
        {"a/b/c", "a/b/", "c"},
        {"jeu.k7", "/base/", ""},  // a bare name is dropped
        {"", "/base/", ""},
    };
    for (const SplitCase& c : cases) {
        SplitPath split = splitPath(c.path, "/base/");
        EXPECT_EQ(split.folder, c.folder) << c.path;
        EXPECT_EQ(split.name, c.name) << c.path;
    }
}

TEST(Paths, BaseFolderIsTheCurrentDirectoryWithASlash) {
    std::string base = currentBaseFolder();
    EXPECT_EQ(base, std::filesystem::current_path().string() + "/");
}

TEST(Paths, FileKindsAndTheirFilters) {
    for (int kind : {-1, 0, 2, 3, 5, 8, 100}) EXPECT_EQ(findFileKind(kind), nullptr) << kind;

    const FileKindInfo* tape = findFileKind(fileKindTape);
    ASSERT_NE(tape, nullptr);
    EXPECT_EQ(tape->flags, 0x2001u);
    EXPECT_EQ(tape->initialFolder, InitialFolder::tapeFolder);
    std::vector<FileFilter> pairs = filterPairs(tape->filter);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].description, "K7 Files (*.k7)");
    EXPECT_EQ(pairs[0].pattern, "*.k7");
    EXPECT_EQ(pairs[1].description, "All Files (*.*)");
    EXPECT_EQ(pairs[1].pattern, "*.*");

    const FileKindInfo* bitmap = findFileKind(fileKindBitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->flags, 0x80007u) << "with the question before replacing a file";
    EXPECT_STREQ(bitmap->defaultName, "vorlane.png");
    EXPECT_EQ(bitmap->initialFolder, InitialFolder::baseFolder);
    EXPECT_EQ(filterPairs(bitmap->filter).size(), 2u) << "PNG, then BMP";

    for (int kind : {fileKindText, fileKindBinary}) {
        const FileKindInfo* info = findFileKind(kind);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->flags, 0x2004u) << kind;
        EXPECT_EQ(filterPairs(info->filter).size(), 2u) << kind;
    }
}

}  // namespace
