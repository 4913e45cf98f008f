// The marker editor driven as a developer drives it: clicks and drags on the pictures, the buttons
// by their paths, typed level numbers. Set SPOTWELL_SCREENSHOT_DIR to keep the editor's picture.
#include "app/EditorScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/VTLAlertManager.h"
#include "editor/TestPlayGame.h"
#include "engine/input/Input.h"
#include "engine/io/Json.h"
#include "engine/io/WholeFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/editor/EditorBed.h"

namespace {

using editortest::EditorBed;
using engine::Vector2;

// GoogleTest builds a new fixture for each test, so no test sees markers or selections left by
// another. Saved results are read back from the file on disk, not from the editor's memory.
class EditorSceneTest : public ::testing::Test {
  protected:
    // The saved table, read back with the game's serializer.
    std::vector<std::shared_ptr<MarkerModel>> SavedTable() {
        const auto text = engine::WholeFile::Read(CoreServices::DataFolderPath() + "/marker.json");
        // A missing file and text that does not parse both give an empty table, so a lookup then
        // ends in a null row instead of an exception.
        if (!text.bytes) return {};
        return engine::Json::Deserialize<std::vector<std::shared_ptr<MarkerModel>>>(*text.bytes)
            .value_or(std::vector<std::shared_ptr<MarkerModel>>{});
    }
    // Returns null when no row carries the id; the tests assert the row before they look inside
    // it.
    std::shared_ptr<MarkerModel> SavedRow(const std::string& imageId) {
        for (const auto& row : SavedTable()) {
            if (row && row->imageId == imageId) return row;
        }
        return nullptr;
    }
    // The index counts from zero while level numbers count from one: level 6 is IdAt(5).
    std::string IdAt(int index) {
        return VTLGameData::instance->imageRefs[static_cast<size_t>(index)].imgNameRef;
    }
    std::string LevelText() { return e.navigator().levelInput->text(); }

