// The typed JSON serializer: exact texts, null versus empty, tolerant member matching, nested and
// shared records, and clear failures for text of the wrong form.
#include "engine/io/Json.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace jsontest {

// Enumerators are stored as their numbers, so changing a value changes what saved text means.
enum class Shape { Circle = 0, Square = 1 };

// The member names become the JSON keys, spelling included: renaming squre would make existing
// text lose that value without an error, since unknown members are ignored.
struct Marker {
    Shape markerType = Shape::Circle;
    float radius = 0;
    engine::Vector2 squre;
    engine::Vector3 localPos;
    engine::Vector3 anchorPos;
    friend bool operator==(const Marker&, const Marker&) = default;
};
// Members are written in the order listed here.
SW_JSON_RECORD(Marker, markerType, radius, squre, localPos, anchorPos)

struct MarkerRow {
    std::string imageId;
    std::vector<Marker> markerInfos;
    friend bool operator==(const MarkerRow&, const MarkerRow&) = default;
};
SW_JSON_RECORD(MarkerRow, imageId, markerInfos)

struct Level {
    int level = 0;
    // An empty optional is written as null, which keeps "no name" apart from an empty name.
    std::optional<std::string> imgName;
    std::optional<std::string> imgSource;
    int progressStatus = 0;
    int unlocked = 0;
    // A default other than zero shows whether a missing member keeps the value the record started
    // with.
    int hintRemaining = 2;
    float timeSpent = 0;
    bool seen = false;
    std::optional<std::vector<engine::Vector3>> posFound;
    friend bool operator==(const Level&, const Level&) = default;
};
SW_JSON_RECORD(Level, level, imgName, imgSource, progressStatus, unlocked, hintRemaining, timeSpent, seen,
               posFound)

struct Progress {
    int gamePlayCounter = 0;
    // The pointers may be null, and such entries keep their place in the list.
    std::vector<std::shared_ptr<Level>> models;
};
SW_JSON_RECORD(Progress, gamePlayCounter, models)

}  // namespace jsontest

