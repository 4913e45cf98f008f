/*
 * Drives the back-key stack with small fake screens and the real alert service. Screens are pushed
 * by the tests, a back press goes to the top item, and that item either closes at once or first
 * raises a confirmation alert. The alert puts itself on the same stack, so a further back press
 * reaches it before the screen underneath. Alerts move in and out over time, so the tests run the
 * clock before tapping a button or expecting an alert to be gone.
 */
#include "core/VTLNavigationStack.h"

#include <gtest/gtest.h>

#include "ServiceObjects.h"
#include "ServicesTestBed.h"
#include "core/AlertTemplates.h"
#include "core/VTLAlert.h"
#include "engine/ui/Text.h"

namespace {

using servicestest::ServicesTestBed;

// A back-closable screen that counts how often the back key closed it.
class Screen : public engine::Component, public INavigationStack {
  public:
    Screen(std::string name, BackNavigationType type) : name_(std::move(name)), type_(type) {}
    int closed = 0;
    void HandleBackPressed() override { ++closed; }
    BackNavigationType GetBackNavigationType() override { return type_; }
    std::string GetName() override { return name_; }
    // The question has text for a confirming screen only; a screen that closes at once returns an
    // empty string.
    std::string GetConfirmMessage() override {
        return type_ == BackNavigationType::DIALOG_CONFIRM ? "Leaving already?" : "";
    }

  private:
    std::string name_;
    BackNavigationType type_;
};

// Holds a bed with the services in place and a plain pointer to the stack that was current after
// the first frame. The bed owns that stack, so the pointer is good for the length of one test.
class VTLNavigationStackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servicestest::AddServices(bed.engine);
        bed.Step();
        stack = VTLNavigationStack::instance.get();
    }
    Screen& AddScreen(const std::string& name, BackNavigationType type = BackNavigationType::AUTO_CONFIRM) {
        return bed.engine.CreateObject(name).AddComponent<Screen>(name, type);
    }
    // Lists the names from the top of the stack down, so the first entry is the one the next back
    // press reaches.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (INavigationStack* item : stack->Items()) names.push_back(item->GetName());
        return names;
    }
    // Finds the first active alert in the pool, or null when none is showing. Closed alerts can
    // stay in the pool as inactive objects and slots can be empty, so both are passed over.
    VTLAlert* OpenAlert() const {
        for (const auto& object : VTLAlertManager::instance->pool()) {
            if (object && object->activeSelf()) return object->GetComponent<VTLAlert>();
        }
        return nullptr;
    }

    ServicesTestBed bed;
    VTLNavigationStack* stack = nullptr;
};

TEST_F(VTLNavigationStackTest, PushIgnoresTheTopItemButTakesADeeperOneAgain) {
    Screen& home = AddScreen("Home");
    Screen& settings = AddScreen("Settings");
    stack->Push(&home);
    // Home is already on top, so this push changes nothing. Further down it is pushed again over
    // Settings and does get a second entry.
    stack->Push(&home);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Home"}));
    stack->Push(&settings);
    stack->Push(&home);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Home", "Settings", "Home"}));
    stack->Pop();
    stack->Pop();
    stack->Pop();
    // Three entries take three pops; this fourth one runs on an empty stack and must be harmless.
    stack->Pop();
    EXPECT_TRUE(Names().empty());
}

TEST_F(VTLNavigationStackTest, BackKeyClosesAnAutoConfirmTopAtOnceAndAnEmptyStackIgnoresIt) {
    // The stack is still empty, so this press has nothing to close.
    bed.PressBack();
    Screen& home = AddScreen("Home");
    Screen& settings = AddScreen("Settings");
    stack->Push(&home);
    stack->Push(&settings);
    bed.PressBack();
    EXPECT_EQ(settings.closed, 1);
    EXPECT_EQ(home.closed, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Home"}));
}

TEST_F(VTLNavigationStackTest, BackKeyOnADialogConfirmItemAsksWithTheQuitQuestion) {
    Screen& home = AddScreen("Home", BackNavigationType::DIALOG_CONFIRM);
    stack->Push(&home);
    bed.PressBack();

    VTLAlert* alert = OpenAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->type(), ALERT_TYPE::CONFIRM);
    EXPECT_EQ(alert->textMessage->text(), "Leaving already?");
    EXPECT_EQ(alert->textMessage->fontSize(), 60);
    EXPECT_EQ(alert->textYes->text(), "Quit");
    EXPECT_EQ(alert->textNo->text(), "Stay");
    EXPECT_EQ(alert->textYes->fontSize(), 50);
    EXPECT_TRUE(alert->buttonYes->activeSelf());
    EXPECT_TRUE(alert->buttonNo->activeSelf());
    EXPECT_FALSE(alert->buttonOk->activeSelf());
    // The alert sits above the screen that raised it, and that screen stays on the stack,
    // unclosed, until the question is answered.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alert Manager Dialog", "Home"}));
    EXPECT_EQ(home.closed, 0);
}

