// The home screen, the settings panel and the language screen of the "Home" scene, driven by taps
// and the back key as a player would.
#include <filesystem>

#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "core/VTLGameSetting.h"
#include "core/VTLGameSystem.h"
#include "core/VTLLanguageButton.h"
#include "core/VTLNavigationStack.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "tests/app/HomeTestBed.h"

namespace {

constexpr const char* kPlay = "HomeCanvas/ButtonPlay";
constexpr const char* kSetting = "HomeCanvas/ButtonSetting";
constexpr const char* kPanel = "HomeCanvas/SettingPanel";
// This and the language body end in a slash, so a child's name can be appended directly.
constexpr const char* kSettingBody = "HomeCanvas/SettingPanel/Panel/";
constexpr const char* kLanguagePanel = "HomeCanvas/LanguagePanel";
constexpr const char* kLanguageBody = "HomeCanvas/LanguagePanel/Panel/";

// Each switch sits in a row named after it: "ToggleSound" gives
// "HomeCanvas/SettingPanel/Panel/ToggleSoundRow/ToggleSound".
std::string Switch(const std::string& name) { return kSettingBody + name + "Row/" + name; }

// GoogleTest builds a new fixture for each test, so each one opens the home screen on its own bed,
// and helpers such as OpenSettings start from there.
class HomeSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { bed.OpenHome(); }

    // The second of waiting lets the panel finish opening and the button's bounce pass; a tap made
    // straight after another can be refused, as the bounce tests below show.
    void OpenSettings() {
        bed.Tap(kSetting);
        bed.RunFor(1);
    }
    void OpenLanguages() {
        OpenSettings();
        bed.Tap(std::string(kSettingBody) + "ButtonLanguage");
        bed.RunFor(1);
    }
    // The background image marks a switch that is off: the tests expect it shown at a stored 0 and
    // hidden at a stored 1.
    bool BackgroundShown(const std::string& name) {
        return bed.Get(Switch(name) + "/Background").GetComponent<engine::Image>()->enabled();
    }
    // An empty stack gives an empty name, so a comparison fails plainly instead of reading through
    // null.
    std::string TopName() {
        INavigationStack* top = VTLNavigationStack::instance->Top();
        return top ? top->GetName() : "";
    }
    bool SaveFileExists() { return std::filesystem::exists(bed.folder.Path() / "data" / "data.json"); }

    apptest::HomeTestBed bed;
};

