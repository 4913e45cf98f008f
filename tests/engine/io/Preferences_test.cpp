// The preference store: typed reads with defaults, writes only on change, damaged files kept aside.
#include "engine/io/Preferences.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::FixedEnvironment;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

// Each test starts with an empty log capture and a store path in its own temporary folder. The log
// is shared by the process, so without the clearing a line from an earlier test could satisfy or
// spoil a check.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Has to be declared before path_, whose initializer uses it; members are initialized in
    // declaration order.
    TempFolder folder_;
    // The fixture does not create the "spotwell" folder, so a store that saves here has to cope
    // with a missing parent.
    std::filesystem::path path_ = folder_ / "spotwell" / "preferences.json";
};

TEST_F(PreferencesTest, TypedReadsWithDefaults) {
    Preferences preferences(path_);
    EXPECT_EQ(preferences.GetInt("game-sound-setting", 1), 1);
    EXPECT_FALSE(preferences.HasKey("user-name"));
    preferences.SetInt("game-play-counter", 4);
    preferences.SetString("currentLangCode", "FR");
    preferences.SetString("user-name", "");
    EXPECT_EQ(preferences.GetInt("game-play-counter"), 4);
    EXPECT_EQ(preferences.GetString("currentLangCode", "en"), "FR");
    EXPECT_TRUE(preferences.HasKey("user-name"));  // an empty text is present
    // Reading the other type gives the default.
    EXPECT_EQ(preferences.GetInt("currentLangCode", -7), -7);
    // The type check works in both directions: a stored 4 is not turned into the text "4".
    EXPECT_EQ(preferences.GetString("game-play-counter", "none"), "none");
    // Setting the other type replaces the value.
    preferences.SetString("game-play-counter", "five");
    // The default 0 differs from the earlier 4, so a number left behind by the replaced entry
    // would show.
    EXPECT_EQ(preferences.GetInt("game-play-counter", 0), 0);
    preferences.DeleteKey("currentLangCode");
    EXPECT_FALSE(preferences.HasKey("currentLangCode"));
}

TEST_F(PreferencesTest, FlushWritesOnlyChangesAndReloads) {
    {
        Preferences preferences(path_);
        EXPECT_FALSE(preferences.IsDirty());
        EXPECT_EQ(preferences.Flush(), std::nullopt);
        // Flushing an unchanged store succeeds without creating even an empty file.
        EXPECT_FALSE(std::filesystem::exists(path_));  // nothing changed, nothing written

        preferences.SetInt("VTL_RATE_READY", 1);
        preferences.SetString("user-name", "Zoë \"Z\"");
        EXPECT_TRUE(preferences.IsDirty());
        preferences.FlushIfDirty();
        EXPECT_FALSE(preferences.IsDirty());
        // Compares the exact bytes: no whitespace, quotes escaped, and the "ë" written as it is.
        // The two keys were set in an order that is also their byte order, so this does not tell
        // which of the two the writer follows.
        EXPECT_EQ(ReadText(path_), R"({"VTL_RATE_READY":1,"user-name":"Zoë \"Z\""})");

        preferences.SetInt("VTL_RATE_READY", 1);  // same value
        EXPECT_FALSE(preferences.IsDirty());
        // Removing a key that is not there changes nothing and so must not cause a write.
        preferences.DeleteKey("absent");
        EXPECT_FALSE(preferences.IsDirty());
    }
    // The first store has gone out of scope, so these values can come only from the file.
    Preferences reloaded(path_);
    EXPECT_EQ(reloaded.GetInt("VTL_RATE_READY"), 1);
    EXPECT_EQ(reloaded.GetString("user-name"), "Zoë \"Z\"");
    // Counts the entries in the folder: exactly one means that saving left no temporary or backup
    // file beside the store.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path_.parent_path()), {}), 1);
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    // Three kinds of damage: text that is not complete JSON, a root that is not an object, and
    // values that are neither text nor an int. 3000000000 is above the 32-bit limit of 2147483647,
    // and 18446744073709551615 is 2^64 - 1, above even the signed 64-bit range.
    const char* damaged[] = {
        "",
        "{",
        R"({"game-sound-setting":1,"user-na)",
        "[1,2]",
        R"({"a":1.5})",
        R"({"a":true})",
        R"({"a":null})",
        R"({"a":3000000000})",
        R"({"a":18446744073709551615})",
        "\xff\xfe{}",
    };
    for (const char* text : damaged) {
        Log::ClearCapture();
        WriteText(path_, text);
        Preferences preferences(path_);
        // Matters most for the third text, where this key has a complete value before the cut: a
        // damaged file is dropped whole and not salvaged entry by entry.
        EXPECT_FALSE(preferences.HasKey("game-sound-setting")) << text;
        EXPECT_TRUE(Log::Contains("is damaged")) << text;
        auto kept = path_;
        kept += ".corrupt";
        EXPECT_EQ(ReadText(kept), text);
        // The file is moved, not copied, and this has happened by the time the constructor
        // returns.
        EXPECT_FALSE(std::filesystem::exists(path_));

        preferences.SetInt("game-sound-setting", 0);
        EXPECT_EQ(preferences.Flush(), std::nullopt);
        EXPECT_EQ(ReadText(kept), text);  // the damaged copy is not overwritten
        // Frees the ".corrupt" name for the next pass. Otherwise the next text would be kept under
        // a numbered name and the comparison above would read the old one.
        std::filesystem::remove(kept);
    }
}

