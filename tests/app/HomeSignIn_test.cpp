// The home screen's sign-in button against the local host's sign-in provider and game server: the
// waiting panel stays up from the tap to the end of the progress pull, and a failed pull only
// hides it; the panel says what it waits for, and Cancel, the back key, a browser that fails and
// the end of its wait each end the sign-in without leaving anything behind.
#include <chrono>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "app/GameServiceAssembly.h"
#include "app/HomeScene.h"
#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "core/VTLAlert.h"
#include "core/VTLAlertManager.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "engine/io/Settings.h"
#include "engine/net/WebClient.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "engine/ui/Text.h"
#include "online/OnlinePlatform.h"
#include "online/VTLFacebookService.h"
#include "screens/VTLHomeController.h"
#include "tests/core/ServicesTestBed.h"
#include "tests/online/support/GameHost.h"

namespace {

// Scene paths shared by the taps and the visibility checks. kWaiting also serves as a prefix, so
// the Cancel button is reached as kWaiting + "/ButtonCancel".
constexpr const char* kButton = "HomeCanvas/ButtonFacebook";
constexpr const char* kWaiting = "HomeCanvas/PanelWaitingFacebookLogin";

// Percent-encodes byte by byte for a form body; letters, digits and - . _ ~ pass through. "a b&c"
// becomes "a%20b%26c", and a two-byte UTF-8 letter becomes two %XX groups.
std::string FormEscaped(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values other
    // than EOF, and a negative c >> 4 would index in front of the hex table.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then low half: '&' is 0x26, so it gives hex[2] and hex[6], "%26".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Undoes the HTML escaping of an attribute value. "&amp;" has to be last in the list: decoded
// first, "&amp;lt;" would turn into "&lt;" and then wrongly into "<".
std::string HtmlUnescaped(std::string text) {
    for (const auto& [entity, plain] :
         {std::pair{"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, std::pair{"&amp;", "&"}}) {
        const std::string from = entity;
        // The search goes on one character after the replacement, so a "&" just put in is not read
        // again: "&amp;amp;" ends as "&amp;".
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, from.size(), plain);
    }
    return text;
}

// Runs the game against a real local host over HTTP, while page openings are merely recorded. The
// test therefore plays the browser itself: it taps, steps frames until a URL is recorded, answers
// that page with AnswerSignIn, and steps on until the log shows the outcome.
class HomeSignInBed : public servicestest::ServicesTestBed {
  public:
    // The host is started in the initializer list because the body needs its origin and
    // certificate file for the settings and the online platform.
    explicit HomeSignInBed(std::vector<std::string> hostFlags)
        : host(folder.Path() / "state", std::move(hostFlags)) {
        engine::Log::SetEcho(false);
        // Install takes over the unique_ptr; urls is a borrowed pointer to the same object. The
        // cast holds because the installed object was created as a RecordingPlatformServices in
        // this very call.
        urls = &static_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Install(
            engine, std::make_unique<engine::RecordingPlatformServices>(engine)));
        auto settings = std::make_unique<engine::Settings>();
        CoreServices::DefineSettings(*settings);
        engine::LaunchOptions options;
        options.settingsFile = (folder.Path() / "settings.json").string();
        // The temporary stream closes at the end of the statement, so the empty settings object is
        // fully written before Load is called with its path.
        std::ofstream(options.settingsFile) << "{}";
        options.settings = {{CoreServices::API_HOST_SETTING, host.Origin()}};
        // The callback answers nullopt to whatever it is asked, so the host's origin comes from
        // the options above.
        settings->Load(options, [](const std::string&) { return std::nullopt; });
        CoreServices::Install(engine, std::move(settings));
        // The credentials path lies in the bed's own folder, which keeps one test's sign-in apart
        // from another's.
        OnlinePlatform::Install(engine, host.caFile(), (folder.Path() / "credentials.json").string(), 20);
        CoreServices::Install(engine, std::make_unique<engine::Reachability>(engine::NetworkMode::Online,
                                                                             std::vector<std::string>{}));
        VTLGameData& data = engine.CreateObject("GameData").AddComponent<VTLGameData>();
        // The five pictures are listed before the mapping from an empty model. The damaged-save
        // test later takes levelModels->front(), which needs at least one record.
        for (int level = 1; level <= 5; ++level)
            data.imageRefs.push_back({level, "pic" + std::to_string(level), "t"});
        data.MapDataFromModel({});
        // The service assembly and the scene's registration have to precede LoadScene, which finds
        // "Home" by its name.
        VTLGameSystem::SetServiceAssembly(engine, AssembleGameServices);
        RegisterHomeScene(engine);
        engine.scenes().LoadScene("Home");
        Step(3);
    }

    // Steps frames until the condition holds, and returns false once the limit has passed. The
    // limit is measured on the steady clock, since replies arrive in real time and game time may
    // stand still. The condition is tested first, so one that already holds costs no frame.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Gives the web client its turn after each frame; a loop that stepped the engine alone
            // would leave the requests to chance.
            OnlinePlatform::Web(engine).WaitAndPump(1);
        }
        return true;
    }
    // False means either that the object is missing or that it, or a parent, is inactive. Tests
    // that expect a hidden object therefore gain from seeing the same path active at another
    // point.
    bool Active(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }

