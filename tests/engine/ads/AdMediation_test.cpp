/*
 * Drives the advert layer through load, show, tap and close in a headless application stepped
 * frame by frame, and reads the outcome from recorded events, scene objects and opened links.
 * Tests built on the bed talk to a local host process whose flags choose faults and clip length;
 * those that need an exact reply, or the request itself, set up their own routes. An advert is
 * configured, loaded and awaited before it is shown, and frames must be stepped for replies to
 * take effect. Small components play the game below and count the input that gets through.
 */
#include "engine/ads/AdMediation.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/ads/CreativeSheet.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ads/AdLayerTestBed.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/support/BoundedRun.h"

namespace engine::ads::test {
namespace {

const std::string kTag = "default";

const std::vector<std::string>& OpenedUrls(Engine& engine) {
    // The cast is to a reference, so an engine whose platform services do not record throws here
    // instead of returning an empty list.
    return dynamic_cast<RecordingPlatformServices&>(PlatformServices::Of(engine)).openedUrls();
}

// What the game underneath sees: clicks on a button over the whole screen, and presses it reads
// from the input itself.
class GameUnderneath : public Component {
  public:
    int presses = 0;
    int releases = 0;
    // Counts frames with at least one touch, not touches, so a pinch held for three frames would
    // add three.
    int touchedFrames = 0;
    int clicks = 0;

  protected:
    void Update() override {
        // Reading the input directly bypasses the interface's event routing. An advert that merely
        // covered the button would stop the clicks but not these counts.
        const Input* input = Input::Current();
        if (input->primaryDown()) ++presses;
        if (input->primaryUp()) ++releases;
        if (input->touchCount() > 0) ++touchedFrames;
    }
};

class BackKeyWatcher : public Component {
  public:
    // Belongs to the test and must be set before the first Update that sees the key, which writes
    // through it.
    bool* sawBack = nullptr;

