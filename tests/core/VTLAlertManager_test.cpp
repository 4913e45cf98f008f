/*
 * Runs the alert manager in a headless application and checks how alerts are pooled, closed,
 * styled and sized. SetUp adds the services and steps one frame before it takes the manager from
 * its static instance; Show then requests alerts and AlertAt reads them by pool position. An alert
 * leaves the navigation stack when its closing starts, but is inactive, and so free for reuse,
 * only after the slide-out, which is why tests run past MOVE_OUT_SECONDS before they look for a
 * free one.
 */
#include "core/VTLAlertManager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "ServiceObjects.h"
#include "ServicesTestBed.h"
#include "core/AlertTemplates.h"
#include "core/VTLAlert.h"
#include "core/VTLAlertOption.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using servicestest::ServicesTestBed;

class VTLAlertManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servicestest::AddServices(bed.engine);
        bed.Step();
        manager = VTLAlertManager::instance.get();
    }
    // Shortens ShowAlert's argument list: ok and dismiss are the only callbacks a test can set,
    // the two between them stay null, and gameScene selects the gameplay template.
    void Show(const std::string& message, ALERT_TYPE type, VTLAlert::Action ok = nullptr,
              VTLAlert::Action dismiss = nullptr, const VTLAlertOption* option = nullptr,
              bool gameScene = false) {
        manager->ShowAlert(message, gameScene, type, std::move(ok), nullptr, nullptr, std::move(dismiss),
                           option);
    }
    // at() turns an index beyond the pool into an exception instead of an undefined read.
    VTLAlert& AlertAt(size_t index) { return *manager->pool().at(index)->GetComponent<VTLAlert>(); }
    size_t StackSize() const { return VTLNavigationStack::instance->Items().size(); }

    ServicesTestBed bed;
    VTLAlertManager* manager = nullptr;
};

TEST_F(VTLAlertManagerTest, AnOpenAlertMakesASecondOneAndFreedAlertsAreReusedInPoolOrder) {
    Show("first", ALERT_TYPE::INFO_WITH_OK);
    Show("second", ALERT_TYPE::INFO_WITH_OK);
    ASSERT_EQ(manager->pool().size(), 2u);
    EXPECT_EQ(StackSize(), 2u);
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);

    // Close the second, then the first: both free, the first in pool order takes the next request.
    AlertAt(1).OnClicked_Ok();
    AlertAt(0).OnClicked_Ok();
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    EXPECT_FALSE(manager->pool()[0]->activeSelf());
    EXPECT_FALSE(manager->pool()[1]->activeSelf());
    EXPECT_EQ(StackSize(), 0u);

    Show("third", ALERT_TYPE::CONFIRM);
    EXPECT_EQ(manager->pool().size(), 2u);
    EXPECT_TRUE(manager->pool()[0]->activeSelf());
    EXPECT_EQ(AlertAt(0).textMessage->text(), "third");
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(VTLAlertManagerTest, AnInfoAlertClosesItselfOneSecondAfterItsShowAnimation) {
    int dismissed = 0;
    Show("Saved.", ALERT_TYPE::INFO, nullptr, [&dismissed] { ++dismissed; });
    VTLAlert& alert = AlertAt(0);
    EXPECT_FALSE(alert.buttonOk->activeSelf());
    EXPECT_FALSE(alert.buttonYes->activeSelf());
    EXPECT_FALSE(alert.buttonNo->activeSelf());

    // The two waits bracket the closing moment: the first ends 0.1 s before it, and 0.15 s more
    // ends 0.05 s after it.
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS + VTLAlert::INFO_CLOSE_DELAY - 0.1f);
    EXPECT_EQ(StackSize(), 1u);
    bed.RunFor(0.15f);
    EXPECT_EQ(StackSize(), 0u);
    // The dismiss callback waits for the slide-out to end; leaving the stack does not trigger it
    // yet.
    EXPECT_EQ(dismissed, 0);
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.05f);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(alert.gameObject().activeSelf());
}

