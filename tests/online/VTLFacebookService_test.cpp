/*
 * Drives the sign-in service through a real local host: a log-in opens the authorization page, the
 * test answers it as a player would, and the callbacks, the log, the preferences and the time
 * scale show the result. Answers arrive over later frames, so the tests step the world until a
 * callback has run. Further tests cover permissions, friends, sharing and signing out, and the
 * last ones the picture cache, the circle crop and the result type, which need no sign-in.
 */
#include "online/VTLFacebookService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "engine/core/Time.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Preferences.h"
#include "engine/io/WholeFile.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "online/VTLFacebookResult.h"
#include "tests/online/support/ClientBed.h"

namespace onlinetest {
namespace {

using engine::Log;

VTLFacebookService& Social(ClientBed& bed) { return *bed.world.system().facebookService; }

// Tallies and not flags, so that a callback raised twice is noticed.
struct LoginOutcome {
    int completed = 0;
    int failed = 0;
};

// Starts a log-in and waits until the browser has been asked to open the sign-in page.
LoginOutcome& StartLogin(ClientBed& bed, LoginOutcome& outcome) {
    Social(bed).LoginCompletedCallBack = [&outcome] { ++outcome.completed; };
    Social(bed).LoginFailCallBack = [&outcome] { ++outcome.failed; };
    Social(bed).PerformLogin();
    // A failure also ends the wait, because a log-in that fails early never opens a page.
    bed.world.StepUntil([&] { return !bed.world.platform().openedUrls().empty() || outcome.failed > 0; });
    return outcome;
}

// Returns null both when the service reports no profile and when no report comes in time. The
// separate flag lets the wait end on a null report too.
std::shared_ptr<VTLFacebookUser> ReadProfile(ClientBed& bed) {
    bool reported = false;
    std::shared_ptr<VTLFacebookUser> user;
    Social(bed).PullUserInfo([&](std::shared_ptr<VTLFacebookUser> profile) {
        reported = true;
        user = std::move(profile);
    });
    bed.world.StepUntil([&] { return reported; });
    return user;
}

TEST(VTLFacebookServiceTest, SigningInThroughTheAuthorizationPageStopsGameTimeUntilTheBrowserReturns) {
    ClientBed bed;
    EXPECT_FALSE(Social(bed).IsUserLogin());
    LoginOutcome outcome;
    StartLogin(bed, outcome);

    const std::string page = bed.world.platform().openedUrls().back();
    EXPECT_EQ(page.rfind(bed.host.Origin() + "/oauth/authorize?", 0), 0u);
    // The browser is sent back to a port on this machine. Only the text up to the port is
    // compared, since the number is not fixed here.
    EXPECT_NE(page.find("redirect_uri=http%3A%2F%2F127.0.0.1%3A"), std::string::npos);
    EXPECT_NE(page.find("code_challenge_method=S256"), std::string::npos);
    EXPECT_NE(page.find("scope=public_profile"), std::string::npos);
    // Game time stands still while the page is open, yet the world keeps stepping, so the answer
    // below can still arrive.
    EXPECT_EQ(bed.world.engine->time().timeScale, 0.0f);

    EXPECT_EQ(bed.world.AnswerSignIn("ada").status, 200);
    bed.world.StepUntil([&] { return outcome.completed + outcome.failed > 0; });

    EXPECT_EQ(outcome.completed, 1);
    EXPECT_EQ(outcome.failed, 0);
    // The time scale must be back at 1 after the log-in, or the game would stay frozen behind a
    // finished sign-in.
    EXPECT_EQ(bed.world.engine->time().timeScale, 1.0f);
    EXPECT_TRUE(Social(bed).IsUserLogin());
    const std::shared_ptr<VTLFacebookUser> user = ReadProfile(bed);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, "10001");
    EXPECT_EQ(user->userName, "Ada Tester");
    EXPECT_EQ(user->email, "ada@players.test");
}

TEST(VTLFacebookServiceTest, ThePermissionsOfTheCurrentTokenAreLoggedOnePerLineAndLookedUp) {
    ClientBed bed;
    // Without a token there is nothing to list, so the call must log no permission line.
    Social(bed).ShowAllPermisstion();
    EXPECT_FALSE(Log::Contains("perm : "));
    EXPECT_FALSE(Social(bed).ContainsPermission("public_profile"));
    bed.SignIn();
    ASSERT_TRUE(Social(bed).IsUserLogin());
    Social(bed).ShowAllPermisstion();
    EXPECT_TRUE(Log::Contains("perm : public_profile"));
    EXPECT_TRUE(Social(bed).ContainsPermission("public_profile"));
    // The plain log-in asks for the public profile alone, so the friends permission is not among
    // those granted.
    EXPECT_FALSE(Social(bed).ContainsPermission("user_friends"));
}

TEST(VTLFacebookServiceTest, TheProfileOnlyLoginOpensTheSignInPageForThePublicProfile) {
    ClientBed profileOnly;
    bool initialized = false;
    // The SDK must have finished starting before the log-in is requested, hence the wait for the
    // callback and the ASSERT after it.
    Social(profileOnly).InitializeFacebook([&initialized](bool done) { initialized = done; });
    profileOnly.world.StepUntil([&] { return initialized; });
    ASSERT_TRUE(initialized);
    // The page is never answered, so the callback can stay empty: the test looks only at the
    // address that was opened.
    Social(profileOnly).PerformFacebookLoginOnlyProfilePermission([](VTLFacebookResult) {});
    profileOnly.world.StepUntil([&] { return !profileOnly.world.platform().openedUrls().empty(); });
    ASSERT_FALSE(profileOnly.world.platform().openedUrls().empty());
    EXPECT_NE(profileOnly.world.platform().openedUrls().back().find("scope=public_profile"),
              std::string::npos);
}

// Signed in, the token reads the friends list, a shared link opens the share page with the
// configured links, and the friends permission opens the sign-in page with its scope; the
// profile-only login is the plain one.
TEST(VTLFacebookServiceTest, SignedInTheFriendsListTheShareAndTheFriendsPermissionGoToTheProvider) {
    ClientBed bed;
    bed.SignIn();
    ASSERT_TRUE(Social(bed).IsUserLogin());
    // The optional keeps "no answer yet" apart from the empty list, which is the expected answer
    // for these accounts.
    std::optional<std::vector<VTLFacebookFriendsUser>> friends;
    Social(bed).GetAllFriendsWithoutPublicPermission(
        [&friends](std::vector<VTLFacebookFriendsUser> list) { friends = std::move(list); });
    bed.world.StepUntil([&] { return friends.has_value(); });
    ASSERT_TRUE(friends.has_value());
    EXPECT_TRUE(friends->empty()) << "the test accounts have no friends";

    std::optional<bool> shared;
    Social(bed).ShareLink("Spot them all", "Ten pictures", [&shared](bool ok) { shared = ok; });
    bed.world.StepUntil([&] { return shared.has_value(); });
    ASSERT_TRUE(shared.has_value());
    EXPECT_TRUE(*shared);
    const std::string page = bed.world.platform().openedUrls().back();
    EXPECT_NE(page.find("/dialog/share?"), std::string::npos) << page;
    // The link and the title have to be percent-encoded, with each space as %20, to survive as
    // query values.
    EXPECT_NE(page.find("href=https%3A%2F%2Fspotwell.example%2F"), std::string::npos) << page;
    EXPECT_NE(page.find("title=Spot%20them%20all"), std::string::npos) << page;

    // The sign-in and share pages are already in the list, so the next page is recognised by the
    // list growing beyond this size.
    const size_t opened = bed.world.platform().openedUrls().size();
    Social(bed).PerformRequestUserFriendsPermission([](VTLFacebookResult) {});
    bed.world.StepUntil([&] { return bed.world.platform().openedUrls().size() > opened; });
    ASSERT_GT(bed.world.platform().openedUrls().size(), opened);
    EXPECT_NE(bed.world.platform().openedUrls().back().find("scope=user_friends"), std::string::npos)
        << bed.world.platform().openedUrls().back();
}

TEST(VTLFacebookServiceTest, AProfileWithoutEmailOrNameStoresTheMadeUpEmailOrAnEmptyName) {
    struct Case {
        const char* fault;
        const char* name;
        const char* email;
    };
    // A missing email is made up from the user id, 10001, and the players' domain, while a missing
    // name is stored as an empty string and nothing is invented for it.
    for (const Case& c : {Case{"no-email", "Ada Tester", "10001@players.spotwell.example"},
                          Case{"no-name", "", "ada@players.test"}}) {
        ClientBed bed({"--sign-in-fault", c.fault});
        LoginOutcome outcome;
        StartLogin(bed, outcome);
        bed.world.AnswerSignIn("ada");
        bed.world.StepUntil([&] { return outcome.completed > 0; });
        const std::shared_ptr<VTLFacebookUser> user = ReadProfile(bed);
        ASSERT_TRUE(user) << c.fault;
        engine::Preferences& preferences = CoreServices::Preferences(*bed.world.engine);
        // The fallback "?" differs from every expected value, so a key that was never written
        // cannot pass for a stored empty name.
        EXPECT_EQ(preferences.GetString("user-name", "?"), c.name) << c.fault;
        EXPECT_EQ(preferences.GetString("user-email", "?"), c.email) << c.fault;
        EXPECT_EQ(preferences.GetString("user-id", "?"), "10001") << c.fault;
    }
}

TEST(VTLFacebookServiceTest, ACancelledOrFailedSignInLogsItsErrorAndRaisesTheFailure) {
    struct Case {
        std::vector<std::string> flags;
        const char* button;
        const char* line;
    };
    // A cancel leaves nothing after the colon; a failing provider adds its message there.
    for (const Case& c :
         {Case{{}, "cancel", "Error while login : "},
          Case{{"--sign-in-fault", "fail"}, "continue", "Error while login : The sign-in service failed."}}) {
        ClientBed bed(c.flags);
        LoginOutcome outcome;
        StartLogin(bed, outcome);
        bed.world.AnswerSignIn("ada", c.button);
        bed.world.StepUntil([&] { return outcome.completed + outcome.failed > 0; });
        // Three more frames would let a second failure or a late completion show up in the
        // tallies.
        bed.world.runner->Step(3);
        EXPECT_EQ(outcome.failed, 1) << c.line;
        EXPECT_EQ(outcome.completed, 0) << c.line;
        EXPECT_FALSE(Social(bed).IsUserLogin());
        // Game time must run again after a failure too, not just after a success.
        EXPECT_EQ(bed.world.engine->time().timeScale, 1.0f);
        int lines = 0;
        // Whole lines are compared, because the cancel's line is also the beginning of the other
        // one.
        for (const engine::LogLine& line : Log::Captured()) lines += line.text == c.line;
        EXPECT_EQ(lines, 1) << c.line;
    }
}

TEST(VTLFacebookServiceTest, OfflineWithTheSdkNotStartedTheLoginFailsOnTheNextFrameWithoutABrowser) {
    engine::testing::TempFolder folder;
    GameHost host(folder.Path() / "state");
    // The false at the end starts the world offline, so the SDK has not been started when the
    // log-in is requested.
    OnlineWorld world(host, folder.Path() / "device", 10, 20, false);
    VTLFacebookService& social = *world.system().facebookService;
    // A name, an id and an email are already stored; the last check shows that they do not amount
    // to being signed in.
    world.data().SetUserName("Ada Tester");
    world.data().SetUserId("10001");
    world.data().SetUserEmail("ada@players.test");
    int failed = 0;
    social.LoginFailCallBack = [&failed] { ++failed; };

    social.PerformLogin();
    // The failure must not be raised inside PerformLogin: the caller gets control back first and
    // hears of it in the next frame.
    EXPECT_EQ(failed, 0);
    world.runner->Step();

    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(world.platform().openedUrls().empty());
    EXPECT_FALSE(social.IsUserLogin());
}

TEST(VTLFacebookServiceTest, SigningOutKeepsThePreferencesAndStopsThePushes) {
    ClientBed bed;
    ASSERT_EQ(bed.world.SignInAndPull("ada"), "completed");
    // The pull kept the local copy and pushed it; that push ends first.
    bed.world.StepUntil([] { return Log::Contains("Push data to server with Status success : True"); });
    engine::Preferences& preferences = CoreServices::Preferences(*bed.world.engine);
    const std::string id = preferences.GetString("user-id", "");

    bool signedOut = false;
    Social(bed).PerformFacebookLogout([&signedOut] { signedOut = true; });
    // Drops the line of the earlier push, which would otherwise make the check for no push fail.
    Log::ClearCapture();
    // The counter was not 42 before, so finding it on the host would prove a push made after
    // signing out.
    bed.world.data().SetGamePlayCounter(42);
    bed.world.data().SaveData();
    bed.world.runner->Step(30);

    EXPECT_TRUE(signedOut);
    EXPECT_FALSE(Social(bed).IsUserLogin());
    // Signing out ends the session but leaves the stored identity in the preferences.
    EXPECT_EQ(preferences.GetString("user-id", ""), id);
    EXPECT_EQ(preferences.GetString("user-name", ""), "Ada Tester");
    EXPECT_FALSE(Log::Contains("Push data to server"));
    // The host is asked as well as the log, so a push that went out without logging anything would
    // be found too.
    EXPECT_EQ(StoredProgressReply(bed.host, "10001", "Ada Tester", "ada@players.test")
                  .find("\"gamePlayCounter\":42"),
              std::string::npos);
}

TEST(VTLFacebookServiceTest, TheProfilePictureCacheKeepsThePngAsAByteArrayStream) {
    ClientBed bed;
    VTLFacebookService& social = Social(bed);
    const auto picture = engine::Texture::Solid(4, 2, {1, 0, 0, 1});

    social.SaveImage(*picture, "profileRound/10001");
    // The slash in the picture's name becomes a percent sign, so the picture is one file directly
    // in the cache folder and not a file in a subfolder.
    const std::filesystem::path file =
        bed.folder.Path() / "device" / "FacebookProfile" / "profileRound%10001";
    const engine::FileReadResult stored = engine::WholeFile::Read(file);
    ASSERT_TRUE(stored.bytes);
    // The PNG bytes are wrapped as a serialized byte array, so the file cannot be opened as a
    // plain PNG.
    EXPECT_TRUE(engine::Nrbf::ReadByteArray(*stored.bytes));
    const auto loaded = social.LoadImage("profileRound/10001");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 4);
    EXPECT_EQ(loaded->GetPixel(3, 1), (engine::Color{1, 0, 0, 1}));

