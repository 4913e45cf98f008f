// Text pixels are made once and kept: colour and movement reuse them, content and size make new
// ones. Latin, Cyrillic, Japanese and Korean texts all rasterise.
#include "engine/ui/Text.h"

#include "UiFixture.h"

namespace engine {
namespace {

class TextTest : public UiFixture {
  protected:
    Text& Label(const std::string& content) {
        RectTransform& rect = CreateUiObject(*canvasObject, "Label", {800, 200});
        Text& text = rect.gameObject().AddComponent<Text>();
        text.SetText(content);
        return text;
    }
    long rasterized() { return ui.text().rasterizations(); }
};

TEST_F(TextTest, UnchangedTextIsNotRasterisedAgain) {
    Text& text = Label("Level 12");
    Step();
    ASSERT_EQ(rasterized(), 1);
    Step(5);
    text.SetColor({1, 0, 0, 0.5f});
    text.transform().localScale = {1.3f, 1.3f, 1};
    text.transform().localPosition.x += 40;
    text.SetText("Level 12");
    Step(5);
    EXPECT_EQ(rasterized(), 1);

    text.SetText("Level 13");
    Step();
    EXPECT_EQ(rasterized(), 2);
    text.fontSize = 60;
    Step();
    EXPECT_EQ(rasterized(), 3);
    text.fontStyle = FontStyle::Bold;
    Step(3);
    EXPECT_EQ(rasterized(), 4);
}

TEST_F(TextTest, EveryScriptRasterisesAndCjkPicksItsFont) {
    for (const char* sample : {"Spot the difference", "Найди отличия", "間違い探し", "틀린 그림 찾기"}) {
        Text& text = Label(sample);
        Step();
        EXPECT_GT(text.renderedSize().x, 10) << sample;
        EXPECT_GT(text.renderedSize().y, 10) << sample;
    }
    EXPECT_FALSE(TextRasterizer::NeedsCjkFont("Найди отличия"));
    EXPECT_TRUE(TextRasterizer::NeedsCjkFont("A 間違い"));
    EXPECT_TRUE(TextRasterizer::NeedsCjkFont("틀린"));
}

TEST_F(TextTest, WrappingFollowsTheRectangleWidth) {
    Text& text = Label("one two three four five six seven eight nine ten");
    text.fontSize = 50;
    text.wrap = false;
    Step();
    Vector2 oneLine = text.renderedSize();
    text.wrap = true;
    text.rectTransform()->SetSizeDelta({300, 600});
    Step();
    EXPECT_LE(text.renderedSize().x, 300.5f);
    EXPECT_GT(text.renderedSize().y, oneLine.y * 2);
}

}  // namespace
}  // namespace engine
