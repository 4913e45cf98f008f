// The editor's automatic generation over every level of the generated content, checked against the
// packaged marker table: the content tool's hint images, the generator and the game's marker space
// must agree on where each difference is.
#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "engine/io/Json.h"
#include "engine/io/WholeFile.h"
#include "tests/editor/EditorBed.h"
#include "tests/support/WindowedRun.h"

namespace {

using editortest::EditorBed;

size_t Nearest(const MarkerInfoList& circles, engine::Vector3 at) {
    size_t best = 0;
    for (size_t i = 1; i < circles.size(); ++i) {
        if ((circles[i].localPos - at).Length() < (circles[best].localPos - at).Length()) best = i;
    }
    return best;
}

// The width of the hint spot in whole pixels, from the circle the generator sized to 0.8 times the
// distance between the spot's outermost pixel columns. The content tool draws each spot over its
// difference's area: as wide as a rectangle marker, and no wider than a circle marker, whose radius
// is the area's half diagonal rounded up.
float SpotWidth(const MarkerInfo& circle) { return circle.radius / 0.8f + 1; }

TEST(AllLevelsMarkersTest, GeneratedCirclesMatchThePackagedMarkersOfEveryLevel) {
    EditorBed e;
    e.Open();
    e.bed.Tap("Canvas/Controls/ButtonGenerateAll");
    ASSERT_TRUE(e.RunUntilGenerated(60 * 2.0f));
    e.bed.Tap("Canvas/Controls/ButtonSave");
    const auto file = engine::WholeFile::Read(CoreServices::DataFolderPath() + "/marker.json");
    ASSERT_TRUE(file.bytes);
    const auto generated = engine::Json::Deserialize<std::vector<std::shared_ptr<MarkerModel>>>(*file.bytes);
    ASSERT_TRUE(generated);
    const auto packaged = VTLDataLoader().LoadMarkers();
    ASSERT_EQ(generated->size(), packaged.size());
    for (size_t level = 0; level < packaged.size(); ++level) {
        const MarkerModel& want = *packaged[level];
        const MarkerModel& got = *(*generated)[level];
        SCOPED_TRACE(want.imageId);
        ASSERT_EQ(got.imageId, want.imageId);
        ASSERT_EQ(got.markerInfos->size(), want.markerInfos->size());
        std::vector<bool> taken(got.markerInfos->size(), false);
        for (const MarkerInfo& m : *want.markerInfos) {
            const size_t match = Nearest(*got.markerInfos, m.anchorPos);
            ASSERT_FALSE(taken[match]) << "two differences share one generated circle";
            taken[match] = true;
            const MarkerInfo& circle = (*got.markerInfos)[match];
            EXPECT_EQ(circle.markerType, Marker::MARKER_TYPE::CIRCLE);
            // The generator measures pixel indices, the table pixel edges: half a pixel apart on each axis.
            EXPECT_LE((circle.localPos - m.anchorPos).Length(), 1.0f);
            const float width = SpotWidth(circle);
            if (m.markerType == Marker::MARKER_TYPE::SQUARE) {
                EXPECT_NEAR(width, m.squre.x, 0.01f);
            } else {
                EXPECT_LE(width, 2 * m.radius + 0.01f);
            }
        }
    }
}

// In a window's own loop, with nobody moving the mouse: the generator's routine waits for each
// colour's search, and those waits keep the frames running through the last picture.
TEST(AllLevelsMarkersTest, GenerateAllRunsToItsEndInAStillWindow) {
    // The software renderer keeps the test off the GL driver, whose library leaks at exit.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    EditorBed e({.headless = false});
    SDL_ResetHints();
    if (!e.bed.app.renderer()) GTEST_SKIP() << "no window";
    e.UseCatalogueOf(2);
    e.Open();
    e.bed.Tap("Canvas/Controls/ButtonGenerateAll");
    const auto& panel = e.manager().panelWaiting;
    ASSERT_TRUE(panel && panel->activeSelf());
    EXPECT_TRUE(testsupport::RunWindowedUntil(
        e.bed.app, [&] { return !panel->activeSelf(); }, std::chrono::seconds(30)));
    EXPECT_EQ(e.navigator().index, 1);
    EXPECT_EQ(EditorBed::Markers(e.bottomLayer()).size(), 5u);
}

}  // namespace
