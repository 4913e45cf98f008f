// The rating prompt as the game opens it from "Templates/RateSystem": the fade, the stars and
// their dialogs, the mails and pages it opens through the recorded URL opener, and its closing.
#include <memory>

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "core/VTLGameSystem.h"
#include "core/VTLNavigationStack.h"
#include "engine/ads/AdMediation.h"
#include "engine/io/Reachability.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "online/RateSystem.h"
#include "online/VTLAndroidMailFramework.h"
#include "online/VTLRatingService.h"
#include "screens/buttonkit/VTLProtectMultiInput.h"
#include "tests/app/HomeTestBed.h"

namespace {

using Vantrel::Common::RateSystem;
using Vantrel::HelpModule::VTLAndroidMailFramework;

// Scene paths of the prompt's parts. kStars ends in a slash, so adding "Star" and a number from 1
// to 5 names a star button.
constexpr const char* kService = "RateSystem/Prompt/RateService";
constexpr const char* kStars = "RateSystem/Prompt/RateService/RateDialog/Content/RateStar/";
constexpr const char* kFeedBack = "RateSystem/Prompt/RateService/FeedBackDialog";
constexpr const char* kStore = "RateSystem/Prompt/RateService/StoreRateDialog";
constexpr const char* kSendFeedBack = "RateSystem/Prompt/RateService/SendFeedBackDialog";
constexpr float kAction = 0.5f;  // past the 0.35 s after a tap

// Looks up the expected text in the same table the game uses, so the tests hold whatever the
// wording is. An unknown tag gives "".
std::string Tag(const char* tag) {
    return LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or("");
}

// Each test starts with the prompt open over the home screen, online, and with its fade finished.
// Taps go through the scene's real buttons, and results are read from the dialogs, the navigation
// stack and the recorded URLs.
class RatePromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Online, an ad layer aimed at the default host would ask an unused port for its
        // configuration every frame, and each frame with a request under way takes real time.
        engine::ads::AdMediation::Install(bed.engine, {});
        bed.OpenHome();
        SetOnline(true);
        VTLGameSystem::Instance().ShowRate();
        // The content stays hidden until the fade is over, so the tests wait before they tap
        // anything in it.
        bed.RunFor(0.5f);
    }
    // Replaces the whole reachability service and can be called in the middle of a test, with the
    // prompt already open.
    void SetOnline(bool online) {
        CoreServices::Install(bed.engine,
                              std::make_unique<engine::Reachability>(
                                  online ? engine::NetworkMode::Online : engine::NetworkMode::Offline,
                                  std::vector<std::string>{}));
    }
    VTLRatingService& Service() { return *bed.Get(kService).GetComponent<VTLRatingService>(); }
    // The wait is part of the choice: a button's work runs some time after its tap, and another
    // tap within that time is ignored.
    void ChooseStars(int stars) {
        bed.Tap(kStars + std::string("Star") + std::to_string(stars));
        bed.RunFor(kAction);
    }
    int LitStars() {
        int lit = 0;
        for (int i = 1; i <= 5; ++i) {
            auto* image =
                bed.Get(kStars + std::string("Star") + std::to_string(i)).GetComponent<engine::Image>();
            // A star is lit when it has both the enabled sprite and a colour with almost no blue.
            // The true or false is added as 1 or 0, so the result is a count and does not say
            // which stars are lit.
            lit += image->sprite() == Service().starEnabled && image->color().b < 0.1f;
        }
        return lit;
    }
    std::string Feeling() { return bed.TextAt(kFeedBack + std::string("/Panel/TextFeelingReaction")); }

    apptest::HomeTestBed bed;
};

TEST_F(RatePromptTest, OpensOnTopWithOneLitStarAndItsTitle) {
    EXPECT_TRUE(bed.Active(kService));
    EXPECT_EQ(LitStars(), 1);
    EXPECT_FALSE(bed.Active(kFeedBack));
    EXPECT_FALSE(bed.Active(kStore));
    // The prompt must be on top of the navigation stack, since that is where the back key is
    // handled.
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "RateSystem");
    EXPECT_EQ(bed.TextAt("RateSystem/Prompt/RateService/RateDialog/Content/TextTitle"),
              Tag("rate_thank_in_advance"));
}