    // Plays the browser on the sign-in page the game opened: continue as `account`.
    void AnswerSignIn(const std::string& account) {
        // Takes the newest opened URL, so at least one must have been recorded before the call. A
        // failed ASSERT leaves just this helper; the caller runs on and its next wait reports the
        // missing result.
        const onlinetest::HttpReply page = onlinetest::HttpRequest(urls->openedUrls().back(), host.caFile());
        ASSERT_EQ(page.status, 200) << page.error;
        std::string form;
        // Matches hidden inputs with exactly this attribute order; group 1 is the name, group 2
        // the value, which may be empty. A value goes from HTML escaping to form escaping:
        // "a&amp;b" is read as "a&b" and sent as "a%26b".
        const std::regex hidden(R"re(<input type="hidden" name="([^"]+)" value="([^"]*)">)re");
        for (auto it = std::sregex_iterator(page.body.begin(), page.body.end(), hidden);
             it != std::sregex_iterator(); ++it)
            form +=
                (form.empty() ? "" : "&") + (*it)[1].str() + "=" + FormEscaped(HtmlUnescaped((*it)[2].str()));
        form += "&account=" + FormEscaped(account) + "&action=continue";
        // The reply is dropped; the tests judge the answer by what the game then logs and shows.
        onlinetest::HttpRequest(host.Origin() + "/oauth/authorize", host.caFile(), form, true);
    }

    // Taps the sign-in button and answers the page; true once the pull has reported back.
    bool SignIn(const std::string& account) {
        // A failed pull also counts as reported, so a caller that cares must check which message
        // came. The log is searched as captured so far, which means an older message would end the
        // wait at once.
        Tap(kButton);
        if (!StepUntil([this] { return !urls->openedUrls().empty(); })) return false;
        AnswerSignIn(account);
        return StepUntil([] {
            return engine::Log::Contains("Pulling data completed successfully in Home screen!") ||
                   engine::Log::Contains("Pulling data completed failed in Home screen!");
        });
    }

    // Taps the sign-in button; true once the browser was asked for the sign-in page.
    bool StartSignIn() {
        // Leaves the page unanswered, so the game stays in its waiting state for the test to
        // cancel, fail or time out.
        Tap(kButton);
        return StepUntil([this] { return !urls->openedUrls().empty(); });
    }
    // The message of the alert on screen, empty when none is.
    std::string OpenAlert() {
        // The pool also holds null or inactive entries, which are skipped; the first visible alert
        // with a "Message" text decides.
        for (const auto& alert : VTLAlertManager::instance->pool()) {
            if (!alert || !alert->activeInHierarchy()) continue;
            for (engine::Text* text : alert->GetComponentsInChildren<engine::Text>())
                if (text->gameObject().name == "Message") return text->text();
        }
        return "";
    }
    // Dereferences without a check, so the home scene must be open.
    VTLHomeController& Home() { return *Find("HomeCanvas")->GetComponent<VTLHomeController>(); }

    // Members are destroyed before the base class, so the host ends while the inherited folder
    // holding its state still exists.
    onlinetest::GameHost host;
    engine::RecordingPlatformServices* urls = nullptr;
};

// Needs a bed, since the manager's instance is dereferenced. An unknown tag gives an empty string.
std::string Localized(const char* tag) {
    return LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or("");
}

