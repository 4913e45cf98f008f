// Lines break where the Unicode line-breaking rules allow: between words, never inside one, and
// in Japanese never before closing punctuation or between a number and its counter.
#include "engine/render/TextRasterizer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

class TextRasterizerTest : public ::testing::Test {
  protected:
    TextRasterizerTest() { Log::SetEcho(false); }

    // Cuts the text by each line's byte range, begin included and end excluded, so the first line
    // of "Hi!\n\nGet it here" is bytes 0 to 3. The whole layout stays in last for checks on widths
    // and splitRun, and the next call overwrites it.
    std::vector<std::string> Lines(const std::string& text, int pixelSize, int wrapWidth) {
        TextRequest request;
        request.text = text;
        request.pixelSize = pixelSize;
        request.wrapWidth = wrapWidth;
        last = rasterizer.Layout(request);
        std::vector<std::string> lines;
        for (const TextLine& line : last.lines)
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        return lines;
    }

    TextRasterizer rasterizer;
    TextLayout last;
};

// Searching backwards from position 0 can match only at the start, so this is a prefix test. It
// compares bytes, which lets a head be a multi-byte UTF-8 character.
bool StartsWithAny(const std::string& line, const std::vector<std::string>& heads) {
    for (const std::string& head : heads) {
        if (line.rfind(head, 0) == 0) return true;
    }
    return false;
}

// Texts that broke badly, at widths that make them wrap often.
TEST_F(TextRasterizerTest, WordsStayWholeAtEveryWidth) {
    const char* samples[] = {
        "Este nivel aún no está listo: sus imágenes se están descargando. Aceptar",
        "Bu seviye henüz hazır değil; resimleri şu anda indiriliyor. Tamam",
        "Réinitialiser toute votre progression\u00a0? Cette action est irréversible.",
    };
    for (const char* sample : samples) {
        const std::string text = sample;
        for (int width : {240, 330, 400, 700}) {
            std::vector<std::string> lines = Lines(text, 30, width);
            // Stops the test here, because a line cut inside a word would make the checks below
            // meaningless.
            ASSERT_FALSE(last.splitRun) << sample << " at " << width;
            // Byte offset where the previous line ended; starting at 0 also covers anything
            // dropped before the first line.
            size_t at = 0;
            for (size_t i = 0; i < lines.size(); ++i) {
                const TextLine& line = last.lines[i];
                EXPECT_LE(line.width, width) << lines[i];
                // Between two lines only spaces were left out.
                for (size_t k = at; k < line.begin; ++k) EXPECT_EQ(text[k], ' ') << sample << " at " << width;
                at = line.end;
                // A no-break space keeps the mark with the word before it.
                EXPECT_FALSE(StartsWithAny(lines[i], {"?", "!", ":"})) << lines[i];
            }
        }
    }
}

TEST_F(TextRasterizerTest, JapaneseLinesFollowTheKinsokuRules) {
    const std::string text =
        "星5つのゲームにするには、何が足りないでしょうか？ぜひ教えてください！"
        "このレベルはまだ準備中です。画像をダウンロードしているので、少し待ってください。";
    const std::vector<std::string> neverFirst = {"。", "、", "？", "！", "ょ", "ー", "っ"};
    // The step of 37 gives 13 widths, 120, 157 and so on up to 564, so the breaks fall at
    // different characters.
    for (int width = 120; width <= 600; width += 37) {
        std::vector<std::string> lines = Lines(text, 30, width);
        // With a single line there would be no break to judge, and the checks below would prove
        // nothing.
        ASSERT_GT(lines.size(), 1u);
        for (const std::string& line : lines) {
            EXPECT_FALSE(StartsWithAny(line, neverFirst)) << line << " at " << width;
            // This character occurs once in the text, right after the 5, so a line that starts
            // with it means the number lost its counter.
            EXPECT_FALSE(StartsWithAny(line, {"つ"})) << "5 split from its counter at " << width;
        }
    }
}

TEST_F(TextRasterizerTest, LineFeedsBreakAndAWordTooLongIsReported) {
    // A wrap width of 0 leaves the line feeds as the only breaks. Two in a row give an empty line,
    // and the feeds belong to no line.
    EXPECT_EQ(Lines("Hi!\n\nGet it here", 30, 0), (std::vector<std::string>{"Hi!", "", "Get it here"}));
    EXPECT_FALSE(last.splitRun);
    // One word of 20 letters offers no allowed break, so it has to be cut to fit 120 pixels, and
    // splitRun tells the caller so.
    std::vector<std::string> cut = Lines("Supercalifragilistic", 30, 120);
    EXPECT_TRUE(last.splitRun);
    EXPECT_GT(cut.size(), 1u);
    for (const TextLine& line : last.lines) EXPECT_LE(line.width, 120);
}

TEST_F(TextRasterizerTest, DrawnTextIsAsBigAsItsLayout) {
    TextRequest request;
    request.text = "Out of hints! Watch a short video to get 2 more?";
    request.pixelSize = 40;
    request.wrapWidth = 500;
    TextLayout layout = rasterizer.Layout(request);
    TexturePtr drawn = rasterizer.Rasterize(request);
    ASSERT_TRUE(drawn);
    // The picture may be narrower than the layout, but its height must match exactly.
    EXPECT_LE(drawn->width(), layout.width);
    EXPECT_EQ(drawn->height(), layout.height);
    // Makes sure the text wrapped, so the height compared above covers more than one line.
    EXPECT_GE(layout.lines.size(), 2u);
}

}  // namespace
}  // namespace engine