// Uses its own bed instead of the fixture, whose SetUp would have run the fade to its end before
// the first frame could be recorded.
TEST(RatePromptFade, TheDimRisesByStepsOvershootsToNinetyThenSettlesAndShowsTheContent) {
    apptest::HomeTestBed bed;
    bed.OpenHome();
    VTLGameSystem::Instance().ShowRate();
    std::vector<float> alphas;
    std::vector<bool> contentShown;
    for (int frame = 0; frame < 13; ++frame) {
        bed.Step();
        engine::GameObject* dim = bed.Find("RateSystem/Prompt/RateService/RateDialog");
        alphas.push_back(dim->GetComponent<engine::Image>()->color().a);
        contentShown.push_back(dim->FindChild("Content")->activeSelf());
    }
    // The rise need not begin in the first recorded frame, so its start is searched for: the first
    // alpha above 0.05, which the first step of 0.09 passes.
    const auto first = std::find_if(alphas.begin(), alphas.end(), [](float a) { return a > 0.05f; });
    ASSERT_NE(first, alphas.end());
    const size_t start = static_cast<size_t>(first - alphas.begin());
    // Eleven values are read from the start, out of 13 recorded, so the fade may begin at index 2
    // at the latest. Being fatal, this keeps the indexing below in range.
    ASSERT_LE(start + 11, alphas.size());
    for (size_t step = 0; step < 10; ++step) {
        // Step 0 expects 0.09, step 1 expects 0.18 and step 9 expects 0.90, with the content
        // hidden throughout.
        EXPECT_NEAR(alphas[start + step], 0.09f * static_cast<float>(step + 1), 1e-4f) << step;
        EXPECT_FALSE(contentShown[start + step]) << step;
    }
    // The eleventh value falls back from 0.90 to 0.86, and the content appears in that same frame.
    EXPECT_NEAR(alphas[start + 10], 0.86f, 1e-6f);
    EXPECT_TRUE(contentShown[start + 10]);
}

// The tables hold one tag per star count, read at stars - 1. The prompt stays open through all
// four rounds, so every round also shows that the texts of the round before were replaced.
TEST_F(RatePromptTest, OneToFourStarsOpenTheFeedbackDialogWithThatReaction) {
    const char* feelings[] = {"rate_text_feeling_on_star1", "rate_text_feeling_on_star2",
                              "rate_text_feeling_on_star3", "rate_text_feeling_on_star4"};
    const char* asks[] = {"rate_feedback_descript_on_star1", "rate_feedback_descript_on_star2",
                          "rate_feedback_descript_on_star3", "rate_feedback_descript_on_star4"};
    for (int stars = 1; stars <= 4; ++stars) {
        ChooseStars(stars);
        EXPECT_EQ(LitStars(), stars);
        EXPECT_TRUE(bed.Active(kFeedBack)) << stars;
        EXPECT_FALSE(bed.Active(kStore)) << stars;
        EXPECT_EQ(Feeling(), Tag(feelings[stars - 1]));
        EXPECT_EQ(bed.TextAt(kFeedBack + std::string("/Panel/TextAskToImprove")), Tag(asks[stars - 1]));
        // The feedback dialog has to be closed before the next round can tap a star again.
        bed.Tap(kFeedBack + std::string("/Panel/ButtonCancel"));
        bed.RunFor(kAction);
        EXPECT_FALSE(bed.Active(kFeedBack));
    }
}

TEST_F(RatePromptTest, FiveStarsOpenTheStoreDialogAndLeaveTheFeedbackTexts) {
    // Two stars first fill the feedback texts. Five stars must then leave them alone, which is why
    // the hidden dialog still reads as the reaction to two.
    ChooseStars(2);
    bed.Tap(kFeedBack + std::string("/Panel/ButtonCancel"));
    bed.RunFor(kAction);
    ChooseStars(5);
    EXPECT_EQ(LitStars(), 5);
    EXPECT_TRUE(bed.Active(kStore));
    EXPECT_FALSE(bed.Active(kFeedBack));
    EXPECT_EQ(Feeling(), Tag("rate_text_feeling_on_star2"));
    EXPECT_EQ(bed.TextAt(kStore + std::string("/Panel/TextTitle")), Tag("rate_text_feeling_on_star5"));
}

