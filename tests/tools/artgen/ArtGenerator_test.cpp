// Checks the generated art and sounds as the game will read them: every sprite the screens name
// exists at a sane size and matches the manifest, every sound is clean 16-bit PCM, and a second
// run writes the same bytes.
#include "tools/artgen/ArtGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/ReadWholeFile.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) { return testsupport::ReadWholeFile(path); }

// Reads little-endian, as RIFF stores its numbers: bytes 24 08 00 00 (hex) give 0x824, or 2084.
// Each char goes through uint8_t first, because a signed char of 0xFF would otherwise widen to
// 0xFFFFFFFF and swamp the other bytes. The caller must make sure that four bytes are there.
uint32_t U32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}
uint16_t U16(const std::string& bytes, size_t at) {
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}
// PNG stores its numbers with the highest byte first, so the image checks need this order instead
// of U32's.
uint32_t BigU32(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// valid turns true only when a data chunk is met after a usable fmt chunk, so tests check it
// before they trust the other fields.
struct Wav {
    bool valid = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks rather than assuming a 44-byte header.
Wav ParseWav(const std::string& bytes) {
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
    // The RIFF size leaves out its own first eight bytes: a file of 1044 bytes must say 1036. A
    // file cut short or with bytes added fails here.
    if (U32(bytes, 4) != bytes.size() - 8) return wav;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = U32(bytes, at + 4);
        // A chunk that claims more bytes than are left ends the walk before its contents are read,
        // which keeps the reads below inside the string.
        if (at + 8 + size > bytes.size()) return wav;
        if (id == "fmt " && size >= 16) {
            wav.format = U16(bytes, at + 8);
            wav.channels = U16(bytes, at + 10);
            wav.rate = U32(bytes, at + 12);
            wav.bits = U16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            // Stops one byte early when the size is odd, so half a sample is never read.
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(U16(bytes, at + 8 + i)));
            // Samples that come before their format cannot be interpreted, so a data chunk ahead
            // of fmt leaves the result invalid.
            wav.valid = haveFormat;
        }
        // RIFF pads chunks to an even length without counting the pad byte in the size: a chunk of
        // size 5 moves the walk on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return wav;
}

// Works in int because the magnitude of the lowest sample, 32768, does not fit in 16 bits. No
// samples give 0, which the loudness checks then report as too quiet.
int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Splits on whitespace alone. The string pieces of the sprite list are joined by the compiler with
// nothing between them, so each piece but the last must end in a space, or two names would melt
// into one.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The screens and level play load these by name.
const std::vector<std::string> kRequiredSprites = Words(
    "loading_background background_game logo app_icon_256 app_icon_64 "
    "button_green button_blue button_orange button_red button_purple button_grey "
    "button_round_green button_round_blue button_round_orange button_round_red button_round_purple "
    "button_round_grey alert_button_ok alert_button_yes alert_button_no alert_panel "
    "toggle_on toggle_off slider_track slider_fill slider_handle tab badge_counter page_dot spinner "
    "input_field list_item panel ribbon panel_inset panel_dark overlay_dim bar_top bar_bottom separator "
    "cell_frame cell_frame_locked cell_mask cell_locked cell_level_badge "
    "stars_0 stars_1 stars_2 stars_3 stars_4 stars_5 lives_0 lives_1 lives_2 lives_3 "
    "star_progress_0 star_progress_1 star_progress_2 star_progress_3 star_progress_4 star_progress_5 "
    "mark_found mark_found_square mark_wrong mark_already_found mark_hint "
    "rate_star_empty rate_star_full rate_store result_win result_lose marker_circle marker_square "
    "tutorial_tap tutorial_zoom tutorial_hint "
    "icon_play icon_settings icon_back icon_next icon_pause icon_zoom_in icon_zoom_out icon_hint icon_video "
    "icon_sign_in icon_lock icon_unlock icon_check icon_close icon_sound icon_sound_off icon_music "
    "icon_music_off icon_vibration icon_vibration_off icon_language icon_mail icon_help icon_rate icon_home "
    "icon_grid icon_restart icon_tab_play icon_tab_continue icon_tab_finished icon_heart icon_time");

const std::vector<std::string> kEffects = {"difference", "found", "hint", "levelSelected",
                                           "loose",      "miss",  "win",  "click"};

// Generates the content once for the whole suite, since the tests only read that first result.
// Tests that generate again do so at other paths under root_, which keeps them independent of
// their order.
class ArtGeneratorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::random_device seed;
        // The random suffix keeps test processes running at the same time out of each other's
        // folders.
        root_ = new fs::path(fs::temp_directory_path() / ("sw_artgen_test_" + std::to_string(seed())));
        fs::create_directories(*root_);
        // A failure is kept in first_ instead of stopping here; the tests that need success assert
        // it themselves.
        first_ = artgen::GenerateContent({*root_ / "first", *root_ / "sheet.png"});
    }
    static void TearDownTestSuite() {
        // With an error code passed in, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        fs::remove_all(*root_, ignored);
        delete root_;
    }

    static fs::path Content() { return *root_ / "first"; }
    // Reads the file afresh on each call. A missing manifest reads as an empty string, on which
    // parse throws, and that fails the calling test.
    static nlohmann::json Manifest() {
        return nlohmann::json::parse(ReadFile(artgen::UiFolder(Content()) / "manifest.json"));
    }

    // Set between SetUpTestSuite and TearDownTestSuite; Content and Manifest dereference it, so
    // they must not be called outside that span.
    static fs::path* root_;
    static artgen::GenerateResult first_;
};

