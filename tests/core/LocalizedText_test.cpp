/*
 * Checks the widgets that follow the current language, namely texts, images and sizes, and the
 * helpers that set tags and texts on them. The widgets sit on one canvas, and the expected strings
 * come from the repository's tables. A localised text replaces its scene text only after a short
 * delay, so tests step a few frames before they look; a later SetLanguage or SetTag shows at once,
 * without another step.
 */
#include "core/LocalizedText.h"

#include <gtest/gtest.h>

#include "ServicesTestBed.h"
#include "core/LocalizationExtention.h"
#include "core/LocalizationManager.h"
#include "core/VTLLocalizeImage.h"
#include "core/VTLLocalizedSize.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using servicestest::ServicesTestBed;

// The repository's real tables.
class LocalizedTextTest : public ::testing::Test {
  protected:
    engine::Text& AddText(const std::string& name, const std::string& tag,
                          const std::string& sceneText = "scene") {
        // Lasts until the function returns, so the scene text and the tag are both set while the
        // object is still under construction.
        engine::ConstructionScope scope(bed.engine);
        engine::RectTransform& rect = engine::CreateUiObject(*canvas, name, {600, 100});
        auto& text = rect.gameObject().AddComponent<engine::Text>();
        text.SetText(sceneText);
        rect.gameObject().AddComponent<LocalizedText>().txtTag = tag;
        return text;
    }
    void SetUp() override { canvas = &engine::CreateCanvas(bed.engine); }

    ServicesTestBed bed;
    engine::GameObject* canvas = nullptr;
};

TEST_F(LocalizedTextTest, ShowsTheSceneTextForAHundredthOfASecondThenTheLocalisedOne) {
    engine::Text& text = AddText("Ok", "txt-ok");
    // 0.006 s is still short of the delay of 0.01 s; the next frame brings the sum to 0.011 s and
    // passes it.
    bed.engine.Frame(0.006f);
    EXPECT_EQ(text.text(), "scene");
    bed.engine.Frame(0.005f);
    EXPECT_EQ(text.text(), "OK");
}

TEST_F(LocalizedTextTest, EveryActiveTextFollowsALanguageChangeInTheSameFrame) {
    std::vector<engine::Text*> texts;
    // Neighbours get different tags, so a text that received the string of another would be
    // noticed.
    for (int i = 0; i < 20; ++i)
        texts.push_back(&AddText("Text" + std::to_string(i), i % 2 ? "txt-yes" : "txt-no"));
    engine::Text& hidden = AddText("Hidden", "txt-ok");
    hidden.gameObject().SetActive(false);
    bed.Step(3);

    LocalizationManager::Instance()->SetLanguage("ja");
    // No frame is stepped after SetLanguage, so the change has to reach the texts within the call.
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text(), i % 2 ? "はい" : "いいえ") << i;
    // Its first text came while it was active; an inactive text does not follow the change.
    EXPECT_EQ(hidden.text(), "OK");
}

TEST_F(LocalizedTextTest, ABlankTagLeavesTheSceneText) {
    engine::Text& blank = AddText("Blank", " \t ");
    engine::Text& unknown = AddText("Unknown", "txt-nothing-like-this");
    bed.Step(3);
    EXPECT_EQ(blank.text(), "scene");
    // A tag that is not blank but has no entry empties the text, while a blank one leaves it
    // alone.
    EXPECT_EQ(unknown.text(), "");
}

TEST_F(LocalizedTextTest, SetTagSwitchesTheTagOfAWidgetThatHasALocalizedText) {
    engine::Text& text = AddText("Button", "txt-ok");
    bed.Step(3);
    // Shows at once, without the delay that the first text has.
    LocalizationExtention::SetTag(text.gameObject(), "txt-stay");
    EXPECT_EQ(text.text(), "Stay");

    engine::RectTransform& plainRect = engine::CreateUiObject(*canvas, "Plain");
    auto& plain = plainRect.gameObject().AddComponent<engine::Text>();
    plain.SetText("kept");
    // This widget has no LocalizedText to hold a tag, so the call changes nothing.
    LocalizationExtention::SetTag(plain, "txt-stay");
    EXPECT_EQ(plain.text(), "kept");
}