TEST_F(RatePromptTest, SendingARatingMailsTheStarsAndTheTypedComment) {
    ChooseStars(3);
    bed.Get(kFeedBack + std::string("/Panel/InputFeedback"))
        .GetComponent<engine::InputField>()
        ->SetText("Fun & calm");
    bed.Tap(kFeedBack + std::string("/Panel/ButtonSend"));
    EXPECT_TRUE(bed.urls->openedUrls().empty()) << "the work waits for the bobble";
    bed.RunFor(kAction);
    ASSERT_EQ(bed.urls->openedUrls().size(), 1u);
    // The star count joins the subject before the escaping, so its spaces, brackets and slash are
    // escaped with the rest.
    const std::string subject = VTLAndroidMailFramework::MyEscapeURL(Tag("rate_feedback_on_game") + " (3/5)");
    // rfind(prefix, 0) == 0 means "starts with". The typed "Fun & calm" must arrive as
    // "Fun%20%26%20calm", for a bare "&" would end the body parameter. What follows "Build" is
    // left open.
    EXPECT_EQ(bed.urls->openedUrls()[0].rfind("mailto:support@spotwell.example?subject=" + subject +
                                                  "&body=%0aFun%20%26%20calm%0a%0a%0aBuild",
                                              0),
              0u)
        << bed.urls->openedUrls()[0];
    EXPECT_FALSE(bed.Active(kFeedBack));
    EXPECT_TRUE(bed.Active("RateSystem/Prompt/RateService/RateDialog/Content")) << "the star dialog stays";
}

TEST_F(RatePromptTest, TheStoreButtonOnlineOpensTheStorePageStoresReadyAndCloses) {
    ChooseStars(5);
    bed.Tap(kStore + std::string("/Panel/ButtonRate"));
    bed.RunFor(kAction);
    ASSERT_EQ(bed.urls->openedUrls().size(), 1u);
    EXPECT_EQ(bed.urls->openedUrls()[0],
              "https://127.0.0.1:8443/store/apps/details?id=com.quibrel.puzzle.spotwell");
    // Opening the store page also records that the rating was done; the offline test checks that
    // this does not happen without a connection.
    EXPECT_TRUE(RateSystem::is_rate_ready());
    // The prompt leaves the navigation stack at once, but its object lives on until the slide-out
    // ends half a second later.
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Home Controller");
    bed.RunFor(0.5f);
    EXPECT_EQ(bed.Find("RateSystem"), nullptr) << "the slide-out's end destroys the prompt";
}

TEST_F(RatePromptTest, StoreAndLikeButtonsOfflineShowTheNoInternetNoticeAndStoreNothing) {
    // The connection goes away after the prompt has opened, so the buttons must ask for the state
    // when they are used.
    SetOnline(false);
    bed.Tap("RateSystem/Prompt/RateService/RateDialog/Content/ButtonLike");
    bed.RunFor(kAction);
    ChooseStars(5);
    bed.Tap(kStore + std::string("/Panel/ButtonRate"));
    bed.RunFor(kAction);
    EXPECT_TRUE(bed.urls->openedUrls().empty());
    // One notice for the like button and one for the store button. The store dialog stays open, so
    // the player can try again.
    ASSERT_EQ(bed.urls->dialogs().size(), 2u);
    EXPECT_EQ(bed.urls->dialogs()[0].message, Tag("txt-no-internet"));
    EXPECT_FALSE(RateSystem::is_rate_ready());
    EXPECT_TRUE(bed.Active(kStore));

    // With the connection back, the same like button works. Exactly one URL is expected, which
    // shows that the offline taps were not queued for later.
    SetOnline(true);
    bed.Tap(kStore + std::string("/Panel/ButtonCancel"));
    bed.RunFor(kAction);
    bed.Tap("RateSystem/Prompt/RateService/RateDialog/Content/ButtonLike");
    bed.RunFor(kAction);
    ASSERT_EQ(bed.urls->openedUrls().size(), 1u);
    EXPECT_EQ(bed.urls->openedUrls()[0], "https://127.0.0.1:8443/social/spotwell");
}

