// The private data folder: whole files by name, the folder made on first write, unsafe names refused.
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/io/UserFolders.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::FixedEnvironment;
using testing::TempFolder;

// The folder is made by the first Write, not by the constructor or by the lookups before it.
TEST(DataFolderTest, WriteReadExistsDelete) {
    TempFolder temp;
    DataFolder folder(temp / "fresh" / "spotwell");  // does not exist yet
    EXPECT_FALSE(folder.Exists("data.json"));
    std::string error;
    EXPECT_EQ(folder.Read("data.json", &error), std::nullopt);
    EXPECT_NE(error.find("data.json"), std::string::npos);

    EXPECT_EQ(folder.Write("data.json", "[{\"level\":1}]"), std::nullopt);
    EXPECT_TRUE(folder.Exists("data.json"));
    EXPECT_EQ(folder.Read("data.json"), "[{\"level\":1}]");
    EXPECT_EQ(folder.Write("data.json", ""), std::nullopt);
    // An empty file reads as an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(folder.Read("data.json"), "");
    EXPECT_EQ(folder.PathOf("data.json"), temp / "fresh" / "spotwell" / "data.json");

    EXPECT_EQ(folder.Delete("data.json"), std::nullopt);
    EXPECT_FALSE(folder.Exists("data.json"));
    // Deleting a file that is already gone counts as success, so callers need no Exists check
    // first.
    EXPECT_EQ(folder.Delete("data.json"), std::nullopt);
}

// Write makes the subfolder the name asks for. Exists and Delete deal in files, so the folder
// itself is not found by one and is an error for the other.
TEST(DataFolderTest, NamesMayHaveSubfolders) {
    TempFolder temp;
    DataFolder folder(temp.Path());
    EXPECT_EQ(folder.Write("FacebookProfile/profileRound123", "png"), std::nullopt);
    EXPECT_EQ(folder.Read("FacebookProfile/profileRound123"), "png");
    EXPECT_FALSE(folder.Exists("FacebookProfile"));  // a folder is not a file
    EXPECT_TRUE(folder.Delete("FacebookProfile"));
}

// A refused name gives an empty path from PathOf, false from Exists and an error from the rest,
// before the disk is changed.
TEST(DataFolderTest, NamesLeadingOutsideAreRefused) {
    TempFolder temp;
    DataFolder folder(temp / "data");
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole literal: the last name has three characters, while a plain C
    // string would end at the NUL and pass as "a". The name "a/../../b" starts inside the folder
    // but climbs one level above it.
    for (std::string_view view :
         {""sv, "/etc/passwd"sv, "../escape"sv, "a/../../b"sv, ".."sv, "."sv, "a\0b"sv}) {
        EXPECT_EQ(folder.PathOf(view), std::filesystem::path()) << view;
        EXPECT_FALSE(folder.Exists(view));
        EXPECT_TRUE(folder.Write(view, "x")) << view;
        EXPECT_TRUE(folder.Delete(view)) << view;
        std::string error;
        EXPECT_EQ(folder.Read(view, &error), std::nullopt);
        EXPECT_NE(error.find("Refused"), std::string::npos) << view;
    }
    // From temp/data, "../escape" would have landed here.
    EXPECT_FALSE(std::filesystem::exists(temp / "escape"));
}

// The flag is used exactly as given, while the XDG data folder gets the application's own
// subfolder added. XDG_DATA_HOME comes before HOME, and the flag before both.
TEST(DataFolderTest, RootComesFromTheFlagOrTheXdgFolders) {
    LaunchOptions options;
    auto environment = FixedEnvironment({{"HOME", "/home/player"}, {"XDG_DATA_HOME", "/xdg/data"}});
    EXPECT_EQ(DataFolder::ForLaunch(options, environment).Root(), "/xdg/data/spotwell");
    options.dataDir = "/tmp/play";
    EXPECT_EQ(DataFolder::ForLaunch(options, environment).Root(), "/tmp/play");
}

TEST(UserFoldersTest, XdgValuesWithHomeFallbacks) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* config;
        const char* data;
    };
    // An XDG value counts when it is an absolute path. The empty and the relative value in the
    // last row are both ignored, and each folder falls back to its default under HOME on its own.
    const Case cases[] = {
        {{{"HOME", "/home/p"}}, "/home/p/.config/spotwell", "/home/p/.local/share/spotwell"},
        {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "/d"}},
         "/c/spotwell",
         "/d/spotwell"},
        {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", ""}, {"XDG_DATA_HOME", "relative/d"}},
         "/home/p/.config/spotwell",
         "/home/p/.local/share/spotwell"},
    };
    for (const Case& c : cases) {
        auto environment = FixedEnvironment(c.environment);
        EXPECT_EQ(UserFolders::AppConfigFolder(environment), c.config);
        EXPECT_EQ(UserFolders::AppDataFolder(environment), c.data);
    }
    // Without HOME the account's home folder is used.
    EXPECT_TRUE(UserFolders::ConfigHome(FixedEnvironment({})).is_absolute());
}

}  // namespace
}  // namespace engine