namespace engine {
namespace {

using jsontest::Level;
using jsontest::Marker;
using jsontest::MarkerRow;
using jsontest::Progress;
using jsontest::Shape;

class JsonTest : public ::testing::Test {
  protected:
    // The log capture is shared by all tests, so it is cleared before each one; otherwise an
    // earlier message could satisfy a later check.
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Log::SetEcho(true); }
};

// Unset optionals are written out as null instead of being left out, and a whole float keeps its
// point: 30 becomes 30.0.
TEST_F(JsonTest, RecordIsWrittenCompactInMemberOrder) {
    Level level;
    level.level = 3;
    level.imgName = "cat";
    level.timeSpent = 30;
    EXPECT_EQ(
        Json::Serialize(level),
        R"({"level":3,"imgName":"cat","imgSource":null,"progressStatus":0,"unlocked":0,"hintRemaining":2,)"
        R"("timeSpent":30.0,"seen":false,"posFound":null})");
}

// The whole text is compared, so a change in member order, spacing or number form fails here.
// Square is written as 1, and vectors become objects with named members.
TEST_F(JsonTest, MarkerTableHasTheEditorsForm) {
    std::vector<MarkerRow> table{
        {"kitchen", {{Shape::Square, 30, {200, 80}, {-12.5f, 40, 0}, {60.5f, -7, 0}}}},
        {"garden", {}},
    };
    std::string text = Json::Serialize(table);
    EXPECT_EQ(
        text,
        R"([{"imageId":"kitchen","markerInfos":[{"markerType":1,"radius":30.0,"squre":{"x":200.0,"y":80.0},)"
        R"("localPos":{"x":-12.5,"y":40.0,"z":0.0},"anchorPos":{"x":60.5,"y":-7.0,"z":0.0}}]},)"
        R"({"imageId":"garden","markerInfos":[]}])");
    EXPECT_EQ(Json::Deserialize<std::vector<MarkerRow>>(text), table);
}

TEST_F(JsonTest, NullAndEmptyListStayDistinct) {
    Level none;
    Level empty;
    // emplace without arguments makes a list that is present but empty, unlike the unset one in
    // none.
    empty.posFound.emplace();
    EXPECT_NE(Json::Serialize(none).find(R"("posFound":null)"), std::string::npos);
    EXPECT_NE(Json::Serialize(empty).find(R"("posFound":[])"), std::string::npos);
    EXPECT_EQ(Json::Deserialize<Level>(Json::Serialize(none))->posFound, std::nullopt);
    auto back = Json::Deserialize<Level>(Json::Serialize(empty));
    ASSERT_TRUE(back->posFound.has_value());
    EXPECT_TRUE(back->posFound->empty());
}

// The unknown member holds nested lists and an escape, so the reader has to skip a whole value to
// find the level after it. Vector members left out read as zero: {"z":4} becomes (0, 0, 4).
TEST_F(JsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    auto level = Json::Deserialize<Level>(
        R"({"extra":{"deep":[1,{"x":[]}],"s":"\u00e9"},"level":7,"posFound":[{"x":1.5,"y":-2},{"z":4}],"more":null})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 7);
    EXPECT_EQ(level->hintRemaining, 2);
    EXPECT_EQ(level->imgName, std::nullopt);
    ASSERT_EQ(level->posFound->size(), 2u);
    EXPECT_EQ((*level->posFound)[0], Vector3(1.5f, -2, 0));
    EXPECT_EQ((*level->posFound)[1], Vector3(0, 0, 4));
}

TEST_F(JsonTest, SharedRecordsRoundTripWithNullEntries) {
    Progress progress;
    progress.gamePlayCounter = 12;
    progress.models.push_back(std::make_shared<Level>());
    progress.models.back()->level = 1;
    progress.models.back()->posFound = std::vector<Vector3>{{10, 20, 0}};
    progress.models.push_back(nullptr);
    std::string text = Json::Serialize(progress);
    // The last seven characters are the comma, the null entry and the two closing brackets.
    EXPECT_EQ(text.substr(text.size() - 7), ",null]}");
    auto back = Json::Deserialize<Progress>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gamePlayCounter, 12);
    ASSERT_EQ(back->models.size(), 2u);
    // Reading makes new Level objects, so the records are compared by value and not by pointer.
    EXPECT_EQ(*back->models[0], *progress.models[0]);
    EXPECT_EQ(back->models[1], nullptr);
}

TEST_F(JsonTest, ValuesRoundTripExactly) {
    Level level;
    level.level = -5;
    level.imgName = "quote \" slash \\ line\n 日本";
    // An empty text must come back as present, not as an unset optional.
    level.imgSource = "";
    // The sum is a float with no short decimal form, so a writer that printed too few digits would
    // fail the comparison.
    level.timeSpent = 0.1f + 0.2f;
    level.seen = true;
    level.posFound = std::vector<Vector3>{{1e-7f, -3.4028235e38f, 123456.79f}};
    EXPECT_EQ(Json::Deserialize<Level>(Json::Serialize(level)), level);

    // NaN and infinity travel as quoted names and are read back as floats. NaN never equals
    // itself, hence the isnan check.
    float nan = std::numeric_limits<float>::quiet_NaN();
    auto back = Json::Deserialize<std::vector<float>>(Json::Serialize(std::vector<float>{nan, -INFINITY}));
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::isnan((*back)[0]));
    EXPECT_EQ((*back)[1], -INFINITY);
}

