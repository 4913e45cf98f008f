// Colours of the level art: plain RGB in [0, 1] with the mixing helpers the painters use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace levelgen {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

inline Rgb Hex(uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
inline Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

inline double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
};

inline Hsv ToHsv(Rgb c) {
    const double hi = std::max({c.r, c.g, c.b});
    const double lo = std::min({c.r, c.g, c.b});
    const double d = hi - lo;
    Hsv out{0, hi > 0 ? d / hi : 0, hi};
    if (d <= 0) return out;
    if (hi == c.r) {
        out.h = 60 * std::fmod((c.g - c.b) / d, 6.0);
    } else if (hi == c.g) {
        out.h = 60 * ((c.b - c.r) / d + 2);
    } else {
        out.h = 60 * ((c.r - c.g) / d + 4);
    }
    if (out.h < 0) out.h += 360;
    return out;
}

// How far apart two colours look, roughly: 0 for equal, about 1 for black against white.
inline double ColourDistance(Rgb a, Rgb b) {
    const double dr = a.r - b.r;
    const double dg = a.g - b.g;
    const double db = a.b - b.b;
    return std::sqrt(0.3 * dr * dr + 0.59 * dg * dg + 0.11 * db * db);
}

}  // namespace levelgen
