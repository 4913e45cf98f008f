// Every text the game shows fits its box in every language: the home screen with its panels, the
// rating prompt's dialogs, the level grid, the tutorial and level play's panels, the developer
// gallery, and every alert message in both alert cards at the sizes they are shown at. A text fits
// when its lines stay inside its rectangle at the size it is drawn at, with no word cut for want
// of room. Every tag of the language tables must turn up in one of those boxes, in each language.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/VTLAlertManager.h"
#include "core/VTLAlertOption.h"
#include "core/VTLGameSystem.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "screens/GalleryScene.h"
#include "tests/app/HomeTestBed.h"
#include "tests/gameplay/GamePlayTestBed.h"

namespace {

const std::vector<std::string> kLanguages = {"en", "fr", "de", "it", "ja", "ko",
                                             "pt", "ru", "es", "sv", "tr"};

// Texts that never reach a box of ours: the mails' subjects and bodies, the notices that the
// desktop's own dialog shows, and the loading screen's words (it shows its progress as figures).
const std::set<std::string> kOffScreen = {
    "rate_feedback_on_game", "rate_sharemail_subject",    "rate_shareemail_body", "txt-no-internet",
    "txt-mail-not-opened",   "txt-share-mail-not-opened", "txt-loading",          "txt-checking-internet"};

constexpr const char* kRateService = "RateSystem/Prompt/RateService";

// Messages of the in-game alerts.
const char* const kAlertMessages[] = {"txt-quit-confirm",
                                      "txt-reset-all-confirm",
                                      "txt-reset-one-confirm",
                                      "txt-level-not-available",
                                      "txt-watch-for-a-hint",
                                      "txt-video-not-available",
                                      "txt-watch-for-next-level-confirm",
                                      "txt-sign-in-timed-out",
                                      "txt-save-damaged",
                                      "txt-save-failed"};

// What the save notices put in their places, as long as a player's real folder may be.
const std::pair<const char*, const char*> kPlaceholders[] = {
    {"[file]", "data.json.corrupt"},
    {"[folder]", "/home/a-player-with-a-long-name/.local/share/spotwell/"},
    {"[error]", "Permission denied"},
};

std::vector<std::string> Tags() {
    pugi::xml_document table;
    table.load_file((std::string(SPOTWELL_SOURCE_DIR) + "/resources/strings-en.xml").c_str());
    std::vector<std::string> tags;
    for (pugi::xml_node entry : table.child("Resources").children("string"))
        tags.push_back(entry.attribute("name").value());
    return tags;
}

std::string Localized(const std::string& tag) {
    return LocalizationManager::Instance()->GetLocalizedTextForTag(tag).value_or(tag);
}

std::string WithPlaceholdersFilled(std::string text) {
    for (const auto& [mark, value] : kPlaceholders) {
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, std::string_view(mark).size(), value);
    }
    return text;
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name;
    for (const engine::GameObject* at = object.parent(); at; at = at->parent()) path = at->name + "/" + path;
    return path;
}

// Walks boxes in one language, noting the tags whose texts it met and the texts that did not fit.
class FitCheck {
  public:
    FitCheck() : tags_(Tags()) {}

    void SetLanguage(const std::string& code) {
        LocalizationManager::Instance()->SetLanguage(code);
        language_ = code;
        byText_.clear();
        for (const std::string& tag : tags_) {
            if (auto text = LocalizationManager::Instance()->GetLocalizedTextForTag(tag)) {
                byText_[*text].push_back(tag);
                if (const std::string filled = WithPlaceholdersFilled(*text); filled != *text)
                    byText_[filled].push_back(tag);
            }
        }
    }

    // Every text under `root`, shown or not: a hidden localised text is given its language's text
    // as showing it would.
    void Texts(engine::GameObject& root) {
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
            // A text that has never been shown has not taken its widget yet.
            if (auto* localized = text->gameObject().GetComponent<LocalizedText>())
                text->SetText(Localized(localized->txtTag));
            Check(*text);
        }
    }

    void Check(const engine::Text& text) {
        if (text.text().empty()) return;
        if (auto found = byText_.find(text.text()); found != byText_.end())
            met_.insert(found->second.begin(), found->second.end());
        const engine::Canvas* canvas = text.gameObject().GetComponentInParent<engine::Canvas>();
        const float ppu = canvas ? canvas->pixelsPerUnit() : 1;
        const engine::TextFit fit = text.FitIn(engine::UiSystem::Current()->text(), ppu);
        if (!fit.fits) {
            const engine::Rect box = text.rectTransform()->rect();
            overflows_.push_back(language_ + ": " + PathOf(text.gameObject()) + " \"" + text.text() +
                                 "\" needs " + std::to_string(fit.size.x) + " x " +
                                 std::to_string(fit.size.y) + " in " + std::to_string(box.width) + " x " +
                                 std::to_string(box.height));
        }
    }

    void ExpectEveryTagMetAndNoOverflow() const {
        for (const std::string& tag : tags_) {
            if (!kOffScreen.count(tag)) {
                EXPECT_TRUE(met_.count(tag)) << "no box showed " << tag;
            }
        }
        EXPECT_EQ(overflows_.size(), 0u);
        for (const std::string& overflow : overflows_) ADD_FAILURE() << overflow;
    }

  private:
    std::vector<std::string> tags_;
    std::string language_;
    std::map<std::string, std::vector<std::string>> byText_;
    std::set<std::string> met_;
    std::vector<std::string> overflows_;
};