TEST(HomeSignIn, TheWaitingPanelStaysUntilThePullCompletesAndTheButtonGoes) {
    HomeSignInBed bed({});
    ASSERT_TRUE(bed.Active(kButton));
    bed.Tap(kButton);
    ASSERT_TRUE(bed.StepUntil([&] { return !bed.urls->openedUrls().empty(); }));
    EXPECT_TRUE(bed.Active(kWaiting));
    bed.AnswerSignIn("ada");
    // This message comes before the pull's own completion message. At this halfway point the
    // button and its info text must already be gone, while the wait for the pull goes on below.
    ASSERT_TRUE(bed.StepUntil([] { return engine::Log::Contains("Pull user info Success!"); }));
    EXPECT_FALSE(bed.Active(kButton));
    EXPECT_FALSE(bed.Active("HomeCanvas/TextFbLoginInfo"));
    ASSERT_TRUE(bed.StepUntil(
        [] { return engine::Log::Contains("Pulling data completed successfully in Home screen!"); }));
    EXPECT_FALSE(bed.Active(kWaiting));
    EXPECT_TRUE(engine::Log::Contains("Login completed callback!"));

    // Loading the scene anew shows that the hidden button follows from the signed-in state and not
    // from what the first screen did to it.
    bed.engine.scenes().LoadScene("Home");
    bed.Step(3);
    EXPECT_FALSE(bed.Active(kButton)) << "a signed-in player sees no sign-in button";
    EXPECT_FALSE(bed.Active("HomeCanvas/TextFbLoginInfo"));
}

// The refused server login signs the player out again; the button stays hidden until Home reopens.
TEST(HomeSignIn, AFailedPullHidesTheWaitingPanelAndLeavesTheButtonHidden) {
    // The flag makes the host refuse the game's server login, although the provider's page is
    // still answered normally. SignIn returns true here because the failure message ends its wait
    // too.
    HomeSignInBed bed({"--refuse-login"});
    ASSERT_TRUE(bed.SignIn("ada"));
    EXPECT_TRUE(engine::Log::Contains("Pulling data completed failed in Home screen!"));
    EXPECT_FALSE(bed.Active(kWaiting));
    EXPECT_FALSE(bed.Active(kButton));
    EXPECT_FALSE(VTLGameSystem::Instance().facebookService->IsUserLogin());

    bed.engine.scenes().LoadScene("Home");
    bed.Step(3);
    EXPECT_TRUE(bed.Active(kButton)) << "a reopened home screen asks the service again";
}

// Game time stands still while the browser has the player; the panel's texts show all the same.
TEST(HomeSignIn, TheWaitingPanelSaysItIsSigningInAndOffersCancel) {
    HomeSignInBed bed({});
    ASSERT_TRUE(bed.StartSignIn());
    bed.Step(5);
    EXPECT_EQ(bed.engine.time().timeScale, 0.0f);
    EXPECT_EQ(bed.Find(std::string(kWaiting) + "/Text")->GetComponent<engine::Text>()->text(),
              Localized("txt-signing-in"));
    EXPECT_TRUE(bed.Active(std::string(kWaiting) + "/ButtonCancel"));
    EXPECT_EQ(bed.Find(std::string(kWaiting) + "/ButtonCancel/Text")->GetComponent<engine::Text>()->text(),
              Localized("txt-cancel"));
}

// Cancel and the back key end the sign-in as cancelled; a back press during the wait never comes
// back later as the quit question.
TEST(HomeSignIn, CancelOrTheBackKeyEndsTheWaitAsACancelledSignIn) {
    // Each way of cancelling gets a fresh bed, so the second pass starts signed out and with its
    // own host.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "Cancel");
        HomeSignInBed bed({});
        ASSERT_TRUE(bed.StartSignIn());
        if (byBackKey) {
            bed.PressBack();
        } else {
            bed.Tap(std::string(kWaiting) + "/ButtonCancel");
        }
        ASSERT_TRUE(bed.StepUntil([] { return engine::Log::Contains("Login failed callback!"); }));
        // Checks the prefix alone; no reason text is required for a cancelled sign-in.
        EXPECT_TRUE(engine::Log::Contains("Error while login : "));
        EXPECT_FALSE(bed.Active(kWaiting));
        EXPECT_TRUE(bed.Active(kButton));
        EXPECT_EQ(bed.engine.time().timeScale, 1.0f);
        // Time runs again at this point, so a quit question put off by the back press would have
        // two seconds to show up.
        bed.RunFor(2);
        EXPECT_EQ(bed.OpenAlert(), "") << "no quit question";
        EXPECT_FALSE(VTLGameSystem::Instance().facebookService->IsUserLogin());
    }
}

