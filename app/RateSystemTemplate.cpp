/*
 * Builds the rating prompt as a template: a root, a "Prompt" layer and one service object that
 * owns four dialogs and the clips. The star dialog is the one left active; the feedback, store and
 * mail dialogs start hidden. Buttons call methods of the rating service, which reaches each
 * dialog, input field and star through refs filled in here, while the dialog components hold refs
 * to the texts. Most texts are created empty for that reason. Clip paths and event names are plain
 * text and must match the object and method names used here.
 */
#include "app/RateSystemTemplate.h"

#include <memory>
#include <string>

#include "app/SceneWidgets.h"
#include "core/PackagedSprites.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "online/VTLFeedDialog.h"
#include "online/VTLRateDialog.h"
#include "online/VTLRatingService.h"
#include "online/VTLStarRate.h"
#include "online/VTLStoreRateDialog.h"
#include "screens/GuardedPress.h"

namespace {

using engine::AnimatedProperty;
using engine::Color;
using engine::Vector2;
using namespace scenewidgets;

// The key under which the template is registered; code that opens the prompt has to use the same
// text.
constexpr const char* PATH = "Templates/RateSystem";
constexpr Color kPanelFallback{0.97f, 0.97f, 1, 1};
constexpr float kSlideOutSeconds = 0.35f;
// The star positions below assume five: the middle index 3 is written into their formula and does
// not follow this constant.
constexpr int kStars = 5;

using Handler = void (VTLRatingService::*)(engine::RectTransform&);

std::function<void(engine::RectTransform&)> Call(VTLRatingService& service, Handler handler) {
    // The ref is tested at each tap, so a button that outlives the service does nothing.
    return [ref = engine::RefTo(&service), handler](engine::RectTransform& button) {
        if (ref) (ref.get()->*handler)(button);
    };
}

engine::RectTransform& AddTextButton(engine::GameObject& parent, const std::string& name, const char* sprite,
                                     Vector2 size, Vector2 at, VTLRatingService& service, Handler handler,
                                     engine::Ref<engine::Text>* label) {
    engine::RectTransform& button = AddButton(parent, name, sprite, size, at, Call(service, handler));
    // The label is inset by 20 at each side and starts empty; a 380 wide button has 340 for its
    // text, on which the wording later put there has to fit.
    engine::Text& text =
        AddFixedText(button.gameObject(), "Text", {size.x - 40, size.y - 30}, {0, 6}, "", 42, kWhite);
    text.SetFontStyle(engine::FontStyle::Bold);
    // The label can be null for a button whose text nobody needs to reach later.
    if (label) *label = engine::RefTo(&text);
    return button;
}

// The twin of a text in the Khmer script: hidden, as the game never switches to it.
engine::Ref<engine::Text> AddTwin(engine::GameObject& parent, const std::string& name) {
    engine::Text& twin = AddFixedText(parent, name, {10, 10}, {0, 0}, "", 20, kInk);
    // The object is inactive but exists, so the ref handed back is a valid one and the dialog can
    // treat it like its visible text.
    twin.gameObject().SetActive(false);
    return engine::RefTo(&twin);
}

engine::GameObject& AddDialogCard(engine::GameObject& parent, const std::string& name, Vector2 size) {
    engine::GameObject& root = AddStretched(parent, name).gameObject();
    AddPicture(root, "UI/overlay_dim", {0, 0, 0, 0.5f}).SetType(engine::Image::Type::Simple);
    // Callers fetch this card as "Panel" and dereference the result unchecked, so the name has to
    // stay.
    engine::GameObject& card = AddRect(root, "Panel", size, {0, 0}).gameObject();
    AddPicture(card, "UI/panel", kPanelFallback);
    // Hidden before the caller fills it; children added afterwards stay out of sight until the
    // root is activated.
    root.SetActive(false);
    return root;
}

engine::InputField& AddInput(engine::GameObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    engine::RectTransform& rect = AddRect(parent, name, size, at);
    AddPicture(rect.gameObject(), "UI/input_field", {1, 1, 1, 1});
    // Starts at the upper left and keeps a margin of 30 at the sides and 15 above and below: a
    // field of 820 by 360 gives a text area of 760 by 330.
    engine::Text& text = AddFixedText(rect.gameObject(), "Text", {size.x - 60, size.y - 30}, {0, 0}, "", 40,
                                      kInk, engine::TextAnchor::UpperLeft);
    auto& input = rect.gameObject().AddComponent<engine::InputField>();
    // Bounds both the feedback and the mail text, as both fields are made here.
    input.characterLimit = 500;
    input.SetTextComponent(&text);
    return input;
}

void AddStars(engine::GameObject& content, VTLRatingService& service) {
    engine::GameObject& rateStar = AddRect(content, "RateStar", {860, 300}, {0, 190}).gameObject();
    AddLocalizedText(rateStar, "TextRateApp", {820, 90}, {0, 115}, "rate_the_app", 44, kInk);
    for (int i = 1; i <= kStars; ++i) {
        // Centres the row on the third star: i = 1 gives -320, i = 3 gives 0 and i = 5 gives 320.
        // With stars 140 wide the gaps are 20 and the row ends at 390, inside the area's 430.
        const float x = static_cast<float>(i - 3) * 160;
        engine::RectTransform& star =
            AddButton(rateStar, "Star" + std::to_string(i), "UI/rate_star_empty", {140, 140}, {x, -40},
                      Call(service, &VTLRatingService::SelectStar));
        // The whole star is drawn as one picture, scaled to the square, instead of the type
        // AddButton had set.
        star.gameObject().GetComponent<engine::Image>()->SetType(engine::Image::Type::Simple);
        auto& rate = star.gameObject().AddComponent<VTLStarRate>();
        // Counts from 1, while the star's place in starRates counts from 0: star 1 is element 0.
        rate.starIndex = i;
        service.starRates.push_back(engine::RefTo(&rate));
    }
    service.rateStar = rateStar.ref();
    // Has the same size and place as the star area, so the two must not be shown together; it
    // starts hidden and empty.
    engine::GameObject& rateDirect = AddRect(content, "RateDirect", {860, 300}, {0, 190}).gameObject();
    rateDirect.SetActive(false);
    service.rateDirect = rateDirect.ref();
}

void AddStarDialog(engine::GameObject& service_object, VTLRatingService& service) {
    engine::GameObject& dim = AddStretched(service_object, "RateDialog").gameObject();
    // Fully clear at first, unlike the dim layers of the other dialogs, because the alpha of this
    // one is changed while the prompt runs. The layer itself is active from the start.
    dim.AddComponent<engine::Image>().SetColor({0.02f, 0.03f, 0.08f, 0});
    service.rateDialog = dim.ref();
    engine::GameObject& content = AddRect(dim, "Content", {940, 1220}, {0, 0}).gameObject();
    AddPicture(content, "UI/panel", kPanelFallback);
    // Sits on the content card and not on the dim root, which is where the other three dialogs
    // carry their component.
    auto& dialog = content.AddComponent<VTLRateDialog>();
    dialog.textTitle = engine::RefTo(&AddFixedText(content, "TextTitle", {760, 200}, {0, 460}, "", 54, kInk));
    dialog.textTitle->SetFontStyle(engine::FontStyle::Bold);
    // Has to come before the lookup of "RateStar/TextRateApp" further down, which finds the text
    // made in here.
    AddStars(content, service);
    dialog.textSpreadWord =
        engine::RefTo(&AddFixedText(content, "TextSpreadWord", {820, 80}, {0, -50}, "", 40, kInk));
    engine::RectTransform& like = AddButton(content, "ButtonLike", "UI/button_round_blue", {150, 150},
                                            {-120, -170}, Call(service, &VTLRatingService::GotoLikePage));
    AddIcon(like.gameObject(), "UI/icon_like", {0, 4}, 80);
    engine::RectTransform& share = AddButton(content, "ButtonShareEmail", "UI/button_round_green", {150, 150},
                                             {120, -170}, Call(service, &VTLRatingService::ShareToEmail));
    AddIcon(share.gameObject(), "UI/icon_mail", {0, 4}, 80);
    dialog.textEmail =
        engine::RefTo(&AddFixedText(content, "TextEmail", {300, 60}, {120, -270}, "", 30, kInk));
    AddTextButton(content, "ButtonSendFeedback", "UI/button_purple", {640, 140}, {0, -420}, service,
                  &VTLRatingService::OpenSendFeedBackButton, &dialog.textSendFeedback);
    engine::RectTransform& close = AddButton(content, "ButtonClose", "UI/button_round_red", {110, 110},
                                             {400, 540}, Call(service, &VTLRatingService::CloseRateButton));
    AddIcon(close.gameObject(), "UI/icon_close", {0, 4}, 60);
    // AddStars returns nothing, so its text is found by path. Both names in the path must match
    // that function, as the result is used without a null check.
    dialog.textRateApp =
        engine::RefTo(content.FindChild("RateStar/TextRateApp")->GetComponent<engine::Text>());
    dialog.khTextTitle = AddTwin(content, "KhTextTitle");
    dialog.khTextRateApp = AddTwin(content, "KhTextRateApp");
    dialog.khTextSpreadWord = AddTwin(content, "KhTextSpreadWord");
    dialog.khTextSendFeedback = AddTwin(content, "KhTextSendFeedback");
    dialog.khTextEmail = AddTwin(content, "KhTextEmail");
}

void AddFeedBackDialog(engine::GameObject& service_object, VTLRatingService& service) {
    engine::GameObject& root = AddDialogCard(service_object, "FeedBackDialog", {940, 1100});
    engine::GameObject& card = *root.FindChild("Panel");
    auto& dialog = root.AddComponent<VTLFeedDialog>();
    // The reaction and the request to improve belong to the service and not to the dialog
    // component, while the caption, the field and the button labels go to the dialog.
    service.textFeelingReaction =
        engine::RefTo(&AddFixedText(card, "TextFeelingReaction", {820, 110}, {0, 400}, "", 52, kInk));
    service.textFeelingReaction->SetFontStyle(engine::FontStyle::Bold);
    service.textAskToImprove =
        engine::RefTo(&AddFixedText(card, "TextAskToImprove", {820, 170}, {0, 250}, "", 38, kInk));
    service.khTextFeelingReaction = AddTwin(card, "KhTextFeelingReaction");
    service.khTextAskToImprove = AddTwin(card, "KhTextAskToImprove");
    dialog.textYourFeedback =
        engine::RefTo(&AddFixedText(card, "TextYourFeedback", {820, 70}, {0, 120}, "", 38, kInk));
    service.inputFieldRateFeedBack = engine::RefTo(&AddInput(card, "InputFeedback", {820, 360}, {0, -110}));
    // Service and dialog share one field, so what the player types is what the service reads when
    // it sends the rating.
    dialog.inputField = service.inputFieldRateFeedBack;
    // Buttons 380 wide at -210 and 210 leave 40 between them and end at 400, within the card's
    // 470.
    AddTextButton(card, "ButtonCancel", "UI/button_grey", {380, 140}, {-210, -410}, service,
                  &VTLRatingService::CloseFeedBackButton, &dialog.textCancel);
    AddTextButton(card, "ButtonSend", "UI/button_green", {380, 140}, {210, -410}, service,
                  &VTLRatingService::SendRating, &dialog.textSend);
    dialog.khTextCancel = AddTwin(card, "KhTextCancel");
    dialog.khTextSend = AddTwin(card, "KhTextSend");
    service.feedBackDialog = root.ref();
}

void AddStoreRateDialog(engine::GameObject& service_object, VTLRatingService& service) {
    engine::GameObject& root = AddDialogCard(service_object, "StoreRateDialog", {940, 1000});
    engine::GameObject& card = *root.FindChild("Panel");
    auto& dialog = root.AddComponent<VTLStoreRateDialog>();
    dialog.textTitle = engine::RefTo(&AddFixedText(card, "TextTitle", {820, 110}, {0, 370}, "", 52, kInk));
    dialog.textTitle->SetFontStyle(engine::FontStyle::Bold);
    dialog.textDes = engine::RefTo(&AddFixedText(card, "TextDes", {820, 170}, {0, 220}, "", 38, kInk));
    engine::GameObject& image = AddRect(card, "ImageRate", {300, 300}, {0, -20}).gameObject();
    // Created without a picture; the loaded sprite goes to androidImageRate, and the dialog holds
    // both.
    dialog.imageRate = engine::RefTo(&image.AddComponent<engine::Image>());
    // The box is a square of 300, and a picture of another shape is fitted inside it without
    // distortion.
    dialog.imageRate->SetPreserveAspect(true);
    dialog.androidImageRate = PackagedSprites::Load(service_object.engine(), "UI/rate_store");
    AddTextButton(card, "ButtonCancel", "UI/button_grey", {380, 140}, {-210, -330}, service,
                  &VTLRatingService::CloseStoreRateButton, &dialog.textCancel);
    AddTextButton(card, "ButtonRate", "UI/button_orange", {380, 140}, {210, -330}, service,
                  &VTLRatingService::GotoRateOnStore, &dialog.textRate);
    dialog.khTextTitle = AddTwin(card, "KhTextTitle");
    dialog.khTextDes = AddTwin(card, "KhTextDes");
    dialog.khTextRate = AddTwin(card, "KhTextRate");
    dialog.khTextCancel = AddTwin(card, "KhTextCancel");
    service.storeRateDialog = root.ref();
}

void AddSendFeedBackDialog(engine::GameObject& service_object, VTLRatingService& service) {
    engine::GameObject& root = AddDialogCard(service_object, "SendFeedBackDialog", {940, 900});
    engine::GameObject& card = *root.FindChild("Panel");
    // The same component type as in the feedback dialog, but without the two reaction texts, which
    // exist once in the service.
    auto& dialog = root.AddComponent<VTLFeedDialog>();
    dialog.textYourFeedback =
        engine::RefTo(&AddFixedText(card, "TextYourFeedback", {820, 90}, {0, 320}, "", 46, kInk));
    // A field of its own, so that a direct message and the comment on a rating do not overwrite
    // each other.
    service.inputFieldMailFeedBack = engine::RefTo(&AddInput(card, "InputMail", {820, 380}, {0, 20}));
    dialog.inputField = service.inputFieldMailFeedBack;
    AddTextButton(card, "ButtonCancel", "UI/button_grey", {380, 140}, {-210, -320}, service,
                  &VTLRatingService::CloseSendFeedBackButton, &dialog.textCancel);
    AddTextButton(card, "ButtonSend", "UI/button_green", {380, 140}, {210, -320}, service,
                  &VTLRatingService::SendDirectFeedback, &dialog.textSend);
    dialog.khTextCancel = AddTwin(card, "KhTextCancel");
    dialog.khTextSend = AddTwin(card, "KhTextSend");
    service.sendFeedBackDialog = root.ref();
}

// Showing the prompt calls OpenRateDialog; the slide-out's end calls CloseRateDialog.
void AddClips(engine::GameObject& service_object, VTLRatingService& service) {
    auto open = std::make_shared<engine::AnimatorClip>("RateSlide_In");
    // The clip moves nothing; it exists for its event, which fires at time 0. With no curve to
    // give it a duration, its length is set by hand.
    open->AddEvent(0, "OpenRateDialog").SetLength(0.01f);
    auto& animator = service_object.AddComponent<engine::Animator>();
    animator.AddState("RateSlide_In", open);
    // Being the default state, it plays as soon as the prompt is shown, with no call from outside.
    animator.SetDefaultState("RateSlide_In");

    // The name comes from the service's own constant, so the service can ask the player for the
    // clip by the same name.
    auto slideOut = std::make_shared<engine::AnimatorClip>(VTLRatingService::SLIDE_OUT_CLIP);
    // The path starts below the service object. The card is 1220 high around 0, so at -1900 its
    // top edge lies at -1290, well below the middle of the screen.
    slideOut->AddCurve("RateDialog/Content", AnimatedProperty::AnchoredPositionY,
                       {{0, 0}, {kSlideOutSeconds, -1900}});
    // Begins at the service's own dim level so that the layer does not jump when the slide starts,
    // and reaches zero together with the card's movement.
    slideOut->AddCurve("RateDialog", AnimatedProperty::Alpha,
                       {{0, VTLRatingService::DIM_ALPHA}, {kSlideOutSeconds, 0}});
    // Fires at the last key, so the dialog is closed only when the card has finished moving; an
    // earlier time would cut the slide short.
    slideOut->AddEvent(kSlideOutSeconds, "CloseRateDialog");
    // The closing clip has a separate player from the Animator above, and it runs when the service
    // starts it through this ref.
    auto& player = service_object.AddComponent<engine::AnimationPlayer>();
    player.AddClip(slideOut);
    service.anim = engine::RefTo(&player);
}

engine::GameObject& Build(engine::Engine& engine, engine::GameObject* parent) {
    // Under a given parent the prompt becomes part of that canvas; with a null parent it gets a
    // canvas of its own. The root is named "RateSystem" either way.
    engine::GameObject& root = parent ? engine::CreateUiObject(*parent, "RateSystem").gameObject()
                                      : engine::CreateCanvas(engine, "RateSystem");
    engine::GameObject& prompt = AddStretched(root, "Prompt").gameObject();
    engine::GameObject& serviceObject = AddStretched(prompt, "RateService").gameObject();
    // Added before the dialogs, since each of them binds its buttons to the service and stores
    // refs in it.
    auto& service = serviceObject.AddComponent<VTLRatingService>();
    service.buttonPress = GuardedPress::Bobble;
    // Loaded once for the service, which switches the stars between these two pictures; the empty
    // one is also what each star starts with.
    service.starEnabled = PackagedSprites::Load(engine, "UI/rate_star_full");
    service.starDisabled = PackagedSprites::Load(engine, "UI/rate_star_empty");
    AddStarDialog(serviceObject, service);
    AddFeedBackDialog(serviceObject, service);
    AddStoreRateDialog(serviceObject, service);
    AddSendFeedBackDialog(serviceObject, service);
    service.txtTitleRateIOS = AddTwin(serviceObject, "TxtTitleRateIOS");
    service.txtIosBtRate = AddTwin(serviceObject, "TxtIosBtRate");
    // Comes last, when the objects named in the clip paths are in place.
    AddClips(serviceObject, service);
    return root;
}

}  // namespace

void RegisterRateSystemTemplate(engine::Engine& engine) { engine.templates().Register(PATH, Build); }
