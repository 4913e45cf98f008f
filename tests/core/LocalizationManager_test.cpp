/*
 * Checks which language the manager settles on and what its lookups return, using small XML tables
 * in a temporary folder. The fixture writes the tables before each test body; a test then sets the
 * stored choice or the device locale and only afterwards asks for the manager, whose language
 * follows from them. A later SetLanguage changes the current code, the stored code and the texts
 * together and tells the listeners, but a damaged table stops all of that.
 */
#include "core/LocalizationManager.h"

#include <gtest/gtest.h>

#include "ServicesTestBed.h"
#include "engine/core/GameObject.h"

namespace {

using servicestest::ServicesTestBed;

// The body goes in as raw XML, so a caller has to escape it: the &amp; written for txt-deep comes
// back from the lookup as a plain &.
std::string Table(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Resources>" + body + "</Resources>";
}

// Packaged tables of the test's own: English and Portuguese, nothing else.
class LocalizationManagerTest : public ::testing::Test {
  protected:
    LocalizationManagerTest() : bed(std::vector<std::filesystem::path>{Root()}) {}
    std::filesystem::path Root() { return tables.Path(); }
    void WriteTable(const std::string& name, const std::string& text) {
        servicestest::WriteText(Root() / (name + ".xml"), text);
    }
    void SetUp() override {
        // Each odd entry serves the lookup test: a name used twice, one two levels deep, one that
        // differs from another in case alone, one entry without a name and one without a text.
        WriteTable("strings-en", Table(R"(<string name="txt-ok" text="OK"/>
            <string name="txt-yes" text="Yes"/>
            <string name="txt-dup" text="first"/>
            <group><string name="txt-dup" text="second"/><deeper><string name="txt-deep" text="found &amp; kept"/></deeper></group>
            <string name="TXT-OK" text="shouting"/>
            <string text="no name"/>
            <string name="txt-no-text"/>
            <string name="txt-no-text" text="after the gap"/>)"));
        WriteTable("strings-pt", Table(R"(<string name="txt-ok" text="Certo"/>)"));
    }
    LocalizationManager& Manager() { return *LocalizationManager::Instance(); }

    // Stays declared before the bed: members are built in this order, and the constructor reads
    // this folder's path to build the bed.
    servicestest::TempFolder tables;
    ServicesTestBed bed;
};

TEST_F(LocalizationManagerTest, APortugueseDeviceGetsThePortugueseTableWithoutStoringAChoice) {
    bed.SetDeviceLocale("pt_BR.UTF-8");
    LocalizationManager& manager = Manager();
    EXPECT_EQ(manager.currentLangCode, "PT");
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-ok"), "Certo");
    // A language taken from the device is not written to the preferences, so a later change of the
    // device's language can still take effect.
    EXPECT_FALSE(bed.preferences().HasKey(LocalizationManager::LANGUAGE_KEY));
    // Nothing in the test makes this object; the manager is found on one named Controller.
    EXPECT_EQ(bed.engine.Find("Controller")->GetComponent<LocalizationManager>(), &manager);
}

TEST_F(LocalizationManagerTest, DeviceLanguagesMapByTheFirstNameTheyContain) {
    // Device languages are given by English name and mapped to upper-case codes; a name outside
    // the list, such as ChineseSimplified, maps to EN.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"English", "EN"},  {"French", "FR"},  {"German", "DE"},     {"Italian", "IT"},
        {"Japanese", "JA"}, {"Korean", "KO"},  {"Portuguese", "PT"}, {"Russian", "RU"},
        {"Spanish", "ES"},  {"Swedish", "SV"}, {"Turkish", "TR"},    {"ChineseSimplified", "EN"},
        {"Unknown", "EN"},  {"", "EN"},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(LocalizationManager::LanguageCodeForName(name), code) << name;
}

TEST_F(LocalizationManagerTest, ADeviceLanguageWithoutATableGetsEnglish) {
    bed.SetDeviceLocale("zh_CN.UTF-8");
    // Here the code itself becomes EN, unlike after SetLanguage, which keeps a code that has no
    // table.
    EXPECT_EQ(Manager().currentLangCode, "EN");
    EXPECT_EQ(Manager().GetLocalizedTextForTag("txt-ok"), "OK");
}

TEST_F(LocalizationManagerTest, TheStoredChoiceWinsOverTheDevice) {
    bed.preferences().SetString(LocalizationManager::LANGUAGE_KEY, "pt");
    bed.SetDeviceLocale("en_US.UTF-8");
    // A stored code keeps the case it was stored in, while device codes are upper-case. Both find
    // their table, because its name is built from the lower-cased code.
    EXPECT_EQ(Manager().currentLangCode, "pt");
    EXPECT_EQ(Manager().GetLocalizedTextForTag("txt-ok"), "Certo");
}

TEST_F(LocalizationManagerTest, LookupTakesTheFirstExactMatchAnywhereBelowTheRoot) {
    LocalizationManager& manager = Manager();
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-dup"), "first");
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-deep"), "found & kept");
    EXPECT_EQ(manager.GetLocalizedTextForTag("TXT-OK"), "shouting");
    // Case counts: neither txt-ok nor TXT-OK answers for this spelling.
    EXPECT_EQ(manager.GetLocalizedTextForTag("Txt-ok"), std::nullopt);
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-missing"), std::nullopt);
    // An entry without a text does not end the search; the next one of the same name is taken.
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-no-text"), "after the gap");
    EXPECT_EQ(manager.GetLocalizedTextForTag(""), std::nullopt);
}

TEST_F(LocalizationManagerTest, SetLanguageToACodeWithoutATableShowsEnglishButKeepsTheCode) {
    LocalizationManager& manager = Manager();
    std::vector<std::string> told;
    // The event is static and outlives the test, while the listener refers to a local list. It
    // therefore has to be removed, by the owner passed here, before the test ends.
    LocalizationManager::OnLanguageChangedEvent.Add(
        [&told](const std::string& code) { told.push_back(code); }, this);
    manager.SetLanguage("pt");
    manager.SetLanguage("fr");
    LocalizationManager::OnLanguageChangedEvent.RemoveAll(this);

    EXPECT_EQ(told, (std::vector<std::string>{"pt", "fr"}));
    // The fixture has no French table, so the code, the stored choice and the event all say fr
    // while the texts are English.
    EXPECT_EQ(manager.currentLangCode, "fr");
    EXPECT_EQ(manager.getCurrentLanguageCode(), "fr");
    EXPECT_EQ(bed.preferences().GetString(LocalizationManager::LANGUAGE_KEY), "fr");
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-ok"), "OK");
}

TEST_F(LocalizationManagerTest, ADamagedTableLeavesTheLanguageAsItWas) {
    // Cut off inside an element, so the file is there but cannot be parsed. That differs from a
    // missing table, which falls back to English.
    WriteTable("strings-de", "<Resources><string name=\"txt-ok\"");
    LocalizationManager& manager = Manager();
    manager.SetLanguage("pt");
    int told = 0;
    // Added after the switch to pt, so the count covers the damaged table alone.
    LocalizationManager::OnLanguageChangedEvent.Add([&told](const std::string&) { ++told; }, this);
    manager.SetLanguage("DE");
    LocalizationManager::OnLanguageChangedEvent.RemoveAll(this);

    EXPECT_EQ(told, 0);
    EXPECT_EQ(manager.currentLangCode, "pt");
    EXPECT_EQ(bed.preferences().GetString(LocalizationManager::LANGUAGE_KEY), "pt");
    EXPECT_EQ(manager.GetLocalizedTextForTag("txt-ok"), "Certo");
    EXPECT_TRUE(engine::Log::Contains("strings-de"));
}

TEST_F(LocalizationManagerTest, ARootWithAnotherNameOrNoTablesAtAllGiveNoTexts) {
    // Replaces the fixture's table with one that parses but has another root. Its entries are not
    // found, and English does not step in.
    WriteTable("strings-pt", "<Strings><string name=\"txt-ok\" text=\"Certo\"/></Strings>");
    bed.preferences().SetString(LocalizationManager::LANGUAGE_KEY, "pt");
    EXPECT_EQ(Manager().GetLocalizedTextForTag("txt-ok"), std::nullopt);

    std::filesystem::remove(Root() / "strings-en.xml");
    // With the English file gone, sv has neither a table nor a fallback, so this second manager
    // stays at the stored pt.
    LocalizationManager& other = bed.engine.CreateObject("Other").AddComponent<LocalizationManager>();
    other.SetLanguage("sv");
    EXPECT_EQ(other.currentLangCode, "pt");
    EXPECT_TRUE(engine::Log::Contains("strings-en"));
}

TEST_F(LocalizationManagerTest, AnEmptyStoredCodeStaysCurrentWithTheEnglishTable) {
    bed.preferences().SetString(LocalizationManager::LANGUAGE_KEY, "");
    EXPECT_EQ(Manager().currentLangCode, "");
    EXPECT_EQ(Manager().GetLocalizedTextForTag("txt-yes"), "Yes");
}

TEST(LocalizationTables, TheTableNameUsesTheLowerCasedCode) {
    EXPECT_EQ(LocalizationManager::TableName("PT"), "strings-pt");
    EXPECT_EQ(LocalizationManager::TableName("en"), "strings-en");
    EXPECT_EQ(LocalizationManager::TableName(""), "strings-");
}

}  // namespace