    EditorBed e;
};

TEST_F(EditorSceneTest, OpensOnTheFirstPictureWithItsTableMarkersOnBothCopies) {
    e.Open();
    ASSERT_EQ(e.navigator().imageRefs.size(), 60u);
    EXPECT_EQ(e.navigator().imageRefs[0].level, 1);
    EXPECT_EQ(LevelText(), "1");
    EXPECT_EQ(e.navigator().bottomImage->gameObject().name, IdAt(0));
    EXPECT_EQ(e.navigator().topImage->gameObject().name, IdAt(0));
    EXPECT_TRUE(e.navigator().bottomImage->sprite());
    EXPECT_TRUE(e.navigator().imageHint->sprite());

    // The table is the reference for both copies. The loop compares by position, so it also
    // requires the markers to stand in table order.
    const auto& table = *VTLGameData::instance->markers[0]->markerInfos;
    const auto bottom = EditorBed::Markers(e.bottomLayer());
    const auto top = EditorBed::Markers(e.topLayer());
    ASSERT_EQ(bottom.size(), table.size());
    ASSERT_EQ(top.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(EditorBed::Rect(*bottom[i]).anchoredPosition(), table[i].anchorPos.XY());
        // The link runs one way: the marker on the bottom copy knows its partner, and the partner
        // on the top copy points to nothing. The drag and delete tests build on this.
        EXPECT_EQ(bottom[i]->myPartner.get(), top[i]);
        EXPECT_EQ(top[i]->myPartner.get(), nullptr);
        EXPECT_EQ(EditorBed::Rect(*top[i]).anchoredPosition(), table[i].anchorPos.XY());
        EXPECT_EQ(EditorBed::Rect(*top[i]).size(), EditorBed::Rect(*bottom[i]).size());
    }
    EXPECT_TRUE(e.bed.Find("Canvas/Controls/RadiusSlider")->activeSelf());
    EXPECT_FALSE(e.bed.Find("Canvas/Controls/SquareSliders")->activeSelf());
}

TEST_F(EditorSceneTest, LeftClicksPlaceSelectAndUnselectMarkers) {
    e.Open();
    // Later counts are relative to this one, so the test does not depend on how many markers the
    // first picture has.
    const size_t before = EditorBed::Markers(e.bottomLayer()).size();
    const Vector2 free{-480, 300};

    e.Click(e.bottomLayer(), free);
    auto bottom = EditorBed::Markers(e.bottomLayer());
    ASSERT_EQ(bottom.size(), before + 1);
    // A new marker is appended, so the last entry is the one just placed.
    DragableUI* placed = bottom.back();
    EXPECT_EQ(e.selection(), placed);
    EXPECT_TRUE(placed->GetSelected());
    // The slider holds a radius and the rectangle a diameter: 2 x 60 = 120 on each side.
    EXPECT_EQ(EditorBed::Rect(*placed).size(), (Vector2{120, 120})) << "the radius slider starts at 60";
    const auto top = EditorBed::Markers(e.topLayer());
    ASSERT_EQ(top.size(), before + 1);
    EXPECT_EQ(placed->myPartner.get(), top.back());
    // The click arrives as a pointer position, so the spot is compared within one unit. The
    // partner below has to match its primary exactly.
    EXPECT_NEAR(EditorBed::Rect(*placed).anchoredPosition().x, free.x, 1.0f);
    EXPECT_NEAR(EditorBed::Rect(*placed).anchoredPosition().y, free.y, 1.0f);
    EXPECT_EQ(EditorBed::Rect(*top.back()).anchoredPosition(), EditorBed::Rect(*placed).anchoredPosition());
    EXPECT_TRUE(engine::Log::Contains("Left click"));

    // A click on the selection unselects it; a click on another marker selects that one.
    e.Click(e.bottomLayer(), EditorBed::Rect(*placed).anchoredPosition());
    EXPECT_EQ(e.selection(), nullptr);
    EXPECT_FALSE(placed->GetSelected());
    // Entry 0 of `colors` is the resting colour and entry 1 the one of a selected or dragged
    // marker.
    EXPECT_EQ(placed->gameObject().GetComponent<engine::Image>()->color(), placed->colors[0]);
    DragableUI* other = bottom.front();
    e.Click(e.bottomLayer(), EditorBed::Rect(*other).anchoredPosition());
    EXPECT_EQ(e.selection(), other);
    EXPECT_EQ(other->gameObject().GetComponent<engine::Image>()->color(), other->colors[1]);
    // Here another marker is still selected, and a single click has to move the selection across,
    // leaving just one marker selected.
    e.Click(e.bottomLayer(), EditorBed::Rect(*placed).anchoredPosition());
    EXPECT_EQ(e.selection(), placed);
    EXPECT_FALSE(other->GetSelected());

    // A click on a free spot unselects and places a rectangle when the shape toggle is on.
    e.bed.Tap("Canvas/Controls/SquareToggle");
    EXPECT_TRUE(e.bed.Find("Canvas/Controls/SquareSliders")->activeSelf());
    EXPECT_FALSE(e.bed.Find("Canvas/Controls/RadiusSlider")->activeSelf());
    // `placed` is still selected, so this one click has to unselect it, create the rectangle and
    // select that instead.
    e.Click(e.bottomLayer(), {480, -300});
    bottom = EditorBed::Markers(e.bottomLayer());
    ASSERT_EQ(bottom.size(), before + 2);
    EXPECT_FALSE(placed->GetSelected());
    EXPECT_EQ(e.selection(), bottom.back());
    EXPECT_EQ(bottom.back()->gameObject().GetComponent<Marker>()->markerType, Marker::MARKER_TYPE::SQUARE);
    // The rectangle sliders hold full side lengths, so unlike the radius nothing is doubled.
    EXPECT_EQ(EditorBed::Rect(*bottom.back()).size(), (Vector2{160, 120}));
}

TEST_F(EditorSceneTest, DraggingAPrimaryMovesItsPartnerInTheSameFrameAndAPartnerStaysPut) {
    e.Open();
    DragableUI* primary = EditorBed::Markers(e.bottomLayer())[0];
    DragableUI* partner = primary->myPartner.get();
    const Vector2 start = EditorBed::Rect(*primary).anchoredPosition();
    const Vector2 to = start + Vector2{60, -40};

    // The drag starts where the pointer has moved past the drag threshold; from there the marker follows.
    const Vector2 begun = start + Vector2{30, 0};
    // Press, move and release each get a frame of their own, so the editor sees the drag begin,
    // continue and end separately.
    e.bed.app.injector().Press(e.Screen(e.bottomLayer(), start));
    e.bed.Step();
    e.bed.app.injector().Move(e.Screen(e.bottomLayer(), begun));
    e.bed.Step();
    EXPECT_TRUE(primary->isDragging);
    // The frame that starts the drag leaves the marker where it was; only later pointer moves
    // carry it along.
    EXPECT_EQ(EditorBed::Rect(*primary).anchoredPosition(), start);
    // The marker keeps the distance to the pointer it had when the drag began. The pointer was
    // then 30 to the right of the marker, so a pointer at `to` + 30 puts the marker on `to`.
    e.bed.app.injector().Move(e.Screen(e.bottomLayer(), to + Vector2{30, 0}));
    e.bed.Step();
    EXPECT_EQ(primary->gameObject().GetComponent<engine::Image>()->color(), primary->colors[1]);
    // At speed 500 a 1/60 s frame reaches the target at once.
    EXPECT_NEAR(EditorBed::Rect(*primary).anchoredPosition().x, to.x, 0.5f);
    EXPECT_NEAR(EditorBed::Rect(*primary).anchoredPosition().y, to.y, 0.5f);
    EXPECT_EQ(EditorBed::Rect(*partner).anchoredPosition(), EditorBed::Rect(*primary).anchoredPosition());
    e.bed.app.injector().Release(e.Screen(e.bottomLayer(), to));
    e.bed.Step();
    EXPECT_FALSE(primary->isDragging);
    EXPECT_EQ(primary->gameObject().GetComponent<engine::Image>()->color(), primary->colors[0]);
    EXPECT_EQ(e.selection(), nullptr) << "a drag is not a click";
    // Read after the drop and compared with the file below, so the save must write the new
    // position and not the one that was loaded.
    const Vector2 moved = EditorBed::Rect(*primary).anchoredPosition();
    e.bed.Tap("Canvas/Controls/ButtonSave");
    const auto row = SavedRow(IdAt(0));
    ASSERT_TRUE(row && row->markerInfos);
    // The save writes the same point into both position fields, with z at 0.
    EXPECT_EQ(row->markerInfos->front().anchorPos, engine::Vector3(moved.x, moved.y, 0));
    EXPECT_EQ(row->markerInfos->front().localPos, engine::Vector3(moved.x, moved.y, 0));

    const Vector2 partnerAt = EditorBed::Rect(*partner).anchoredPosition();
    // The same kind of gesture on the top copy, with a first move of 30 that was enough to start a
    // drag on the bottom copy. A partner has to ignore it.
    e.Drag(e.topLayer(), {partnerAt, partnerAt + Vector2{-30, 0}, partnerAt + Vector2{-80, 0}});
    EXPECT_EQ(EditorBed::Rect(*partner).anchoredPosition(), partnerAt);
    EXPECT_FALSE(partner->isDragging);
}

// The share of the remaining way covered in a frame is 500 times the frame time, at most all of
// it. A frame of 1/60 s gives 8.3 and so the whole way, 2 ms gives exactly 1, and 1 ms gives 0.5.
TEST_F(EditorSceneTest, ADraggedMarkerEasesTowardsThePointerWhenFramesAreShorterThanTwoMilliseconds) {
    e.Open();
    DragableUI* primary = EditorBed::Markers(e.bottomLayer())[0];
    const Vector2 start = EditorBed::Rect(*primary).anchoredPosition();
    e.bed.app.injector().Press(e.Screen(e.bottomLayer(), start));
    e.bed.Step();
    e.bed.app.injector().Move(e.Screen(e.bottomLayer(), start + Vector2{30, 0}));
    e.bed.Step();
    // Game time at 0.06 of the fixed step: 1 ms frames, so each frame covers half the way left.
    e.engine.time().timeScale = 0.06f;
    e.bed.app.injector().Move(e.Screen(e.bottomLayer(), start + Vector2{130, 0}));
    e.bed.Step();
    // The drag began with the pointer at +30 and it is now at +130, which leaves 100 to go: the
    // first frame covers 50, the second half of the other 50, which makes 75.
    EXPECT_NEAR(EditorBed::Rect(*primary).anchoredPosition().x, start.x + 50, 0.5f);
    e.bed.Step();
    EXPECT_NEAR(EditorBed::Rect(*primary).anchoredPosition().x, start.x + 75, 0.5f);
    // The partner has to follow during the easing too, not just once the marker has arrived.
    EXPECT_EQ(EditorBed::Rect(*primary->myPartner).anchoredPosition(),
              EditorBed::Rect(*primary).anchoredPosition());
    e.bed.app.injector().Release(e.Screen(e.bottomLayer(), start + Vector2{130, 0}));
    e.bed.Step();
}

TEST_F(EditorSceneTest, SlidersResizeTheSelectionOfTheirShapeAndItsPartner) {
    e.Open();
    DragableUI* circle = EditorBed::Markers(e.bottomLayer())[0];
    // Half the width, because the slider that is compared with it below works in radii.
    const float radius = EditorBed::Rect(*circle).size().x / 2;
    e.Click(e.bottomLayer(), EditorBed::Rect(*circle).anchoredPosition());
    ASSERT_EQ(e.selection(), circle);
    auto* radiusSlider = e.bed.Find("Canvas/Controls/RadiusSlider")->GetComponent<engine::Slider>();
    EXPECT_EQ(radiusSlider->value(), radius) << "selecting shows the size without changing it";
    EXPECT_EQ(EditorBed::Rect(*circle).size().x, 2 * radius);

    // A radius of 90 gives 180 on each side, on the marker and on its partner alike.
    radiusSlider->SetValue(90);
    EXPECT_EQ(EditorBed::Rect(*circle).size(), (Vector2{180, 180}));
    EXPECT_EQ(EditorBed::Rect(*circle->myPartner).size(), (Vector2{180, 180}));
    // The rectangle sliders leave a circle alone.
    e.bed.Find("Canvas/Controls/SquareSliders/WidthSlider")->GetComponent<engine::Slider>()->SetValue(300);
    EXPECT_EQ(EditorBed::Rect(*circle).size(), (Vector2{180, 180}));

    e.bed.Tap("Canvas/Controls/SquareToggle");
    // The width slider still holds the 300 set above while a circle was selected, so the new
    // rectangle starts 300 wide. That is where the width in the next checks comes from.
    e.Click(e.bottomLayer(), {-400, 250});
    DragableUI* square = e.selection();
    ASSERT_NE(square, nullptr);
    auto* height = e.bed.Find("Canvas/Controls/SquareSliders/HeightSlider")->GetComponent<engine::Slider>();
    height->SetValue(70);
    EXPECT_EQ(EditorBed::Rect(*square).size(), (Vector2{300, 70}));
    EXPECT_EQ(EditorBed::Rect(*square->myPartner).size(), (Vector2{300, 70}));
    // The reverse of the earlier case: with a rectangle selected, the radius slider changes
    // nothing.
    radiusSlider->SetValue(20);
    EXPECT_EQ(EditorBed::Rect(*square).size(), (Vector2{300, 70}));
}

TEST_F(EditorSceneTest, DeleteRemovesTheSelectionAndItsPartnerAndARightClickOnlyTheMarkerUnderIt) {
    e.Open();
    // This list is taken once, before anything is deleted. Entries 0, 1 and 2 are each used only
    // until their own removal, so no pointer to a deleted marker is followed.
    auto bottom = EditorBed::Markers(e.bottomLayer());
    const size_t count = bottom.size();
    e.bed.Tap("Canvas/Controls/ButtonDelete");
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), count) << "nothing is selected";

    e.Click(e.bottomLayer(), EditorBed::Rect(*bottom[0]).anchoredPosition());
    e.bed.Tap("Canvas/Controls/ButtonDelete");
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), count - 1);
    EXPECT_EQ(EditorBed::Markers(e.topLayer()).size(), count - 1);
    EXPECT_EQ(e.selection(), nullptr);

    e.Click(e.bottomLayer(), EditorBed::Rect(*bottom[1]).anchoredPosition());
    // The Delete key has to do the same as the button, partner included.
    e.bed.app.injector().KeyPress(engine::KeyCode::Delete);
    e.bed.Step();
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), count - 2);
    EXPECT_EQ(EditorBed::Markers(e.topLayer()).size(), count - 2);

    // Copied before the click, because the marker is gone afterwards and the position is needed
    // again to check the saved row.
    const Vector2 removed = EditorBed::Rect(*bottom[2]).anchoredPosition();
    // A right click acts on the marker under the pointer without any selection and leaves the
    // partner, so the two layers now differ by one: count - 3 below and count - 2 above.
    e.Click(e.bottomLayer(), removed, engine::PointerButton::Right);
    EXPECT_TRUE(engine::Log::Contains("Right click"));
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), count - 3);
    EXPECT_EQ(EditorBed::Markers(e.topLayer()).size(), count - 2) << "the partner stays";
    // A right click on a free spot removes nothing.
    e.Click(e.bottomLayer(), {-500, 330}, engine::PointerButton::Right);
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), count - 3);

    // The save files the markers still under the bottom copy.
    e.bed.Tap("Canvas/Controls/ButtonSave");
    const auto row = SavedRow(IdAt(0));
    ASSERT_TRUE(row && row->markerInfos);
    // The partner left on the top copy does not count: the row gets count - 3 entries, not count -
    // 2.
    ASSERT_EQ(row->markerInfos->size(), count - 3);
    for (const MarkerInfo& info : *row->markerInfos) EXPECT_NE(info.anchorPos.XY(), removed);
    EXPECT_TRUE(engine::Log::Contains("Found : " + IdAt(0)));
}

