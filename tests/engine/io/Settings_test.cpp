// Configuration values: precedence of --set over the environment over the file over the default, and
// bad sources that leave the others in force.
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::FixedEnvironment;
using testing::TempFolder;
using testing::WriteText;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        settings_.Define("asset-host", "http://127.0.0.1:8080");
        settings_.Define("api-host", "http://127.0.0.1:8080");
        settings_.Define("retry-count", "3");
        settings_.Define("cookie", "");
        settings_.Define("network", "auto");
    }
    void TearDown() override { Log::SetEcho(true); }

    LaunchOptions WithFile(const std::string& text) {
        WriteText(folder_ / "settings.json", text);
        LaunchOptions options;
        options.settingsFile = (folder_ / "settings.json").string();
        return options;
    }

    TempFolder folder_;
    Settings settings_;
};

TEST_F(SettingsTest, EachSourceOverridesTheOnesBelow) {
    LaunchOptions options =
        WithFile(R"({"asset-host":"https://file","api-host":"https://file","retry-count":5})");
    options.settings = {{"asset-host", "https://flag"}};
    settings_.Load(options, FixedEnvironment({{"SPOTWELL_ASSET_HOST", "https://env"},
                                              {"SPOTWELL_API_HOST", "https://env"}}));
    EXPECT_EQ(settings_.Get("asset-host"), "https://flag");
    EXPECT_EQ(settings_.Get("api-host"), "https://env");
    EXPECT_EQ(settings_.GetInt("retry-count"), 5);
    EXPECT_EQ(settings_.Get("network"), "auto");
    EXPECT_EQ(settings_.Get("cookie"), "");
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SettingsTest, DefaultFileComesFromTheConfigFolder) {
    WriteText(folder_ / "spotwell" / "settings.json", R"({"network":"offline"})");
    settings_.Load({}, FixedEnvironment({{"XDG_CONFIG_HOME", folder_.Path().string()}}));
    EXPECT_EQ(settings_.Get("network"), "offline");
}

TEST_F(SettingsTest, MissingDefaultFileIsFineButMissingGivenFileIsAnError) {
    settings_.Load({}, FixedEnvironment({{"XDG_CONFIG_HOME", folder_.Path().string()}}));
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(settings_.Get("retry-count"), "3");
    LaunchOptions options;
    options.settingsFile = (folder_ / "absent.json").string();
    settings_.Load(options, FixedEnvironment({}));
    EXPECT_TRUE(Log::Contains("Settings file cannot be read"));
}

TEST_F(SettingsTest, DamagedFileKeepsDefaultsAndNeverLogsValues) {
    for (const char* text : {"{", "[]", R"({"cookie":"secret-cookie","asset-host":)"}) {
        Log::ClearCapture();
        settings_.Load(WithFile(text), FixedEnvironment({}));
        EXPECT_EQ(settings_.Get("asset-host"), "http://127.0.0.1:8080") << text;
        EXPECT_TRUE(Log::Contains("defaults apply")) << text;
    }
    settings_.Load(WithFile(R"({"cookie":"secret-cookie","typo-key":"secret-cookie","retry-count":[1]})"),
                   FixedEnvironment({}));
    EXPECT_EQ(settings_.Get("cookie"), "secret-cookie");
    EXPECT_TRUE(Log::Contains("Unknown setting \"typo-key\""));
    EXPECT_TRUE(Log::Contains("Setting \"retry-count\""));
    for (const LogLine& line : Log::Captured()) EXPECT_EQ(line.text.find("secret-cookie"), std::string::npos);
}

TEST_F(SettingsTest, BadValuesAndUnknownKeys) {
    LaunchOptions options = WithFile(R"({"retry-count":"many","network":true})");
    options.settings = {{"unknown", "1"}};
    settings_.Load(options, FixedEnvironment({}));
    EXPECT_EQ(settings_.Get("network"), "true");
    EXPECT_EQ(settings_.GetInt("retry-count"), 3);
    EXPECT_TRUE(Log::Contains("not a whole number"));
    EXPECT_TRUE(Log::Contains("Unknown setting \"unknown\" given with --set"));
    EXPECT_EQ(settings_.Get("never-defined"), "");
    EXPECT_TRUE(Log::Contains("Setting \"never-defined\" is not defined."));
}

TEST_F(SettingsTest, EnvironmentNames) {
    EXPECT_EQ(Settings::EnvironmentName("asset-host"), "SPOTWELL_ASSET_HOST");
    EXPECT_EQ(Settings::EnvironmentName("network"), "SPOTWELL_NETWORK");
    EXPECT_EQ(Settings::EnvironmentName("mail-domain-2"), "SPOTWELL_MAIL_DOMAIN_2");
}

}  // namespace
}  // namespace engine
