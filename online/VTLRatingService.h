// The rating prompt's controller, inside the template "Templates/RateSystem": the star dialog with
// its five stars, the feedback dialog for one to four stars, the store dialog for five, the free-text
// feedback dialog, the like page, sharing by mail and the back key.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ButtonPress.h"
#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

class VTLStarRate;

class VTLRatingService : public engine::Component, public INavigationStack {
  public:
    static constexpr const char* STORE_PAGE_PATH = "/store/apps/details?id=com.quibrel.puzzle.spotwell";
    // The like page on the game API host when no address is configured.
    static constexpr const char* LIKE_PAGE_PATH = "/social/spotwell";
    static constexpr const char* SLIDE_OUT_CLIP = "RateSlide_Out";
    static constexpr float DIM_ALPHA = 0.86f;
    static constexpr float FADE_STEP = 0.09f;

    struct DevReactionWord {
        std::string reactionFeeling;
        std::string askToImprove;
    };

    // The game's store page.
    std::string RATE_URL() const;

    // Template data.
    engine::Ref<engine::GameObject> rateDialog;
    engine::Ref<engine::GameObject> feedBackDialog;
    engine::Ref<engine::GameObject> storeRateDialog;
    engine::Ref<engine::GameObject> sendFeedBackDialog;
    engine::SpritePtr starEnabled;
    engine::SpritePtr starDisabled;
    engine::Ref<engine::InputField> inputFieldRateFeedBack;
    engine::Ref<engine::InputField> inputFieldMailFeedBack;
    engine::Ref<engine::Text> textFeelingReaction;
    engine::Ref<engine::Text> textAskToImprove;
    engine::Ref<engine::Text> khTextFeelingReaction;
    engine::Ref<engine::Text> khTextAskToImprove;
    DevReactionWord reaction1;
    DevReactionWord reaction2;
    DevReactionWord reaction3;
    DevReactionWord reaction4;
    std::vector<engine::Ref<VTLStarRate>> starRates;
    engine::Ref<engine::AnimationPlayer> anim;
    engine::Ref<engine::GameObject> rateStar;
    engine::Ref<engine::GameObject> rateDirect;
    engine::Ref<engine::Text> txtTitleRateIOS;
    engine::Ref<engine::Text> txtIosBtRate;
    engine::Ref<engine::Text> txtFealingReaction;
    engine::Ref<engine::Text> txtAskToImprove;
    int rateValue = 1;
    // How the buttons claim the one-button lock and bobble (the kit's press); template data.
    ButtonPress buttonPress;

    // INavigationStack: the stack has already taken the prompt off.
    void HandleBackPressed() override { DoRateClose(); }
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "RateSystem"; }
    std::string GetConfirmMessage() override { return ""; }

    // Called by the template: when the prompt shows, and when its slide-out has ended.
    void OpenRateDialog();
    void CloseRateDialog();

    // Tap handlers, each given its button.
    void SelectStar(engine::RectTransform& button);
    void SendRating(engine::RectTransform& button);
    void CloseFeedBackButton(engine::RectTransform& button);
    void GotoRateOnStore(engine::RectTransform& button);
    void CloseStoreRateButton(engine::RectTransform& button);
    void GotoLikePage(engine::RectTransform& button);
    void ShareToEmail(engine::RectTransform& button);
    void OpenSendFeedBackButton(engine::RectTransform& button);
    void SendDirectFeedback(engine::RectTransform& button);
    void CloseSendFeedBackButton(engine::RectTransform& button);
    void CloseRateButton(engine::RectTransform& button);
    void ShareToFacebook() {}
    void ShareToTwitter() {}

    void CloseAndClear();
    void DoRateClose();
    void CloseFeedBackDialog();
    void CloseStoreRateDialog();
    void OpenStoreRateDialog();
    void OpenFeedBackDialog();
    void CloseSendFeedBackDialog();
    void DisableAllStars();
    void FadeOut();
    engine::Routine IEFadeOut(engine::Ref<engine::Image> fadeScreen, float alphaTarget,
                              std::function<void()> oncompleted);
    void SetKhmerScreenText(bool isKhmer);
    static void SetActiveText(engine::GameObject* txt, bool isActive);

    // Template events: "OpenRateDialog" and "CloseRateDialog".
    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void OnEnable() override;

  private:
    void Press(engine::RectTransform& button, std::function<void()> atTap, std::function<void()> work);
    bool IsOnline();
    engine::GameObject* PromptRoot() const;
};
