// The credential store: owner-only file, written at once, and values that never reach the log.
#include "engine/io/SecureStore.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;
using testing::WriteText;

// Contains no character that JSON escapes, so it can be pasted into a file's text as it stands and
// searched for unchanged.
constexpr const char* kSecret = "eyJhbGciOi.secret-token-value";

// Gives each test its own credential file and an empty log capture, so a search for the secret
// covers just what that test logged.
class SecureStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Log::SetEcho(true); }

    bool LogMentionsSecret() const {
        for (const LogLine& line : Log::Captured()) {
            if (line.text.find(kSecret) != std::string::npos) return true;
        }
        return false;
    }

    // The struct starts zeroed, so a path that does not exist gives 0 and fails the comparison
    // with 0600.
    static unsigned ModeOf(const std::filesystem::path& path) {
        struct stat info {};
        stat(path.c_str(), &info);
        return info.st_mode & 0777;
    }

    TempFolder folder_;
    std::filesystem::path path_ = folder_ / "spotwell" / "credentials.json";
};

TEST_F(SecureStoreTest, EntriesPersistInAnOwnerOnlyFile) {
    {
        // No flush is called before the scope ends; Set alone must bring the value to disk.
        SecureStore store(path_);
        EXPECT_EQ(store.Get("server-token"), std::nullopt);
        EXPECT_TRUE(store.Set("server-token", kSecret));
    }
    EXPECT_EQ(ModeOf(path_), 0600u);
    SecureStore reloaded(path_);
    EXPECT_EQ(reloaded.Get("server-token"), kSecret);
    EXPECT_TRUE(reloaded.Delete("server-token"));
    // A new store reads the file again, which shows that the deletion was saved and not just made
    // in memory.
    EXPECT_EQ(SecureStore(path_).Get("server-token"), std::nullopt);
    EXPECT_FALSE(LogMentionsSecret());
}

TEST_F(SecureStoreTest, LooseFileIsClosedToOthers) {
    WriteText(path_, std::string(R"({"server-token":")") + kSecret + "\"}");
    // Lets group and others read the file, as if another tool had written it. The store still uses
    // the content and tightens the mode instead of rejecting the file.
    chmod(path_.c_str(), 0644);
    SecureStore store(path_);
    EXPECT_EQ(store.Get("server-token"), kSecret);
    EXPECT_EQ(ModeOf(path_), 0600u);
}

TEST_F(SecureStoreTest, FailuresAndDamageNeverLogTheValue) {
    // The token entry is well formed, but 1.5 makes the whole file count as damaged. As the file's
    // text contains the secret, a message quoting it would be caught at the end.
    WriteText(path_, std::string(R"({"server-token":")") + kSecret + R"(","n":1.5})");
    SecureStore damaged(path_);
    EXPECT_EQ(damaged.Get("server-token"), std::nullopt);
    EXPECT_TRUE(Log::Contains("is damaged"));

    WriteText(folder_ / "file", "x");
    // The parent is a regular file, so saving must fail.
    SecureStore unwritable(folder_ / "file" / "credentials.json");
    EXPECT_FALSE(unwritable.Set("server-token", kSecret));
    EXPECT_TRUE(Log::Contains("Credential store was not saved"));
    // A failed save does not lose the value: it stays readable from this store.
    EXPECT_EQ(unwritable.Get("server-token"), kSecret);
    EXPECT_FALSE(LogMentionsSecret());
}

}  // namespace
}  // namespace engine