TEST_F(EditorSceneTest, NextAndPreviousSaveTheShownPictureAndStepFromATypedNumber) {
    e.Open();
    // There is no picture before the first, so the button neither steps nor saves, and no file
    // appears.
    e.bed.Tap("Canvas/Controls/ButtonPrevious");
    EXPECT_EQ(e.navigator().index, 0);
    EXPECT_FALSE(std::filesystem::exists(CoreServices::DataFolderPath() + "/marker.json"));

    // Adds a sixth marker to the five of the first picture, so the row saved on leaving can be
    // told from the packaged one.
    e.Click(e.bottomLayer(), {-480, 300});
    e.Type("5");
    e.bed.Tap("Canvas/Controls/ButtonNext");
    // The typed 5 is a level number and means index 4; Next then steps to index 5, which the field
    // shows as level 6.
    EXPECT_EQ(e.navigator().index, 5);
    EXPECT_EQ(LevelText(), "6");
    EXPECT_EQ(e.navigator().bottomImage->gameObject().name, IdAt(5));
    EXPECT_EQ(e.navigator().currentImageName(), IdAt(5));
    // The markers were filed under the picture shown when Next was pressed.
    const auto first = SavedRow(IdAt(0));
    ASSERT_TRUE(first && first->markerInfos);
    EXPECT_EQ(first->markerInfos->size(), 6u);
    EXPECT_EQ(SavedTable().size(), 60u) << "every row of the table is written";
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(),
              VTLGameData::instance->markers[5]->markerInfos->size());

    // Nothing was typed this time, so the step starts from the shown level: index 5 goes to 4,
    // shown as 5.
    e.bed.Tap("Canvas/Controls/ButtonPrevious");
    EXPECT_EQ(e.navigator().index, 4);
    EXPECT_EQ(LevelText(), "5");

    // Level 60 is index 59, the end of the catalogue. The number is taken over but no step
    // follows, so the picture of index 4 stays on screen.
    e.Type("60");
    e.bed.Tap("Canvas/Controls/ButtonNext");
    EXPECT_EQ(e.navigator().index, 59) << "on the last picture Next only takes the typed number";
    EXPECT_EQ(e.navigator().bottomImage->gameObject().name, IdAt(4));
}