  protected:
    void Update() override {
        if (Input::Current()->GetKeyDown(KeyCode::Back)) *sawBack = true;
    }
};

GameUnderneath& BuildGameScreen(Engine& engine) {
    GameObject& canvas = CreateCanvas(engine, "Game");
    GameObject& button = Stretch(CreateUiObject(canvas, "Button")).gameObject();
    button.AddComponent<Image>();
    auto& game = canvas.AddComponent<GameUnderneath>();
    // Clicks arrive through the button while presses are read in Update, so one tap on an
    // uncovered screen raises both. The reference stays good because the button is a child of the
    // canvas that carries the component.
    button.AddComponent<Button>().onClick.Add([&game] { ++game.clicks; });
    return game;
}

TEST(AdMediation, ShowsAFilledBannerOverTheBottomRoomAndOpensItsLinkOnAClick) {
    AdLayerTestBed bed;
    bed.Configure();
    bed.ads->LoadBanner(kTag, BannerSize::Smart);
    ASSERT_TRUE(bed.StepUntilEvent("available banner"));
    bed.ads->ShowBanner(kTag, BannerPosition::Bottom);
    bed.app.Step();

    GameObject* banner = bed.Find("AdLayer/Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeInHierarchy());
    // 540 pixels across a 1080-unit canvas: the 255-unit room is 127.5 pixels tall.
    const auto corners = banner->GetComponent<RectTransform>()->GetWorldCorners();
    const Vector2 low = bed.app.camera().WorldToScreenPoint(Vector3(corners[0])).XY();
    const Vector2 high = bed.app.camera().WorldToScreenPoint(Vector3(corners[2])).XY();
    EXPECT_NEAR(low.y, 0, 0.5);
    EXPECT_NEAR(high.y, 127.5, 0.5);
    EXPECT_NEAR(high.x - low.x, 540, 0.5);

    // The tap goes to the middle of the banner, and exactly one link must open for it.
    bed.Tap("AdLayer/Banner");
    bed.app.Step();
    ASSERT_EQ(OpenedUrls(bed.app.engine()).size(), 1u);
    // An age-restricted user gets the general creative, never the personalised one.
    EXPECT_EQ(OpenedUrls(bed.app.engine())[0], bed.host.Url("/ads/click?creative=banner-smart-levels"));
    EXPECT_TRUE(bed.Has("clicked banner"));

    bed.ads->HideBanner(kTag);
    bed.app.Step();
    EXPECT_FALSE(banner->activeInHierarchy());
    // Hiding a banner does not use it up: it can be shown again without another load.
    EXPECT_TRUE(bed.ads->IsBannerReady(kTag));
}

TEST(AdMediation, AFullScreenAdvertOpensAtOnceAndKeepsEveryTapFromTheGameUntilClosed) {
    AdLayerTestBed bed;
    GameUnderneath& game = BuildGameScreen(bed.app.engine());
    bed.Configure();
    bed.ads->Load(kStaticInterstitialType, kTag);
    ASSERT_TRUE(bed.StepUntilEvent("available static_interstitial"));

    bed.ads->Show(kStaticInterstitialType, kTag);
    bed.app.Step();
    EXPECT_TRUE(bed.ads->IsShowingFullScreen());
    // The creative is decoded off the frame while the backdrop is already up.
    EXPECT_TRUE(bed.StepUntil([&] {
        // The creative is recognised among the drawn quads by its texture size, 1080 by 1920.
        // Finding it there proves it was drawn, not merely decoded.
        for (const DrawQuad& quad : bed.app.ui().lastDrawList().quads)
            if (quad.texture && quad.texture->width() == 1080 && quad.texture->height() == 1920) return true;
        return false;
    }));

    // This point is on the creative, away from the close button: it counts as a click on the
    // advert and must leave it open.
    bed.TapScreen({270, 300});
    bed.app.Step();
    EXPECT_EQ(game.clicks, 0);
    EXPECT_EQ(game.presses, 0);
    EXPECT_TRUE(bed.Has("clicked static_interstitial"));
    EXPECT_FALSE(bed.Has("closed static_interstitial"));

    bed.Tap("AdLayer/FullScreen/Close");
    bed.app.Step();
    EXPECT_FALSE(bed.ads->IsShowingFullScreen());
    EXPECT_TRUE(bed.Has("closed static_interstitial"));
    // One load is good for one showing, so the placement is empty again after the close.
    EXPECT_FALSE(bed.ads->IsReady(kStaticInterstitialType, kTag));
    // The same point now reaches the game. This shows that the zeros above came from the advert
    // and not from a tap that missed the button.
    bed.TapScreen({270, 300});
    EXPECT_EQ(game.clicks, 1);
    EXPECT_EQ(game.presses, 1);
}

// A pinch reads the touches themselves, and the tap on the close button ends in the frame that
// closes the advert: neither may reach the game underneath.
TEST(AdMediation, AFullScreenAdvertKeepsPinchesAndItsClosingTapFromTheGame) {
    AdLayerTestBed bed;
    GameUnderneath& game = BuildGameScreen(bed.app.engine());
    bed.Configure();
    bed.ads->Load(kStaticInterstitialType, kTag);
    ASSERT_TRUE(bed.StepUntilEvent("available static_interstitial"));
    bed.ads->Show(kStaticInterstitialType, kTag);
    bed.app.Step();

    // The fingers go from 100 to 200 pixels apart around the screen's centre. Begin, move and end
    // each get a frame, so a leak in any phase would be counted.
    bed.app.injector().PinchBegin({270, 480}, 100);
    bed.app.Step();
    bed.app.injector().PinchMove({270, 480}, 200);
    bed.app.Step();
    bed.app.injector().PinchEnd({270, 480}, 200);
    bed.app.Step();
    bed.Tap("AdLayer/FullScreen/Close");
    // One more frame with the advert gone: a release left over from the closing tap would be seen
    // by the game here.
    bed.app.Step();
    ASSERT_FALSE(bed.ads->IsShowingFullScreen());
    EXPECT_EQ(game.touchedFrames, 0);
    EXPECT_EQ(game.presses, 0);
    EXPECT_EQ(game.releases, 0);
    EXPECT_EQ(game.clicks, 0);
}

TEST(AdMediation, ARewardedVideoCountsDownAndIsRewardedOnlyWhenWatchedToItsEnd) {
    // The flag makes the clip two seconds long, which the countdown texts and frame counts below
    // rely on.
    AdLayerTestBed bed({"--ad-video-seconds", "2"});
    bed.Configure();
    bed.ads->Load(kRewardedVideoType, kTag);
    ASSERT_TRUE(bed.StepUntilEvent("available rewarded_video_interstitial"));
    bed.ads->Show(kRewardedVideoType, kTag);
    bed.app.Step();
    Text* countdown = bed.Find("AdLayer/FullScreen/Countdown/Label")->GetComponent<Text>();
    auto* picture = bed.Find("AdLayer/FullScreen/Creative")->GetComponent<Image>();
    EXPECT_EQ(countdown->text(), "Reward in 2 s");
    // The clip's clock starts with its first frame on screen.
    ASSERT_TRUE(bed.StepUntil([&] { return picture->sprite() != nullptr; }, 120));
    EXPECT_EQ(countdown->text(), "Reward in 2 s");
    const SpritePtr firstFrame = picture->sprite();
    // Sixty frames are one second of game time, so the count drops from 2 to 1 and the picture has
    // moved on to another frame.
    bed.app.Step(60);
    EXPECT_EQ(countdown->text(), "Reward in 1 s");
    EXPECT_NE(picture->sprite(), firstFrame);
    EXPECT_FALSE(bed.Has("reward valid"));
    ASSERT_TRUE(bed.StepUntilEvent("reward valid"));
    EXPECT_EQ(countdown->text(), "Reward earned");
    bed.Tap("AdLayer/FullScreen/Close");
    ASSERT_TRUE(bed.StepUntilEvent("closed rewarded_video_interstitial"));

    // Without this the wait below would be met at once by the first showing's event, and the list
    // compared at the end would hold both showings.
    bed.events.clear();
    bed.ads->Load(kRewardedVideoType, kTag);
    ASSERT_TRUE(bed.StepUntilEvent("available rewarded_video_interstitial"));
    bed.ads->Show(kRewardedVideoType, kTag);
    bed.app.Step();
    bed.Tap("AdLayer/FullScreen/Close");
    // Three seconds, longer than the clip: a reward that still ran on after the early close would
    // turn up in the list.
    bed.app.Step(180);
    // The full list is compared, so a reward or an error at any place in it fails the test.
    EXPECT_EQ(bed.events,
              (std::vector<std::string>{
                  "available rewarded_video_interstitial", "will display rewarded_video_interstitial",
                  "did display rewarded_video_interstitial", "closed rewarded_video_interstitial"}));
}

// A loaded advert is its PNG bytes only: it is decoded when it shows, once and off the frame's
// thread for a full-screen one, and its pixels go when it closes (a banner's when it is hidden).
TEST(AdMediation, DecodesAnAdvertWhenItShowsAndLetsItsPixelsGoWhenItCloses) {
    AdLayerTestBed bed({"--ad-video-seconds", "2"});
    bed.Configure();
    // The counter covers the whole process and may not start at zero, so only differences from
    // this value are compared.
    const long decodesBefore = CreativeSheet::DecodesInProcess();
    bed.ads->Load(kRewardedVideoType, kTag);
    bed.ads->LoadBanner(kTag, BannerSize::Smart);
    ASSERT_TRUE(bed.StepUntil(
        [&] { return bed.Has("available rewarded_video_interstitial") && bed.Has("available banner"); }));
    EXPECT_EQ(CreativeSheet::DecodesInProcess(), decodesBefore);

    // The total must rise by one while this thread's count stays put, which together show that the
    // decoding ran on another thread.
    const long frameThreadDecodes = CreativeSheet::DecodesOnThisThread();
    bed.ads->Show(kRewardedVideoType, kTag);
    auto* picture = bed.Find("AdLayer/FullScreen/Creative")->GetComponent<Image>();
    ASSERT_TRUE(bed.StepUntil([&] { return picture->sprite() != nullptr; }, 120));
    EXPECT_EQ(CreativeSheet::DecodesInProcess(), decodesBefore + 1);
    EXPECT_EQ(CreativeSheet::DecodesOnThisThread(), frameThreadDecodes);
    // A weak pointer watches the texture without keeping it alive, so it expires as soon as the
    // layer and the interface let go of it.
    const std::weak_ptr<Texture> sheet = picture->sprite()->texture;
    // Half a second of playback shows several frames of the clip, yet they come from the one
    // decoded sheet.
    bed.app.Step(30);
    EXPECT_EQ(CreativeSheet::DecodesInProcess(), decodesBefore + 1);
    bed.Tap("AdLayer/FullScreen/Close");
    bed.app.Step();
    EXPECT_TRUE(sheet.expired());

    bed.ads->ShowBanner(kTag, BannerPosition::Bottom);
    bed.app.Step();
    const std::weak_ptr<Texture> banner =
        bed.Find("AdLayer/Banner")->GetComponent<Image>()->sprite()->texture;
    EXPECT_FALSE(banner.expired());
    bed.ads->HideBanner(kTag);
    bed.app.Step();
    EXPECT_TRUE(banner.expired());
    // The pixels are gone but the banner is still ready, as its PNG bytes were kept.
    EXPECT_TRUE(bed.ads->IsBannerReady(kTag));
}

// The host stops while the video plays, so the reward cannot be checked: the end screen must not
// promise it.
TEST(AdMediation, AVideoWhoseRewardTheServerCannotCheckSaysSoOnItsEndScreen) {
    AdLayerTestBed bed({"--ad-video-seconds", "1"});
    bed.Configure();
    bed.ads->Load(kRewardedVideoType, kTag);
    ASSERT_TRUE(bed.StepUntilEvent("available rewarded_video_interstitial"));
    bed.ads->Show(kRewardedVideoType, kTag);
    bed.app.Step();
    // Stopped only after the advert was loaded and shown, so the clip itself can play to its end
    // and the failure falls on the reward check.
    bed.host.Stop();
    ASSERT_TRUE(bed.StepUntilEvent("error rewarded_video_interstitial"));
    bed.app.Step();
    // The viewer has watched to the end, so the label has to say outright that no reward follows.
    EXPECT_EQ(bed.Find("AdLayer/FullScreen/Countdown/Label")->GetComponent<Text>()->text(),
              "Reward not confirmed: no reward given");
    EXPECT_FALSE(bed.Has("reward valid"));
}

TEST(AdMediation, TheBackKeyClosesAFullScreenAdvertAsItsCloseButtonDoesAndNeverReachesTheGame) {
    AdLayerTestBed bed;
    bed.Configure();
    bed.ads->Load(kStaticInterstitialType, kTag);
    ASSERT_TRUE(bed.StepUntilEvent("available static_interstitial"));
    bed.ads->Show(kStaticInterstitialType, kTag);
    bed.app.Step();
    ASSERT_TRUE(bed.ads->IsShowingFullScreen());

    // The watcher is created after the advert opened and reads the key straight from the input, as
    // a game's own back handling would.
    bool gameSawBack = false;
    auto& watcher = bed.app.engine().CreateObject("Game").AddComponent<BackKeyWatcher>();
    watcher.sawBack = &gameSawBack;
    bed.app.injector().KeyPress(KeyCode::Back);
    bed.app.Step();
    EXPECT_FALSE(bed.ads->IsShowingFullScreen());
    // The second frame runs with the advert already closed and shows that the key press is not
    // handed on late.
    bed.app.Step();
    EXPECT_TRUE(bed.Has("closed static_interstitial"));
    EXPECT_FALSE(gameSawBack);
    EXPECT_FALSE(bed.ads->IsReady(kStaticInterstitialType, kTag));
}

void AnswerConfiguration(httplib::Server& routes) {
    // The placement named here must be the one in kTag, which the tests load.
    routes.Get("/ads/config", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"placements": ["default"]})", "application/json");
    });
}

