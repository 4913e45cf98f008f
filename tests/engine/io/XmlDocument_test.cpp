// XML documents: references resolved in attribute values, descendants in document order, clear failures.
#include "engine/io/XmlDocument.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Covers the five named references and both numeric forms: decimal 233 is é and hexadecimal 65E5
// is 日. Characters written directly as UTF-8 must come through unchanged.
TEST(XmlDocumentTest, AttributeValuesHaveReferencesResolved) {
    XmlDocument document = XmlDocument::Parse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Resources>\n"
        "  <string name=\"txt-ok\" text=\"Tom &amp; Jerry &lt;3 &quot;x&quot; &apos;y&apos; "
        "&#233;&#x65E5;\"/>\n"
        "  <string name=\"txt-lines\" text=\"one&#10;two\tthree\"/>\n"
        "  <string name=\"txt-plain\" text=\"日本語\"/>\n"
        "</Resources>");
    ASSERT_FALSE(document.IsEmpty()) << document.Error();
    auto strings = document.Root().Children("string");
    ASSERT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings[0].Attribute("text"), "Tom & Jerry <3 \"x\" 'y' é日");
    // A literal tab is attribute white space; an escaped line break is kept.
    EXPECT_EQ(strings[1].Attribute("text"), "one\ntwo three");
    EXPECT_EQ(strings[2].Attribute("text"), "日本語");
    // A missing attribute is nullopt, which callers can tell apart from one that is present but
    // empty.
    EXPECT_EQ(strings[0].Attribute("missing"), std::nullopt);
}

// The search goes on inside a match, so "c" is found within "b". Names are case-sensitive, which
// leaves out "e", a `String`.
TEST(XmlDocumentTest, DescendantsComeInDocumentOrderAtAnyDepth) {
    XmlDocument document = XmlDocument::Parse(
        "<Resources><string name='a'/><group><string name='b'><string name='c'/></string></group>"
        "<other/><string name='d'/><String name='e'/></Resources>");
    ASSERT_FALSE(document.IsEmpty());
    std::vector<std::string> names;
    for (const XmlElement& element : document.Root().Descendants("string")) {
        names.emplace_back(element.Attribute("name").value_or("?"));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Searching from the document includes the root element itself.
    EXPECT_EQ(document.Descendants("Resources").size(), 1u);
    EXPECT_EQ(document.Root().Child("group").Child("string").Attribute("name"), "b");
    EXPECT_FALSE(document.Root().Child("nothing").IsValid());
    // Direct children of any name: a, group, other, d and e make five, while b and c lie deeper.
    EXPECT_EQ(document.Root().Children().size(), 5u);
}

// The parsed document is a temporary that dies at the end of this statement, so the element must
// share ownership of the tree it points into.
TEST(XmlDocumentTest, ElementsKeepTheirDocumentAlive) {
    XmlElement root = XmlDocument::Parse("<Resources><string text='kept'/></Resources>").Root();
    EXPECT_EQ(root.Name(), "Resources");
    EXPECT_EQ(root.Child("string").Attribute("text"), "kept");
}

// CDATA is taken literally and `&amp;` is resolved, but text inside the child element `b` is left
// out.
TEST(XmlDocumentTest, TextIsJoinedCharacterData) {
    XmlDocument document = XmlDocument::Parse("<a>one <![CDATA[<two>]]> &amp; three<b>skip</b></a>");
    EXPECT_EQ(document.Root().Text(), "one <two> & three");
}

TEST(XmlDocumentTest, BadTextGivesAnEmptyDocumentWithReason) {
    // In order: empty, blank, unclosed element, wrong end tag, unclosed quote, bytes that cannot
    // occur in UTF-8 (with a wrong end tag as well), and text without a root.
    const char* texts[] = {"", "   ", "<Resources>", "<a></b>", "<a b='1>", "<a>\xff\xfe</b>", "just text"};
    for (const char* text : texts) {
        XmlDocument document = XmlDocument::Parse(text);
        EXPECT_TRUE(document.IsEmpty()) << text;
        EXPECT_FALSE(document.Error().empty()) << text;
        EXPECT_FALSE(document.Root().IsValid());
        EXPECT_TRUE(document.Descendants("a").empty());
    }
    // `</a>` arrives on the third line while `b` is still open, so lines are counted from 1 and
    // the error names where the mismatch shows.
    EXPECT_NE(XmlDocument::Parse("<a>\n<b>\n</a>").Error().find("line 3"), std::string::npos);
}

// A declared external entity does not fail the parse, but its reference stays as the literal text
// `&x;`, so no file content gets into the value.
TEST(XmlDocumentTest, DoctypeEntitiesAreNotExpanded) {
    XmlDocument document =
        XmlDocument::Parse("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r v=\"&x;\"/>");
    ASSERT_FALSE(document.IsEmpty()) << document.Error();
    EXPECT_EQ(document.Root().Attribute("v"), "&x;");
}

}  // namespace
}  // namespace engine