    // Stores the picture again under a name without the slash before the loads by user id. No
    // picture is ever saved for 10002, so that image must stay without a sprite.
    social.SaveImage(*picture, "profileRound10001");
    engine::GameObject& holder = bed.world.engine->CreateObject("Pictures");
    auto& byUrl = holder.AddComponent<engine::Image>();
    auto& byApi = holder.CreateChild("Api").AddComponent<engine::Image>();
    auto& unknown = holder.CreateChild("Unknown").AddComponent<engine::Image>();
    social.LoadProfileByURL("10001", "https://pictures.test/10001.png", byUrl);
    social.LoadProfileByURL("10001", "", byApi);
    social.LoadProfileWithAPI("10002", unknown);
    EXPECT_TRUE(byUrl.sprite());
    EXPECT_TRUE(byApi.sprite());
    EXPECT_FALSE(unknown.sprite()) << "pictures are only shown from the cache";

    social.ClearProfilesImageCatch();
    Log::ClearCapture();
    EXPECT_FALSE(social.LoadImage("profileRound/10001"));
    // A picture that is not in the cache is an ordinary case: the load returns null and logs
    // nothing.
    EXPECT_TRUE(Log::Captured().empty());
    // The two conversions undo each other, so a name with several slashes comes back unchanged.
    EXPECT_EQ(VTLFacebookService::ExportUrl(VTLFacebookService::ImportUrl("a/b/c")), "a/b/c");
}

