// The marker table writer on a small hand-built layer: what each marker files, how the row merges into
// the working table, and the exact text of "marker.json".
#include "editor/Saver.h"

#include <gtest/gtest.h>

#include "content/VTLDataLoader.h"
#include "editor/ClickToMark.h"
#include "editor/DragableUI.h"
#include "editor/MarkerManager.h"
#include "engine/io/Json.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/CoreTestBed.h"
#include "tests/core/ServicesTestBed.h"

namespace {

using coretest::CoreTestBed;
using coretest::ReadText;

class SaverTest : public ::testing::Test {
  protected:
    SaverTest() {
        engine::ConstructionScope scope(bed.engine);
        layer.AddComponent<engine::RectTransform>().SetSizeDelta({1080, 720});
        layer.AddComponent<ClickToMark>().currentImage = picture.ref();
        saver.parentOfMarker = layer.ref();
        // The table starts with two rows, an empty one for "other" and one for "pic" at index 1
        // whose single marker has radius 9. That radius matches none of the markers the tests
        // place, so a row that was not replaced shows in the written text.
        manager.markerModelList =
            engine::Json::Deserialize<std::vector<std::shared_ptr<MarkerModel>>>(
                R"([{"imageId":"other","markerInfos":[]},{"imageId":"pic","markerInfos":[)"
                R"({"markerType":0,"radius":9.0,"squre":{"x":18.0,"y":18.0},)"
                R"("localPos":{"x":1.0,"y":2.0,"z":0.0},"anchorPos":{"x":1.0,"y":2.0,"z":0.0}}]}])")
                .value();
    }

    engine::GameObject& AddMarker(Marker::MARKER_TYPE type, engine::Vector2 size, engine::Vector3 at) {
        engine::GameObject& marker = layer.CreateChild("Marker");
        marker.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        marker.AddComponent<Marker>().markerType = type;
        marker.AddComponent<DragableUI>();
        marker.transform().SetLocalPosition(at);
        return marker;
    }
    std::string Saved() { return ReadText(bed.dataFolder() / "marker.json"); }

    // These members are initialised in this order: the bed supplies the engine that creates the
    // objects, and the editor object must exist before its two components are added. The
    // constructor body runs last and ties them together. The picture object's name, "pic", is the
    // imageId its row is filed under.
    CoreTestBed bed;
    engine::GameObject& picture = bed.engine.CreateObject("pic");
    engine::GameObject& layer = bed.engine.CreateObject("Markers");
    engine::GameObject& editor = bed.engine.CreateObject("Editor");
    MarkerManager& manager = editor.AddComponent<MarkerManager>();
    Saver& saver = editor.AddComponent<Saver>();
};

// The radius is half the marker's width: 60 gives 30, and the 40 by 20 square gives 20 while its
// full size goes into "squre". Depths 5 and -1 are both written as 0, and the position appears
// twice, as localPos and anchorPos.
TEST_F(SaverTest, FilesEachCountedMarkerInPlaceOfThePicturesRowAndWritesTheExactTable) {
    AddMarker(Marker::MARKER_TYPE::CIRCLE, {60, 60}, {10.25f, -20, 5});
    // An inactive marker is not counted, so it must leave no entry in the row.
    AddMarker(Marker::MARKER_TYPE::CIRCLE, {30, 30}, {0, 0, 0}).SetActive(false);
    layer.CreateChild("NotAMarker").AddComponent<engine::RectTransform>();
    AddMarker(Marker::MARKER_TYPE::SQUARE, {40, 20}, {-300, 100.5f, -1});
    saver.Clicked_Save();
    EXPECT_EQ(Saved(),
              R"([{"imageId":"other","markerInfos":[]},{"imageId":"pic","markerInfos":[)"
              R"({"markerType":0,"radius":30.0,"squre":{"x":60.0,"y":60.0},)"
              R"("localPos":{"x":10.25,"y":-20.0,"z":0.0},"anchorPos":{"x":10.25,"y":-20.0,"z":0.0}},)"
              R"({"markerType":1,"radius":20.0,"squre":{"x":40.0,"y":20.0},)"
              R"("localPos":{"x":-300.0,"y":100.5,"z":0.0},"anchorPos":{"x":-300.0,"y":100.5,"z":0.0}}]}])");
    EXPECT_TRUE(engine::Log::Contains("Found : pic"));
    const std::string first = Saved();
    saver.Clicked_Save();
    EXPECT_EQ(Saved(), first) << "a save with nothing changed writes the same file";
}

// Rows are matched by the picture's name. After the rename nothing matches "new", so the first
// save adds a third row, and the second must find that row instead of adding a fourth.
TEST_F(SaverTest, APictureNewToTheTableIsAppendedOnceAndReplacedInPlaceAfterwards) {
    picture.name = "new";
    saver.Clicked_Save();
    EXPECT_TRUE(engine::Log::Contains("Add new : new"));
    ASSERT_EQ(manager.markerModelList.size(), 3u);
    EXPECT_EQ(manager.markerModelList[2]->imageId, "new");
    EXPECT_TRUE(manager.markerModelList[2]->markerInfos->empty());

    // The capture is emptied so that the next check can only be met by a message from the second
    // save.
    engine::Log::ClearCapture();
    AddMarker(Marker::MARKER_TYPE::CIRCLE, {50, 50}, {1, 1, 0});
    saver.Clicked_Save();
    EXPECT_TRUE(engine::Log::Contains("Found : new"));
    ASSERT_EQ(manager.markerModelList.size(), 3u);
    EXPECT_EQ(manager.markerModelList[2]->markerInfos->size(), 1u);
    // A width of 50 gives radius 25. Only the start of the row is compared, since the exact form
    // of a whole table is checked in the test above.
    EXPECT_NE(Saved().find(R"({"imageId":"new","markerInfos":[{"markerType":0,"radius":25.0)"),
              std::string::npos);
}

TEST_F(SaverTest, AFoundRowTakesTheNewMarkersAsTheRecordTheGameDataShares) {
    // Holding the pointer from before the save shows that the record is changed in place. Were the
    // row swapped for a new object, other holders of the old one would keep the earlier markers.
    const std::shared_ptr<MarkerModel> shared = manager.markerModelList[1];
    saver.Clicked_Save();
    EXPECT_EQ(manager.markerModelList[1], shared);
    EXPECT_TRUE(shared->markerInfos->empty()) << "no placed markers replace the earlier ones";
}

// The editor's output is packaged as the game's marker table, so both must be one form.
TEST(SaverFormatTest, TheGamesSerializerWritesThePackagedTableByteForByte) {
    servicestest::ServicesTestBed bed;
    const auto table = VTLDataLoader().LoadMarkers();
    ASSERT_EQ(table.size(), 60u);
    const std::filesystem::path packaged =
        std::filesystem::path(SPOTWELL_CONTENT_DIR) / "packaged/FileRef/marker.json";
    // The table is read into records and written out again, so a difference in member order,
    // number form or spacing fails here.
    EXPECT_EQ(engine::Json::Serialize(table), ReadText(packaged));
}

}  // namespace
