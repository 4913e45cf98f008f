// Crash-safe writes: the file is replaced whole, failures leave it untouched and leave no debris.
#include "engine/io/AtomicFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/io/WholeFile.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

// A default-made directory iterator marks the end of a listing, which is what the empty braces
// become. Dot files are counted too, so a leftover hidden temporary shows up, but subfolders are
// not entered.
std::size_t EntryCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Write returns no value on success and an error text on failure. The shorter second text shows
// that nothing of the longer first one remains.
TEST(AtomicFileTest, CreatesAndReplacesWholeFiles) {
    TempFolder folder;
    auto path = folder / "data.json";
    EXPECT_EQ(AtomicFile::Write(path, "[1,2,3]"), std::nullopt);
    EXPECT_EQ(ReadText(path), "[1,2,3]");
    EXPECT_EQ(AtomicFile::Write(path, "[]"), std::nullopt);
    EXPECT_EQ(ReadText(path), "[]");
    // The length is passed because the literal begins with a NUL byte; without it the string would
    // be empty.
    std::string binary("\0\x01\xff", 3);
    EXPECT_EQ(AtomicFile::Write(path, binary), std::nullopt);
    EXPECT_EQ(ReadText(path), binary);
    EXPECT_EQ(EntryCount(folder.Path()), 1u);  // no temporary file left behind
}

TEST(AtomicFileTest, FailureLeavesTargetAndNoTemporaryFile) {
    TempFolder folder;
    auto missing = folder / "no-such-folder" / "data.json";
    // Write does not make missing parent folders, and its error names the path it could not write.
    auto error = AtomicFile::Write(missing, "x");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no-such-folder"), std::string::npos);

    // A folder in the target's place makes the final rename fail after the data was written.
    auto blocked = folder / "blocked";
    std::filesystem::create_directory(blocked);
    WriteText(blocked / "inside", "kept");
    EXPECT_TRUE(AtomicFile::Write(blocked, "x"));
    EXPECT_EQ(ReadText(blocked / "inside"), "kept");
    // The one entry is the blocking folder itself, so the temporary file was removed after the
    // failed rename.
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(AtomicFileTest, OwnerOnlyFilesAreNotReadableByOthers) {
    TempFolder folder;
    auto path = folder / "credentials.json";
    ASSERT_EQ(AtomicFile::Write(path, "{}", FileAccess::OwnerOnly), std::nullopt);
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: 0600 is read and
    // write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Making a folder that already exists counts as success. Mode 0700 is checked on the outermost new
// folder, since parents made along the way must be as private as the last one. A plain file in the
// middle of the path is an error.
TEST(AtomicFileTest, CreateFoldersMakesPrivateParents) {
    TempFolder folder;
    auto nested = folder / "a" / "b" / "c";
    EXPECT_EQ(AtomicFile::CreateFolders(nested), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(AtomicFile::CreateFolders(nested), std::nullopt);
    struct stat info {};
    ASSERT_EQ(stat((folder / "a").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    WriteText(folder / "file", "x");
    EXPECT_TRUE(AtomicFile::CreateFolders(folder / "file" / "sub"));
}

// A process killed between writing its temporary file and the rename leaves the file behind.
TEST(AtomicFileTest, StaleTemporariesOfEndedWritersAreRemovedAndNothingElse) {
    // A child that ends at once supplies a process id with no running process behind it. It has to
    // be reaped with waitpid, since an ended but unreaped child still holds its id.
    const pid_t ended = fork();
    // _exit skips the exit handlers and buffered output the child inherited from the test runner.
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    TempFolder folder;
    const std::string stale = ".data.json.tmp-" + std::to_string(ended) + "-4-0";
    // Each kept name misses the pattern in one way: the real file, a temporary of this running
    // process, one without the leading dot, one whose process id is not a number, and one with a
    // number too few. With id 4321 the stale name is ".data.json.tmp-4321-4-0".
    const std::vector<std::string> kept{"data.json", ".data.json.tmp-" + std::to_string(getpid()) + "-1-0",
                                        "data.json.tmp-" + std::to_string(ended) + "-4-0", ".notes.tmp-x-1-0",
                                        ".a.tmp-" + std::to_string(ended) + "-4"};
    WriteText(folder / stale, "{\"cut");
    for (const std::string& name : kept) WriteText(folder / name, "x");
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.Path()), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / stale));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

// A file that does not exist sets missing, while a path that exists but cannot be read as a file
// fills error instead. Callers can thus start fresh in the first case without mistaking the second
// for it.
TEST(WholeFileTest, ReadTellsMissingFromUnreadable) {
    TempFolder folder;
    FileReadResult missing = WholeFile::Read(folder / "none");
    EXPECT_FALSE(missing.bytes);
    EXPECT_TRUE(missing.missing);
    FileReadResult folderRead = WholeFile::Read(folder.Path());
    EXPECT_FALSE(folderRead.bytes);
    EXPECT_FALSE(folderRead.missing);
    EXPECT_FALSE(folderRead.error.empty());
    std::string large(100000, 'z');
    WriteText(folder / "large", large);
    EXPECT_EQ(WholeFile::Read(folder / "large").bytes, large);
}

// The first copy gets the plain ".corrupt" name and later ones a counter after it. The file is
// written anew on each pass because the move takes it away.
TEST(WholeFileTest, MoveAsideNeverReplacesAnEarlierCopy) {
    TempFolder folder;
    auto path = folder / "preferences.json";
    std::vector<std::filesystem::path> moved;
    for (const char* content : {"first", "second", "third"}) {
        WriteText(path, content);
        std::string error;
        auto target = WholeFile::MoveAside(path, &error);
        ASSERT_TRUE(target) << error;
        moved.push_back(*target);
    }
    EXPECT_EQ(moved[0].filename(), "preferences.json.corrupt");
    EXPECT_EQ(moved[1].filename(), "preferences.json.corrupt.1");
    EXPECT_EQ(ReadText(moved[0]), "first");
    EXPECT_EQ(ReadText(moved[2]), "third");
    EXPECT_FALSE(std::filesystem::exists(path));
    std::string error;
    // With nothing to move, the result is empty and the error text is filled.
    EXPECT_FALSE(WholeFile::MoveAside(folder / "none", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