TEST(HomeSignIn, ABrowserThatEndsWithAnErrorIsAFailedSignIn) {
    HomeSignInBed bed({});
    ASSERT_TRUE(bed.StartSignIn());
    // Fails the opening after it was recorded, the way a browser that starts and then ends with an
    // error would. The error text must reach the log behind the usual prefix.
    ASSERT_TRUE(bed.urls->FailNewestOpen());
    ASSERT_TRUE(bed.StepUntil([] { return engine::Log::Contains("Login failed callback!"); }));
    EXPECT_TRUE(engine::Log::Contains("Error while login : The browser could not open the sign-in page"));
    EXPECT_FALSE(bed.Active(kWaiting));
    EXPECT_TRUE(bed.Active(kButton));
    EXPECT_EQ(bed.engine.time().timeScale, 1.0f);
}

TEST(HomeSignIn, AWaitThatRunsOutCancelsTheSignInAndSaysSo) {
    HomeSignInBed bed({});
    // Set before the tap, so that the sign-in starts with the short wait. One second stays well
    // inside StepUntil's 30-second limit, and the page is left unanswered.
    bed.Home().signInWaitSeconds = 1;
    ASSERT_TRUE(bed.StartSignIn());
    ASSERT_TRUE(bed.StepUntil([] { return engine::Log::Contains("Login failed callback!"); }));
    EXPECT_TRUE(engine::Log::Contains("Error while login : "));
    EXPECT_FALSE(bed.Active(kWaiting));
    // The failure is logged before the alert is looked for; the extra second gives the alert time
    // to appear.
    bed.RunFor(1);
    EXPECT_EQ(bed.OpenAlert(), Localized("txt-sign-in-timed-out"));
}

// Compares whole lines and adds 1 for each match, so it counts the successful pushes captured
// since the log was last cleared.
int PushesReported() {
    int count = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        count += line.text == "Push data to server with Status success : True";
    return count;
}

// A player still signed in from an earlier run passes no sign-in; after a damaged save the home
// screen pulls the server's copy itself, which wins over the fresh records' higher counter, and the
// player is told what happened to the save.
TEST(HomeSignIn, AfterADamagedSaveTheHomeScreenBringsTheServersCopyBackAndTellsThePlayer) {
    HomeSignInBed bed({});
    ASSERT_TRUE(bed.SignIn("ada"));
    VTLGameData& data = *VTLGameData::instance;
    data.selectedModel = data.levelModels->front();
    data.SetProgressToSelectedModel(2);
    data.SetGamePlayCounter(2);
    data.SaveData();
    // The finished level must be on the server before the local copy is thrown away below, or the
    // pull would have nothing to bring back.
    ASSERT_TRUE(bed.StepUntil([] { return PushesReported() == 2; }));

    // Plays the state after a damaged save: blank records, but a counter of 7 against the 2 that
    // was saved. By the counters alone the blank records would win; the noted damage has to turn
    // the choice.
    data.MapDataFromModel({});
    data.SetGamePlayCounter(7);
    data.NoteDamagedSave("data.json.corrupt");
    // The first sign-in already logged the completion message awaited below. Without this
    // clearing, StepUntil would return before the new pull had run.
    engine::Log::ClearCapture();
    bed.engine.scenes().LoadScene("Home");
    ASSERT_TRUE(bed.StepUntil(
        [] { return engine::Log::Contains("Pulling data completed successfully in Home screen!"); }));

    EXPECT_TRUE(engine::Log::Contains("Result : Take server data"));
    // The one finished level is the first level, given progress 2 before the loss.
    EXPECT_EQ(data.levelModelsFinished->size(), 1u);
    EXPECT_FALSE(bed.Active(kWaiting));
    std::vector<std::string> shown;
    for (const auto& alert : VTLAlertManager::instance->pool())
        if (alert && alert->activeSelf())
            shown.push_back(alert->GetComponent<VTLAlert>()->textMessage->text());
    // Fatal on purpose: with no alert collected, reading shown[0] would be out of range.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("data.json.corrupt"), std::string::npos) << shown[0];
}

}  // namespace