// Steps until the layer has its configuration; a guard against a hung test, not a speed goal.
bool StepUntilConfigured(Application& app, AdMediation& ads) {
    // Returns early once configured; otherwise the final check reports whether the last step
    // brought it.
    for (int i = 0; i < 1200 && !ads.IsConfigured(); ++i) app.Step();
    return ads.IsConfigured();
}

// The game sets the privacy statuses just after asking for the configuration; the request must
// still carry them (the asset host answers the configuration whatever it is asked).
TEST(AdMediation, TheConfigurationRequestCarriesThePrivacyStatusesSetJustAfterInit) {
    // The request is handled on the server's thread while the test steps the application on its
    // own, so the text they share needs a lock.
    std::mutex mutex;
    std::string asked;
    engine::test::LocalServer server([&](httplib::Server& routes) {
        routes.Get("/ads/config", [&](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            // The three values are joined in a fixed order: GDPR, consent, age. True, false, true
            // therefore reads "101", and a parameter that was not sent would shorten the text.
            asked = request.get_param_value("gdpr") + request.get_param_value("consent") +
                    request.get_param_value("age_restricted");
            response.set_content(R"({"placements": ["default"]})", "application/json");
        });
    });
    Log::SetEcho(false);
    Application app{ApplicationConfig{}};
    AdMediation& ads = AdMediation::Install(app.engine(), {server.Url("/ads"), "", {}, {}});
    ads.Init();
    // No frame is stepped between Init and these calls, so the request has to be put together
    // after them.
    ads.SetUserSubjectToGdpr(PrivacyStatus::True);
    ads.SetConsent(PrivacyStatus::False);
    ads.SetAgeRestrictedUser(PrivacyStatus::True);
    EXPECT_TRUE(StepUntilConfigured(app, ads));
    // Taken only once the waiting is over. Held any earlier, it would block the handler and the
    // configuration would never arrive.
    std::lock_guard lock(mutex);
    EXPECT_EQ(asked, "101");
}

