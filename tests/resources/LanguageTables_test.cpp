// Guards the packaged language tables: each one parses, holds exactly the English tags with real texts and
// keeps the placeholders that the code replaces, and the English table covers every tag the game's code
// names.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;

// Each code picks a file, "fr" giving strings-fr.xml, and also names the test instance. English is
// in the list, so it passes through the same checks as its translations.
const std::vector<std::string> kLanguageCodes{"en", "fr", "de", "it", "ja", "ko",
                                              "pt", "ru", "es", "sv", "tr"};

// Tags that the game looks up by name in code; a table without one of them shows an empty text.
const std::vector<std::string> kTagsTheGameLooksUp{
    "txt-ok",
    "txt-yes",
    "txt-no",
    "txt-quit",
    "txt-stay",
    "txt-quit-confirm",
    "txt-no-internet",
    "txt-reset-all-confirm",
    "txt-reset-one-confirm",
    "txt-level-not-available",
    "txt-watch-for-a-hint",
    "txt-video-not-available",
    "txt-watch-for-next-level-confirm",
    "txt-loading",
    "txt-checking-internet",
    "txt-level",
    "rate_the_app",
    "rate_spread_the_word",
    "rate_thank_in_advance",
    "rate_send_feedback",
    "rate_email",
    "rate_text_feeling_on_star1",
    "rate_text_feeling_on_star2",
    "rate_text_feeling_on_star3",
    "rate_text_feeling_on_star4",
    "rate_text_feeling_on_star5",
    "rate_feedback_descript_on_star1",
    "rate_feedback_descript_on_star2",
    "rate_feedback_descript_on_star3",
    "rate_feedback_descript_on_star4",
    "rate_feedback_descript_on_star5_playstore",
    "rate_button_rate",
    "rate_cancel",
    "rate_send",
    "rate_your_feedback",
    "rate_feedback_on_game",
    "rate_sharemail_subject",
    "rate_shareemail_body",
};

// The game's own code; tests, build folders and the tables themselves are left out of the scan.
const std::vector<std::string> kCodeFolders{"core",   "content", "gameplay", "screens",
                                            "online", "editor",  "engine"};
// The dot belongs to each entry because path::extension returns it; the comparison is
// case-sensitive.
const std::set<std::string> kScannedExtensions{".h", ".hpp", ".cpp", ".cc", ".inl", ".json"};

// The two flags tell a missing attribute from an empty one, since pugixml gives an empty string
// for both.
struct TableEntry {
    bool hasTag = false;
    bool hasText = false;
    std::string tag;
    std::string text;
};

// The source folder comes from a macro set by the build, so the tests do not depend on the working
// directory.
fs::path SourceRoot() { return fs::path(SPOTWELL_SOURCE_DIR); }

fs::path TablePath(const std::string& code) {
    return SourceRoot() / "resources" / ("strings-" + code + ".xml");
}

// Fills the caller's document, which has to outlive the nodes read from it. The result converts to
// false when the file is missing or malformed.
pugi::xml_parse_result LoadTable(const std::string& code, pugi::xml_document& document) {
    return document.load_file(TablePath(code).c_str());
}

// Every "string" element below the root, in document order, as the game's lookup sees them.
std::vector<TableEntry> Entries(const pugi::xml_document& document) {
    std::vector<TableEntry> entries;
    // The descendant axis finds elements at any depth, so grouping the strings under other
    // elements would not hide them.
    for (const pugi::xpath_node& found : document.document_element().select_nodes("descendant::string")) {
        const pugi::xml_node element = found.node();
        entries.push_back({static_cast<bool>(element.attribute("name")),
                           static_cast<bool>(element.attribute("text")), element.attribute("name").value(),
                           element.attribute("text").value()});
    }
    return entries;
}

// Tag to text; when a tag repeats, the first one wins, as in the game's lookup.
std::map<std::string, std::string> TextsByTag(const std::string& code) {
    pugi::xml_document document;
    std::map<std::string, std::string> texts;
    // A table that does not load gives an empty map instead of a failure, so callers that compare
    // tables need to check that the English one is not empty.
    if (!LoadTable(code, document)) return texts;
    // emplace leaves an existing key alone, which keeps the first text of a repeated tag;
    // assigning by key would keep the last.
    for (const TableEntry& entry : Entries(document)) texts.emplace(entry.tag, entry.text);
    return texts;
}

std::set<std::string> TagsOf(const std::map<std::string, std::string>& texts) {
    std::set<std::string> tags;
    for (const auto& [tag, text] : texts) tags.insert(tag);
    return tags;
}

