/*
 * Runs the rating prompt from its opening fade to its closing slide. Tap handlers go through
 * Press, which takes one function for the tap and one for the delayed work; text collected at the
 * tap reaches the work through a shared_ptr. The chosen star is kept in rateValue, which picks the
 * next dialog, its wording and the mail subject. Closing takes two steps: DoRateClose starts the
 * slide-out, and the CloseRateDialog message later destroys the prompt.
 */
#include "online/VTLRatingService.h"

#include <utility>

#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "core/VTLGameSystem.h"
#include "core/VTLNavigationStack.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "engine/io/Settings.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "online/OnlinePlatform.h"
#include "online/RateDialogTexts.h"
#include "online/RateSystem.h"
#include "online/VTLHelpManager.h"
#include "online/VTLStarRate.h"
#include "online/VTLTapdaqAdapter.h"

namespace {

std::string TextOf(std::string_view tag) {
    // A tag without a text gives an empty string, so the label goes blank instead of showing the
    // tag.
    return LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or("");
}

VTLRatingService::DevReactionWord ReactionFor(int stars) {
    // For 2 stars the tags are rate_text_feeling_on_star2 and rate_feedback_descript_on_star2.
    const std::string n = std::to_string(stars);
    return {TextOf("rate_text_feeling_on_star" + n), TextOf("rate_feedback_descript_on_star" + n)};
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again: "a" to "aa" turns "a-a" into "aa-aa". `from` must not be empty, or the loop
    // would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

Vantrel::HelpModule::VTLHelpManager* HelpService() { return VTLGameSystem::Instance()._helpService.get(); }

// The configured address, or the game API host followed by `pathOnApiHost` when none is configured.
std::string PageOf(engine::Engine& engine, const char* key, std::string_view pathOnApiHost) {
    const std::string configured = OnlinePlatform::Setting(engine, key);
    if (!configured.empty()) return configured;
    // Trailing slashes are cut from the host because the paths begin with one: a host ending in
    // "//" plus "/social/spotwell" keeps a single slash between them.
    std::string host = CoreServices::Settings(engine).Get(CoreServices::API_HOST_SETTING);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + std::string(pathOnApiHost);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string VTLRatingService::RATE_URL() const {
    // A configured store host is used as it stands, so it should have no trailing slash:
    // STORE_PAGE_PATH begins with one.
    return PageOf(engine(), OnlinePlatform::STORE_HOST_SETTING, "") + STORE_PAGE_PATH;
}

void VTLRatingService::OnEnable() {
    // Matched by the Pop in CloseAndClear, or by the stack itself when the back key closes the
    // prompt.
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Push(this);
    reaction1 = ReactionFor(1);
    reaction2 = ReactionFor(2);
    reaction3 = ReactionFor(3);
    reaction4 = ReactionFor(4);
    // OpenFeedBackDialog writes through these two, so they must name the same pair that
    // SetKhmerScreenText shows below.
    txtFealingReaction = textFeelingReaction;
    txtAskToImprove = textAskToImprove;
    SetActiveText(rateDirect.get(), false);
    SetActiveText(rateStar.get(), true);
    SetKhmerScreenText(false);
}

bool VTLRatingService::OnMessage(std::string_view name, const std::any& argument) {
    if (name == "OpenRateDialog") {
        OpenRateDialog();
        return true;
    }
    if (name == "CloseRateDialog") {
        CloseRateDialog();
        return true;
    }
    return Component::OnMessage(name, argument);
}

// The root sits two levels above this object; null when either level is missing, and callers then
// leave it alone.
engine::GameObject* VTLRatingService::PromptRoot() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->parent() : nullptr;
}

void VTLRatingService::OpenRateDialog() {
    if (VTLTapdaqAdapter* ads = VTLGameSystem::Instance()._tapdaqMediatorService.get())
        ads->SetShowBanner(false, VTLTapdaqAdapter::BannerPosition::Bottom);
    if (engine::GameObject* root = PromptRoot()) root->SetActive(true);
    gameObject().SetActive(true);
    SetShown(rateDialog, true);
    FadeOut();
    // Clears whatever an earlier showing left lit, then lights the first star to match rateValue,
    // so the prompt opens at one star.
    DisableAllStars();
    rateValue = 1;
    if (!starRates.empty() && starRates.front()) starRates.front()->ApplyEnable(starEnabled);
}

void VTLRatingService::CloseRateDialog() {
    // This component lies under the root and goes with it, which is why delayed work and the fade
    // hold Refs.
    if (engine::GameObject* root = PromptRoot()) engine().Destroy(*root);
}

void VTLRatingService::FadeOut() {
    if (!rateDialog) return;
    engine::GameObject* content = rateDialog->GetChild(0);
    // The dialog's first child stays hidden while the background darkens, and the fade's callback
    // shows it again.
    if (content) content->SetActive(false);
    engine::Ref<engine::GameObject> shown = content ? content->ref() : engine::Ref<engine::GameObject>();
    StartCoroutine(IEFadeOut(engine::RefTo(rateDialog->GetComponent<engine::Image>()), DIM_ALPHA, [shown] {
        if (shown) shown->SetActive(true);
    }));
}

engine::Routine VTLRatingService::IEFadeOut(engine::Ref<engine::Image> fadeScreen, float alphaTarget,
                                            std::function<void()> oncompleted) {
    // Ends without calling oncompleted, so the content hidden by FadeOut would stay hidden: the
    // dialog object needs an Image.
    if (!fadeScreen) co_return;
    fadeScreen->gameObject().SetActive(true);
    float a = 0;
    const engine::Color base = fadeScreen->color();
    while (a < alphaTarget) {
        a += FADE_STEP;
        // Tested again on each pass, because the image can be destroyed while the routine waits
        // for the next frame.
        if (fadeScreen) fadeScreen->SetColor({base.r, base.g, base.b, a});
        co_await engine::NextFrame();
    }
    // The steps overshoot the target: with 0.09 per frame towards 0.86, the ninth gives 0.81 and
    // the tenth 0.90, so the exact value is set at the end.
    if (fadeScreen) fadeScreen->SetColor({base.r, base.g, base.b, alphaTarget});
    if (oncompleted) oncompleted();
}

void VTLRatingService::DisableAllStars() {
    for (const auto& star : starRates) {
        if (star) star->ApplyDisable(starDisabled);
    }
}

void VTLRatingService::SetKhmerScreenText(bool isKhmer) {
    SetActiveText(RateDialogTexts::ObjectOf(khTextAskToImprove), isKhmer);
    SetActiveText(RateDialogTexts::ObjectOf(khTextFeelingReaction), isKhmer);
    SetActiveText(RateDialogTexts::ObjectOf(textAskToImprove), !isKhmer);
    SetActiveText(RateDialogTexts::ObjectOf(textFeelingReaction), !isKhmer);
}

void VTLRatingService::SetActiveText(engine::GameObject* txt, bool isActive) {
    RateDialogTexts::SetActive(txt, isActive);
}

void VTLRatingService::CloseAndClear() {
    // For closings that do not come from the back key. HandleBackPressed calls DoRateClose
    // directly, because a second Pop there could take off another entry.
    if (VTLNavigationStack* stack = VTLNavigationStack::instance.get()) stack->Pop();
    DoRateClose();
}

void VTLRatingService::DoRateClose() {
    CloseFeedBackDialog();
    CloseStoreRateDialog();
    // Only starts the slide; the objects stay until the CloseRateDialog message arrives.
    if (anim) anim->Play(SLIDE_OUT_CLIP);
}

void VTLRatingService::CloseFeedBackDialog() { SetShown(feedBackDialog, false); }

void VTLRatingService::CloseStoreRateDialog() { SetShown(storeRateDialog, false); }

void VTLRatingService::OpenStoreRateDialog() { SetShown(storeRateDialog, true); }

void VTLRatingService::OpenFeedBackDialog() {
    SetShown(feedBackDialog, true);
    // Emptied at each opening, so text from an earlier visit is not sent with a new rating.
    if (inputFieldRateFeedBack) inputFieldRateFeedBack->SetText("");
    const DevReactionWord* reactions[] = {&reaction1, &reaction2, &reaction3, &reaction4};
    // Keeps the index within the four reactions: 3 stars read index 2, which is reaction3. Other
    // values leave the old wording, with the dialog already open.
    if (rateValue < 1 || rateValue > 4) return;
    const DevReactionWord& reaction = *reactions[rateValue - 1];
    if (txtFealingReaction) txtFealingReaction->SetText(reaction.reactionFeeling);
    if (txtAskToImprove) txtAskToImprove->SetText(reaction.askToImprove);
}

void VTLRatingService::CloseSendFeedBackDialog() {
    // Cleared on closing, so the next opening starts empty; SendDirectFeedback therefore has to
    // read the text before it closes the dialog.
    if (inputFieldMailFeedBack) inputFieldMailFeedBack->SetText("");
    SetShown(sendFeedBackDialog, false);
}

bool VTLRatingService::IsOnline() { return CoreServices::Reachability(engine()).IsReachable(); }

// The work runs 0.35 s later on the game system's wait, which outlives the prompt: it is skipped
// when the prompt has gone meanwhile.
void VTLRatingService::Press(engine::RectTransform& button, std::function<void()> atTap,
                             std::function<void()> work) {
    if (!buttonPress) {
        engine::Log::Error("The rating prompt's buttons have no press set in the template.");
        return;
    }
    // Several handlers pass nullptr for atTap and it is handed on unchecked, so whatever is set as
    // buttonPress must accept an empty one.
    buttonPress(button, std::move(atTap), [self = engine::RefTo(this), work = std::move(work)] {
        // This test also protects the raw `this` that the handlers' work functions capture,
        // because it comes before the work runs.
        if (self && work) work();
    });
}

void VTLRatingService::SelectStar(engine::RectTransform& button) {
    auto* star = button.gameObject().GetComponent<VTLStarRate>();
    Press(
        button,
        [this, star] {
            // All stars go dark first, so that a lower choice after a higher one is right: 5 and
            // then 2 leaves only the first two lit.
            DisableAllStars();
            // A button without a VTLStarRate counts as one star.
            rateValue = star ? star->starIndex : 1;
            // Bounded by the list as well, since starIndex is not checked against the number of
            // stars.
            for (int i = 0; i < rateValue && i < static_cast<int>(starRates.size()); ++i) {
                if (starRates[i]) starRates[i]->ApplyEnable(starEnabled);
            }
        },
        [this] {
            // One to four stars ask for feedback; five leads to the store dialog.
            if (rateValue < 5) {
                OpenFeedBackDialog();
            } else {
                OpenStoreRateDialog();
            }
        });
}

void VTLRatingService::SendRating(engine::RectTransform& button) {
    // Holds subject and body for both lambdas. They are filled at the tap, so typing during the
    // wait does not change the mail.
    auto mail = std::make_shared<std::pair<std::string, std::string>>();
    Press(
        button,
        [this, mail] {
            // With rateValue 3 the subject is the localized text followed by " (3/5)".
            mail->first = TextOf("rate_feedback_on_game") + " (" + std::to_string(rateValue) + "/5)";
            mail->second = "\n" + (inputFieldRateFeedBack ? inputFieldRateFeedBack->text() : std::string());
        },
        [this, mail] {
            CloseFeedBackDialog();
            // This overload also stores the subject in the help record, where SendDirectFeedback
            // will find it.
            if (auto* help = HelpService()) help->SendMail(mail->first, mail->second);
        });
}

void VTLRatingService::CloseFeedBackButton(engine::RectTransform& button) {
    Press(button, nullptr, [this] { CloseFeedBackDialog(); });
}

void VTLRatingService::GotoRateOnStore(engine::RectTransform& button) {
    Press(button, nullptr, [this] {
        // Checked when the work runs, not at the tap. When offline, the store dialog stays open
        // and the player can try again.
        if (!IsOnline()) {
            VTLGameSystem::Instance().ShowNoInternet();
            return;
        }
        // Set only past the online check, so an offline tap leaves the setting as it was.
        Vantrel::Common::RateSystem::Setis_rate_ready(true);
        engine::PlatformServices::Of(engine()).OpenUrl(RATE_URL());
        CloseStoreRateDialog();
        CloseAndClear();
    });
}

void VTLRatingService::CloseStoreRateButton(engine::RectTransform& button) {
    Press(button, nullptr, [this] { CloseStoreRateDialog(); });
}

void VTLRatingService::GotoLikePage(engine::RectTransform& button) {
    Press(button, nullptr, [this] {
        if (!IsOnline()) {
            VTLGameSystem::Instance().ShowNoInternet();
            return;
        }
        engine::PlatformServices::Of(engine()).OpenUrl(
            PageOf(engine(), OnlinePlatform::LIKE_PAGE_SETTING, LIKE_PAGE_PATH));
    });
}

void VTLRatingService::ShareToEmail(engine::RectTransform& button) {
    auto mail = std::make_shared<std::pair<std::string, std::string>>();
    Press(
        button,
        [this, mail] {
            mail->first = TextOf("rate_sharemail_subject");
            // Each "[link]" in the translated body becomes the store address; a translation
            // without that marker goes out with no link.
            mail->second = ReplaceAll(TextOf("rate_shareemail_body"), "[link]", RATE_URL());
        },
        [mail] {
            // The empty recipient replaces the support address, since this mail is not meant for
            // support. The work needs nothing from the prompt, so it captures only the mail.
            if (auto* help = HelpService()) help->SendMailNewContent("", mail->first, mail->second);
        });
}

void VTLRatingService::OpenSendFeedBackButton(engine::RectTransform& button) {
    Press(button, nullptr, [this] { SetShown(sendFeedBackDialog, true); });
}

void VTLRatingService::SendDirectFeedback(engine::RectTransform& button) {
    auto body = std::make_shared<std::string>();
    Press(
        button,
        [this, body] {
            *body = "\n" + (inputFieldMailFeedBack ? inputFieldMailFeedBack->text() : std::string());
        },
        [this, body] {
            // No subject is given, so the stored one is used: the default, or the rating subject
            // if SendRating has set it in the same help record.
            if (auto* help = HelpService()) help->SendMail(*body);
            CloseSendFeedBackDialog();
        });
}

void VTLRatingService::CloseSendFeedBackButton(engine::RectTransform& button) {
    Press(button, nullptr, [this] { CloseSendFeedBackDialog(); });
}

void VTLRatingService::CloseRateButton(engine::RectTransform& button) {
    // Uses CloseAndClear because the prompt is still on the navigation stack here.
    Press(button, nullptr, [this] { CloseAndClear(); });
}