// The tolerant reader took a NUL byte for the end of the text and kept what came before it.
TEST_F(PreferencesTest, TextAfterANulByteIsDamage) {
    using namespace std::string_literals;
    // The s suffix builds the string with its full length; a plain literal would end at the NUL
    // and leave a valid file. The part before the NUL is a complete object, so only the bytes
    // after it make this damage.
    WriteText(path_, "{\"user-email\":\"a@b.c\"}\0{{{"s);
    Preferences preferences(path_);
    EXPECT_FALSE(preferences.HasKey("user-email"));
    EXPECT_TRUE(Log::Contains("is damaged"));
}

// The file holds the player's e-mail address: readable by the owner only, whatever the umask.
TEST_F(PreferencesTest, TheFileIsWrittenForTheOwnerOnly) {
    // With a mask of 0 the permissions come from the store alone. Under a mask such as 077 a file
    // created with 0666 would also end up as 0600 and the test would pass for the wrong reason.
    // The old mask is put back before the checks because it applies to the whole process.
    const mode_t previous = ::umask(0);
    Preferences preferences(path_);
    preferences.SetString("user-email", "player@example.com");
    EXPECT_EQ(preferences.Flush(), std::nullopt);
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat(path_.c_str(), &info), 0);
    // st_mode also carries the file type, which the mask 0777 removes.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferencesTest, SecondDamagedFileDoesNotReplaceTheFirst) {
    WriteText(path_, "first");
    // Creating the store is enough to move the file aside. The braces matter: with parentheses
    // this statement would declare a new variable named path_.
    Preferences{path_};
    WriteText(path_, "second");
    Preferences{path_};
    EXPECT_EQ(ReadText(path_.string() + ".corrupt"), "first");
    EXPECT_EQ(ReadText(path_.string() + ".corrupt.1"), "second");
}

TEST_F(PreferencesTest, FailedFlushStaysDirtyAndLogsOnce) {
    // A regular file stands where the parent folder should be, so saving fails whatever rights the
    // user running the test has.
    WriteText(folder_ / "not-a-folder", "x");
    Preferences preferences(folder_ / "not-a-folder" / "preferences.json");
    preferences.SetInt("game-music-setting", 0);
    // Flush returns an optional error, so true here means that it failed.
    EXPECT_TRUE(preferences.Flush());
    EXPECT_TRUE(preferences.IsDirty());
    preferences.FlushIfDirty();
    preferences.FlushIfDirty();
    std::size_t failures = 0;
    // Adds 1 for each line that begins with the message. One Flush and two FlushIfDirty calls may
    // together leave a single line, so a store retried over and over does not flood the log.
    for (const LogLine& line : Log::Captured()) failures += line.text.find("Preferences were not saved") == 0;
    EXPECT_EQ(failures, 1u);
    EXPECT_EQ(preferences.GetInt("game-music-setting", 1), 0);  // still readable for this run
}

TEST_F(PreferencesTest, DefaultPathIsInTheConfigFolder) {
    // The environment is passed in, which keeps the result independent of the machine.
    // XDG_CONFIG_HOME is used directly, while HOME gets ".config" appended.
    EXPECT_EQ(Preferences::DefaultPath(FixedEnvironment({{"XDG_CONFIG_HOME", "/cfg"}})),
              "/cfg/spotwell/preferences.json");
    EXPECT_EQ(Preferences::DefaultPath(FixedEnvironment({{"HOME", "/home/p"}})),
              "/home/p/.config/spotwell/preferences.json");
}

}  // namespace
}  // namespace engine
