/*
 * Builds the "Gallery" scene in code, a place to try the alerts, the language switch and the
 * button lock by hand. BuildGallery creates the shared services, the canvas and a controller, then
 * three sections that add their widgets and store references to some of them in the controller.
 * Clicks on the alert and lock buttons reach the controller through checked references, and it
 * writes the result into its labels. Language buttons call the localization manager directly, and
 * the controller repaints them when the language event comes back.
 */
#include "screens/GalleryScene.h"

#include <functional>
#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/PackagedSprites.h"
#include "core/VTLAlert.h"
#include "core/VTLAlertManager.h"
#include "core/VTLSoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/SharedServiceObjects.h"
#include "screens/buttonkit/VTLAnimationButtonExtension.h"
#include "screens/buttonkit/VTLButtonInput.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kInk{0.16f, 0.2f, 0.3f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSelected{1, 0.85f, 0.35f, 1};
// Each code serves as caption, as part of the object's name and as the argument of SetLanguage.
// MarkLanguage compares it with currentLangCode, so the spelling must match exactly.
constexpr const char* kLanguages[] = {"en", "fr", "de", "it", "ja", "ko", "pt", "ru", "es", "sv", "tr"};

engine::Image& AddImage(engine::GameObject& object, const char* sprite, Color color = kWhite) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(PackagedSprites::Load(object.engine(), sprite));
    image.SetColor(color);
    // Sliced is the default here; a caller that needs another type sets it on the returned image,
    // as the background does.
    image.SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, Vector2 size, Vector2 at,
                      const std::string& content, float fontSize, Color color) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.SetText(content);
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(color);
    return text;
}

engine::RectTransform& AddButton(engine::GameObject& parent, const std::string& name, const char* sprite,
                                 Vector2 size, Vector2 at, const std::string& caption, float fontSize) {
    engine::RectTransform& rect = engine::CreateUiObject(parent, name, size);
    rect.SetAnchoredPosition(at);
    AddImage(rect.gameObject(), sprite);
    rect.gameObject().AddComponent<engine::Button>();
    // The label is 30 smaller than the button each way and sits 6 above its centre: a 440 by 150
    // button gets a 410 by 120 label.
    engine::Text& label =
        AddText(rect.gameObject(), "Text", {size.x - 30, size.y - 30}, {0, 6}, caption, fontSize, kWhite);
    label.SetFontStyle(engine::FontStyle::Bold);
    return rect;
}

// An action button as the game's screens build them: claim the lock, click, bounce, then work.
engine::RectTransform& AddActionButton(engine::GameObject& parent, const std::string& name,
                                       const char* sprite, Vector2 at, const std::string& caption,
                                       std::function<void()> work) {
    engine::RectTransform& rect = AddButton(parent, name, sprite, {440, 150}, at, caption, 46);
    auto& input = rect.gameObject().AddComponent<VTLButtonInput>();
    rect.gameObject().GetComponent<engine::Button>()->onClick.Add([&rect, &input, work = std::move(work)] {
        // A refused click leaves before the sound and the bounce, so the player hears and sees
        // nothing of it.
        if (!input.AllowClick()) return;
        if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
        VTLAnimationButtonExtension::AnimationBounce(rect, [&input, work] {
            // Reset waits for the end of the bounce, so the claim covers the whole animation, and
            // it comes before the work, which thus starts with the claim already given up.
            input.Reset();
            work();
        });
    });
    return rect;
}

// Shows what the player answered and keeps the language buttons marked.
class GalleryController : public engine::Component {
  public:
    // The section builders fill these references, not the controller itself. Each is checked
    // before use, so a missing label or button is skipped.
    engine::Ref<engine::Text> answer;
    engine::Ref<engine::Text> lockCounts;
    std::vector<std::pair<std::string, engine::Ref<engine::Image>>> languageButtons;
    int left = 0;
    int right = 0;

