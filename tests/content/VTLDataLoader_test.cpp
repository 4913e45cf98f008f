/*
 * Feeds VTLDataLoader small JSON tables and saves written into a test bed and checks the rows it
 * returns, down to the defaults for members that are absent. The save cases also look at the disk
 * and the log, because a save that can't be understood is renamed rather than deleted, and its
 * loss is logged as an error. A save that is merely absent, null or partly empty gives fewer
 * records and is left where it is.
 */
#include "content/VTLDataLoader.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/CounterLimit.h"
#include "core/VTLGameData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "tests/core/CoreTestBed.h"

namespace {

using coretest::CoreTestBed;

TEST(VTLDataLoaderTest, TablesLoadInFileOrder) {
    CoreTestBed bed;
    bed.WriteTable(
        "FileRef/imageref",
        R"([{"level":2,"imgNameRef":"spot002","imgSource":"harbour"},{"level":1,"imgNameRef":"spot001"}])");
    // An empty list and an absent one stay distinct: "b" gets an empty markerInfos, "a" a null
    // pointer, so code that walks the rows has to check for null.
    bed.WriteTable("FileRef/marker", R"([{"imageId":"b","markerInfos":[]},{"imageId":"a"}])");
    VTLDataLoader loader;
    std::vector<VTLImageRef> refs = loader.LoadImageRefs();
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].level, 2);
    EXPECT_EQ(refs[0].imgSource, "harbour");
    EXPECT_EQ(refs[1].imgNameRef, "spot001");
    EXPECT_EQ(refs[1].imgSource, "");
    auto markers = loader.LoadMarkers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->imageId, "b");
    ASSERT_NE(markers[0]->markerInfos, nullptr);
    EXPECT_TRUE(markers[0]->markerInfos->empty());
    EXPECT_EQ(markers[1]->markerInfos, nullptr);
}

// The anchorPos here has no z and reads as (-12.5, 7, 0), and the member "extra", which no field
// matches, is skipped without failing the row.
TEST(VTLDataLoaderTest, MarkersReadByMemberNameWithMissingVectorMembersAsZero) {
    CoreTestBed bed;
    bed.WriteTable(
        "FileRef/marker",
        R"([{"imageId":"spot001","markerInfos":[{"markerType":1,"radius":100.0,"squre":{"x":200.0,"y":80.0},)"
        R"("localPos":{"x":5.0,"y":6.0,"z":0.0},"anchorPos":{"x":-12.5,"y":7.0},"extra":true}]}])");
    auto markers = VTLDataLoader().LoadMarkers();
    ASSERT_EQ(markers.size(), 1u);
    const MarkerInfo& marker = markers[0]->markerInfos->at(0);
    EXPECT_EQ(marker.markerType, Marker::MARKER_TYPE::SQUARE);
    EXPECT_EQ(marker.squre, (engine::Vector2{200, 80}));
    EXPECT_EQ(marker.anchorPos, engine::Vector3(-12.5f, 7, 0));
}

// The comparison is on text, so member order, spacing and number form all count: 60.0 must keep
// its ".0" and 20.25 its two decimals.
TEST(VTLDataLoaderTest, AMarkerTableWritesBackInItsExactForm) {
    const std::string table =
        R"([{"imageId":"spot001","markerInfos":[{"markerType":0,"radius":30.0,"squre":{"x":60.5,"y":60.0},)"
        R"("localPos":{"x":-10.0,"y":20.25,"z":0.0},"anchorPos":{"x":-10.0,"y":20.25,"z":0.0}}]},)"
        R"({"imageId":"spot002","markerInfos":[]}])";
    auto rows = engine::Json::Deserialize<std::vector<std::shared_ptr<MarkerModel>>>(table);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(engine::Json::Serialize(*rows), table);
}

TEST(VTLDataLoaderTest, MissingTableGivesNoRowsWithAnError) {
    CoreTestBed bed;
    EXPECT_TRUE(VTLDataLoader().LoadImageRefs().empty());
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Error);
}

