// Packaged resources: lookup by path with extensions, root order, refused paths.
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteText;

// Lays out two roots with partly overlapping names. The Resources object is built before SetUp
// writes the files, so the tests also rely on lookups reading the disk when called.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        WriteText(committed_ / "FileRef" / "imageref.json", "[{\"level\":1}]");
        WriteText(committed_ / "strings-en.xml", "\xEF\xBB\xBF<Resources/>");
        WriteText(committed_ / "notes.txt", "committed notes");
        WriteText(generated_ / "notes.json", "{\"generated\":true}");
        // The explicit size of 5 keeps the trailing NUL, which the constructor without a size
        // would cut off.
        WriteText(generated_ / "Thumbnails" / "cat.png", std::string("\x89PNG\0", 5));
        WriteText(generated_ / "FileRef" / "marker.json", "[]");
        std::filesystem::create_directories(committed_ / "Thumbnails" / "dog.png");  // a folder, not a file
    }
    void TearDown() override { Log::SetEcho(true); }

    TempFolder folder_;
    std::filesystem::path committed_ = folder_ / "resources";
    std::filesystem::path generated_ = folder_ / "packaged";
    // Declared after both paths because it copies them on construction. The order in the list is
    // the search order.
    Resources resources_{{committed_, generated_}};
};

TEST_F(ResourcesTest, TextAssetsByPathWithoutExtension) {
    EXPECT_EQ(resources_.Text("FileRef/imageref"), "[{\"level\":1}]");
    EXPECT_EQ(resources_.Text("FileRef/marker"), "[]");                      // found in the second root
    EXPECT_EQ(resources_.Text("strings-en"), "<Resources/>");                // byte-order mark dropped
    EXPECT_EQ(resources_.Text("FileRef/imageref.json"), "[{\"level\":1}]");  // the exact name
    EXPECT_EQ(resources_.Text("strings-fr"), std::nullopt);
    EXPECT_EQ(resources_.Text("FileRef"), std::nullopt);  // a folder
    // A missing resource is an ordinary answer and leaves no log line, unlike a refused path.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(ResourcesTest, EarlierRootWinsOverExtensionOrder) {
    // notes.txt in the first root beats notes.json in the second.
    EXPECT_EQ(resources_.Text("notes"), "committed notes");
    // The same files with the roots swapped give the other result, so the order of the roots
    // decides and not a fixed preference for an extension.
    Resources reversed({generated_, committed_});
    EXPECT_EQ(reversed.Text("notes"), "{\"generated\":true}");
}

TEST_F(ResourcesTest, FilesWithGivenExtensions) {
    // The .jpg does not exist in either root, so the search goes on to the second extension.
    EXPECT_EQ(resources_.Find("Thumbnails/cat", {".jpg", ".png"}), generated_ / "Thumbnails" / "cat.png");
    // "dog.png" exists but is a folder, so a test for existence alone would wrongly return it.
    EXPECT_EQ(resources_.Find("Thumbnails/dog", {".png"}), std::nullopt);
}

TEST_F(ResourcesTest, PathsLeadingOutsideAreRefused) {
    // Placed in the parent of both roots, where "../secret" really leads. Without the file,
    // nullopt could just mean that nothing was found.
    WriteText(folder_ / "secret.json", "{}");
    // The second path goes down one folder and up two, so checking only how a path begins would
    // miss it. An absolute path matters because joining it to a root with "/" discards the root.
    for (std::string_view path : {"../secret", "FileRef/../../secret", "/etc/hostname", ""}) {
        // Emptied on each pass so that the refusal must come from this path and not from the one
        // before.
        Log::ClearCapture();
        EXPECT_EQ(resources_.Text(path), std::nullopt) << path;
        EXPECT_TRUE(Log::Contains("Refused resource path")) << path;
    }
}

TEST_F(ResourcesTest, DefaultRootsAreTheCommittedAndGeneratedFolders) {
    auto roots = Resources::DefaultRoots();
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(roots.size(), 2u);
    // The committed folder comes first, so its files win when both roots have the same name.
    EXPECT_EQ(roots[0], std::filesystem::path(SPOTWELL_SOURCE_DIR) / "resources");
    EXPECT_EQ(roots[1], std::filesystem::path(SPOTWELL_CONTENT_DIR) / "packaged");
}

}  // namespace
}  // namespace engine