fs::path* ArtGeneratorTest::root_ = nullptr;
artgen::GenerateResult ArtGeneratorTest::first_;

TEST_F(ArtGeneratorTest, ReportsSuccessAndWritesTheContactSheet) {
    ASSERT_TRUE(first_.ok) << first_.error;
    // Eight effects from kEffects and the music.
    EXPECT_EQ(first_.sounds, 9);
    EXPECT_TRUE(fs::is_regular_file(*root_ / "sheet.png"));
}

TEST_F(ArtGeneratorTest, ManifestListsEveryWrittenSpriteWithItsTrueSizeAndAFittingBorder) {
    nlohmann::json manifest = Manifest();
    std::map<std::string, nlohmann::json> byName;
    for (const auto& entry : manifest["sprites"]) {
        // emplace refuses a name that is already there, so its second value exposes duplicates.
        EXPECT_TRUE(byName.emplace(entry["name"].get<std::string>(), entry).second)
            << "duplicate " << entry["name"];
    }
    // The map holds distinct names, so this ties the count the generator reports to what the
    // manifest really lists.
    EXPECT_EQ(static_cast<int>(byName.size()), first_.sprites);

    for (const auto& [name, entry] : byName) {
        SCOPED_TRACE(name);
        std::string png = ReadFile(artgen::UiFolder(Content()) / entry["file"].get<std::string>());
        // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together. Within
        // it the width starts at byte 16 and the height at byte 20, so this check covers the reads
        // below.
        ASSERT_GT(png.size(), 33u);
        ASSERT_EQ(png.compare(1, 3, "PNG"), 0);
        int width = entry["width"], height = entry["height"];
        EXPECT_EQ(BigU32(png, 16), uint32_t(width));
        EXPECT_EQ(BigU32(png, 20), uint32_t(height));
        EXPECT_GE(std::min(width, height), 16);
        EXPECT_LE(std::max(width, height), 2048);
        if (entry.contains("border")) {
            const auto& b = entry["border"];
            // Strictly less, so that at least one pixel is left between the borders: at width 16,
            // borders of 8 and 7 pass while 8 and 8 fail.
            EXPECT_LT(b["left"].get<int>() + b["right"].get<int>(), width);
            EXPECT_LT(b["top"].get<int>() + b["bottom"].get<int>(), height);
            for (const char* side : {"left", "top", "right", "bottom"}) EXPECT_GE(b[side].get<int>(), 0);
        }
    }
}

TEST_F(ArtGeneratorTest, EveryNamedSpriteExistsAndShowsSomething) {
    nlohmann::json manifest = Manifest();
    for (const std::string& name : kRequiredSprites) {
        SCOPED_TRACE(name);
        auto entry = std::find_if(manifest["sprites"].begin(), manifest["sprites"].end(),
                                  [&](const nlohmann::json& e) { return e["name"] == name; });
        ASSERT_NE(entry, manifest["sprites"].end());
        // Builds the path from the name instead of the manifest's file entry, so a sprite must
        // also be stored under its own name.
        fs::path file = artgen::UiFolder(Content()) / (name + ".png");
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        const unsigned char* data = cairo_image_surface_get_data(image);
        int stride = cairo_image_surface_get_stride(image), h = cairo_image_surface_get_height(image);
        int w = cairo_image_surface_get_width(image);
        long visible = 0;
        // Rows are stride bytes apart, which may be more than w * 4. Cairo keeps a 32-bit pixel in
        // the machine's byte order with alpha in the top byte, so offset 3 is alpha on a
        // little-endian machine.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) visible += data[y * stride + x * 4 + 3] > 32;
        // More than a fiftieth of the pixels must show: a 64 by 64 image has 4096, and 4096 / 50 =
        // 81, so it needs at least 82.
        EXPECT_GT(visible, long(w) * h / 50) << "almost fully transparent";
        cairo_surface_destroy(image);
    }
}

