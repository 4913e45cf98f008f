// The interface colours: one palette so that buttons, panels, icons and marks read as one set.
#pragma once

namespace artgen {

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Rgba Hex(unsigned rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// A filled surface is drawn from a light top to a deeper bottom, resting on a darker edge.
struct Swatch {
    Rgba top;
    Rgba bottom;
    Rgba edge;
};

namespace palette {

inline constexpr Swatch kGreen{Hex(0x7BD86A), Hex(0x4DBB4A), Hex(0x2F8F39)};
inline constexpr Swatch kBlue{Hex(0x5CC2FF), Hex(0x2F96EA), Hex(0x1D69B8)};
inline constexpr Swatch kOrange{Hex(0xFFC44D), Hex(0xFF9F1F), Hex(0xD0730C)};
inline constexpr Swatch kRed{Hex(0xFF8170), Hex(0xF2523F), Hex(0xB8352A)};
inline constexpr Swatch kPurple{Hex(0xB48CFF), Hex(0x8C5CF0), Hex(0x6437BF)};
inline constexpr Swatch kGrey{Hex(0xD3DAE3), Hex(0xAAB5C3), Hex(0x7E8A9A)};
// White pieces that the screens tint (tabs, page dots): light enough to take any colour.
inline constexpr Swatch kWhite{Hex(0xFFFFFF), Hex(0xEEF2F7), Hex(0xC4CDD8)};

inline constexpr Rgba kPanel = Hex(0xFFFFFF);
inline constexpr Rgba kPanelShade = Hex(0xF1F5FA);
inline constexpr Rgba kInset = Hex(0xE7EEF6);
inline constexpr Rgba kInsetLine = Hex(0xCBD6E3);
inline constexpr Rgba kInk = Hex(0x2C3A4F);
inline constexpr Rgba kInkSoft = Hex(0x7F8DA3);
inline constexpr Rgba kNavy = Hex(0x1F3354);
inline constexpr Rgba kShadow = Hex(0x0B1A33, 0.28);
inline constexpr Rgba kWhiteInk = Hex(0xFFFFFF);

inline constexpr Rgba kGold = Hex(0xFFD23F);
inline constexpr Rgba kGoldDeep = Hex(0xFFA41B);
inline constexpr Rgba kGoldEdge = Hex(0xD9780A);
inline constexpr Rgba kHeart = Hex(0xFF5A6E);
inline constexpr Rgba kHeartDeep = Hex(0xE0304A);
inline constexpr Rgba kHeartEdge = Hex(0xA81E36);
inline constexpr Rgba kEmptySlot = Hex(0x1F3354, 0.22);
inline constexpr Rgba kEmptyLine = Hex(0xFFFFFF, 0.75);

inline constexpr Rgba kFound = Hex(0x2EE06B);
inline constexpr Rgba kWrong = Hex(0xFF3B3B);

inline constexpr Rgba kSkyTop = Hex(0x49B8FF);
inline constexpr Rgba kSkyBottom = Hex(0x7A6CF5);

}  // namespace palette
}  // namespace artgen
