/*
 * Draws the ad pictures with cairo and writes them as PNG files beside a JSON catalogue describing
 * them. Catalogue pairs an entry with its draw function, and the renderer takes its size from that
 * same entry, so picture and description agree. WriteAdCreatives goes through the list, saves the
 * pictures while collecting their JSON, and writes creatives.json once the last picture is saved.
 * The layouts are built from the same scene, ring and text helpers, with positions given as
 * fractions of the box they draw in.
 */
#include "tools/artgen/AdCreatives.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteRenderer.h"
#include "tools/artgen/Styles.h"
#include "tools/shared/AdCreative.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979;
// Frames lie in the sheet row by row. The entry carries both counts, so a change here reaches the
// catalogue and the sheet size together.
constexpr int kClipFrames = 12;
constexpr int kClipColumns = 4;
constexpr int kClipWidth = 540;
constexpr int kClipHeight = 960;

// A catalogue entry and how its picture is drawn.
struct DrawnCreative {
    tools::AdCreative entry;
    std::function<void(cairo_t*, double w, double h)> draw;
};

// Where the bottom copy of a scene differs, as fractions of the scene's box.
struct Spot {
    double x;
    double y;
};
// DrawScene and CircleSpots both index this table, so moving a spot moves the drawn object and its
// ring together. The order is sun, door, tree, vanished flower, recoloured flower, and it is also
// the order in which rings appear.
constexpr Spot kSpots[] = {{0.80, 0.20}, {0.30, 0.55}, {0.62, 0.62}, {0.14, 0.86}, {0.88, 0.84}};

void Circle(cairo_t* cr, double cx, double cy, double r) {
    // cairo_arc draws a straight line from the current point to the start of the arc if there is
    // one. A new sub-path drops that point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// A little landscape: sky, hill, sun, house, tree, flowers. The bottom copy changes five things.
void DrawScene(cairo_t* cr, double x, double y, double w, double h, bool changed) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip keeps the sky's paint, which would otherwise cover the whole surface, and anything
    // that overhangs inside the scene's box.
    cairo_clip(cr);
    SetVerticalGradient(cr, y, y + h, Hex(0x8FD8FF), Hex(0xE3F6FF));
    cairo_paint(cr);
    SetSource(cr, changed ? Hex(0xFF8A3D) : palette::kGold);
    Circle(cr, x + w * kSpots[0].x, y + h * kSpots[0].y, h * 0.09);
    cairo_fill(cr);
    SetSource(cr, Hex(0x66C256));
    cairo_move_to(cr, x, y + h * 0.7);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.55, x + w * 0.7, y + h * 0.8, x + w, y + h * 0.62);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The house, its door the second difference.
    const double hx = x + w * 0.2, hy = y + h * 0.42, hw = w * 0.22, hh = h * 0.26;
    SetSource(cr, Hex(0xF4E1C1));
    cairo_rectangle(cr, hx, hy, hw, hh);
    cairo_fill(cr);
    SetSource(cr, Hex(0xD9534F));
    cairo_move_to(cr, hx - hw * 0.1, hy);
    cairo_line_to(cr, hx + hw / 2, hy - hh * 0.55);
    cairo_line_to(cr, hx + hw * 1.1, hy);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetSource(cr, changed ? palette::kBlue.bottom : Hex(0x8B5A2B));
    cairo_rectangle(cr, x + w * kSpots[1].x - hw * 0.12, hy + hh * 0.45, hw * 0.24, hh * 0.55);
    cairo_fill(cr);
    // The tree, taller in the bottom copy.
    const double tx = x + w * kSpots[2].x, ty = y + h * kSpots[2].y;
    SetSource(cr, Hex(0x7A4B27));
    cairo_rectangle(cr, tx - w * 0.015, ty, w * 0.03, h * 0.16);
    cairo_fill(cr);
    SetSource(cr, Hex(0x2F9E44));
    // The bigger crown is also raised by 0.03 of the height, so its lower edge stays at 0.11 below
    // the spot (0.14 - 0.03) and it grows only upwards and sideways.
    Circle(cr, tx, ty - (changed ? h * 0.03 : 0), h * (changed ? 0.14 : 0.11));
    cairo_fill(cr);
    // A flower that is gone, and one that changed colour.
    if (!changed) {
        SetSource(cr, palette::kHeart);
        Circle(cr, x + w * kSpots[3].x, y + h * kSpots[3].y, h * 0.035);
        cairo_fill(cr);
    }
    SetSource(cr, changed ? palette::kPurple.bottom : Hex(0xFFFFFF));
    Circle(cr, x + w * kSpots[4].x, y + h * kSpots[4].y, h * 0.035);
    cairo_fill(cr);
    cairo_restore(cr);
    // The frame is stroked after the restore because half of its line lies outside the box and the
    // clip would cut that off.
    cairo_set_line_width(cr, std::max(2.0, h * 0.012));
    SetSource(cr, palette::kWhiteInk);
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
}