TEST_F(VTLAlertManagerTest, AnInfoAlertClosedByTheBackKeyDoesNotCloseItselfLater) {
    bed.engine.CreateObject("Home");
    Show("Saved.", ALERT_TYPE::INFO);
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS + 0.1f);
    bed.PressBack();
    Show("Another.", ALERT_TYPE::INFO_WITH_OK);
    // The first alert's own delay would run out during this wait. A timer that survived the Back
    // key could then close the second alert and leave 0, while a first alert still open would make
    // 2.
    bed.RunFor(VTLAlert::INFO_CLOSE_DELAY + 0.2f);
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(VTLAlertManagerTest, ASecondTapWhileTheAlertSlidesOutDoesNothing) {
    int okRuns = 0;
    Show("Saved.", ALERT_TYPE::INFO_WITH_OK, [&okRuns] { ++okRuns; });
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
    bed.Tap("Canvas/AlertDialog/Alert/ButtonOk");
    // A tap takes two frames, so this one lands just after the first, while the alert is still on
    // its way out.
    bed.Tap("Canvas/AlertDialog/Alert/ButtonOk");
    EXPECT_EQ(okRuns, 1);
    // A single one-shot play means that the ignored tap made no click sound either.
    EXPECT_EQ(bed.audio().ClipsWith("oneshot").size(), 1u);
}

TEST_F(VTLAlertManagerTest, OptionsStyleTheAlertAndAReuseWithoutOneKeepsThem) {
    VTLAlertOption option;
    EXPECT_EQ(option.buttonOkText, "OK");
    EXPECT_EQ(option.buttonYesText, "Yes");
    EXPECT_EQ(option.buttonNoText, "No");
    option.messageTextSize = 44;
    option.buttonTextSize = 38;
    option.buttonOkText = "Fine";
    Show("styled", ALERT_TYPE::INFO_WITH_OK, nullptr, nullptr, &option);
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
    AlertAt(0).OnClicked_Ok();
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);

    // No option is passed and the pool hands back the styled alert, so the sizes and the label
    // "Fine" remain rather than going back to "OK".
    Show("plain", ALERT_TYPE::INFO_WITH_OK);
    VTLAlert& alert = AlertAt(0);
    EXPECT_EQ(alert.textMessage->fontSize(), 44);
    EXPECT_EQ(alert.textOk->fontSize(), 38);
    EXPECT_EQ(alert.textOk->text(), "Fine");
}

TEST_F(VTLAlertManagerTest, TheGameSceneGetsTheGameplayTemplateSizedToTheCanvas) {
    Show("In play", ALERT_TYPE::INFO_WITH_OK, nullptr, nullptr, nullptr, true);
    bed.Step();
    engine::GameObject* alert = bed.Find("Canvas/AlertDialogGamePlay");
    ASSERT_NE(alert, nullptr);
    const engine::Vector2 canvas = bed.Find("Canvas")->GetComponent<engine::RectTransform>()->size();
    EXPECT_EQ(alert->GetComponent<engine::RectTransform>()->size(), canvas);
    // Only the width is compared with the canvas, because the card's height depends on its
    // message.
    EXPECT_EQ(alert->FindChild("Alert")->GetComponent<engine::RectTransform>()->size().x, canvas.x);
}