// Each message in the card of that style at the sizes of the game's alerts (the largest is what a
// reused alert keeps), with both pairs of Yes and No texts.
void CheckAlerts(FitCheck& check, bool gameScene) {
    struct Sizes {
        int message;
        int buttons;
    };
    for (Sizes sizes : {Sizes{50, 50}, Sizes{60, 50}, Sizes{90, 80}}) {
        for (const char* tag : kAlertMessages) {
            VTLAlertOption option;
            option.messageTextSize = sizes.message;
            option.buttonTextSize = sizes.buttons;
            const bool quitPair = std::string(tag) == "txt-quit-confirm";
            if (quitPair) {
                option.buttonYesText = Localized("txt-quit");
                option.buttonNoText = Localized("txt-stay");
            }
            VTLAlertManager::instance->ShowAlert(WithPlaceholdersFilled(Localized(tag)), gameScene,
                                                 ALERT_TYPE::CONFIRM, nullptr, nullptr, nullptr, nullptr,
                                                 &option);
            engine::GameObject* alert = VTLAlertManager::instance->pool().back().get();
            ASSERT_NE(alert, nullptr);
            for (engine::Text* text : alert->GetComponentsInChildren<engine::Text>(true)) check.Check(*text);
            alert->SetActive(false);
        }
    }
}

// The star dialog, the feedback dialog after one to four stars, the store dialog after five and
// the free-text feedback dialog, each as the player opens it.
void CheckRatingPrompt(FitCheck& check, apptest::HomeTestBed& bed) {
    const std::string service = kRateService;
    const auto open = [&](const std::string& button) {
        bed.Tap(service + "/" + button);
        // Past the press bounce, after which the button acts.
        bed.RunFor(0.36f);
        check.Texts(bed.Get("RateSystem"));
    };
    VTLGameSystem::Instance().ShowRate();
    bed.RunFor(0.5f);
    check.Texts(bed.Get("RateSystem"));
    open("RateDialog/Content/ButtonSendFeedback");
    open("SendFeedBackDialog/Panel/ButtonCancel");
    for (int stars = 1; stars <= 4; ++stars) {
        open("RateDialog/Content/RateStar/Star" + std::to_string(stars));
        open("FeedBackDialog/Panel/ButtonCancel");
    }
    open("RateDialog/Content/RateStar/Star5");
    bed.engine.Destroy(bed.Get("RateSystem"));
    bed.Step();
}

// One language a case, so that the languages run side by side; each must show every tag.
class TextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFit, EveryTextTheGameShowsFitsItsBox) {
    FitCheck check;
    {
        apptest::HomeTestBed bed;
        bed.OpenHome();
        check.SetLanguage(GetParam());
        bed.Step();
        check.Texts(bed.Get("HomeCanvas"));
        CheckAlerts(check, false);
        CheckRatingPrompt(check, bed);
    }
    {
        gameplaytest::GamePlayTestBed play;
        play.Open();
        check.SetLanguage(GetParam());
        play.bed.Step();
        check.Texts(*play.bed.Find("Canvas"));
        CheckAlerts(check, true);
    }
    {
        servicestest::ServicesTestBed bed;
        RegisterGalleryScene(bed.engine);
        bed.engine.scenes().LoadScene("Gallery");
        bed.Step(2);
        check.SetLanguage(GetParam());
        bed.Step();
        check.Texts(*bed.Find("Canvas"));
        // The rewarded video's end screen when the server gave no reward.
        engine::ads::AdOverlay overlay(bed.engine);
        overlay.ShowFullScreen({{}, 5}, true, {});
        overlay.ShowRewardNotGranted(Localized("txt-reward-not-granted"));
        bed.Step();
        check.Texts(*bed.Find("AdLayer"));
    }
    check.ExpectEveryTagMetAndNoOverflow();
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextFit, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