TEST_F(EditorSceneTest, ALevelNumberOutsideTheCatalogueIsRefusedAndThePictureStays) {
    e.Open();
    // Just below and just above the range, a negative number, no number at all, an empty field,
    // and twenty digits that overflow even a 64-bit integer.
    for (const char* typed : {"0", "61", "-3", "abc", "", "99999999999999999999"}) {
        SCOPED_TRACE(typed);
        e.Type(typed);
        e.bed.Tap("Canvas/Controls/ButtonNext");
        EXPECT_EQ(e.navigator().index, 0);
        // A refusal also puts the number of the shown level back into the field, so the next round
        // starts from a valid state.
        EXPECT_EQ(LevelText(), "1");
        EXPECT_EQ(e.navigator().bottomImage->gameObject().name, IdAt(0));
        EXPECT_NE(e.navigator().messageText->text().find("from 1 to 60"), std::string::npos);
    }
    // Spaces around the number are accepted: level 3 is index 2, and Previous steps to index 1.
    // The successful step also clears the message left by the refusals.
    e.Type(" 3 ");
    e.bed.Tap("Canvas/Controls/ButtonPrevious");
    EXPECT_EQ(e.navigator().index, 1);
    EXPECT_EQ(e.navigator().messageText->text(), "");
}

TEST_F(EditorSceneTest, GenerateReplacesTheMarkersWithCirclesFromTheHintImage) {
    e.Open();
    // A marker placed by hand, which has to disappear with the loaded ones when the circles are
    // generated.
    e.Click(e.bottomLayer(), {-480, 300});
    e.bed.Tap("Canvas/Controls/ButtonGenerate");
    EXPECT_TRUE(e.manager().panelWaiting->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("Waiting..."));
    // The old markers go as soon as the button is pressed, while the waiting panel is up, and not
    // when the result arrives.
    EXPECT_TRUE(EditorBed::Markers(e.bottomLayer()).empty());
    ASSERT_TRUE(e.RunUntilGenerated(3));
    EXPECT_TRUE(engine::Log::Contains("Finished!"));
    const auto bottom = EditorBed::Markers(e.bottomLayer());
    ASSERT_EQ(bottom.size(), 5u);
    EXPECT_EQ(EditorBed::Markers(e.topLayer()).size(), 5u);
    for (DragableUI* marker : bottom) {
        EXPECT_EQ(marker->gameObject().GetComponent<Marker>()->markerType, Marker::MARKER_TYPE::CIRCLE);
        EXPECT_EQ(EditorBed::Rect(*marker->myPartner).anchoredPosition(),
                  EditorBed::Rect(*marker).anchoredPosition());
    }
    EXPECT_FALSE(std::filesystem::exists(CoreServices::DataFolderPath() + "/marker.json")) << "not saved yet";
}