// A desktop without a mail program: the typed comment is not lost but waits on the clipboard, and
// a notice over the prompt says where to write.
TEST_F(RatePromptTest, WithoutAMailProgramTheRatingMailGoesToTheClipboardAndANoticeGivesTheAddress) {
    ChooseStars(2);
    bed.Get(kFeedBack + std::string("/Panel/InputFeedback"))
        .GetComponent<engine::InputField>()
        ->SetText("Level 7 is too hard");
    bed.Tap(kFeedBack + std::string("/Panel/ButtonSend"));
    bed.RunFor(kAction);
    // Reports the mail link as failed after it was opened; the clipboard copy and the notice
    // follow from this.
    ASSERT_TRUE(bed.urls->FailNewestOpen());
    bed.RunFor(0.5f);
    // The clipboard gets readable text instead of the escaped link: the subject with "(2/5)",
    // empty lines, then the comment.
    EXPECT_EQ(
        bed.urls->clipboard().rfind(Tag("rate_feedback_on_game") + " (2/5)\n\n\nLevel 7 is too hard\n", 0),
        0u)
        << bed.urls->clipboard();
    EXPECT_NE(bed.urls->clipboard().find("Build Version : "), std::string::npos);
    std::string expected = Tag("txt-mail-not-opened");
    // "[address]" is 9 characters long. The localized text must contain it, because replace throws
    // std::out_of_range when find has returned npos.
    expected.replace(expected.find("[address]"), 9, "support@spotwell.example");
    ASSERT_EQ(bed.urls->dialogs().size(), 1u);
    EXPECT_EQ(bed.urls->dialogs()[0].message, expected);
    EXPECT_EQ(bed.urls->dialogs()[0].closeLabel, Tag("txt-ok"));
}

TEST_F(RatePromptTest, ShareByMailWithoutAMailProgramCopiesTheMessageWithoutAnAddress) {
    bed.Tap("RateSystem/Prompt/RateService/RateDialog/Content/ButtonShareEmail");
    bed.RunFor(kAction);
    ASSERT_TRUE(bed.urls->FailNewestOpen());
    bed.RunFor(0.5f);
    // The copy starts with the subject and an empty line, and must carry the store link, as the
    // mail would have.
    EXPECT_EQ(bed.urls->clipboard().rfind(Tag("rate_sharemail_subject") + "\n\n", 0), 0u);
    EXPECT_NE(bed.urls->clipboard().find(Service().RATE_URL()), std::string::npos);
    ASSERT_EQ(bed.urls->dialogs().size(), 1u);
    EXPECT_EQ(bed.urls->dialogs()[0].message, Tag("txt-share-mail-not-opened"));
}

TEST_F(RatePromptTest, ShareByMailGoesToNoRecipientWithTheStorePageInTheBody) {
    bed.Tap("RateSystem/Prompt/RateService/RateDialog/Content/ButtonShareEmail");
    bed.RunFor(kAction);
    ASSERT_EQ(bed.urls->openedUrls().size(), 1u);
    const std::string& link = bed.urls->openedUrls()[0];
    // "mailto:?" has nothing between the colon and the question mark, so the player picks the
    // recipient in the mail program.
    EXPECT_EQ(
        link.rfind("mailto:?subject=" + VTLAndroidMailFramework::MyEscapeURL(Tag("rate_sharemail_subject")),
                   0),
        0u)
        << link;
    EXPECT_NE(link.find(VTLAndroidMailFramework::MyEscapeURL(Service().RATE_URL())), std::string::npos)
        << link;
    // "%5blink%5d" is "[link]" after escaping. Its absence shows that the placeholder was filled
    // in and not sent as it stands.
    EXPECT_EQ(link.find("%5blink%5d"), std::string::npos) << link;
}