    void Answer(const std::string& text) {
        if (answer) answer->SetText("Last answer: " + text);
    }
    void CountLock() {
        if (lockCounts)
            lockCounts->SetText("Left " + std::to_string(left) + "   Right " + std::to_string(right));
    }
    void MarkLanguage() {
        const std::string& current = LocalizationManager::Instance()->currentLangCode;
        // Repaints the whole row instead of remembering the last marked button. If the current
        // code is not in the row, no button is marked.
        for (auto& [code, face] : languageButtons) {
            if (face) face->SetColor(code == current ? kSelected : kWhite);
        }
    }
    void ShowAlert(const char* tag, ALERT_TYPE type, bool gameScene) {
        // A tag without a text in the current language shows up as the tag itself.
        const std::string message =
            LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or(tag);
        const auto ref = engine::RefTo(this);
        // Builds an answer action around a checked reference instead of `this`, so an answer that
        // comes after the controller is gone does nothing. The text is kept as a bare pointer, so
        // pass only string literals.
        const auto say = [ref](const char* text) {
            return [ref, text] {
                if (ref) ref->Answer(text);
            };
        };
        // The back key runs an alert's OK action, so only the alert with an OK button has one.
        VTLAlert::Action ok;
        VTLAlert::Action dismiss;
        if (type == ALERT_TYPE::INFO_WITH_OK) ok = say("OK");
        // Only INFO reports closing by itself. CONFIRM leaves both actions empty and answers
        // through Yes and No, which are passed along for every type.
        if (type == ALERT_TYPE::INFO) dismiss = say("closed by itself");
        VTLAlertManager::instance->ShowAlert(message, gameScene, type, ok, say("Yes"), say("No"), dismiss,
                                             nullptr);
    }

  protected:
    void OnEnable() override {
        // The event's own argument is ignored: MarkLanguage reads currentLangCode, which must
        // already hold the new language when the event is raised.
        LocalizationManager::OnLanguageChangedEvent.Add([this](const std::string&) { MarkLanguage(); }, this);
    }
    void Start() override {
        // The instance is used here and in ShowAlert without a null check, so an alert manager
        // must exist before the controller starts.
        VTLAlertManager::instance->ResetAlertList();
        MarkLanguage();
        // The label is created with an empty text; this call writes its first "Left 0   Right 0".
        CountLock();
    }
    void OnDisable() override { LocalizationManager::OnLanguageChangedEvent.RemoveAll(this); }
};

void AddAlertSection(engine::GameObject& canvas, GalleryController& gallery) {
    AddText(canvas, "AlertsTitle", {1000, 70}, {0, 700}, "Alerts", 52, kInk)
        .SetFontStyle(engine::FontStyle::Bold);
    struct Kind {
        const char* name;
        const char* caption;
        const char* sprite;
        const char* tag;
        ALERT_TYPE type;
        bool gameScene;
        Vector2 at;
    };
    // The last two rows share the CONFIRM type and differ in gameScene, so comparing them shows
    // what that flag changes.
    const Kind kinds[] = {
        {"ButtonInfo",
         "Info",
         "UI/button_blue",
         "txt-video-not-available",
         ALERT_TYPE::INFO,
         false,
         {-240, 580}},
        {"ButtonInfoOk",
         "Info + OK",
         "UI/button_green",
         "txt-level-not-available",
         ALERT_TYPE::INFO_WITH_OK,
         false,
         {240, 580}},
        {"ButtonConfirm",
         "Confirm",
         "UI/button_orange",
         "txt-reset-all-confirm",
         ALERT_TYPE::CONFIRM,
         false,
         {-240, 410}},
        {"ButtonGamePlay",
         "In play",
         "UI/button_purple",
         "txt-watch-for-a-hint",
         ALERT_TYPE::CONFIRM,
         true,
         {240, 410}},
    };
    for (const Kind& kind : kinds) {
        // The row is captured by value because the table is a local that is gone by the time of a
        // click; the strings it points to are literals and stay. The gallery is held as a checked
        // reference for the same reason.
        AddActionButton(canvas, kind.name, kind.sprite, kind.at, kind.caption,
                        [target = engine::RefTo(&gallery), kind] {
                            if (target) target->ShowAlert(kind.tag, kind.type, kind.gameScene);
                        });
    }
    // Set after the buttons are made, which is fine because the controller reads this reference
    // only when an answer arrives.
    gallery.answer =
        engine::RefTo(&AddText(canvas, "Answer", {1000, 70}, {0, 290}, "Last answer: none yet", 40, kInk));
}