// Generated circles sit half a pixel off the table's centres (the generator measures pixel indices),
// which tells a generated row from the packaged one.
bool Generated(const MarkerInfoList& saved, const MarkerInfoList& packaged) {
    // A different number of markers already rules out a match; it also means that two empty lists
    // count as generated.
    if (saved.size() != packaged.size()) return false;
    for (const MarkerInfo& info : saved) {
        // A saved circle passes if some packaged centre lies within 2 units on both axes without
        // being equal to it. Saved (100.5, 50.5) against packaged (100, 50) passes; (100, 50)
        // itself fails, and so does (103, 50).
        const bool nearOne = std::any_of(packaged.begin(), packaged.end(), [&](const MarkerInfo& p) {
            const engine::Vector3 d = info.localPos - p.anchorPos;
            return info.localPos != p.anchorPos && std::abs(d.x) <= 2 && std::abs(d.y) <= 2;
        });
        if (info.markerType != Marker::MARKER_TYPE::CIRCLE || !nearOne) return false;
    }
    return true;
}

TEST_F(EditorSceneTest, AutomaticGenerationSavesEachPictureBeforeTheLastAndLeavesTheLastUnsaved) {
    e.UseCatalogueOf(3);
    e.Open();
    // Leaving the first picture saves its row unchanged, and the run then starts at the second. So
    // the first row shows that earlier pictures are left alone.
    e.bed.Tap("Canvas/Controls/ButtonNext");
    ASSERT_EQ(e.navigator().index, 1);
    e.bed.Tap("Canvas/Controls/ButtonGenerateAll");
    ASSERT_TRUE(e.RunUntilGenerated(10));
    EXPECT_EQ(e.navigator().index, 2);
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), 5u);
    // Loaded afresh, so the comparison does not rest on a table the editor has worked on.
    const auto packaged = VTLDataLoader().LoadMarkers();
    const auto first = SavedRow(IdAt(0));
    const auto second = SavedRow(IdAt(1));
    const auto third = SavedRow(IdAt(2));
    ASSERT_TRUE(first && second && third);
    // Comparing the serialized text covers every field that the file holds in one check.
    EXPECT_EQ(engine::Json::Serialize(first), engine::Json::Serialize(packaged[0]))
        << "saved untouched by Next";
    EXPECT_TRUE(Generated(*second->markerInfos, *packaged[1]->markerInfos));
    EXPECT_EQ(engine::Json::Serialize(third), engine::Json::Serialize(packaged[2]))
        << "the last stays unsaved";
    // The generated circles of the last picture are still on screen, so an ordinary save files
    // them.
    e.bed.Tap("Canvas/Controls/ButtonSave");
    EXPECT_TRUE(Generated(*SavedRow(IdAt(2))->markerInfos, *packaged[2]->markerInfos));
}

