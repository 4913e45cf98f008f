// Table writers. Names are plain ASCII chosen by the generator, so strings need no escaping beyond quotes.
#include "tools/levelgen/Tables.h"

#include <charconv>

#include "tools/levelgen/MarkerLayout.h"

namespace levelgen {

namespace {

// Builds both JSON tables by joining strings. ImageRefJson and MarkerJson each write one object
// per row, in row order, and an empty list gives "[]". For markers, each area passes through
// MarkerForArea and then MarkerInfoJson. Floats are written by FloatText and strings by Quoted,
// which escapes only quotes and backslashes.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Vector2Json(engine::Vector2 v) {
    return "{\"x\":" + FloatText(v.x) + ",\"y\":" + FloatText(v.y) + "}";
}

std::string Vector3Json(engine::Vector3 v) {
    return "{\"x\":" + FloatText(v.x) + ",\"y\":" + FloatText(v.y) + ",\"z\":" + FloatText(v.z) + "}";
}

std::string MarkerInfoJson(const MarkerRecord& m) {
    // The shape goes out as its enum number, so renumbering the enum changes the table. The same
    // position fills both localPos and anchorPos.
    return "{\"markerType\":" + std::to_string(static_cast<int>(m.shape)) +
           ",\"radius\":" + FloatText(m.radius) + ",\"squre\":" + Vector2Json(m.size) +
           ",\"localPos\":" + Vector3Json(m.position) + ",\"anchorPos\":" + Vector3Json(m.position) + "}";
}

}  // namespace

std::string FloatText(float value) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, result.ptr);
    // Turns "5" into "5.0" and leaves "0.25" and "1e+20" alone; the n keeps "inf" and "nan" from
    // getting a suffix.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

std::string ImageRefJson(const std::vector<LevelRow>& rows) {
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) out += ",";
        out += "{\"level\":" + std::to_string(rows[i].level) + ",\"imgNameRef\":" + Quoted(rows[i].imgName) +
               ",\"imgSource\":" + Quoted(rows[i].imgSource) + "}";
    }
    return out + "]";
}

std::string MarkerJson(const std::vector<LevelRow>& rows) {
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) out += ",";
        out += "{\"imageId\":" + Quoted(rows[i].imgName) + ",\"markerInfos\":[";
        for (size_t k = 0; k < rows[i].areas.size(); ++k) {
            if (k) out += ",";
            out += MarkerInfoJson(MarkerForArea(rows[i].areas[k]));
        }
        out += "]}";
    }
    return out + "]";
}

}  // namespace levelgen