void AddLanguageSection(engine::GameObject& canvas, GalleryController& gallery) {
    AddText(canvas, "LanguageTitle", {1000, 70}, {0, 170}, "Language", 52, kInk)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::RectTransform& card = engine::CreateUiObject(canvas, "Card", {960, 330});
    card.SetAnchoredPosition({0, -20});
    AddImage(card.gameObject(), "UI/alert_panel");
    engine::Text& quit =
        AddText(card.gameObject(), "Localized", {780, 200}, {0, 20}, "(scene text)", 46, kInk);
    quit.gameObject().AddComponent<LocalizedText>().txtTag = "txt-quit-confirm";
    engine::Text& ok =
        AddText(card.gameObject(), "LocalizedOk", {780, 60}, {0, -80}, "(scene text)", 40, kInk);
    ok.gameObject().AddComponent<LocalizedText>().txtTag = "txt-level";

    constexpr int kColumns = 6;
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const std::string code = kLanguages[i];
        // Subtracting 2.5 centres six columns around 0, from -400 to 400. Entry 7 falls in column
        // 1 of the second row, at x -240 and y -380. The row comes from an integer division, so
        // the cast to float must stay outside it.
        const float x = (static_cast<float>(i % kColumns) - 2.5f) * 160;
        const float y = -260 - static_cast<float>(i / kColumns) * 120;
        engine::RectTransform& rect =
            AddButton(canvas, "Language_" + code, "UI/button_grey", {146, 104}, {x, y}, code, 40);
        // Like the language screen's entries: a click and the switch at once, no lock.
        rect.gameObject().GetComponent<engine::Button>()->onClick.Add([code] {
            if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
            LocalizationManager::Instance()->SetLanguage(code);
        });
        // Keeps the code beside the button's image, the pair that MarkLanguage needs to pick the
        // colour.
        gallery.languageButtons.emplace_back(code,
                                             engine::RefTo(rect.gameObject().GetComponent<engine::Image>()));
    }
}

void AddLockSection(engine::GameObject& canvas, GalleryController& gallery) {
    AddText(canvas, "LockTitle", {1000, 70}, {0, -560}, "One button at a time", 52, kInk)
        .SetFontStyle(engine::FontStyle::Bold);
    const auto ref = engine::RefTo(&gallery);
    AddActionButton(canvas, "ButtonLeft", "UI/button_red", {-240, -690}, "Left", [ref] {
        if (!ref) return;
        // Runs as the button's work, after the claim and the bounce, so the number counts accepted
        // clicks and not taps.
        ++ref->left;
        ref->CountLock();
    });
    AddActionButton(canvas, "ButtonRight", "UI/button_blue", {240, -690}, "Right", [ref] {
        if (!ref) return;
        ++ref->right;
        ref->CountLock();
    });
    gallery.lockCounts = engine::RefTo(&AddText(canvas, "LockCounts", {1000, 70}, {0, -820}, "", 44, kInk));
}

void BuildGallery(engine::Engine& engine) {
    AddSharedServiceObjects(engine);

    engine::GameObject& canvas = engine::CreateCanvas(engine);
    engine::RectTransform& background = engine::Stretch(engine::CreateUiObject(canvas, "Background"));
    // Replaces the Sliced type that AddImage sets, since this picture is stretched over the whole
    // canvas.
    AddImage(background.gameObject(), "UI/background_game").SetType(engine::Image::Type::Simple);
    engine::RectTransform& title = engine::CreateUiObject(canvas, "Title", {1000, 110});
    // Both anchors sit at the middle of the top edge, so the title stays 110 below it whatever the
    // canvas height.
    title.SetAnchors({0.5f, 1}, {0.5f, 1});
    title.SetAnchoredPosition({0, -110});
    engine::Text& heading = AddText(title.gameObject(), "Text", {1000, 110}, {0, 0}, "Gallery", 84, kInk);
    heading.SetFontStyle(engine::FontStyle::Bold);

    // Must come before the sections, which store references in the controller and hand it to their
    // click handlers.
    auto& gallery = canvas.AddComponent<GalleryController>();
    AddAlertSection(canvas, gallery);
    AddLanguageSection(canvas, gallery);
    AddLockSection(canvas, gallery);
}

}  // namespace

// Only registers the builder under its name; nothing is created until the scene registry calls it.
void RegisterGalleryScene(engine::Engine& engine) { engine.scenes().Register("Gallery", BuildGallery); }
