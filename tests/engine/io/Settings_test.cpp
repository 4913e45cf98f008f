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

// Defines five keys with defaults and leaves loading to each test, which picks its own file,
// environment and flags. The keys have to be defined before Load, which reports others as unknown.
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

    // Writes the text to one fixed path, replacing the previous file, and returns options that
    // name it explicitly. Tests can therefore call it several times in a row.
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
    // Each key is set by one source fewer than the one before: asset-host by flag, environment and
    // file, api-host by environment and file, retry-count by the file alone, and network by none,
    // which leaves its default.
    LaunchOptions options =
        WithFile(R"({"asset-host":"https://file","api-host":"https://file","retry-count":5})");
    options.settings = {{"asset-host", "https://flag"}};
    settings_.Load(options, FixedEnvironment({{"SPOTWELL_ASSET_HOST", "https://env"},
                                              {"SPOTWELL_API_HOST", "https://env"}}));
    EXPECT_EQ(settings_.Get("asset-host"), "https://flag");
    EXPECT_EQ(settings_.Get("api-host"), "https://env");
    // The file holds 5 as a JSON number, not as text; it replaces the default "3".
    EXPECT_EQ(settings_.GetInt("retry-count"), 5);
    EXPECT_EQ(settings_.Get("network"), "auto");
    EXPECT_EQ(settings_.Get("cookie"), "");
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(SettingsTest, DefaultFileComesFromTheConfigFolder) {
    WriteText(folder_ / "spotwell" / "settings.json", R"({"network":"offline"})");
    // Empty options name no file, so Load looks for spotwell/settings.json under the config
    // folder.
    settings_.Load({}, FixedEnvironment({{"XDG_CONFIG_HOME", folder_.Path().string()}}));
    EXPECT_EQ(settings_.Get("network"), "offline");
}

// The default file is optional, so its absence is silent. A path given in the options was asked
// for by the user, so its absence is logged.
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
    // The last text breaks off after a complete cookie entry, so a parser message that quotes its
    // input would put the cookie in the log.
    for (const char* text : {"{", "[]", R"({"cookie":"secret-cookie","asset-host":)"}) {
        Log::ClearCapture();
        settings_.Load(WithFile(text), FixedEnvironment({}));
        EXPECT_EQ(settings_.Get("asset-host"), "http://127.0.0.1:8080") << text;
        EXPECT_TRUE(Log::Contains("defaults apply")) << text;
    }
    // The explicit size is needed because the text holds a NUL: 21 characters of valid JSON, the
    // NUL and three braces make 25.
    settings_.Load(WithFile(std::string("{\"network\":\"offline\"}\0{{{", 25)), FixedEnvironment({}));
    EXPECT_EQ(settings_.Get("network"), "auto") << "text after a NUL byte is no settings file";
    // One bad entry does not spoil the rest here: the cookie is applied, while the unknown key and
    // the array are reported by name. The unknown key carries the secret as well, since a mistyped
    // key may hold a real one.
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
    // This key was defined without a type, so the JSON true is accepted and kept as the text
    // "true".
    EXPECT_EQ(settings_.Get("network"), "true");
    // "many" cannot be read as a number, so GetInt logs that and returns the default 3.
    EXPECT_EQ(settings_.GetInt("retry-count"), 3);
    EXPECT_TRUE(Log::Contains("not a whole number"));
    EXPECT_TRUE(Log::Contains("Unknown setting \"unknown\" given with --set"));
    // Asking for a key that was not defined gives an empty text and a log line, not a failure.
    EXPECT_EQ(settings_.Get("never-defined"), "");
    EXPECT_TRUE(Log::Contains("Setting \"never-defined\" is not defined."));
}

// Each refusal names the key, where the value came from and why; allowed values give none.
TEST(SettingsRefusals, ValuesThatAreNotAllowedAreRefusedByName) {
    Log::SetEcho(false);
    TempFolder folder;
    // Only the existence of the file is checked, so any content will do.
    WriteText(folder / "ca.pem", "x");
    // One run of Load: "given" holds the --set pairs, fileText the settings file, and refusal a
    // part of the expected message.
    struct Case {
        std::vector<std::pair<std::string, std::string>> given;
        std::string fileText;
        std::string refusal;  // empty: none
    };
    // Built at run time because the temporary folder's path appears in the expected message.
    const std::string absent = (folder / "absent.pem").string();
    // The first four rows cover a word outside the list, a number where text is required, text
    // where a number is required, and 0, which is a number but below the minimum of 1. The next
    // three cover a plain http address, an address without a scheme and a missing file. In the
    // final row all values are allowed.
    for (const Case& c : std::vector<Case>{
             {{{"network", "bogus"}},
              "{}",
              "Setting \"network\" (from --set): 'bogus' is not allowed; use one of auto, online, offline."},
             {{}, R"({"network":5})", "must be a text."},
             {{}, R"({"limit-mb":"many"})", "must be a whole number."},
             {{{"limit-mb", "0"}}, "{}", "'0' is not a whole number from 1 up."},
             {{{"api-host", "http://127.0.0.1:1"}}, "{}", "https is required"},
             {{{"api-host", "127.0.0.1:1"}}, "{}", "is not an https address"},
             {{{"ca-file", absent}}, "{}", "the file '" + absent + "' does not exist."},
             {{{"network", "offline"},
               {"api-host", "https://a:1"},
               {"ca-file", (folder / "ca.pem").string()}},
              R"({"limit-mb":12})",
              ""},
         }) {
        // Created anew for each case so that refusals and values do not carry over.
        Settings settings;
        // The defaults of all four keys are allowed values themselves. The check for exactly one
        // refusal depends on that, because a case sets just the key it is about.
        settings.Define("network", "auto", "", SettingType::Text,
                        Settings::OneOf({"auto", "online", "offline"}));
        settings.Define("limit-mb", "256", "", SettingType::WholeNumber, Settings::PositiveNumber());
        // With false passed, http is refused even for a loopback address, as the fifth case
        // expects.
        settings.Define("api-host", "https://h:1", "", SettingType::Text, Settings::HttpsAddress(false));
        settings.Define("ca-file", "", "", SettingType::Text, Settings::ExistingFileOrEmpty());
        WriteText(folder / "settings.json", c.fileText);
        LaunchOptions options;
        options.settingsFile = (folder / "settings.json").string();
        options.settings = c.given;
        settings.Load(options, FixedEnvironment({}));
        // Load accepts the values as they are; the complaints are collected afterwards, as texts.
        std::vector<std::string> refusals = settings.Refusals();
        if (c.refusal.empty()) {
            // The message part is evaluated only if the check fails, and then the list has a first
            // entry, so front() is not called on an empty list.
            EXPECT_TRUE(refusals.empty()) << refusals.front();
            continue;
        }
        // Must stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(refusals.size(), 1u) << c.fileText;
        EXPECT_NE(refusals[0].find(c.refusal), std::string::npos) << refusals[0];
    }
}

TEST_F(SettingsTest, EnvironmentNames) {
    // The name is the prefix, the key in capitals, and hyphens turned into underscores; digits
    // stay as they are, as in "mail-domain-2".
    EXPECT_EQ(Settings::EnvironmentName("asset-host"), "SPOTWELL_ASSET_HOST");
    EXPECT_EQ(Settings::EnvironmentName("network"), "SPOTWELL_NETWORK");
    EXPECT_EQ(Settings::EnvironmentName("mail-domain-2"), "SPOTWELL_MAIL_DOMAIN_2");
}

}  // namespace
}  // namespace engine