// Blank text and a top-level null mean "nothing stored": the result is empty but the error stays
// empty too, and that is how a caller tells this from broken text.
TEST_F(JsonTest, EmptyTextAndNullGiveNoneWithoutError) {
    for (const char* text : {"", "  \n", "null", " null "}) {
        std::string error;
        EXPECT_EQ(Json::Deserialize<std::vector<Level>>(text, &error), std::nullopt) << text;
        EXPECT_EQ(error, "") << text;
    }
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(JsonTest, TextThatDoesNotParseIsAnError) {
    // The reader accepts strict JSON alone. Among the refused forms are a trailing comma, a
    // leading zero or plus sign, a bare NaN, a raw tab or invalid UTF-8 in a string, a lone
    // surrogate escape, and a second value after the first.
    const char* texts[] = {
        "[",         "{\"level\":1",  "[1,]",       "{\"level\":1,}", "{'level':1}", "[01]",
        "[1.]",      "[.5]",          "[+1]",       "[1e]",           "[NaN]",       "[\"tab\there\"]",
        "[\"\\x\"]", "[\"\\ud800\"]", "[\"\xff\"]", "[] []",          "nul",         "[1 2]",
        "{\"a\" 1}", "[[[[",
    };
    for (const char* text : texts) {
        std::string error;
        EXPECT_EQ(Json::Deserialize<std::vector<int>>(text, &error), std::nullopt) << text;
        EXPECT_NE(error.find("does not parse"), std::string::npos) << text << " -> " << error;
    }
}

TEST_F(JsonTest, ParseErrorGivesLineAndColumn) {
    std::string error;
    EXPECT_EQ(Json::Deserialize<std::vector<int>>("[1,\n  x]", &error), std::nullopt);
    // Lines and columns count from one: after the line break come two spaces, so the x stands in
    // column 3.
    EXPECT_EQ(error, "JSON text does not parse: unexpected character at line 2, column 3");
}

// Errors carry the path to the failing value, built from list indexes and member names, so one bad
// entry can be found in a large file.
TEST_F(JsonTest, WrongShapeNamesWhereItFailed) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Ranges are judged by the value, not by how it is written: 0.5e39 is 5e38 and -0.000001e45 is
    // -1e39, both beyond the largest float of about 3.4e38. Likewise 3000000000 exceeds the int
    // maximum of 2147483647. A null is refused for an integer and for a vector.
    const Case cases[] = {
        {R"([{"level":"one"}])", "expected an integer at [0].level"},
        {R"([{"level":1},{"level":1.5}])", "found a fraction at [1].level"},
        {R"([{"level":3000000000}])", "integer out of range at [0].level"},
        {R"([{"posFound":[{"x":1},{"y":"up"}]}])", "expected a number at [0].posFound[1].y"},
        {R"([{"posFound":{"x":1}}])", "expected an array at [0].posFound"},
        {R"([{"seen":1}])", "expected true or false at [0].seen"},
        {R"([{"timeSpent":1e39}])", "number out of range at [0].timeSpent"},
        {R"([{"timeSpent":0.5e39}])", "number out of range at [0].timeSpent"},
        {R"([{"timeSpent":-0.000001e45}])", "number out of range at [0].timeSpent"},
        {R"([{"timeSpent":1000000000000000000000000000000000000000000000e-1}])",
         "number out of range at [0].timeSpent"},
        {R"([{"posFound":[null]}])", "expected an object with x, y members at [0].posFound[0]"},
        {R"([{"level":null}])", "expected an integer at [0].level"},
        {R"([1])", "expected an object at [0]"},
        {R"({"level":1})", "expected an array at the top level"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Json::Deserialize<std::vector<Level>>(c.text, &error), std::nullopt);
        EXPECT_NE(error.find(c.where), std::string::npos) << c.text << " -> " << error;
    }
}

// A caller that passes no error slot still leaves a trace, because the message is logged.
TEST_F(JsonTest, FailureWithoutErrorSlotIsLogged) {
    EXPECT_EQ(Json::Deserialize<Level>("{\"level\":"), std::nullopt);
    EXPECT_TRUE(Log::Contains("does not parse"));
}