// An empty text counts as blank too, as find_first_not_of finds nothing in it. Only ASCII white
// space is listed, so a no-break space counts as content.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Bracketed special tags such as "[link]" that the code replaces before showing or sending a text.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once. Only letters, digits and underscores may stand
    // between the brackets: "[link]" matches, "[a b]" does not.
    static const std::regex placeholder(R"(\[[A-Za-z0-9_]+\])");
    // A multiset keeps repeats, so a translation that uses "[link]" once where English has it
    // twice is noticed.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.insert(it->str());
    }
    return found;
}

// The multiset iterates in sorted order, so texts that hold the same placeholders in another order
// give the same string: "[b] and [a]" gives "[a] [b]". Word order may thus differ between
// languages.
std::string Joined(const std::multiset<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

// Double-quoted literals on one line of code that look like tags.
std::vector<std::string> TagLiterals(const std::string& line) {
    // The prefix must follow the opening quote directly, and the literal may hold no space, quote
    // or backslash. So "txt-ok" is found, but the words "not txt-ok here" in quotes are not. The
    // capture group leaves the quotes out.
    static const std::regex literal(R"re("((?:txt-|rate_)[^"\\\s]*)")re");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
         ++it) {
        found.push_back((*it)[1].str());
    }
    return found;
}

// A literal names a tag of the table, or the stem of a numbered family ("rate_text_feeling_on_star" + n).
bool IsNamedInTable(const std::string& literal, const std::set<std::string>& tags) {
    if (tags.count(literal) > 0) return true;
    for (const std::string& tag : tags) {
        // The tag must be longer than the literal, which also makes the index on the next line
        // valid. For the literal "rate_text_feeling_on_star" the tag ending in star1 has '1' next
        // and matches; for "rate_text_feeling_on_" the next character is 's', so it does not.
        const bool stemOfTag = tag.size() > literal.size() && tag.compare(0, literal.size(), literal) == 0;
        // The cast is needed because isdigit is undefined for negative values, which a char of a
        // UTF-8 text can have.
        if (stemOfTag && std::isdigit(static_cast<unsigned char>(tag[literal.size()]))) return true;
    }
    return false;
}

// The rfind call with position 0 is a prefix test, so "build" and "build-debug" are both skipped.
bool IsSkippedFolder(const fs::path& folder) {
    const std::string name = folder.filename().string();
    return name == "tests" || name == "resources" || name.rfind("build", 0) == 0;
}

std::vector<fs::path> CodeFiles() {
    std::vector<fs::path> files;
    for (const std::string& folder : kCodeFolders) {
        const fs::path root = SourceRoot() / folder;
        // A code folder that does not exist is passed over, since the recursive iterator would
        // throw on it.
        if (!fs::is_directory(root)) continue;
        for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
             ++it) {
            if (it->is_directory() && IsSkippedFolder(it->path())) {
                // Keeps the iterator from entering this folder on its next step, so nothing
                // beneath it is visited.
                it.disable_recursion_pending();
            } else if (it->is_regular_file() &&
                       kScannedExtensions.count(it->path().extension().string()) > 0) {
                files.push_back(it->path());
            }
        }
    }
    return files;
}

class LanguageTableTest : public testing::TestWithParam<std::string> {};

TEST_P(LanguageTableTest, IsWellFormedUnderResourcesRoot) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = LoadTable(GetParam(), document);
    // Stops here on a parse failure, because the checks below would only report an empty document;
    // the message gives the reason and the offset in the file.
    ASSERT_TRUE(parsed) << TablePath(GetParam()) << ": " << parsed.description() << " at offset "
                        << parsed.offset;
    EXPECT_STREQ(document.document_element().name(), "Resources");
    EXPECT_FALSE(Entries(document).empty());
}

TEST_P(LanguageTableTest, EveryEntryHasItsOwnTagAndAText) {
    pugi::xml_document document;
    ASSERT_TRUE(LoadTable(GetParam(), document));
    // Works on the raw entries rather than on TextsByTag, whose map would already have dropped the
    // duplicates. insert reports false in its second member when the tag was seen before.
    std::set<std::string> seen;
    for (const TableEntry& entry : Entries(document)) {
        EXPECT_TRUE(entry.hasTag && !entry.tag.empty()) << "a string element without a name";
        EXPECT_TRUE(entry.hasText && !IsBlank(entry.text)) << "no text for " << entry.tag;
        EXPECT_TRUE(seen.insert(entry.tag).second) << "duplicate tag " << entry.tag;
    }
}

TEST_P(LanguageTableTest, HoldsExactlyTheEnglishTags) {
    // The sets are compared in both directions, so each missing and each surplus tag is named on
    // its own. A translation that fails to load shows up as lacking all the English tags.
    const std::set<std::string> english = TagsOf(TextsByTag("en"));
    const std::set<std::string> translated = TagsOf(TextsByTag(GetParam()));
    // Two empty sets would agree, so an English table that did not load has to fail here.
    ASSERT_FALSE(english.empty());
    for (const std::string& tag : english) EXPECT_EQ(translated.count(tag), 1u) << "missing " << tag;
    for (const std::string& tag : translated) EXPECT_EQ(english.count(tag), 1u) << "not in English: " << tag;
}