void CircleSpots(cairo_t* cr, double x, double y, double w, double h, int count) {
    cairo_set_line_width(cr, std::max(3.0, h * 0.02));
    SetSource(cr, palette::kFound);
    // The second limit guards the table: the clip's last frame asks for six rings.
    for (int i = 0; i < count && i < 5; ++i) {
        Circle(cr, x + w * kSpots[i].x, y + h * kSpots[i].y, h * 0.1);
        cairo_stroke(cr);
    }
}

void CentredText(cairo_t* cr, const std::string& text, double cx, double baseline, double size,
                 double maxWidth, Rgba colour) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Text that is too wide is shrunk in proportion: size 40 measured at 500 for a limit of 400
    // becomes 32. It is measured again because the centring below needs the new width and bearing.
    if (extents.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / extents.width);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    // x_bearing is the gap between the origin and the visible ink; taking it off centres the ink
    // itself.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, baseline);
    SetSource(cr, colour);
    cairo_show_text(cr, text.c_str());
}

void Background(cairo_t* cr, double h) {
    SetVerticalGradient(cr, 0, h, palette::kSkyTop, palette::kSkyBottom);
    cairo_paint(cr);
}

void PlayButton(cairo_t* cr, double cx, double cy, double w, double h) {
    DrawRaisedRect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.3, palette::kGreen, h * 0.1);
    CentredText(cr, "PLAY", cx, cy + h * 0.18, h * 0.5, w * 0.8, palette::kWhiteInk);
}

// A strip: the scene (both copies where the strip is wide enough), the headline and a play button.
void DrawBanner(cairo_t* cr, double w, double h, const std::string& headline, const std::string& line) {
    Background(cr, h);
    const double pad = h * 0.12, sceneH = h - 2 * pad, sceneW = sceneH * 1.3;
    double textLeft = pad * 2 + sceneW;
    // The leaderboard, 1456 by 180, has a ratio of about 8 and shows both copies. The smart
    // banner, 1080 by 255, has about 4.2 and shows only the changed one.
    if (w / h > 6) {
        DrawScene(cr, pad, pad, sceneW, sceneH, false);
        textLeft += pad * 0.5 + sceneW;
    }
    // textLeft already includes the scene and its padding, so going back by both gives the scene's
    // left edge: pad with one scene, 1.5 pad + sceneW with two.
    DrawScene(cr, textLeft - pad - sceneW, pad, sceneW, sceneH, true);
    CircleSpots(cr, textLeft - pad - sceneW, pad, sceneW, sceneH, 2);
    const double buttonW = h * 0.95;
    // The text gets what is left between the scenes and the button, and CentredText shrinks a long
    // headline to fit.
    const double textRight = w - buttonW - pad * 2;
    const double cx = (textLeft + textRight) / 2, width = textRight - textLeft;
    CentredText(cr, headline, cx, h * 0.48, h * 0.24, width, palette::kWhiteInk);
    CentredText(cr, line, cx, h * 0.78, h * 0.16, width, Hex(0xFFFFFF, 0.85));
    PlayButton(cr, w - pad - buttonW / 2, h / 2, buttonW, h * 0.4);
}