// A reply with a member of the wrong type is a bad reply, not a crash.
TEST(AdMediation, AWronglyTypedFillIsReportedAsABadReplyAndNeverThrown) {
    engine::test::LocalServer server([](httplib::Server& routes) {
        AnswerConfiguration(routes);
        routes.Get("/ads/fill", [](const httplib::Request&, httplib::Response& response) {
            // The frame count is a string where a number belongs; the other members shown have
            // plausible types, so the refusal is down to this one.
            response.set_content(R"({"fill": true, "creative": "/ads/x.png", "frames": "three"})",
                                 "application/json");
        });
    });
    Log::SetEcho(false);
    Application app{ApplicationConfig{}};
    AdMediation& ads = AdMediation::Install(app.engine(), {server.Url("/ads"), "", {}, {}});
    std::vector<int> codes;
    ads.adNotAvailable.Add([&](const AdEvent& e) { codes.push_back(e.error.code); });
    ads.Init();
    ASSERT_TRUE(StepUntilConfigured(app, ads));
    ads.LoadBanner(kTag, BannerSize::Smart);
    // The reply is taken in during a step, so each step is checked for an exception until the
    // first code arrives.
    for (int i = 0; i < 1200 && codes.empty(); ++i) ASSERT_NO_THROW(app.Step());
    // Comparing the list, not just its first entry, also shows that the failure was reported once.
    EXPECT_EQ(codes, std::vector<int>{30});
}