TEST_F(EditorSceneTest, APictureWithoutAHintImageGeneratesNothing) {
    // The game data is created before the editor opens, so that the editor works with this
    // one-picture catalogue, whose names lead to no image.
    auto& gameData = e.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    gameData.imageRefs = {{1, "nosuchpicture", "nowhere"}};
    gameData.markers = VTLDataLoader().LoadMarkers();
    e.Open();
    EXPECT_FALSE(e.navigator().bottomImage->sprite());
    e.Click(e.bottomLayer(), {0, 0});
    e.bed.Tap("Canvas/Controls/ButtonGenerate");
    EXPECT_FALSE(e.manager().panelWaiting->activeSelf());
    // The clicked marker is still there: the refusal comes before the step that clears the old
    // markers.
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), 1u);
    EXPECT_NE(e.navigator().messageText->text().find("no hint image"), std::string::npos);
}

TEST_F(EditorSceneTest, BothExitsSaveAndGiveTheGameThePackagedMarkersAgain) {
    // Both buttons run in one test, so the second round also opens the editor again after a save
    // and an exit.
    for (const char* exit : {"Canvas/Controls/ButtonPlay", "Canvas/Controls/ButtonLevels"}) {
        SCOPED_TRACE(exit);
        e.Open();
        e.Click(e.bottomLayer(), {-480, 300});
        e.bed.Tap(exit);
        EXPECT_EQ(e.engine.scenes().activeSceneName(), "GamePlay");
        const auto saved = SavedRow(IdAt(0));
        ASSERT_TRUE(saved && saved->markerInfos);
        // Five packaged markers and the one placed here. Six in the second round as well shows
        // that the editor started from the packaged five again; building on the first round's save
        // would give seven.
        EXPECT_EQ(saved->markerInfos->size(), 6u);
        // The game's table in memory has five, although the file written a moment ago has six.
        EXPECT_EQ(VTLGameData::instance->markers[0]->markerInfos->size(), 5u);
    }
}

