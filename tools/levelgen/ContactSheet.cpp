// Layout: two levels per row, each as its top copy then its bottom copy at a third of full size.
#include "tools/levelgen/ContactSheet.h"

namespace levelgen {

namespace {

// Lays shrunken level pictures out on a grid, two levels to a row. Cell and sheet sizes come from
// the first level, so the levels must share one size; then the background is filled and each pair
// is pasted at its cell.
constexpr int kFactor = 3;
constexpr int kMargin = 16;
constexpr int kPairGap = 6;
constexpr int kColumnGap = 28;
constexpr int kRowGap = 18;
constexpr int kColumns = 2;
constexpr uint8_t kBackground[3] = {0x3a, 0x33, 0x46};

}  // namespace

Image MakeContactSheet(const std::vector<BuiltLevel>& levels) {
    if (levels.empty()) return Image(1, 1, 3);
    const int w = levels.front().top.width / kFactor, h = levels.front().top.height / kFactor;
    const int pairW = 2 * w + kPairGap;
    // Rounds up: 5 levels give (5 + 1) / 2 = 3 rows.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    Image sheet(2 * kMargin + kColumns * pairW + (kColumns - 1) * kColumnGap,
                2 * kMargin + rows * h + (rows - 1) * kRowGap, 3);
    for (size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = kBackground[i % 3];
    for (size_t i = 0; i < levels.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // With w = 100 a pair is 206 wide, so the second column starts at 16 + 206 + 28 = 250.
        const int x = kMargin + col * (pairW + kColumnGap), y = kMargin + row * (h + kRowGap);
        Blit(sheet, Shrink(levels[i].top, kFactor), x, y);
        Blit(sheet, Shrink(levels[i].bottom, kFactor), x + w + kPairGap, y);
    }
    return sheet;
}

}  // namespace levelgen