TEST(AdMediation, ReportsEachFailureOfTheServerOrTheAdvertAsItsOwnEvent) {
    struct Case {
        std::vector<std::string> flags;
        std::function<void(AdLayerTestBed&)> act;
        // A case is the host's start flags, what is done with the layer, and the one event that
        // must follow.
        std::string expected;
    };
    // The second case loads without configuring first, and that alone must make the advert not
    // available. The others provoke their failure by a host flag.
    const std::vector<Case> cases{
        {{"--ad-fail-config", "5"}, [](AdLayerTestBed& bed) { bed.ads->Init(); }, "config failed 503"},
        {{},
         [](AdLayerTestBed& bed) { bed.ads->Load(kStaticInterstitialType, kTag); },
         "not available static_interstitial"},
        {{"--ad-no-fill", "banner"},
         [](AdLayerTestBed& bed) {
             bed.Configure();
             bed.ads->LoadBanner(kTag, BannerSize::Leaderboard);
         },
         "not available banner"},
        {{"--ad-fail-display", "static_interstitial"},
         [](AdLayerTestBed& bed) {
             bed.Configure();
             bed.ads->Load(kStaticInterstitialType, kTag);
             // A display can only fail for an advert that is loaded, so the wait keeps this case
             // from failing earlier for want of one.
             bed.StepUntilEvent("available static_interstitial");
             bed.ads->Show(kStaticInterstitialType, kTag);
         },
         "failed to display static_interstitial"},
    };
    for (const Case& c : cases) {
        // A fresh bed for each case, since the flags are read when the host starts and events of
        // one case must not satisfy the next.
        AdLayerTestBed bed(c.flags);
        c.act(bed);
        EXPECT_TRUE(bed.StepUntilEvent(c.expected)) << c.expected;
        EXPECT_FALSE(bed.ads->IsShowingFullScreen()) << c.expected;
    }
}

// A creative or fill that once hung, overflowed or bloated the layer, as the host serves it.
struct HostileAdvert {
    // The name the advert is served under, and the one that error output uses.
    std::string file;
    engine::test::Bytes creative;
    // Signed, because an input may carry counts that come out negative.
    int frames = 1;
    int columns = 1;
    // What the refusal must name.
    std::string refusal;
};

std::filesystem::path Regression(const std::string& path) {
    return std::filesystem::path(SPOTWELL_SOURCE_DIR) / "fuzz" / "regressions" / path;
}

HostileAdvert HostileCreative(const std::string& file, std::string refusal) {
    // One frame in one column is a plain layout, so a refusal can only be due to the image bytes.
    return {file, engine::test::ReadBytes(Regression("adcreative/" + file)), 1, 1, std::move(refusal)};
}