TEST_F(ArtGeneratorTest, ApplicationIconsHaveTheirDesktopSizes) {
    nlohmann::json manifest = Manifest();
    for (auto [name, size] : {std::pair{"app_icon_256", 256}, {"app_icon_64", 64}}) {
        // The capture copies name into a variable of its own, because C++17 does not let a lambda
        // capture a structured binding directly.
        auto entry = std::find_if(manifest["sprites"].begin(), manifest["sprites"].end(),
                                  [name = name](const nlohmann::json& e) { return e["name"] == name; });
        ASSERT_NE(entry, manifest["sprites"].end());
        EXPECT_EQ((*entry)["width"], size);
        EXPECT_EQ((*entry)["height"], size);
    }
}

TEST_F(ArtGeneratorTest, EffectsAreShortCleanPcmThatStartAndEndInSilence) {
    for (const std::string& name : kEffects) {
        SCOPED_TRACE(name);
        Wav wav = ParseWav(ReadFile(artgen::SoundsFolder(Content()) / (name + ".wav")));
        ASSERT_TRUE(wav.valid);
        // Format 1 is uncompressed PCM, the form in which ParseWav's 16-bit samples make sense.
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.rate, 44100u);
        double seconds = double(wav.samples.size()) / wav.rate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 3.0);
        int peak = Peak(wav.samples);
        // Together the two limits allow peaks from 3277 to 29490.
        EXPECT_LT(peak, 0.9 * 32767) << "too close to clipping";
        EXPECT_GT(peak, 0.1 * 32767) << "too quiet";
        // A sound that begins or ends far from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(std::abs(int(wav.samples.front())), 100);
        EXPECT_LT(std::abs(int(wav.samples.back())), 100);
    }
}

TEST_F(ArtGeneratorTest, MusicLoopsWithoutASeam) {
    Wav wav = ParseWav(ReadFile(artgen::SoundsFolder(Content()) / "music.wav"));
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_TRUE(wav.rate == 22050u || wav.rate == 44100u);
    double seconds = double(wav.samples.size()) / wav.rate;
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 40.0);
    int peak = Peak(wav.samples);
    EXPECT_LT(peak, 0.9 * 32767);
    EXPECT_GT(peak, 0.1 * 32767);

    // Across the join the wave must bend no more sharply than it usually does: a cut-off tail or
    // a fresh attack would show as a kink (a large second difference) where the end meets the start.
    const std::vector<int16_t>& s = wav.samples;
    // Measures how far the middle sample lies off a straight line: 10, 20, 30 gives 0, while 10,
    // 20, 10 gives 20.
    auto bend = [](int a, int b, int c) { return std::abs(a - 2 * b + c); };
    std::vector<int> bends;
    for (size_t i = 2; i < s.size(); ++i) bends.push_back(bend(s[i - 2], s[i - 1], s[i]));
    std::sort(bends.begin(), bends.end());
    // The 90th percentile of the sorted bends: out of 1000 it takes the one at index 900. The
    // largest bend would be too lenient a limit, as a single sharp attack inside the tune would
    // raise it.
    int usualBend = bends[bends.size() * 9 / 10];
    size_t n = s.size();
    // Two triples of samples straddle the join, one with two samples from the end and one with two
    // from the start; both have to be checked.
    EXPECT_LE(bend(s[n - 2], s[n - 1], s[0]), usualBend);
    EXPECT_LE(bend(s[n - 1], s[0], s[1]), usualBend);
}

TEST_F(ArtGeneratorTest, SecondRunWritesTheSameBytes) {
    ASSERT_TRUE(first_.ok);
    artgen::GenerateResult second = artgen::GenerateContent({*root_ / "second", std::nullopt});
    ASSERT_TRUE(second.ok) << second.error;
    for (const fs::path& folder : {fs::path("packaged/UI"), fs::path("packaged/Sounds")}) {
        int compared = 0;
        // Goes by the first run's files. One that the second run did not write reads as empty and
        // so differs from any file with content.
        for (const auto& file : fs::directory_iterator(Content() / folder)) {
            SCOPED_TRACE(file.path().filename().string());
            EXPECT_EQ(ReadFile(file.path()), ReadFile(*root_ / "second" / folder / file.path().filename()));
            ++compared;
        }
        // Without this, an empty folder would pass with nothing compared.
        EXPECT_GT(compared, 0);
    }
}

TEST_F(ArtGeneratorTest, UnwritableContentFolderFailsWithAReason) {
    fs::path blocker = *root_ / "not_a_folder";
    // The temporary stream is closed at the end of the statement, so the file is on disk before
    // the generator runs. A plain file in the folder's place blocks it even for a user whom
    // permissions would not stop.
    std::ofstream(blocker) << "x";
    artgen::GenerateResult result = artgen::GenerateContent({blocker, std::nullopt});
    EXPECT_FALSE(result.ok);
    // The error has to name the path, so that whoever runs the tool can tell which folder was at
    // fault.
    EXPECT_NE(result.error.find("not_a_folder"), std::string::npos);
}

}  // namespace