TEST_F(JsonTest, LenientWhereTheSourceFormIsLenient) {
    // Integral numbers in fraction or exponent form are integers; null reads as an empty plain text or
    // list and as a record's defaults; duplicate members: the last wins; denormal underflow is zero.
    auto level = Json::Deserialize<Level>(R"({"level":2.0,"unlocked":1e0,"level":4,"timeSpent":-100e-50})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 4);
    EXPECT_EQ(level->unlocked, 1);
    // The value is -1e-48, far below the smallest denormal float of about 1.4e-45. The comparison
    // with 0.0 holds for negative zero as well.
    EXPECT_EQ(level->timeSpent, 0.0f);
    // Neither member is optional, so null cannot be kept as such and turns into the empty value.
    auto row = Json::Deserialize<MarkerRow>(R"({"imageId":null,"markerInfos":null})");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->imageId, "");
    EXPECT_TRUE(row->markerInfos.empty());
    auto rows = Json::Deserialize<std::vector<MarkerRow>>("[null]");
    ASSERT_TRUE(rows);
    // The null still counts as a row, filled with defaults, so later rows would keep their
    // positions.
    EXPECT_EQ(rows->size(), 1u);
}

TEST_F(JsonTest, EnumsAndScalarsAtTopLevel) {
    EXPECT_EQ(Json::Serialize(Shape::Square), "1");
    EXPECT_EQ(Json::Deserialize<Shape>("1"), Shape::Square);
    EXPECT_EQ(Json::Serialize(std::string("x")), "\"x\"");
    // The two escapes d83c and df89 are a surrogate pair and must be joined into the single
    // character U+1F389 before they are encoded as UTF-8.
    EXPECT_EQ(Json::Deserialize<std::string>(" \"\\u00e9\\ud83c\\udf89\" "), "é🎉");
    EXPECT_EQ(Json::Deserialize<long long>("-9223372036854775808"), std::numeric_limits<long long>::min());
    // A negative number is refused for an unsigned type instead of wrapping to 4294967295.
    EXPECT_EQ(Json::Deserialize<unsigned>("-1"), std::nullopt);
}

// The largest signed value, 2^63 - 1, has no exact double and rounds up to 2^63. A check that
// allowed values up to that rounded maximum would let 2^63 through and overflow in the conversion.
TEST_F(JsonTest, IntegersInExponentFormStopAtTheSixtyFourBitBounds) {
    // 2^63 and 2^64 are the doubles nearest the largest 64-bit integers, and lie just past them.
    EXPECT_EQ(Json::Deserialize<std::int64_t>("9.2233720368547758e18"), std::nullopt);
    EXPECT_EQ(Json::Deserialize<std::uint64_t>("1.8446744073709552e19"), std::nullopt);
    // The lower bound differs: -2^63 is exactly representable and is itself the minimum, so it is
    // accepted.
    EXPECT_EQ(Json::Deserialize<std::int64_t>("-9.2233720368547758e18"),
              std::numeric_limits<std::int64_t>::min());
    // The same number that is too large for the signed type fits the unsigned one.
    EXPECT_EQ(Json::Deserialize<std::uint64_t>("9.2233720368547758e18"), std::uint64_t{1} << 63);
    EXPECT_EQ(Json::Deserialize<std::int64_t>("-1e19"), std::nullopt);
    EXPECT_TRUE(Log::Contains("integer out of range"));
}

// Skipping an unknown member must not use a nested call per level. The level member comes after
// the junk, so reading 9 also shows that the skip ended at the right bracket.
TEST_F(JsonTest, DeepNestingInIgnoredMembersDoesNotExhaustTheStack) {
    std::string deep = std::string(200000, '[') + std::string(200000, ']');
    auto level = Json::Deserialize<Level>("{\"junk\":" + deep + ",\"level\":9}");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 9);
}

}  // namespace
}  // namespace engine