TEST_F(LocalizedTextTest, TheTagSettersWriteTheTagsTextWithItsPlaceholdersReplaced) {
    // Has a Text but no LocalizedText: these setters write the string straight into the text and
    // need no tag component.
    engine::RectTransform& rect = engine::CreateUiObject(*canvas, "Plain");
    auto& plain = rect.gameObject().AddComponent<engine::Text>();
    LocalizationExtention::SetLocalizedTextForTag(rect.gameObject(), "txt-stay");
    EXPECT_EQ(plain.text(), "Stay");
    LocalizationExtention::SetText(plain, "typed");
    EXPECT_EQ(plain.text(), "typed");
    // The text around the placeholder belongs to the real table, so only the link's arrival and
    // the placeholder's absence are checked.
    LocalizationExtention::SetLocalizedTextForTag(plain, "rate_shareemail_body",
                                                  {{"[link]", "https://a.test"}});
    EXPECT_NE(plain.text().find("https://a.test"), std::string::npos) << plain.text();
    EXPECT_EQ(plain.text().find("[link]"), std::string::npos) << plain.text();
    LocalizationExtention::SetLocalizedTextForTag(rect.gameObject(), "rate_shareemail_body",
                                                  {{"[link]", "https://b.test"}});
    EXPECT_NE(plain.text().find("https://b.test"), std::string::npos) << plain.text();

    // There is no Text to write to. The two calls have no expectation of their own; they only have
    // to return normally.
    engine::GameObject& bare = canvas->CreateChild("NoText");
    LocalizationExtention::SetLocalizedTextForTag(bare, "txt-stay");
    LocalizationExtention::SetLocalizedTextForTag(bare, "txt-stay", {});
}

// Each replacer works on the result of the one before and replaces every occurrence: [link]
// becomes [name], which the second entry then turns into Spotwell. In the reverse order [name]
// would be left standing. The match is by exact case, so [LINK] finds nothing.
TEST(LocalizationExtention, SpecialTagsAreReplacedInListOrderOnTheRunningResult) {
    const std::vector<std::pair<std::vector<SpecialTagReplacer>, std::string>> cases{
        {{}, "See [link] and [link]."},
        {{{"[link]", "https://example.test"}}, "See https://example.test and https://example.test."},
        {{{"[link]", "[name]"}, {"[name]", "Spotwell"}}, "See Spotwell and Spotwell."},
        {{{"[LINK]", "x"}}, "See [link] and [link]."},
        {{{"", "x"}}, "See [link] and [link]."},
        {{{"[link]", ""}}, "See  and ."},
    };
    for (const auto& [replacers, expected] : cases) {
        EXPECT_EQ(LocalizationExtention::ReplaceSpecialTags("See [link] and [link].", replacers), expected);
    }
}

TEST_F(LocalizedTextTest, ImagesAndSizesFollowTheirLanguageEntryAndKeepThemselvesWithout) {
    engine::RectTransform& rect = engine::CreateUiObject(*canvas, "Flag", {100, 50});
    engine::RectTransform& box = engine::CreateUiObject(*canvas, "Box", {100, 50});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    rect.gameObject().AddComponent<VTLLocalizeImage>().codeAndImages = {
        {"ja", "UI/no-such-sprite", {320, 90}}};
    // Two entries that differ only in case: the result of 400 x 120 shows that the code is matched
    // exactly and JA is passed over.
    box.gameObject().AddComponent<VTLLocalizedSize>().codeAndSizes = {{"JA", {1, 1}}, {"ja", {400, 120}}};

    EXPECT_EQ(rect.size(), (engine::Vector2{100, 50}));
    EXPECT_EQ(box.size(), (engine::Vector2{100, 50}));
    LocalizationManager::Instance()->SetLanguage("ja");
    EXPECT_EQ(rect.size(), (engine::Vector2{320, 90}));
    // The entry names a sprite that does not exist, which leaves the image without one, yet the
    // entry's size is still applied.
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_EQ(box.size(), (engine::Vector2{400, 120}));
    // Neither list has an entry for fr, so both keep their last size and do not go back to 100 x
    // 50.
    LocalizationManager::Instance()->SetLanguage("fr");
    EXPECT_EQ(rect.size(), (engine::Vector2{320, 90}));
    EXPECT_EQ(box.size(), (engine::Vector2{400, 120}));
}

}  // namespace
