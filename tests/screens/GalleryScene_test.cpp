// The gallery driven by taps, with screenshots of its alerts and its Japanese text. Set
// SPOTWELL_SCREENSHOT_DIR to keep the pictures.
#include "screens/GalleryScene.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/AlertTemplates.h"
#include "core/LocalizationManager.h"
#include "core/VTLAlert.h"
#include "core/VTLAlertManager.h"
#include "core/VTLNavigationStack.h"
#include "engine/ui/Text.h"
#include "tests/core/ServicesTestBed.h"

namespace {

using servicestest::ServicesTestBed;

// googletest builds a new fixture for each test, so the answer label, the lock counters and the
// alert pool do not carry over through the bed.
class GallerySceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene has to be registered with the engine before it can be loaded by name.
        RegisterGalleryScene(bed.engine);
        bed.engine.scenes().LoadScene("Gallery");
        bed.Step(2);
    }
    std::string TextOf(const std::string& path) {
        return bed.Find(path)->GetComponent<engine::Text>()->text();
    }
    // Keeps the picture when SPOTWELL_SCREENSHOT_DIR is set; checks it was written either way.
    void Screenshot(const std::string& name) {
        const char* keep = std::getenv("SPOTWELL_SCREENSHOT_DIR");
        const std::filesystem::path folder = keep ? std::filesystem::path(keep) : bed.folder.Path();
        const std::filesystem::path file = folder / (name + ".png");
        // ASSERT leaves only this helper, not the calling test, but it keeps the size check from
        // running on a file that was not written.
        ASSERT_TRUE(bed.app.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    // Closed alerts stay in the pool as inactive objects and a slot may be null, so the first
    // active one is taken as the open alert. Returns null when there is none.
    VTLAlert* OpenAlert() {
        for (const auto& object : VTLAlertManager::instance->pool()) {
            if (object && object->activeSelf()) return object->GetComponent<VTLAlert>();
        }
        return nullptr;
    }

    ServicesTestBed bed;
};

TEST_F(GallerySceneTest, EachAlertButtonShowsItsKindAndTheAnswerComesBack) {
    bed.Tap("Canvas/ButtonConfirm");
    // Lets the alert finish moving in before it is read or tapped; the wait is built from the
    // template's own duration, so it follows a change there.
    bed.RunFor(0.7f + AlertTemplates::MOVE_IN_SECONDS);
    VTLAlert* alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->type(), ALERT_TYPE::CONFIRM);
    EXPECT_EQ(alert->textYes->text(), "Yes");
    Screenshot("gallery-confirm");
    bed.Tap("Canvas/AlertDialog/Alert/ButtonNo");
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    EXPECT_EQ(TextOf("Canvas/Answer"), "Last answer: No");

    bed.Tap("Canvas/ButtonInfoOk");
    bed.RunFor(0.7f + AlertTemplates::MOVE_IN_SECONDS);
    Screenshot("gallery-info-ok");
    bed.Tap("Canvas/AlertDialog/Alert/ButtonOk");
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    EXPECT_EQ(TextOf("Canvas/Answer"), "Last answer: OK");

    bed.Tap("Canvas/ButtonInfo");
    bed.RunFor(0.7f + AlertTemplates::MOVE_IN_SECONDS);
    Screenshot("gallery-info");
    // Nothing is tapped here: the wait covers the alert's own closing delay, its way out and a
    // small margin.
    bed.RunFor(VTLAlert::INFO_CLOSE_DELAY + AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    EXPECT_EQ(TextOf("Canvas/Answer"), "Last answer: closed by itself");

    // All three ways of closing, by either button or by itself, must have taken their entry off
    // the navigation stack.
    EXPECT_TRUE(VTLNavigationStack::instance->Items().empty());
}

TEST_F(GallerySceneTest, TheFirstAlertInPlayComesFromTheGameplayTemplateAndTheBackKeyClosesIt) {
    bed.Tap("Canvas/ButtonGamePlay");
    bed.RunFor(0.7f + AlertTemplates::MOVE_IN_SECONDS);
    ASSERT_NE(bed.Find("Canvas/AlertDialogGamePlay"), nullptr);
    Screenshot("gallery-gameplay");
    bed.PressBack();
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    EXPECT_EQ(OpenAlert(), nullptr);
    // Closing with the back key gives no answer, so the label keeps its starting text.
    EXPECT_EQ(TextOf("Canvas/Answer"), "Last answer: none yet");
    EXPECT_TRUE(VTLNavigationStack::instance->Items().empty());
}

TEST_F(GallerySceneTest, ALanguageButtonSwitchesTheLocalisedTextAtOnce) {
    EXPECT_EQ(TextOf("Canvas/Card/Localized"), "Leaving already? Are you sure you want to quit?");
    bed.Tap("Canvas/Language_ja");
    EXPECT_EQ(LocalizationManager::Instance()->currentLangCode, "ja");
    // Compared with the table's own text, so a reworded translation does not break the test.
    EXPECT_EQ(TextOf("Canvas/Card/Localized"),
              LocalizationManager::Instance()->GetLocalizedTextForTag("txt-quit-confirm").value());
    // 0xE3 is the first UTF-8 byte of hiragana and katakana, so finding it shows that the label
    // really holds Japanese and not an English text returned for the tag.
    EXPECT_NE(TextOf("Canvas/Card/Localized").find("\xE3"), std::string::npos);
    bed.Step();
    Screenshot("gallery-japanese");
    bed.Tap("Canvas/ButtonConfirm");
    bed.RunFor(0.7f + AlertTemplates::MOVE_IN_SECONDS);
    EXPECT_EQ(OpenAlert()->textYes->text(), "はい");
    Screenshot("gallery-japanese-confirm");
}

TEST_F(GallerySceneTest, TheLockLetsOneOfTwoQuickTapsThrough) {
    // The second tap comes while the lock from the first still holds, and it is dropped rather
    // than queued: after a full second Right is still 0. The later tap counts, which shows that
    // the lock was released.
    bed.Tap("Canvas/ButtonLeft");
    bed.Tap("Canvas/ButtonRight");
    bed.RunFor(1);
    EXPECT_EQ(TextOf("Canvas/LockCounts"), "Left 1   Right 0");
    bed.Tap("Canvas/ButtonRight");
    bed.RunFor(1);
    EXPECT_EQ(TextOf("Canvas/LockCounts"), "Left 1   Right 1");
}

}  // namespace
