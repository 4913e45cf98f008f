// Text pixels are made once and kept: colour and movement reuse them, content and size make new
// ones. Latin, Cyrillic, Japanese and Korean texts all rasterise.
#include "engine/ui/Text.h"

#include <cmath>

#include "UiFixture.h"

namespace engine {
namespace {

class TextTest : public UiFixture {
  protected:
    // Each call adds another label to the canvas; labels made earlier in the same test stay there.
    Text& Label(const std::string& content) {
        RectTransform& rect = CreateUiObject(*canvasObject, "Label", {800, 200});
        Text& text = rect.gameObject().AddComponent<Text>();
        text.SetText(content);
        return text;
    }
    // A running total for the whole interface, so tests compare it before and after a change.
    long rasterized() { return ui.text().rasterizations(); }
};

TEST_F(TextTest, UnchangedTextIsNotRasterisedAgain) {
    Text& text = Label("Level 12");
    Step();
    // The later counts build on this one, so a wrong start ends the test here.
    ASSERT_EQ(rasterized(), 1);
    Step(5);
    text.SetColor({1, 0, 0, 0.5f});
    text.transform().SetLocalScale({1.3f, 1.3f, 1});
    text.transform().SetLocalPosition(text.transform().localPosition() + Vector3{40, 0, 0});
    // Setting the text it already holds must not count as new content.
    text.SetText("Level 12");
    Step(5);
    EXPECT_EQ(rasterized(), 1);

    text.SetText("Level 13");
    Step();
    EXPECT_EQ(rasterized(), 2);
    text.SetFontSize(60);
    Step();
    EXPECT_EQ(rasterized(), 3);
    text.SetFontStyle(FontStyle::Bold);
    // Several frames pass after the change, yet the bold pixels are made only once.
    Step(3);
    EXPECT_EQ(rasterized(), 4);
}

TEST_F(TextTest, EveryScriptRasterisesAndCjkPicksItsFont) {
    for (const char* sample : {"Spot the difference", "Найди отличия", "間違い探し", "틀린 그림 찾기"}) {
        Text& text = Label(sample);
        Step();
        // Labels have 800 x 200 units to fill, so more than 10 each way rules out an empty result.
        // The sample is printed to tell which script failed.
        EXPECT_GT(text.renderedSize().x, 10) << sample;
        EXPECT_GT(text.renderedSize().y, 10) << sample;
    }
    EXPECT_FALSE(TextRasterizer::NeedsCjkFont("Найди отличия"));
    // Japanese characters among Latin ones are enough to ask for the CJK font, while Cyrillic
    // alone is not.
    EXPECT_TRUE(TextRasterizer::NeedsCjkFont("A 間違い"));
    EXPECT_TRUE(TextRasterizer::NeedsCjkFont("틀린"));
}

TEST_F(TextTest, WrappingFollowsTheRectangleWidth) {
    Text& text = Label("one two three four five six seven eight nine ten");
    text.SetFontSize(50);
    text.SetWrap(false);
    Step();
    // The height of one unwrapped line is the measure for the wrapped text, which must be more
    // than twice as high.
    Vector2 oneLine = text.renderedSize();
    text.SetWrap(true);
    text.rectTransform()->SetSizeDelta({300, 600});
    Step();
    // The extra half unit allows for rounding to whole pixels.
    EXPECT_LE(text.renderedSize().x, 300.5f);
    EXPECT_GT(text.renderedSize().y, oneLine.y * 2);
}

TEST_F(TextTest, ATextTooBigForItsRectangleShrinksUntilItFits) {
    Text& text = Label("Out of hints! Watch a short video to get 2 more?");
    text.SetFontSize(90);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.rectTransform()->SetSizeDelta({700, 250});
    Step();
    TextFit fit = text.FitIn(ui.text(), canvas->pixelsPerUnit());
    EXPECT_TRUE(fit.fits);
    // The canvas is 1080 units on 540 pixels, so a size of 90 would be 45 pixels; a smaller result
    // shows that the text shrank.
    EXPECT_LT(fit.pixelSize, std::lround(90 * canvas->pixelsPerUnit()));
    EXPECT_LE(text.renderedSize().x, 700.5f);
    EXPECT_LE(text.renderedSize().y, 250.5f);

    // One size larger would not have fitted: the text is as big as the rectangle allows.
    text.SetMinFontSize(90);
    // With the least size equal to the font size there is no room to shrink, so the fit is judged
    // at full size.
    EXPECT_FALSE(text.FitIn(ui.text(), canvas->pixelsPerUnit()).fits);
}

TEST_F(TextTest, BestFitStopsAtTheLeastSizeAndCanBeTurnedOff) {
    Text& text = Label("Two copies of one picture: the lower one differs in five places.");
    text.rectTransform()->SetSizeDelta({300, 60});
    text.SetFontSize(60);
    text.SetMinFontSize(40);
    // At a scale of 1, pixels equal font units. The search goes down from 60, stops at 40 and
    // reports that the text still does not fit.
    TextFit fit = text.FitIn(ui.text(), 1);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(fit.pixelSize, 40);
    text.SetBestFit(false);
    // Without best fit the set size comes back unchanged, even though the text overflows the
    // rectangle.
    EXPECT_EQ(text.FitIn(ui.text(), 1).pixelSize, 60);
}

}  // namespace
}  // namespace engine