TEST_F(RatePromptTest, DirectFeedbackUsesTheDefaultSubjectAndEmptiesItsField) {
    bed.Tap("RateSystem/Prompt/RateService/RateDialog/Content/ButtonSendFeedback");
    bed.RunFor(kAction);
    ASSERT_TRUE(bed.Active(kSendFeedBack));
    // The pointer is kept so that the field can be read again after its dialog has been hidden.
    auto* input = bed.Get(kSendFeedBack + std::string("/Panel/InputMail")).GetComponent<engine::InputField>();
    input->SetText("more levels?");
    bed.Tap(kSendFeedBack + std::string("/Panel/ButtonSend"));
    bed.RunFor(kAction);
    ASSERT_EQ(bed.urls->openedUrls().size(), 1u);
    // The two literals join into one, so the split "%" and "20Spotwell" read "%20Spotwell". The
    // question mark in the comment must arrive as "%3f".
    EXPECT_EQ(bed.urls->openedUrls()[0].rfind("mailto:support@spotwell.example?subject=I%20need%20help%20on%"
                                              "20Spotwell&body=%0amore%20levels%3f%0a",
                                              0),
              0u)
        << bed.urls->openedUrls()[0];
    EXPECT_FALSE(bed.Active(kSendFeedBack));
    EXPECT_EQ(input->text(), "");
}

TEST_F(RatePromptTest, TheBackKeyAndTheCloseButtonBothSlideThePromptOut) {
    ChooseStars(2);
    // One press closes the open feedback dialog and the prompt below it together. The stack
    // changes at once; the object goes after the slide-out.
    bed.PressBack();
    EXPECT_FALSE(bed.Active(kFeedBack));
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Home Controller");
    bed.RunFor(0.5f);
    EXPECT_EQ(bed.Find("RateSystem"), nullptr);

    // The first prompt has been destroyed, so this call has to build a new one, which the close
    // button then ends the same way.
    VTLGameSystem::Instance().ShowRate();
    bed.RunFor(0.5f);
    bed.Tap("RateSystem/Prompt/RateService/RateDialog/Content/ButtonClose");
    bed.RunFor(1);
    EXPECT_EQ(bed.Find("RateSystem"), nullptr);
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "Home Controller");
}

// The second tap comes before the first one's work has run. The rating must be 2, not 4, and no
// more than two stars may be lit.
TEST_F(RatePromptTest, ASecondTapWithinTheBobbleIsIgnored) {
    bed.Tap(kStars + std::string("Star2"));
    bed.Tap(kStars + std::string("Star4"));
    bed.RunFor(kAction);
    EXPECT_EQ(Service().rateValue, 2);
    EXPECT_EQ(LitStars(), 2);
}

TEST_F(RatePromptTest, TheSocialShareButtonsDoNothingAtAll) {
    const size_t clicks = bed.Clicks();
    // The methods are called directly, not through taps, so a click sound or a selected button
    // could come from nowhere but the methods themselves.
    Service().ShareToFacebook();
    Service().ShareToTwitter();
    bed.RunFor(kAction);
    EXPECT_EQ(bed.Clicks(), clicks);
    EXPECT_EQ(VTLProtectMultiInput::instance->SelectedButton(), nullptr);
    EXPECT_TRUE(bed.urls->openedUrls().empty());
    EXPECT_EQ(VTLNavigationStack::instance->Top()->GetName(), "RateSystem");
}

TEST_F(RatePromptTest, TheFifthWinOpensThePromptInTheScene) {
    // The prompt opened by SetUp has to be gone first, or the searches below would find it instead
    // of the one the wins open.
    bed.PressBack();
    bed.RunFor(0.5f);
    // Level play's scene carries the counter; here a stand-in object of the open scene does.
    auto& counter = bed.engine.CreateObject("GamePlaySystem").AddComponent<RateSystem>();
    bed.Step();
    // Five wins in a row; the prompt then waits about a second. It must be missing after 0.9 s and
    // there after 1.1 s.
    for (int win = 0; win < 5; ++win) counter.LogRate();
    bed.RunFor(0.9f);
    EXPECT_EQ(bed.Find("RateSystem"), nullptr);
    bed.RunFor(0.2f);
    EXPECT_NE(bed.Find("RateSystem"), nullptr);
}

}  // namespace