TEST_F(EditorSceneTest, ASecondVisitKeepsTheSharedDeleterWithoutTheOldSelection) {
    e.Open();
    e.Click(e.bottomLayer(), {-480, 300});
    const Deleter* shared = Deleter::Instance.get();
    // Without a selection before the second visit, the check that it is gone would prove nothing.
    ASSERT_NE(e.selection(), nullptr);
    e.Open();
    EXPECT_EQ(Deleter::Instance.get(), shared);
    EXPECT_EQ(e.selection(), nullptr);
    // Counted after the second opening, so any change below can come only from the Delete button.
    const size_t count = EditorBed::Markers(e.bottomLayer()).size();
    e.bed.Tap("Canvas/Controls/ButtonDelete");
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), count);
}

TEST_F(EditorSceneTest, AFailedWriteIsLoggedAndShownAndTheTableKeepsTheRow) {
    e.Open();
    // A folder in the file's place makes the final rename fail.
    std::filesystem::create_directories(CoreServices::DataFolderPath() + "/marker.json/taken");
    // One more marker, so that the row kept in memory can be recognised after the write has
    // failed.
    e.Click(e.bottomLayer(), {-480, 300});
    e.bed.Tap("Canvas/Controls/ButtonSave");
    EXPECT_TRUE(engine::Log::Contains("marker.json was not saved"));
    // Any active alert in the pool will do, as the test does not rely on which one is used; empty
    // entries are skipped.
    bool shown = false;
    for (const auto& alert : VTLAlertManager::instance->pool())
        shown = shown || (alert && alert->activeSelf());
    EXPECT_TRUE(shown);
    // The row in memory keeps the sixth marker, so the failed write does not lose the edit.
    EXPECT_EQ(e.manager().markerModelList[0]->markerInfos->size(), 6u);
}

TEST_F(EditorSceneTest, Screenshot) {
    e.Open();
    // Selecting a marker and turning on the hint puts both states into the picture.
    e.Click(e.bottomLayer(), EditorBed::Rect(*EditorBed::Markers(e.bottomLayer())[1]).anchoredPosition());
    e.bed.Tap("Canvas/Controls/HintToggle");
    e.bed.Step(2);
    const char* keep = std::getenv("SPOTWELL_SCREENSHOT_DIR");
    // Without the variable the picture goes into the test bed's own folder.
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : e.bed.folder.Path();
    const std::filesystem::path file = folder / "editor.png";
    ASSERT_TRUE(e.bed.app.SaveScreenshot(file.string()));
    // Only the size is checked, not the content: a file of 1000 bytes or less is taken as a failed
    // picture.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