TEST_F(VTLNavigationStackTest, YesClosesTheAlertAndThenTheConfirmingScreen) {
    Screen& home = AddScreen("Home", BackNavigationType::DIALOG_CONFIRM);
    stack->Push(&home);
    bed.PressBack();
    // Lets the alert finish moving in before its button is tapped.
    bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
    bed.Tap("Canvas/AlertDialog/Alert/ButtonYes");

    // The screen is closed and both entries are off the stack right after the tap, before the
    // alert has moved out.
    EXPECT_EQ(home.closed, 1);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(bed.audio().ClipsWith("oneshot"), (std::vector<std::string>{"click"}));
    // The extra 0.1 s carries the clock past the end of the move, when the alert turns inactive.
    bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);
    EXPECT_EQ(OpenAlert(), nullptr);
}

TEST_F(VTLNavigationStackTest, NoOrASecondBackPressClosesOnlyTheAlert) {
    // Both ways of declining run on the same bed and must end in the same state.
    for (bool useBackKey : {false, true}) {
        Screen& home = AddScreen(useBackKey ? "HomeBack" : "HomeNo", BackNavigationType::DIALOG_CONFIRM);
        stack->Push(&home);
        bed.PressBack();
        bed.RunFor(AlertTemplates::MOVE_IN_SECONDS);
        if (useBackKey) {
            bed.PressBack();
        } else {
            bed.Tap("Canvas/AlertDialog/Alert/ButtonNo");
        }
        bed.RunFor(AlertTemplates::MOVE_OUT_SECONDS + 0.1f);

        EXPECT_EQ(home.closed, 0) << useBackKey;
        EXPECT_EQ(Names(), std::vector<std::string>{home.GetName()}) << useBackKey;
        EXPECT_EQ(OpenAlert(), nullptr) << useBackKey;
        // Home is still on the stack after a refusal, so it is popped to give the second pass an
        // empty one.
        stack->Pop();
    }
}

TEST_F(VTLNavigationStackTest, BackKeyAnswersAnInfoWithOkAlertLikeItsOkButton) {
    Screen& home = AddScreen("Home");
    stack->Push(&home);
    int okRuns = 0;
    VTLAlertManager::instance->ShowAlert(
        "Saved.", false, ALERT_TYPE::INFO_WITH_OK, [&okRuns] { ++okRuns; }, nullptr, nullptr, nullptr,
        nullptr);
    bed.Step();
    // The press goes to the alert on top: its OK action runs once, and Home below stays open and
    // on the stack.
    bed.PressBack();
    EXPECT_EQ(okRuns, 1);
    EXPECT_EQ(home.closed, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Home"}));
}

TEST_F(VTLNavigationStackTest, KeyTLogsTheStackFromTheTopDown) {
    bed.app.injector().KeyPress(engine::KeyCode::T);
    bed.Step();
    EXPECT_TRUE(engine::Log::Contains("===============TEST=================="));
    EXPECT_TRUE(engine::Log::Contains("Stacks is clear!"));

    // Drops the first dump, because the comparison below is against the complete list of captured
    // lines.
    engine::Log::ClearCapture();
    Screen& home = AddScreen("Home");
    Screen& level = AddScreen("Level Select");
    stack->Push(&home);
    stack->Push(&level);
    bed.app.injector().KeyPress(engine::KeyCode::T);
    bed.Step();
    std::vector<std::string> lines;
    for (const auto& line : engine::Log::Captured()) lines.push_back(line.text);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"===============TEST==================", "Item Name: Level Select",
                                        "Item Name: Home", "================================="}));
}

TEST_F(VTLNavigationStackTest, ASecondStackIsIgnoredAndTheFirstKeepsItsItems) {
    Screen& home = AddScreen("Home");
    stack->Push(&home);
    // This stack arrives while the first is alive. It must neither become the instance nor accept
    // items, and the back key must still reach the first.
    auto& second = bed.engine.CreateObject("NavigationStack2").AddComponent<VTLNavigationStack>();
    bed.Step();
    second.Push(&home);
    EXPECT_EQ(VTLNavigationStack::instance.get(), stack);
    EXPECT_TRUE(second.Items().empty());
    bed.PressBack();
    EXPECT_EQ(home.closed, 1);
}

TEST_F(VTLNavigationStackTest, AnItemDestroyedWithoutPoppingItselfIsSkipped) {
    Screen& home = AddScreen("Home");
    Screen& panel = AddScreen("Panel");
    stack->Push(&home);
    stack->Push(&panel);
    // Panel goes without a Pop while it is the top item. The next back press has to pass over it
    // and close Home.
    bed.engine.Destroy(panel.gameObject());
    bed.Step();
    bed.PressBack();
    EXPECT_EQ(home.closed, 1);
}

}  // namespace