// Level play clears the pool at every level start within one scene: the alerts still there are
// reused, not built again; alerts that went with their scene are forgotten.
TEST_F(VTLAlertManagerTest, ResetAlertListReusesTheAlertsStillInTheSceneAndANewerManagerWins) {
    Show("first", ALERT_TYPE::INFO_WITH_OK);
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
    AlertAt(0).OnClicked_Ok();
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    // Kept to compare identity across the resets; the pointer is good until the Destroy call
    // below.
    engine::GameObject* first = manager->pool().at(0).get();
    // The child count would reveal an alert that was built anew and left on the canvas, even if
    // the pool itself held just one.
    const size_t canvasChildren = bed.Find("Canvas")->childCount();
    for (int level = 0; level < 3; ++level) {
        manager->ResetAlertList();
        Show("again", ALERT_TYPE::INFO_WITH_OK);
        bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
        AlertAt(0).OnClicked_Ok();
        bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    }
    ASSERT_EQ(manager->pool().size(), 1u);
    EXPECT_EQ(manager->pool()[0].get(), first);
    EXPECT_EQ(bed.Find("Canvas")->childCount(), canvasChildren);

    bed.engine.Destroy(*first);
    bed.Step();
    manager->ResetAlertList();
    EXPECT_TRUE(manager->pool().empty());

    auto& newer = bed.engine.CreateObject("AlertManager2").AddComponent<VTLAlertManager>();
    bed.Step();
    EXPECT_EQ(VTLAlertManager::instance.get(), &newer);
    EXPECT_NE(bed.Find("AlertManager"), nullptr);
    // The older manager gives up its component only; the object that carried it stays.
    EXPECT_EQ(bed.Find("AlertManager")->GetComponent<VTLAlertManager>(), nullptr);
}

}  // namespace

// The card grows to hold a long message, up to its limit; past it the message shrinks. Either way
// the message stays on the card and clear of the buttons.
TEST_F(VTLAlertManagerTest, TheCardGrowsWithItsMessageAndKeepsItAboveTheButtons) {
    VTLAlertOption large;
    large.messageTextSize = 90;
    large.buttonTextSize = 80;
    const std::string offer = "Out of hints! Watch a short video to get 2 more?";
    std::string endless;
    // Twelve sentences of 40 characters make 480, enough at size 90 to push the card to its limit.
    for (int i = 0; i < 12; ++i) endless += "This sentence repeats to fill the card. ";
    struct Case {
        std::string message;
        bool atLimit;
    };
    for (const Case& c : {Case{"OK?", false}, Case{offer, false}, Case{endless, true}}) {
        Show(c.message, ALERT_TYPE::CONFIRM, nullptr, nullptr, &large, true);
        bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
        VTLAlert& alert = AlertAt(0);
        const float height = alert.card->size().y;
        EXPECT_GE(height, VTLAlert::CARD_MIN_HEIGHT);
        EXPECT_LE(height, VTLAlert::CARD_MAX_HEIGHT);
        // The exact comparison is intended: a card at the limit has to be set to precisely
        // CARD_MAX_HEIGHT, and the shorter messages must stay below it.
        EXPECT_EQ(height == VTLAlert::CARD_MAX_HEIGHT, c.atLimit) << c.message;
        const float ppu = alert.gameObject().GetComponentInParent<engine::Canvas>()->pixelsPerUnit();
        const engine::TextFit fit = alert.textMessage->FitIn(engine::UiSystem::Current()->text(), ppu);
        EXPECT_TRUE(fit.fits) << c.message;
        // The requested size is scaled to pixels and rounded, so at 0.5 pixels per unit 90 becomes
        // 45. A smaller fitted size means that the text was shrunk, which is allowed only at the
        // limit.
        EXPECT_EQ(fit.pixelSize < std::lround(90 * ppu), c.atLimit) << c.message;

        const auto corners = [](engine::GameObject& object) {
            return object.GetComponent<engine::RectTransform>()->GetWorldCorners();
        };
        const auto message = corners(alert.textMessage->gameObject());
        const auto card = corners(*alert.card->gameObject().FindChild("Panel"));
        const auto yes = corners(*alert.buttonYes);
        // Corner 0 carries the lower edge and corner 2 the upper one, with y growing upwards.
        EXPECT_LE(message[2].y, card[2].y) << c.message;
        EXPECT_GT(message[0].y, yes[2].y) << c.message;
        alert.OnClicked_No();
        // The next round reads AlertAt(0) again, so this alert must be free by then; otherwise the
        // pool would grow and the loop would measure the wrong one.
        bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    }
}