TEST(VTLFacebookServiceTest, TheHandleStartsAndStopsTheActivityIndicator) {
    ClientBed bed;
    Social(bed).ShowHandle();
    EXPECT_TRUE(bed.world.platform().activityIndicatorShown());
    Social(bed).HideHandle();
    EXPECT_FALSE(bed.world.platform().activityIndicatorShown());
}

TEST(VTLFacebookServiceTest, TheCircleCropTakesTheBottomLeftSquareAndClearsItsCorners) {
    // 3 wide, 5 high: each row its own shade, so the rows the crop takes show.
    std::vector<engine::Color> pixels;
    // Row y gets the red value y / 4, so the five rows read 0, 0.25, 0.5, 0.75 and 1 and a row
    // taken from the wrong place cannot match.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x) pixels.push_back({y / 4.0f, 0, 0, 1});
    const auto source = engine::Texture::FromPixels(3, 5, pixels);

    // The side of the square is the shorter edge, so 3 by 5 becomes 3 by 3.
    const auto crop = VTLFacebookService::CropImageInCircle(*source);

    ASSERT_EQ(crop->width(), 3);
    ASSERT_EQ(crop->height(), 3);
    // Cleared means alpha 0 as well, not merely black.
    const engine::Color clear{0, 0, 0, 0};
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {0, 2}, {2, 2}})
        EXPECT_EQ(crop->GetPixel(x, y), clear);
    // The bottom three source rows (2, 3 and 4 from the top) are the crop's rows 0, 1 and 2.
    EXPECT_EQ(crop->GetPixel(1, 0), source->GetPixel(1, 2));
    // Crop row y comes from source row y + 2, since 5 - 3 rows are left out: row 1 is source row
    // 3.
    EXPECT_EQ(crop->GetPixel(1, 1), source->GetPixel(1, 3));
    EXPECT_EQ(crop->GetPixel(1, 2), source->GetPixel(1, 4));
    // The middle of the left edge keeps its colour, so the circle reaches the sides and only the
    // corners are lost.
    EXPECT_EQ(crop->GetPixel(0, 1), source->GetPixel(0, 3));
}

TEST(VTLFacebookResultTest, AFlagAloneCarriesNoFriendsAndAFlagWithAListKeepsThatList) {
    // Without a list the pointer is null, not an empty list, so code reading the friends has to
    // test it first.
    EXPECT_EQ(VTLFacebookResult(true).UserFriens, nullptr);
    auto friends = std::make_shared<std::vector<VTLFacebookUser>>(2);
    const VTLFacebookResult result(false, friends);
    EXPECT_FALSE(result.IsSuccessful);
    // This compares pointers, so the result must share the very list it was given and not hold a
    // copy of it.
    EXPECT_EQ(result.UserFriens, friends);
}

}  // namespace
}  // namespace onlinetest