TEST(VTLDataLoaderTest, SavedRecordsLoadInFileOrderAndNoSaveGivesNone) {
    CoreTestBed bed;
    VTLDataLoader loader;
    EXPECT_TRUE(loader.LoadLevelModels().empty());
    // A null posFound and an absent imgName both load as no value, and a point without z gets 0.
    bed.WriteSave(R"([{"level":3,"posFound":null},{"level":1,"posFound":[{"x":1.0,"y":2.0}],"unknown":1}])");
    VTLLevelModelList records = loader.LoadLevelModels();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->level, 3);
    EXPECT_FALSE(records[0]->posFound.has_value());
    EXPECT_FALSE(records[0]->imgName.has_value());
    EXPECT_EQ(records[1]->posFound->at(0), engine::Vector3(1, 2, 0));
    // The word null is valid JSON for no records, so the file stays in place instead of being set
    // aside as damaged.
    bed.WriteSave("null");
    EXPECT_TRUE(loader.LoadLevelModels().empty());
    EXPECT_TRUE(std::filesystem::exists(bed.savePath()));
}

TEST(VTLDataLoaderTest, ADamagedSaveIsMovedAsideAndEarlierCopiesAreKept) {
    CoreTestBed bed;
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    data.SetUserName("Ada");
    data.SetUserId("10001");
    data.SetUserEmail("ada@players.test");
    VTLDataLoader loader;
    // False before any damaged load, which shows that the true at the end comes from the loads in
    // between.
    EXPECT_FALSE(data.AwaitsServerCopy());
    // Three kinds of damage: text cut off in the middle, an object where the list should be, and a
    // word where a number belongs.
    const std::vector<std::string> damaged = {R"([{"level":1},{"lev)", R"({"level":1})",
                                              R"([{"level":"one"}])"};
    for (const std::string& text : damaged) {
        bed.WriteSave(text);
        // The log is emptied each time so that its last line can only be this load's error.
        engine::Log::ClearCapture();
        EXPECT_TRUE(loader.LoadLevelModels().empty()) << text;
        EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Error);
        EXPECT_FALSE(std::filesystem::exists(bed.savePath()));
    }
    // The first copy takes the plain name and later ones count up from .1, so no earlier copy is
    // overwritten.
    EXPECT_EQ(coretest::ReadText(bed.dataFolder() / "data.json.corrupt"), damaged[0]);
    EXPECT_EQ(coretest::ReadText(bed.dataFolder() / "data.json.corrupt.1"), damaged[1]);
    EXPECT_EQ(coretest::ReadText(bed.dataFolder() / "data.json.corrupt.2"), damaged[2]);
    // The fresh records that take the save's place wait for the server's copy.
    EXPECT_TRUE(data.AwaitsServerCopy());
}

// A text editor's byte-order mark made the whole progress look damaged.
TEST(VTLDataLoaderTest, ASaveThatBeginsWithAByteOrderMarkIsRead) {
    CoreTestBed bed;
    // The three bytes are the UTF-8 byte-order mark. The bracket after them is not a hex digit, so
    // it doesn't run into the last escape.
    bed.WriteSave("\xEF\xBB\xBF[{\"level\":2}]");
    VTLLevelModelList records = VTLDataLoader().LoadLevelModels();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->level, 2);
    EXPECT_TRUE(std::filesystem::exists(bed.savePath()));
}

TEST(VTLDataLoaderTest, EmptyRecordsInTheSaveAreLeftOut) {
    CoreTestBed bed;
    // Null entries are dropped at load, so callers get one record from these three entries and no
    // null pointers among them.
    bed.WriteSave(R"([null,{"level":2},null])");
    VTLLevelModelList records = VTLDataLoader().LoadLevelModels();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->level, 2);
}

// Counts that play adds to, stored at the int limit or below zero, load within range.
TEST(VTLDataLoaderTest, CountsAtTheIntLimitLoadWithinRange) {
    CoreTestBed bed;
    bed.WriteSave(
        R"([{"level":1,"hintUsed":2147483647,"hintRemaining":-2147483648,"lifeTaken":-3,"differencesFound":4}])");
    VTLLevelModelList records = VTLDataLoader().LoadLevelModels();
    ASSERT_EQ(records.size(), 1u);
    // The top value is brought down to MAX_RECORD_COUNT, since adding one to 2147483647 would
    // overflow an int. The two negative counts become 0, and the 4, already in range, is
    // untouched.
    EXPECT_EQ(records[0]->hintUsed, MAX_RECORD_COUNT);
    EXPECT_EQ(records[0]->hintRemaining, 0);
    EXPECT_EQ(records[0]->lifeTaken, 0);
    EXPECT_EQ(records[0]->differencesFound, 4);
}

}  // namespace