void DrawInterstitial(cairo_t* cr, double w, double h, const std::string& headline, const std::string& line) {
    Background(cr, h);
    // The top band stays clear for the layer's close button.
    CentredText(cr, headline, w / 2, h * 0.14, w * 0.075, w * 0.9, palette::kWhiteInk);
    CentredText(cr, line, w / 2, h * 0.185, w * 0.045, w * 0.9, Hex(0xFFFFFF, 0.85));
    const double sceneW = w * 0.84, sceneH = h * 0.29, x = (w - sceneW) / 2;
    DrawScene(cr, x, h * 0.21, sceneW, sceneH, false);
    DrawScene(cr, x, h * 0.52, sceneW, sceneH, true);
    // Three of the five differences are ringed and two are left for the viewer.
    CircleSpots(cr, x, h * 0.52, sceneW, sceneH, 3);
    PlayButton(cr, w / 2, h * 0.89, w * 0.5, h * 0.07);
}

// One frame of the clip: the differences are found one by one while a magnifier sweeps the picture.
void DrawClipFrame(cairo_t* cr, double w, double h, int frame) {
    Background(cr, h);
    // The top band stays clear for the layer's countdown and close button.
    CentredText(cr, "Spot all five!", w / 2, h * 0.16, w * 0.1, w * 0.9, palette::kWhiteInk);
    const double sceneW = w * 0.86, sceneH = h * 0.31, x = (w - sceneW) / 2;
    DrawScene(cr, x, h * 0.2, sceneW, sceneH, false);
    DrawScene(cr, x, h * 0.53, sceneW, sceneH, true);
    // Integer division over the frames 0 to 11: frame 2 finds the first difference, 4 the second,
    // and 10 the fifth. Frame 11 gives 6, which is why the caption is capped at 5.
    const int found = frame * 6 / (kClipFrames - 1);
    CircleSpots(cr, x, h * 0.53, sceneW, sceneH, found);
    const double t = static_cast<double>(frame) / (kClipFrames - 1);
    // From the first frame to the last, the lens moves from 15% to 85% of the scene's width and
    // swings once up and down, staying over the lower scene.
    const double mx = x + sceneW * (0.15 + 0.7 * t),
                 my = h * 0.5 + sceneH * (0.5 + 0.3 * std::sin(t * 2 * kPi));
    cairo_set_line_width(cr, w * 0.02);
    SetSource(cr, palette::kNavy);
    Circle(cr, mx, my, w * 0.07);
    cairo_stroke(cr);
    cairo_move_to(cr, mx + w * 0.05, my + w * 0.05);
    cairo_line_to(cr, mx + w * 0.12, my + w * 0.12);
    cairo_stroke(cr);
    CentredText(cr, std::to_string(std::min(found, 5)) + " of 5 found", w / 2, h * 0.93, w * 0.07, w * 0.9,
                palette::kWhiteInk);
}

// The size passed in is ignored: cells have the fixed frame size, and the entry's size is computed
// from the same constants.
void DrawClipSheet(cairo_t* cr, double, double) {
    for (int frame = 0; frame < kClipFrames; ++frame) {
        cairo_save(cr);
        // Frame 5 goes to column 1, row 1, at (540, 960).
        cairo_translate(cr, kClipWidth * (frame % kClipColumns), kClipHeight * (frame / kClipColumns));
        cairo_rectangle(cr, 0, 0, kClipWidth, kClipHeight);
        // Background paints everything the clip allows, so without this a later frame would cover
        // the earlier ones.
        cairo_clip(cr);
        DrawClipFrame(cr, kClipWidth, kClipHeight, frame);
        cairo_restore(cr);
    }
}