TEST_F(HomeSceneTest, ASignedOutPlayerSeesTheSignInButtonWithItsNote) {
    EXPECT_TRUE(bed.Active("HomeCanvas/ButtonFacebook"));
    EXPECT_TRUE(bed.Active("HomeCanvas/TextFbLoginInfo"));
    EXPECT_FALSE(bed.Active("HomeCanvas/PanelWaitingFacebookLogin"));
    EXPECT_FALSE(bed.Active(kPanel));
    EXPECT_EQ(bed.urls->sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(TopName(), "Home Controller");
    EXPECT_EQ(bed.EventCount("Arrived Home screen"), 1u);
    EXPECT_EQ(bed.TextAt(kPlay + std::string("/Text")), "Play");
}

// No time is run between the two taps, so the second falls into the bounce of the first. The event
// counts prove that it was refused and not merely overtaken by the scene change.
TEST_F(HomeSceneTest, PlayThenSettingsWithinTheBounceOnlyPlays) {
    bed.Tap(kPlay);
    bed.Tap(kSetting);
    bed.RunFor(1);
    EXPECT_EQ(bed.engine.scenes().activeSceneName(), "GamePlay");
    EXPECT_EQ(bed.EventCount("Click To Play"), 1u);
    EXPECT_EQ(bed.EventCount("Leave Home screen"), 1u);
    EXPECT_EQ(bed.EventCount("Click To Show Setting"), 0u);
}

TEST_F(HomeSceneTest, TheQuitQuestionStaysOnNoAndQuitsOnYes) {
    bed.PressBack();
    bed.RunFor(0.6f);
    EXPECT_EQ(bed.AlertMessage(),
              LocalizationManager::Instance()->GetLocalizedTextForTag("txt-quit-confirm"));
    // No closes the question and gives the top of the stack back to the home screen, so the next
    // back key can ask again. The button's path is looked up anew for the second question.
    bed.Tap(bed.AlertButton("ButtonNo"));
    bed.RunFor(0.6f);
    EXPECT_FALSE(bed.urls->quitRequested());
    EXPECT_EQ(TopName(), "Home Controller");

    bed.PressBack();
    bed.RunFor(0.6f);
    bed.Tap(bed.AlertButton("ButtonYes"));
    bed.RunFor(0.6f);
    EXPECT_TRUE(bed.urls->quitRequested());
}

TEST_F(HomeSceneTest, OpeningSettingsPausesTheMusicAndShowsTheStoredSwitches) {
    // Vibration is stored as off before the panel opens while sound stays on, so the two switches
    // must differ and a panel showing one fixed state would fail.
    VTLGameSetting::instance->SetVibration(false);
    VTLSoundManager::instance->PlayMusic();
    bed.Step();
    // Clearing the records after the music has started leaves only the sounds of opening the panel
    // to be counted.
    bed.audio().ClearRecords();
    OpenSettings();
    EXPECT_TRUE(bed.Active(kPanel));
    EXPECT_EQ(TopName(), "Setting Controller");
    EXPECT_FALSE(bed.Get(Switch("ToggleVibration")).GetComponent<engine::Toggle>()->isOn());
    EXPECT_TRUE(BackgroundShown("ToggleVibration"));
    EXPECT_FALSE(BackgroundShown("ToggleSound"));
    // Setting the switches from their stored values must not sound like taps, so the count stays
    // at one.
    EXPECT_EQ(bed.Clicks(), 1u) << "only the Settings button's click";
    EXPECT_EQ(bed.audio().ClipsWith("pause").size(), 1u);

    bed.PressBack();
    bed.RunFor(1);
    EXPECT_TRUE(bed.audio().ClipsWith("resume").empty()) << "closing the panel does not restart the music";

    // Closing fades the panel's group out, and the group is used again; opening has to bring its
    // alpha back to 1 or the panel would be active but not visible.
    OpenSettings();
    EXPECT_FLOAT_EQ(bed.Get(kPanel).GetComponent<engine::CanvasGroup>()->alpha(), 1)
        << "reopened after its fade-out";
}

// The click plays before the new value is stored: heard when sound goes off, not when it comes on.
TEST_F(HomeSceneTest, TheSoundSwitchStoresItsValueAndClicksOnlyWhenSwitchedOff) {
    OpenSettings();
    bed.audio().ClearRecords();
    bed.Tap(Switch("ToggleSound"));
    // The fallback passed to GetInt is the opposite of the value expected, here 1 against 0, so a
    // key that was never written fails the check.
    EXPECT_EQ(bed.preferences().GetInt(VTLGameSetting::SOUND_KEY, 1), 0);
    EXPECT_EQ(bed.Clicks(), 1u);
    EXPECT_TRUE(BackgroundShown("ToggleSound"));

    bed.Tap(Switch("ToggleSound"));
    EXPECT_EQ(bed.preferences().GetInt(VTLGameSetting::SOUND_KEY, 0), 1);
    // The count is still the one from switching off; the second tap added none.
    EXPECT_EQ(bed.Clicks(), 1u);
    EXPECT_FALSE(BackgroundShown("ToggleSound"));
}

TEST_F(HomeSceneTest, TheMusicAndVibrationSwitchesStoreTheirValues) {
    OpenSettings();
    // Both switches start on, so the first tap stores 0 and the second 1. As above, the fallback
    // is the opposite value each time.
    for (const auto& [name, key] : {std::pair{"ToggleMusic", VTLGameSetting::MUSIC_KEY},
                                    std::pair{"ToggleVibration", VTLGameSetting::VIBRATION_KEY}}) {
        bed.Tap(Switch(name));
        EXPECT_EQ(bed.preferences().GetInt(key, 1), 0) << name;
        EXPECT_TRUE(BackgroundShown(name)) << name;
        bed.Tap(Switch(name));
        EXPECT_EQ(bed.preferences().GetInt(key, 0), 1) << name;
        EXPECT_FALSE(BackgroundShown(name)) << name;
    }
}

TEST_F(HomeSceneTest, UnlockAllChangesNothingOnNoAndUnlocksAndSavesOnYes) {
    OpenSettings();
    bed.Tap(std::string(kSettingBody) + "ButtonUnlockAll");
    bed.RunFor(1.2f);
    EXPECT_EQ(bed.AlertMessage(), "Would you like to unlock all levels?");
    bed.Tap(bed.AlertButton("ButtonNo"));
    bed.RunFor(0.6f);
    // Index 1 is level two, the first level that starts locked. The missing save file also shows
    // that No wrote nothing, which makes the file found after Yes proof of a save by the unlock
    // itself.
    EXPECT_EQ((*bed.data->levelModels)[1]->unlocked, 0);
    EXPECT_FALSE(SaveFileExists());

    bed.Tap(std::string(kSettingBody) + "ButtonUnlockAll");
    bed.RunFor(1.2f);
    bed.Tap(bed.AlertButton("ButtonYes"));
    bed.RunFor(0.6f);
    for (const auto& record : *bed.data->levelModels) EXPECT_EQ(record->unlocked, 1) << record->level;
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(HomeSceneTest, ResetOnYesLocksEverythingButLevelOneAndSaves) {
    // All levels are unlocked first, so the lock found on level two afterwards can only come from
    // the reset.
    for (const auto& record : *bed.data->levelModels) record->unlocked = 1;
    OpenSettings();
    bed.Tap(std::string(kSettingBody) + "ButtonResetProgress");
    bed.RunFor(1.2f);
    EXPECT_EQ(bed.AlertMessage(),
              LocalizationManager::Instance()->GetLocalizedTextForTag("txt-reset-all-confirm"));
    bed.Tap(bed.AlertButton("ButtonYes"));
    bed.RunFor(0.6f);
    EXPECT_EQ((*bed.data->levelModels)[0]->unlocked, 1);
    EXPECT_EQ((*bed.data->levelModels)[1]->unlocked, 0);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(bed.EventCount("Click to reset progress"), 1u);
}

// One back key serves one screen: the first closes the settings, and the second reaches the home
// screen beneath and brings up its question.
TEST_F(HomeSceneTest, TheBackKeyFadesTheSettingsOutAndTheNextOneAsksToQuit) {
    OpenSettings();
    bed.PressBack();
    bed.RunFor(0.5f);
    EXPECT_FALSE(bed.Active(kPanel));
    EXPECT_EQ(bed.EventCount("Leave Setting screen"), 1u);
    bed.PressBack();
    bed.RunFor(0.6f);
    EXPECT_EQ(bed.AlertMessage(),
              LocalizationManager::Instance()->GetLocalizedTextForTag("txt-quit-confirm"));
}

TEST_F(HomeSceneTest, RateThenBackWithinTheBounceOnlyRates) {
    OpenSettings();
    bed.Tap(std::string(kSettingBody) + "ButtonRate");
    // Tapped with no wait after Rate, so it falls into the bounce. Had it been served, the panel
    // would have faded out within the second that follows.
    bed.Tap(std::string(kSettingBody) + "ButtonBack");
    bed.RunFor(1);
    EXPECT_NE(bed.engine.Find("RateSystem"), nullptr);
    EXPECT_TRUE(bed.Active(kPanel));
}

TEST_F(HomeSceneTest, SupportOpensThePreparedHelpMail) {
    OpenSettings();
    bed.Tap(std::string(kSettingBody) + "ButtonSupport");
    bed.RunFor(1);
    ASSERT_EQ(bed.urls->openedUrls().size(), 1u);
    // rfind with position 0 can match only at the start, so this compares the beginning of the
    // address and leaves whatever follows "Build" open. In the address %20 is a space and %0a a
    // line break.
    EXPECT_EQ(
        bed.urls->openedUrls()[0].rfind(
            "mailto:support@spotwell.example?subject=I%20need%20help%20on%20Spotwell&body=%0a%0a%0a%0aBuild",
            0),
        0u)
        << bed.urls->openedUrls()[0];
}

// The device gives "EN" and the entries carry lower-case codes: English is marked all the same.
TEST_F(HomeSceneTest, ALanguageTapMarksItsEntryAndSwitchesEveryVisibleTextAtOnce) {
    OpenLanguages();
    // Collects the code of each marked entry, so comparing the whole list also proves that no
    // second entry is marked.
    const auto marked = [this] {
        std::vector<std::string> codes;
        for (auto* entry : bed.Get(kLanguagePanel).GetComponentsInChildren<VTLLanguageButton>())
            if (entry->IsSelected()) codes.push_back(entry->GetLanguageCode());
        return codes;
    };
    EXPECT_EQ(marked(), std::vector<std::string>{"en"});
    EXPECT_EQ(TopName(), "Select Language");

    bed.Tap(std::string(kLanguageBody) + "Language_ja");
    EXPECT_EQ(marked(), std::vector<std::string>{"ja"});
    EXPECT_TRUE(bed.Active(std::string(kLanguageBody) + "Language_ja/CheckSign"));
    EXPECT_EQ(bed.preferences().GetString(LocalizationManager::LANGUAGE_KEY), "ja");
    EXPECT_EQ(bed.TextAt(kPlay + std::string("/Text")), "プレイ");
    // The settings panel lies beneath the language screen but is still open, so its texts have to
    // change as well, without being reopened.
    EXPECT_EQ(bed.TextAt(std::string(kSettingBody) + "Title"), "設定");
    EXPECT_EQ(bed.TextAt(std::string(kLanguageBody) + "Title"), "言語を選ぶ");
    EXPECT_EQ(bed.TextAt(std::string(kSettingBody) + "ToggleSoundRow/Label"), "効果音");

    bed.Tap(std::string(kLanguageBody) + "Language_ko");
    EXPECT_EQ(marked(), std::vector<std::string>{"ko"});
    EXPECT_EQ(bed.TextAt(kPlay + std::string("/Text")), "플레이");
}

// Back goes to the top of the navigation stack alone, so the settings stay open and become the top
// again.
TEST_F(HomeSceneTest, TheBackKeyClosesTheLanguageScreenOverTheOpenSettings) {
    OpenLanguages();
    bed.PressBack();
    bed.RunFor(0.5f);
    EXPECT_FALSE(bed.Active(kLanguagePanel));
    EXPECT_TRUE(bed.Active(kPanel));
    EXPECT_EQ(TopName(), "Setting Controller");
    EXPECT_EQ(bed.EventCount("Leave Switching language screen"), 1u);
}

// Language taps take no lock: one during the back button's bounce is served.
TEST_F(HomeSceneTest, ALanguageTapDuringTheBackBounceIsServedAndASecondBackIsRefused) {
    OpenLanguages();
    int changes = 0;
    // The event is static and outlives the test, while the handler refers to a local counter. It
    // is registered under this fixture so that RemoveAll can take it off again; the checks in
    // between are EXPECTs, which do not return early and skip that removal.
    LocalizationManager::OnLanguageChangedEvent.Add([&changes](const std::string&) { ++changes; }, this);
    const std::string back = std::string(kLanguageBody) + "ButtonBack";
    bed.Tap(back);
    bed.Tap(back);
    bed.Tap(std::string(kLanguageBody) + "Language_ko");
    bed.Tap(std::string(kLanguageBody) + "Language_ko");
    // Of the four taps, the first back is served, the second is refused, and both language taps
    // raise the event, which makes two changes.
    EXPECT_EQ(changes, 2) << "the already selected entry switches again";
    EXPECT_EQ(bed.preferences().GetString(LocalizationManager::LANGUAGE_KEY), "ko");
    bed.RunFor(1.5f);
    LocalizationManager::OnLanguageChangedEvent.RemoveAll(this);
    EXPECT_FALSE(bed.Active(kLanguagePanel));
    // Had the second back been served too, it would have closed the settings and left "Home
    // Controller" on top.
    EXPECT_EQ(TopName(), "Setting Controller") << "the back button popped only the language screen";
    EXPECT_EQ(bed.EventCount("Leave Switching language screen"), 1u);
}

TEST_F(HomeSceneTest, AFailedPullOnlyHidesTheWaitingPanel) {
    // The waiting state is set by hand and the failure raised directly, so the home screen's
    // handler is tested without a sign-in or a pull.
    bed.Get("HomeCanvas/PanelWaitingFacebookLogin").SetActive(true);
    bed.Get("HomeCanvas/ButtonFacebook").SetActive(false);
    VTLDataServerService::onFialed.Raise();
    EXPECT_FALSE(bed.Active("HomeCanvas/PanelWaitingFacebookLogin"));
    // The handler does not bring the sign-in button back, unlike a failed log-in, after which the
    // button is active again.
    EXPECT_FALSE(bed.Active("HomeCanvas/ButtonFacebook"));
    EXPECT_TRUE(engine::Log::Contains("Pulling data completed failed in Home screen!"));
}

// Offline the social log-in fails on the frame after the tap's work.
TEST_F(HomeSceneTest, AnOfflineSignInShowsTheWaitingPanelUntilTheLogInFails) {
    bed.Tap("HomeCanvas/ButtonFacebook");
    bool shown = false;
    // Steps one frame at a time because the waiting panel may be up only briefly; "shown"
    // remembers whether any frame had it. The loop ends at the failure's log line, or after 60
    // frames if that never comes.
    for (int frame = 0; frame < 60 && !engine::Log::Contains("Login failed callback!"); ++frame) {
        bed.Step();
        shown = shown || bed.Active("HomeCanvas/PanelWaitingFacebookLogin");
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(engine::Log::Contains("Login failed callback!"));
    EXPECT_FALSE(bed.Active("HomeCanvas/PanelWaitingFacebookLogin"));
    EXPECT_TRUE(bed.Active("HomeCanvas/ButtonFacebook"));
    EXPECT_TRUE(bed.Active("HomeCanvas/TextFbLoginInfo"));

    // The service belongs to the game system and not to the home scene, so the reference is still
    // used after the scene change below.
    VTLFacebookService& facebook = *VTLGameSystem::Instance().facebookService;
    EXPECT_TRUE(facebook.LoginFailCallBack);
    bed.engine.scenes().LoadScene("GamePlay");
    bed.Step(2);
    // A callback left behind would still lead to a home screen whose scene has gone, so leaving
    // the scene has to clear it.
    EXPECT_FALSE(facebook.LoginFailCallBack) << "the home screen leaves with its scene";
}

}  // namespace
