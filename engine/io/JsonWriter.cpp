// Compact JSON text writer.
#include "engine/io/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/io/Utf8.h"

namespace engine {

namespace {

// Builds compact JSON by appending to a string, with one flag, needsComma_, deciding where commas
// go. Value methods call BeginValue for the comma and then append their text; Key writes its own
// comma and clears the flag so that its value follows the colon directly. Callers must pair each
// Begin with its End and write a Key before each member value, since no nesting is tracked. The
// number and escaping helpers work on plain strings and can be used without a writer.
template <class Number>
void AppendShortest(std::string& out, Number value) {
    // Whole numbers below 10000 are always shortest in fixed notation, so the general algorithm can be
    // skipped for them (positions and counters are mostly such values).
    if (value == std::trunc(value) && std::abs(value) < 10000 && !(value == 0 && std::signbit(value))) {
        // The longest text here is "-9999", five characters. Negative zero was kept out because
        // the cast to int would drop its sign; the general path writes it as "-0.0".
        char digits[8];
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, static_cast<int>(value));
        out.append(digits, end);
        out.append(".0");
        return;
    }
    char buffer[40];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out.append(text);
    // Marks the number as fractional, so JsonReader reports isInteger as false: 12345 becomes
    // "12345.0", while "1e+20" already shows it by its exponent.
    if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

// JSON has no literal for these special values, so they are written as strings, and a reader meets
// a String token where a number usually stands.
template <class Number>
void AppendFloatValue(std::string& out, Number value) {
    if (std::isnan(value)) {
        out.append("\"NaN\"");
    } else if (std::isinf(value)) {
        out.append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
    } else {
        AppendShortest(out, value);
    }
}

const char kHexDigits[] = "0123456789abcdef";

void AppendControlEscape(std::string& out, unsigned char c) {
    switch (c) {
        case '\b':
            out.append("\\b");
            return;
        case '\f':
            out.append("\\f");
            return;
        case '\n':
            out.append("\\n");
            return;
        case '\r':
            out.append("\\r");
            return;
        case '\t':
            out.append("\\t");
            return;
        default:
            out.append("\\u00");
            out.push_back(kHexDigits[c >> 4]);
            out.push_back(kHexDigits[c & 0xF]);
    }
}

// Bytes that are escaped, or that start a UTF-8 sequence to be checked.
bool NeedsEscapeOrCheck(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

}  // namespace

void AppendJsonNumber(std::string& out, float value) { AppendShortest(out, value); }

void AppendJsonNumber(std::string& out, double value) { AppendShortest(out, value); }

void AppendJsonEscaped(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && !NeedsEscapeOrCheck(static_cast<unsigned char>(text[i]))) ++i;
    // Text with nothing to escape or check is appended in one piece.
    if (i == text.size()) {
        out.append(text);
        return;
    }
    // The scan resumes at the i found above, while the run starts at 0 so that the clean prefix is
    // not lost.
    std::size_t plainStart = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (!NeedsEscapeOrCheck(c)) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(text, i);
            if (length != 0) {
                i += length;
                continue;
            }
        }
        out.append(text.substr(plainStart, i - plainStart));
        if (c >= 0x80) {
            // An invalid byte becomes U+FFFD and only that byte is skipped, so the output stays
            // valid UTF-8, which JsonReader insists on.
            out.append("\xEF\xBF\xBD");
        } else if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else {
            AppendControlEscape(out, c);
        }
        plainStart = ++i;
    }
    out.append(text.substr(plainStart));
}

// Setting the flag for the next value is what separates array elements: 1, 2 gives "1", then ",2".
void JsonWriter::BeginValue() {
    if (needsComma_) out_.push_back(',');
    needsComma_ = true;
}

void JsonWriter::Null() {
    BeginValue();
    out_.append("null");
}

void JsonWriter::Bool(bool value) {
    BeginValue();
    out_.append(value ? "true" : "false");
}

void JsonWriter::Int(std::int64_t value) {
    BeginValue();
    // Enough for the longest 64-bit value, 20 characters with its sign, so the error result is not
    // looked at.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, end);
}

void JsonWriter::UInt(std::uint64_t value) {
    BeginValue();
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, end);
}

void JsonWriter::Float(float value) {
    BeginValue();
    AppendFloatValue(out_, value);
}

void JsonWriter::Double(double value) {
    BeginValue();
    AppendFloatValue(out_, value);
}

void JsonWriter::String(std::string_view text) {
    BeginValue();
    out_.push_back('"');
    AppendJsonEscaped(out_, text);
    out_.push_back('"');
}

void JsonWriter::BeginObject() {
    BeginValue();
    out_.push_back('{');
    needsComma_ = false;
}

void JsonWriter::Key(std::string_view key) {
    if (needsComma_) {
        out_.append(",\"", 2);
    } else {
        out_.push_back('"');
    }
    AppendJsonEscaped(out_, key);
    out_.append("\":", 2);
    needsComma_ = false;
}

// To the enclosing container the closed object is a finished value, so the flag becomes true
// whatever it was inside; this is why one flag serves all depths, even after an empty object.
void JsonWriter::EndObject() {
    out_.push_back('}');
    needsComma_ = true;
}

void JsonWriter::BeginArray() {
    BeginValue();
    out_.push_back('[');
    needsComma_ = false;
}

void JsonWriter::EndArray() {
    out_.push_back(']');
    needsComma_ = true;
}

}  // namespace engine
