// While the bottom banner shows, nothing the player reads or taps lies under it: the home screen's
// buttons and sign-in note, the settings and language panels and the tutorial's page dots rise
// above it, and go back once it hides.
#include "screens/BannerRoom.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "online/VTLTapdaqAdapter.h"
#include "tests/app/HomeTestBed.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

// Canvas units from the canvas's bottom edge to the object's bottom and top edges.
struct Span {
    float bottom;
    float top;
};

Span SpanOf(engine::GameObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
    return {canvas->WorldToCanvas(corners[0]).y, canvas->WorldToCanvas(corners[2]).y};
}

TEST(BannerRoom, TheHomeScreenAndItsPanelsStayAboveTheBanner) {
    apptest::HomeTestBed bed;
    bed.OpenHome();
    bed.Get("HomeCanvas/SettingPanel").SetActive(true);
    bed.Get("HomeCanvas/LanguagePanel").SetActive(true);
    const char* paths[] = {"HomeCanvas/ButtonPlay",         "HomeCanvas/ButtonSetting",
                           "HomeCanvas/ButtonFacebook",     "HomeCanvas/TextFbLoginInfo",
                           "HomeCanvas/SettingPanel/Panel", "HomeCanvas/LanguagePanel/Panel"};
    const float noteBefore = SpanOf(bed.Get("HomeCanvas/TextFbLoginInfo")).bottom;
    ASSERT_LT(noteBefore, BannerRoom::BANNER_HEIGHT) << "the case this guards";

    VTLTapdaqAdapter::onBannerOpened.Raise(true);
    for (const char* path : paths) EXPECT_GE(SpanOf(bed.Get(path)).bottom, BannerRoom::BANNER_HEIGHT) << path;
    EXPECT_LE(SpanOf(bed.Get("HomeCanvas/ButtonPlay")).top, SpanOf(bed.Get("HomeCanvas/Logo")).bottom);
    const engine::Vector2 canvas = bed.Get("HomeCanvas").GetComponent<engine::Canvas>()->size();
    EXPECT_LE(SpanOf(bed.Get("HomeCanvas/SettingPanel/Panel")).top, canvas.y);

    VTLTapdaqAdapter::onBannerOpened.Raise(false);
    EXPECT_FLOAT_EQ(SpanOf(bed.Get("HomeCanvas/TextFbLoginInfo")).bottom, noteBefore);
}

TEST(BannerRoom, TheTutorialsPageDotsShowAboveTheBannerAndUnderThePageText) {
    gameplaytest::GamePlayTestBed play;
    play.Open();
    play.bed.Find("Canvas/PanelTutorial")->SetActive(true);
    VTLTapdaqAdapter::onBannerOpened.Raise(true);
    const Span dots = SpanOf(*play.bed.Find("Canvas/PanelTutorial/Dots"));
    EXPECT_GE(dots.bottom, BannerRoom::BANNER_HEIGHT);
    EXPECT_LE(dots.top, SpanOf(*play.bed.Find("Canvas/PanelTutorial/Pager/Content/Page1/Text")).bottom);
    VTLTapdaqAdapter::onBannerOpened.Raise(false);
    EXPECT_LT(SpanOf(*play.bed.Find("Canvas/PanelTutorial/Dots")).bottom, BannerRoom::BANNER_HEIGHT);
}

}  // namespace