TEST_P(LanguageTableTest, KeepsThePlaceholdersOfTheEnglishText) {
    const std::map<std::string, std::string> english = TextsByTag("en");
    const std::map<std::string, std::string> translated = TextsByTag(GetParam());
    for (const auto& [tag, text] : translated) {
        const auto source = english.find(tag);
        // A tag that English lacks has no text to compare with; HoldsExactlyTheEnglishTags reports
        // it.
        if (source == english.end()) continue;
        EXPECT_EQ(Joined(Placeholders(text)), Joined(Placeholders(source->second)))
            << "placeholders of " << tag;
    }
}

// The language code becomes the end of the test name, so a failure shows its table; googletest
// allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTableTest, testing::ValuesIn(kLanguageCodes),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A line may break at an ordinary space, which would leave the mark alone at the start of a line.
TEST(FrenchTable, PutsANoBreakSpaceBeforeTwoPartMarks) {
    for (const auto& [tag, text] : TextsByTag("fr")) {
        // Starts at 1 because a mark at the very beginning has no character before it. The scan
        // goes by bytes, which works because a no-break space in UTF-8 does not end in the byte of
        // an ordinary space: "Quitter ?" written with an ordinary space fails at the question
        // mark.
        for (size_t at = 1; at < text.size(); ++at) {
            if (std::string_view("?!:;").find(text[at]) == std::string_view::npos) continue;
            EXPECT_NE(text[at - 1], ' ') << tag << ": an ordinary space before '" << text[at] << "'";
        }
    }
}

TEST(EnglishTable, HoldsEveryTagTheGameLooksUp) {
    const std::set<std::string> english = TagsOf(TextsByTag("en"));
    for (const std::string& tag : kTagsTheGameLooksUp) EXPECT_EQ(english.count(tag), 1u) << "missing " << tag;
}

TEST(EnglishTable, ShareMailBodyCarriesTheStoreLinkPlaceholder) {
    // A missing tag makes operator[] give an empty text with no placeholder, so the count is 0 and
    // the test fails in that case too.
    EXPECT_EQ(Placeholders(TextsByTag("en")["rate_shareemail_body"]).count("[link]"), 1u);
}

TEST(TagScan, FindsTagLiteralsAndNumberedStems) {
    const std::set<std::string> tags{"txt-ok", "txt-no", "rate_text_feeling_on_star1",
                                     "rate_text_feeling_on_star2"};
    struct Case {
        std::string line;
        std::vector<std::string> literals;
        bool allNamed;
    };
    // The rows cover a single tag, two on a line, a numbered stem, a stem cut too early, a longer
    // tag that merely begins like a known one, and strings that are no tags. The last row finds no
    // literals, so allNamed keeps its initial true.
    const std::vector<Case> cases{
        {R"(Text("txt-ok");)", {"txt-ok"}, true},
        {R"(Pair("txt-ok", "txt-no"))", {"txt-ok", "txt-no"}, true},
        {R"(Text("rate_text_feeling_on_star" + std::to_string(i)))", {"rate_text_feeling_on_star"}, true},
        {R"(Text("rate_text_feeling_on_"))", {"rate_text_feeling_on_"}, false},
        {R"(Text("txt-ok-again"))", {"txt-ok-again"}, false},
        {R"(Log("not txt-ok here"); Key("txt_ok"); Key("rate-ok");)", {}, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> literals = TagLiterals(c.line);
        EXPECT_EQ(literals, c.literals) << c.line;
        bool allNamed = true;
        for (const std::string& literal : literals) allNamed = allNamed && IsNamedInTable(literal, tags);
        EXPECT_EQ(allNamed, c.allNamed) << c.line;
    }
}

TEST(TagScan, EveryTagNamedInTheCodeIsInTheEnglishTable) {
    const std::set<std::string> english = TagsOf(TextsByTag("en"));
    // With an empty table every literal in the code would be listed as unknown, hiding the real
    // cause.
    ASSERT_FALSE(english.empty());
    // Places are collected and reported together, so one run shows all of them, each as file, line
    // number and literal.
    std::vector<std::string> unknown;
    for (const fs::path& file : CodeFiles()) {
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (const std::string& literal : TagLiterals(line)) {
                if (!IsNamedInTable(literal, english)) {
                    unknown.push_back(fs::relative(file, SourceRoot()).string() + ":" +
                                      std::to_string(number) + ": " + literal);
                }
            }
        }
    }
    std::ostringstream listing;
    for (const std::string& place : unknown) listing << "\n  " << place;
    EXPECT_TRUE(unknown.empty()) << "tags missing from strings-en.xml:" << listing.str();
}

}  // namespace
