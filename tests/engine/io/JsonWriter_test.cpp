// Number and string forms of the compact JSON writer.
#include "engine/io/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The writer functions append to a string they are given; this helper and the next wrap that for a
// single value.
std::string FloatText(float value) {
    std::string text;
    AppendJsonNumber(text, value);
    return text;
}

std::string Escaped(std::string_view text) {
    std::string out;
    AppendJsonEscaped(out, text);
    return out;
}

TEST(JsonWriterTest, FloatsAreShortestWithPointKept) {
    struct Case {
        float value;
        const char* text;
    };
    // The text has the fewest characters that read back to the same float, and ".0" is added when
    // it has neither point nor exponent. So 30 becomes "30.0", while 100000000 takes nine
    // characters against five for "1e+08" and keeps the exponent.
    const Case cases[] = {
        {30.0f, "30.0"},
        {60.5f, "60.5"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {-12.0f, "-12.0"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {120.25f, "120.25"},
        {9999.0f, "9999.0"},
        {16777216.0f, "16777216.0"},
        {123456792.0f, "123456792.0"},  // ties with 123456790 at nine characters; the exact one wins
        {1e8f, "1e+08"},
        {1e-7f, "1e-07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.text;
}

// The whole-number shortcut must agree with the general shortest form everywhere it applies.
TEST(JsonWriterTest, WholeNumberShortcutMatchesGeneralForm) {
    // The general form comes from std::to_chars, which prefers plain digits on a tie: 10000 and
    // 1e+04 are both five characters long, so "10000.0" is expected.
    for (int i = -10001; i <= 10001; ++i) {
        auto value = static_cast<float>(i);
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string expected(buffer, end);
        if (expected.find_first_of(".e") == std::string::npos) expected += ".0";
        ASSERT_EQ(FloatText(value), expected) << i;
    }
}

TEST(JsonWriterTest, FloatTextReadsBackToTheSameFloat) {
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937 random(7);
    // Random bit patterns reach tiny, huge and denormal values alike, which a random range of
    // numbers would hardly do.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t pattern = bits(random);
        float value = 0;
        std::memcpy(&value, &pattern, sizeof value);
        // NaN and the infinities have no JSON number form and are tested on their own below.
        if (!std::isfinite(value)) continue;
        std::string text = FloatText(value);
        float back = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(error, std::errc()) << text;
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
}

// JSON has no number for these values, so they are written as quoted names and the output stays
// valid JSON.
TEST(JsonWriterTest, NonFiniteFloatsBecomeStrings) {
    std::string out;
    JsonWriter writer(out);
    writer.BeginArray();
    writer.Float(std::numeric_limits<float>::quiet_NaN());
    writer.Float(std::numeric_limits<float>::infinity());
    writer.Double(-std::numeric_limits<double>::infinity());
    writer.EndArray();
    EXPECT_EQ(out, R"(["NaN","Infinity","-Infinity"])");
}

TEST(JsonWriterTest, StringsAreEscapedAndUtf8PassesThrough) {
    EXPECT_EQ(Escaped("plain"), "plain");
    EXPECT_EQ(Escaped("say \"hi\" \\ bye"), R"(say \"hi\" \\ bye)");
    EXPECT_EQ(Escaped("a\nb\tc\rd\be\ff"), R"(a\nb\tc\rd\be\ff)");
    // Control characters without a short escape take the four-digit form. The length of 3 keeps
    // the final NUL in the view.
    EXPECT_EQ(Escaped(std::string_view("\x01\x1f\0", 3)), R"(\u0001\u001f\u0000)");
    EXPECT_EQ(Escaped("/ stays"), "/ stays");
    EXPECT_EQ(Escaped("Café 日本 🎉"), "Café 日本 🎉");
}

TEST(JsonWriterTest, InvalidUtf8BecomesReplacementCharacter) {
    // The literal is split because a hex escape takes in every hex digit after it, and b is one.
    EXPECT_EQ(Escaped("a\xff"
                      "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Escaped("\xC3"), "\xEF\xBF\xBD");                                  // cut short
    EXPECT_EQ(Escaped("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");                  // overlong
    // Each bad byte is replaced separately, so a three-byte surrogate gives three replacement
    // characters, not one.
    EXPECT_EQ(Escaped("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
}

// The writer places the commas itself, from the nesting it tracks, so callers just list the
// values. Empty containers take their comma like other values, and keys are escaped like strings.
TEST(JsonWriterTest, CommasAndNestingAreCompact) {
    std::string out;
    JsonWriter writer(out);
    writer.BeginObject();
    writer.Key("a");
    writer.BeginArray();
    writer.Int(-3);
    writer.BeginObject();
    writer.EndObject();
    writer.BeginArray();
    writer.EndArray();
    writer.Null();
    writer.EndArray();
    writer.Key("b\"");
    writer.Bool(false);
    writer.Key("c");
    // The largest unsigned 64-bit value would turn into -1 if it passed through a signed type.
    writer.UInt(18446744073709551615ull);
    writer.EndObject();
    EXPECT_EQ(out, R"({"a":[-3,{},[],null],"b\"":false,"c":18446744073709551615})");
}

}  // namespace
}  // namespace engine
