// Device facts: the locale-to-language table that the game's language choice depends on.
#include "engine/io/Device.h"

#include <gtest/gtest.h>

#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

// The match looks at the language code, ignoring letter case, and drops an encoding after the dot
// or a modifier after the at sign.
TEST(DeviceTest, LanguageNamesFromLocales) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Chinese is the one language here that depends on more than its code. A script tag wins over
    // the region: zh_HK is traditional, yet zh-Hans-HK is simplified. With neither, plain zh gives
    // "Chinese". Underscore and hyphen both separate the parts, and codes outside the table give
    // "Unknown".
    const Case cases[] = {
        {"en_US.UTF-8", "English"},
        {"fr_FR.UTF-8", "French"},
        {"de_DE", "German"},
        {"it_IT.utf8", "Italian"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR.eucKR", "Korean"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt_PT", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"es_ES@euro", "Spanish"},
        {"sv_SE", "Swedish"},
        {"tr_TR.UTF-8", "Turkish"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_Hans", "ChineseSimplified"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_Hant", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"nl_BE", "Dutch"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"EN_gb", "English"},
        {"fr", "French"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"tlh_XX", "Unknown"},
        {"eo", "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::LanguageForLocale(c.locale), c.language) << c.locale;
}

// LC_ALL comes before LC_MESSAGES, and that before LANG. An empty variable counts as unset, so the
// second case moves on to "ja_JP".
TEST(DeviceTest, LocaleComesFromTheFirstSetVariable) {
    using testing::FixedEnvironment;
    EXPECT_EQ(Device::ReadSystemFacts(FixedEnvironment({{"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}})).locale,
              "de_DE");
    EXPECT_EQ(Device::ReadSystemFacts(
                  FixedEnvironment({{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "fr_FR"}}))
                  .locale,
              "ja_JP");
    // The locale is kept raw, encoding included; LanguageForLocale does the trimming.
    EXPECT_EQ(Device::ReadSystemFacts(FixedEnvironment({{"LANG", "pt_BR.UTF-8"}})).locale, "pt_BR.UTF-8");
    // The other facts do not come from these variables, so they are filled even when the
    // environment is empty.
    DeviceFacts facts = Device::ReadSystemFacts(FixedEnvironment({}));
    EXPECT_EQ(facts.locale, "");
    EXPECT_FALSE(facts.model.empty());
    EXPECT_FALSE(facts.operatingSystem.empty());
    EXPECT_FALSE(facts.osVersion.empty());
}

// Backslash escapes are resolved inside double quotes, and double quotes inside single quotes are
// kept as they are.
TEST(DeviceTest, OsReleaseValuesAreUnquoted) {
    const char* text =
        "NAME=\"Debian GNU/Linux\"\n"
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
        "VERSION_ID=12\n"
        "BUILD='nightly \"x\"'\n"
        "ESCAPED=\"a \\\"b\\\" c\"\n";
    EXPECT_EQ(Device::OsReleaseValue(text, "PRETTY_NAME"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(Device::OsReleaseValue(text, "VERSION_ID"), "12");
    EXPECT_EQ(Device::OsReleaseValue(text, "BUILD"), "nightly \"x\"");
    EXPECT_EQ(Device::OsReleaseValue(text, "ESCAPED"), "a \"b\" c");
    // The key must match whole: VERSION_ID ends in ID, but its value must not be returned here.
    EXPECT_EQ(Device::OsReleaseValue(text, "ID"), "");
}

// The initializer gives locale, model, operating system and version in that order, and the
// language is derived from the locale.
TEST(DeviceTest, FactsAsSet) {
    Device device({"ko_KR.UTF-8", "Test rig", "TestOS 1", "1.2"});
    EXPECT_EQ(device.Language(), "Korean");
    EXPECT_EQ(device.Model(), "Test rig");
    EXPECT_EQ(device.OperatingSystem(), "TestOS 1");
    EXPECT_EQ(device.OsVersion(), "1.2");
}

}  // namespace
}  // namespace engine
