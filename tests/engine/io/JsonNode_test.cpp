// The tolerant node reader: absent members read as defaults, kinds are told apart, bad text gives no tree.
#include "engine/io/JsonNode.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Lookups never fail: a wrong name, index or kind gives an absent node, and looking inside an
// absent node gives another. A long chain therefore needs one check at its end.
TEST(JsonNodeTest, MissingMembersAndElementsAreAbsentAndReadAsDefaults) {
    auto root = JsonNode::Parse(R"({"id":"1234","score":7,"list":[1,2],"none":null})");
    ASSERT_TRUE(root);
    JsonNode missing = (*root)["picture"]["data"]["url"];
    EXPECT_TRUE(missing.IsAbsent());
    EXPECT_FALSE(missing.IsNull());
    EXPECT_EQ(missing.AsString("fallback"), "fallback");
    EXPECT_EQ(missing.AsInt(-1), -1);
    EXPECT_EQ(missing.Size(), 0u);
    // The four lookups are an index past the end, a member of a string, a member name on a list
    // and an index on an object.
    EXPECT_TRUE((*root)["list"][2].IsAbsent());
    EXPECT_TRUE((*root)["id"]["x"].IsAbsent());
    EXPECT_TRUE((*root)["list"]["x"].IsAbsent());
    EXPECT_TRUE((*root)[0].IsAbsent());

    // A null member is present: Has finds it, and it is not absent.
    JsonNode none = (*root)["none"];
    EXPECT_TRUE(none.IsNull());
    EXPECT_FALSE(none.IsAbsent());
    EXPECT_TRUE(root->Has("none"));
    EXPECT_FALSE(root->Has("email"));
}

TEST(JsonNodeTest, ReadsByKind) {
    auto root =
        JsonNode::Parse(R"({"s":"text","i":-42,"u":4000000000,"f":2.75,"b":true,"a":[10,"x"],"o":{"k":1}})");
    ASSERT_TRUE(root);
    const JsonNode& r = *root;
    EXPECT_EQ(r["s"].AsString(), "text");
    // A string is not parsed as a number, so the fallback is returned.
    EXPECT_EQ(r["s"].AsInt(5), 5);
    EXPECT_EQ(r["i"].AsInt(), -42);
    // Numbers and booleans do have a text form, unlike the list below, which gives the fallback.
    EXPECT_EQ(r["i"].AsString(), "-42");
    EXPECT_EQ(r["u"].AsInt(9), 9);  // beyond int
    EXPECT_EQ(r["u"].AsDouble(), 4000000000.0);
    EXPECT_EQ(r["f"].AsFloat(), 2.75f);
    // The fraction is cut off, not rounded: 2.75 becomes 2.
    EXPECT_EQ(r["f"].AsInt(), 2);
    EXPECT_EQ(r["f"].AsString(), "2.75");
    EXPECT_TRUE(r["b"].AsBool());
    EXPECT_EQ(r["b"].AsString(), "true");
    // A number other than zero still does not read as true.
    EXPECT_FALSE(r["i"].AsBool());
    EXPECT_TRUE(r["a"].IsArray());
    EXPECT_EQ(r["a"].Size(), 2u);
    EXPECT_EQ(r["a"][0].AsInt(), 10);
    EXPECT_EQ(r["a"].AsString("whole"), "whole");
    EXPECT_TRUE(r["o"].IsObject());
    // Keys come in sorted order, not in the order of the text.
    EXPECT_EQ(r.Keys(), (std::vector<std::string>{"a", "b", "f", "i", "o", "s", "u"}));
    EXPECT_TRUE(r["a"].Keys().empty());
}

// 1e300 is a valid double but lies beyond the largest float, so the fallback replaces a conversion
// that has no defined result.
TEST(JsonNodeTest, NumbersBeyondTheFloatRangeGiveTheFallback) {
    auto root = JsonNode::Parse(R"({"big":1e300,"small":-1e300,"max":3.4028235e38})");
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["big"].AsFloat(-1), -1);
    EXPECT_EQ((*root)["small"].AsFloat(-1), -1);
    EXPECT_EQ((*root)["big"].AsDouble(), 1e300);
    // As a double, 3.4028235e38 lies slightly above the largest float and rounds down to it. A
    // plain comparison against the float maximum would wrongly refuse it.
    EXPECT_EQ((*root)["max"].AsFloat(), std::numeric_limits<float>::max());
}

// Stored integers must not be confused with fractions, exponent forms or values that wrap.
TEST(JsonNodeTest, WholeNumbersAreOnlyThoseWrittenAsIntegersInTheSignedRange) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // The form counts, not the value: "2.0" and "1e2" are whole but refused. 9223372036854775808
    // is one past the signed maximum and must give nothing instead of wrapping to a negative
    // number.
    const Case cases[] = {{"0", 0},
                          {"-3", -3},
                          {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                          {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                          {"9223372036854775808", std::nullopt},
                          {"2.0", std::nullopt},
                          {"1e2", std::nullopt},
                          {"\"2\"", std::nullopt},
                          {"true", std::nullopt}};
    for (const Case& c : cases) {
        auto root = JsonNode::Parse(c.text);
        ASSERT_TRUE(root) << c.text;
        EXPECT_EQ(root->AsWholeNumber(), c.expected) << c.text;
    }
    EXPECT_EQ(JsonNode().AsWholeNumber(), std::nullopt);
}

TEST(JsonNodeTest, DeepNestingParsesAndFreesWithoutExhaustingTheStack) {
    // A parser or destructor that called itself once per level would need 200000 nested calls
    // here.
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    auto root = JsonNode::Parse("{\"a\":" + deep + "}");
    ASSERT_TRUE(root);
    // The outermost list holds one element, the next list inward.
    EXPECT_EQ((*root)["a"].Size(), 1u);
}

// The root is gone when the child is read, so a node must keep the tree it points into alive.
TEST(JsonNodeTest, ChildNodesOutliveTheirRoot) {
    JsonNode child;
    {
        auto root = JsonNode::Parse(R"({"a":{"b":"kept"}})");
        child = (*root)["a"]["b"];
    }
    EXPECT_EQ(child.AsString(), "kept");
}

TEST(JsonNodeTest, TextThatDoesNotParseGivesNoTree) {
    for (const char* text : {"", "{", "[1,]", "{\"a\":1} trailing", "'single'"}) {
        std::string error;
        EXPECT_EQ(JsonNode::Parse(text, &error), std::nullopt) << text;
        EXPECT_NE(error.find("does not parse"), std::string::npos) << text;
    }
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL. Read as a C string, the first text would end
    // there and pass as a complete object.
    for (const std::string& text : {"{\"network\":\"offline\"}\0{{{"s, "{}\0"s, "[\"a\0b\"]"s}) {
        std::string error;
        EXPECT_EQ(JsonNode::Parse(text, &error), std::nullopt) << "a NUL byte ends no text: " << text;
    }
    Log::SetEcho(false);
    Log::ClearCapture();
    // With no error slot given, the message goes to the log instead.
    EXPECT_EQ(JsonNode::Parse("[1"), std::nullopt);
    EXPECT_TRUE(Log::Contains("does not parse"));
    // Echo is a global setting, so it is turned back on for the tests that follow.
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