// A fill input: the frame count and the column count, each a little-endian 32-bit integer, then the
// creative's PNG.
HostileAdvert HostileFill(const std::string& file, std::string refusal) {
    const engine::test::Bytes input = engine::test::ReadBytes(Regression("adfill/" + file));
    HostileAdvert advert{file + ".png", {}, 0, 0, std::move(refusal)};
    // Fewer than eight bytes cannot hold both counts. The creative then stays empty, and the test
    // stops on that before serving it.
    if (input.size() < 8) return advert;
    auto word = [&](size_t at) {
        uint32_t value = 0;
        // Built byte by byte, so the result does not depend on the machine's byte order: 02 01 00
        // 00 gives 2 + 1 * 256 = 258.
        for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(input[at + i]) << (8 * i);
        int32_t signedValue = 0;
        // Copies the bit pattern unchanged, so four FF bytes become -1.
        std::memcpy(&signedValue, &value, sizeof value);
        return signedValue;
    };
    advert.frames = word(0);
    advert.columns = word(4);
    advert.creative.assign(input.begin() + 8, input.end());
    return advert;
}

// The host's catalogue holds only that advert, as its one interstitial.
void ServeOnly(const engine::test::HostProcess& host, const HostileAdvert& advert) {
    // Called after the bed has copied the house adverts, so this file and the catalogue below
    // replace any of the same name. The catalogue names the file without the "ads/" folder it is
    // served from.
    host.Serve("ads/" + advert.file, advert.creative);
    const std::string catalogue =
        R"({"creatives": [{"id": "hostile", "type": "static_interstitial", "file": ")" + advert.file +
        R"(", "frames": )" + std::to_string(advert.frames) + R"(, "columns": )" +
        std::to_string(advert.columns) + "}]}";
    host.Serve("ads/creatives.json", engine::test::ToBytes(catalogue));
}

// Run in a copy of the process with a bounded wait: a decoder that never returns fails the case
// instead of hanging the run.
bool RefusesWithoutHanging(const HostileAdvert& advert) {
    AdLayerTestBed bed;
    ServeOnly(bed.host, advert);
    std::string refusal;
    bed.ads->adNotAvailable.Add([&](const AdEvent& e) { refusal = e.error.message; });
    bed.Configure();
    // Read after configuring and before the load, so that a decode in between can only come from
    // this advert.
    const long decodes = CreativeSheet::DecodesInProcess();
    bed.ads->Load(kStaticInterstitialType, kTag);
    if (!bed.StepUntilEvent("not available static_interstitial", 600)) {
        std::cerr << advert.file << ": not refused\n";
        return false;
    }
    // The message has to name the expected cause. An advert refused for some other reason, such as
    // a file that was not found, does not count.
    if (refusal.find(advert.refusal) == std::string::npos) {
        std::cerr << advert.file << ": refused as \"" << refusal << "\"\n";
        return false;
    }
    // Refused from the header: no pixel memory was taken.
    if (CreativeSheet::DecodesInProcess() != decodes) {
        std::cerr << advert.file << ": decoded before it was refused\n";
        return false;
    }
    return !bed.ads->IsReady(kStaticInterstitialType, kTag);
}

TEST(AdMediation, RefusesHostileCreativesAndFillsBeforeDecodingThemAndWithoutHanging) {
    const std::vector<HostileAdvert> adverts{
        HostileCreative("ad-creative-hang.png", "PNG"),
        HostileCreative("ad-creative-huge.svg", "Not a PNG image"),
        HostileFill("ad-fill-frames-overflow.fuzzinput", "frames"),
        HostileFill("ad-fill-frames-bomb.fuzzinput", "frames"),
    };
    for (const HostileAdvert& advert : adverts) {
        // An input that is missing or too short would also be refused, so it is ruled out first.
        ASSERT_FALSE(advert.creative.empty()) << advert.file;
        // The result is empty when the run did not finish in 60 seconds, and false when it
        // finished but the refusal was wrong. The two checks below keep these apart.
        const std::optional<bool> refused =
            testsupport::RunBounded(std::chrono::seconds(60), [&] { return RefusesWithoutHanging(advert); });
        EXPECT_TRUE(refused.has_value()) << advert.file << " did not finish";
        EXPECT_TRUE(refused.value_or(false)) << advert.file;
    }
}

}  // namespace
}  // namespace engine::ads::test
