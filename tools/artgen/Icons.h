// The interface's glyphs: flat vector shapes drawn in a unit square with the current source.
#pragma once

#include <string_view>
#include <vector>

#include <cairo.h>

namespace artgen {

using Glyph = void (*)(cairo_t*);

struct NamedGlyph {
    std::string_view name;
    Glyph draw;
};

// Every glyph the screens use, by name ("play", "settings" ...); written as "icon_<name>".
const std::vector<NamedGlyph>& AllGlyphs();
// The glyph of that name, or nullptr.
Glyph FindGlyph(std::string_view name);

}  // namespace artgen