// The picture of each creative is its id's PNG.
tools::AdCreative Entry(std::string id, std::string type, std::string size, std::string headline,
                        bool personalised, int width, int height, int frames = 1, int columns = 1) {
    // Built before id is moved into the result, which leaves it unspecified.
    std::string file = id + ".png";
    return {std::move(id), std::move(type), std::move(size), std::move(file), std::move(headline),
            personalised,  width,           height,          frames,          columns};
}

DrawnCreative Banner(std::string id, std::string size, int width, int height, bool personalised,
                     std::string headline, std::string line) {
    // The headline is copied, not moved, into the entry because the draw function keeps its own
    // copy. It runs after this function has returned, so it captures by value.
    return {Entry(std::move(id), "banner", std::move(size), headline, personalised, width, height),
            [headline, line](cairo_t* cr, double w, double h) { DrawBanner(cr, w, h, headline, line); }};
}

DrawnCreative Interstitial(std::string id, bool personalised, std::string headline, std::string line) {
    return {
        Entry(std::move(id), "static_interstitial", "", headline, personalised, 1080, 1920),
        [headline, line](cairo_t* cr, double w, double h) { DrawInterstitial(cr, w, h, headline, line); }};
}

std::vector<DrawnCreative> Catalogue() {
    // Rounds up so that a partly filled last row still gets its space; 12 frames in 4 columns make
    // 3 rows.
    const int rows = (kClipFrames + kClipColumns - 1) / kClipColumns;
    return {
        Banner("banner-smart-levels", "smart", 1080, 255, false, "Spot the 5 differences",
               "60 hand-drawn levels"),
        Banner("banner-smart-next", "smart", 1080, 255, true, "Your next level is waiting",
               "Pick up where you left off"),
        Banner("banner-leaderboard-levels", "leaderboard", 1456, 180, false, "Spot the 5 differences",
               "60 hand-drawn levels"),
        Banner("banner-leaderboard-next", "leaderboard", 1456, 180, true, "Your next level is waiting",
               "Pick up where you left off"),
        Interstitial("interstitial-levels", false, "Can you find all five?", "Eleven themes, sixty levels"),
        Interstitial("interstitial-next", true, "A new puzzle is ready", "Your next level unlocks today"),
        DrawnCreative{Entry("video-spot-all", "rewarded_video_interstitial", "", "Spot all five!", false,
                            kClipWidth * kClipColumns, kClipHeight * rows, kClipFrames, kClipColumns),
                      DrawClipSheet},
    };
}

}  // namespace

std::filesystem::path AdsFolder(const std::filesystem::path& contentDir) {
    return contentDir / "host" / "ads";
}

bool WriteAdCreatives(const std::filesystem::path& contentDir, std::string& error) {
    const std::filesystem::path folder = AdsFolder(contentDir);
    std::error_code made;
    // This form reports through the error code instead of throwing. It is no error if the folder
    // already exists.
    std::filesystem::create_directories(folder, made);
    nlohmann::json entries = nlohmann::json::array();
    for (const DrawnCreative& creative : Catalogue()) {
        const tools::AdCreative& entry = creative.entry;
        Sprite sprite{entry.id, entry.width, entry.height, std::nullopt, creative.draw};
        // Stops at the first picture that cannot be written. Those already saved stay, and
        // creatives.json is left as it was.
        if (!WritePng(RenderSprite(sprite).get(), folder / entry.file)) {
            error = "Cannot write ad creative " + (folder / entry.file).string();
            return false;
        }
        entries.push_back(tools::AdCreativeJson(entry));
    }
    std::ofstream out(folder / "creatives.json", std::ios::trunc);
    out << nlohmann::json{{"creatives", entries}}.dump(2) << "\n";
    // Flushing pushes the buffered text out before the check, and a file that failed to open is
    // caught here as well.
    if (!out.flush()) {
        error = "Cannot write " + (folder / "creatives.json").string();
        return false;
    }
    return true;
}

}  // namespace artgen
