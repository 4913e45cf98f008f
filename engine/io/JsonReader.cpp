// Strict JSON pull parser.
#include "engine/io/JsonReader.h"

#include <algorithm>

#include "engine/io/Utf8.h"

namespace engine {

namespace {

// Reads JSON text front to back with a single cursor, position_, checking the grammar as it goes.
// A caller looks ahead with Peek, takes a scalar with a Read call, or opens a container with a
// Begin call and loops on NextMember or NextElement, reading or skipping one value after each
// Item; Finish comes last. Every read funnels its errors through Fail, whose sticky flag makes
// later public reads return at once, so a caller may check for failure late. Strings come back as
// views into the source text or into the shared scratch_ buffer.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Encodes a code point in one to four bytes, the lead byte carrying the top bits and each
// following byte six more. For 0x20AC the three-byte branch gives E2 82 AC. The caller has already
// ruled out lone surrogates, and a joined pair cannot exceed 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

// Later failures are often mere consequences of the first, so only the first position and message
// are kept. It returns false so that a bool method can fail and return in one statement.
bool JsonReader::Fail(std::string_view message) {
    if (!failed_) {
        failed_ = true;
        errorPosition_ = position_;
        errorMessage_ = message;
    }
    return false;
}

// Works out line and column only when asked, by scanning the text up to the error, so successful
// reads pay nothing for it. Columns count bytes, not characters.
std::string JsonReader::ErrorText() const {
    if (!failed_) return {};
    std::size_t end = std::min(errorPosition_, text_.size());
    std::size_t line = 1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + end, '\n'));
    std::size_t lineStart = text_.rfind('\n', end == 0 ? 0 : end - 1);
    std::size_t column = lineStart == std::string_view::npos || end == 0 ? end + 1 : end - lineStart;
    return errorMessage_ + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

void JsonReader::SkipWhitespace() {
    while (position_ < text_.size()) {
        char c = text_[position_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++position_;
    }
}

// White space is skipped first, so a failure is reported at the offending character and not at the
// gap before it.
bool JsonReader::Expect(char c, std::string_view what) {
    SkipWhitespace();
    if (position_ >= text_.size() || text_[position_] != c) return Fail(what);
    ++position_;
    return true;
}

// Moves past white space but not into the value, so repeated calls give the same token. Invalid is
// only an answer: no failure is recorded until a read is tried.
JsonToken JsonReader::Peek() {
    if (failed_) return JsonToken::Invalid;
    SkipWhitespace();
    if (position_ >= text_.size()) return JsonToken::Invalid;
    char c = text_[position_];
    switch (c) {
        case 'n':
            return JsonToken::Null;
        case 't':
        case 'f':
            return JsonToken::Bool;
        case '"':
            return JsonToken::String;
        case '{':
            return JsonToken::Object;
        case '[':
            return JsonToken::Array;
        default:
            return c == '-' || IsDigit(c) ? JsonToken::Number : JsonToken::Invalid;
    }
}

bool JsonReader::ReadLiteral(std::string_view literal) {
    SkipWhitespace();
    // At the end of the text substr gives a shorter or empty view, which simply compares unequal.
    // Letters right after the literal, as in "nullx", are left for the next call to refuse.
    if (text_.substr(position_, literal.size()) != literal) return Fail("invalid literal");
    position_ += literal.size();
    return true;
}

bool JsonReader::ReadNull() { return !failed_ && ReadLiteral("null"); }

bool JsonReader::ReadBool(bool& out) {
    if (failed_) return false;
    SkipWhitespace();
    // Only the first letter picks the literal to match, so out is written even when the read then
    // fails.
    out = position_ < text_.size() && text_[position_] == 't';
    return ReadLiteral(out ? "true" : "false");
}

// Finds the end of the number without converting it, leaving the choice of numeric type to the
// caller. For "-12.5e3" the end moves from 3 after the whole part to 5 after the fraction and 7
// after the exponent, and isInteger ends false. The lexeme is a view into the source text.
bool JsonReader::ReadNumber(std::string_view& lexeme, bool& isInteger) {
    if (failed_) return false;
    SkipWhitespace();
    std::size_t start = position_;
    auto digitsFrom = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text_.size() && IsDigit(text_[end])) ++end;
        return end;
    };
    std::size_t at = position_;
    if (at < text_.size() && text_[at] == '-') ++at;
    std::size_t end = digitsFrom(at);
    if (end == at) return Fail("invalid number");
    // Counts digits after the sign: "0" and "-0.5" have one before the point and pass, while "012"
    // has three and fails.
    if (text_[at] == '0' && end - at > 1) return Fail("invalid number: leading zero");
    isInteger = true;
    if (end < text_.size() && text_[end] == '.') {
        std::size_t fractionEnd = digitsFrom(end + 1);
        if (fractionEnd == end + 1) return Fail("invalid number: no digit after the point");
        end = fractionEnd;
        isInteger = false;
    }
    if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text_.size() && (text_[exponent] == '+' || text_[exponent] == '-')) ++exponent;
        std::size_t exponentEnd = digitsFrom(exponent);
        if (exponentEnd == exponent) return Fail("invalid number: no digit in the exponent");
        end = exponentEnd;
        isInteger = false;
    }
    // The cursor moves only once the whole number is accepted, so the errors above point at its
    // first character.
    position_ = end;
    lexeme = text_.substr(start, end - start);
    return true;
}

bool JsonReader::ReadHex4(std::uint32_t& out) {
    // Checked once up front, so the loop can read four characters without testing for the end.
    if (position_ + 4 > text_.size()) return Fail("invalid \\u escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
        char c = text_[position_++];
        out <<= 4;
        if (IsDigit(c)) {
            out |= static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            out |= static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            out |= static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return Fail("invalid \\u escape");
        }
    }
    return true;
}

// Called with the cursor just after the backslash; on success it stands after the whole escape,
// including the second half of a surrogate pair.
bool JsonReader::AppendEscape(std::string& scratch) {
    if (position_ >= text_.size()) return Fail("unterminated string");
    char c = text_[position_++];
    switch (c) {
        case '"':
            scratch.push_back('"');
            return true;
        case '\\':
            scratch.push_back('\\');
            return true;
        case '/':
            scratch.push_back('/');
            return true;
        case 'b':
            scratch.push_back('\b');
            return true;
        case 'f':
            scratch.push_back('\f');
            return true;
        case 'n':
            scratch.push_back('\n');
            return true;
        case 'r':
            scratch.push_back('\r');
            return true;
        case 't':
            scratch.push_back('\t');
            return true;
        case 'u':
            break;
        default:
            return Fail("invalid escape in string");
    }
    std::uint32_t code = 0;
    if (!ReadHex4(code)) return false;
    // A low half is valid only after a high one, and that case is consumed below; met here it has
    // no partner and no UTF-8 form.
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("lone low surrogate in string");
    if (code >= 0xD800 && code <= 0xDBFF) {
        std::uint32_t low = 0;
        if (text_.substr(position_, 2) != "\\u") return Fail("lone high surrogate in string");
        position_ += 2;
        if (!ReadHex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return Fail("lone high surrogate in string");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(scratch, code);
    return true;
}

// Copies nothing unless an escape occurs: a plain string is returned as a slice of the source.
// With escapes, plain runs and decoded characters are gathered in scratch, so out then refers to
// scratch and is overwritten by the next string or key.
bool JsonReader::ReadStringInto(std::string_view& out, std::string& scratch) {
    if (!Expect('"', "expected a string")) return false;
    std::size_t start = position_;
    bool escaped = false;
    scratch.clear();
    std::size_t plainStart = start;
    while (true) {
        if (position_ >= text_.size()) return Fail("unterminated string");
        auto c = static_cast<unsigned char>(text_[position_]);
        if (c == '"') break;
        if (c < 0x20) return Fail("control character in string");
        if (c == '\\') {
            // Flushes the plain run before the escape, then starts a new run after it; for a\nb,
            // scratch receives "a", a line feed, and at the closing quote "b".
            scratch.append(text_.substr(plainStart, position_ - plainStart));
            ++position_;
            if (!AppendEscape(scratch)) return false;
            plainStart = position_;
            escaped = true;
            continue;
        }
        if (c >= 0x80) {
            // A multi-byte character is validated and stepped over as a unit, but stays in the
            // current plain run.
            std::size_t length = Utf8SequenceLength(text_, position_);
            if (length == 0) return Fail("invalid UTF-8 in string");
            position_ += length;
            continue;
        }
        ++position_;
    }
    if (escaped) {
        scratch.append(text_.substr(plainStart, position_ - plainStart));
        out = scratch;
    } else {
        out = text_.substr(start, position_ - start);
    }
    // Passes the closing quote, which the loop left unread so that it stays out of the slice.
    ++position_;
    return true;
}

bool JsonReader::ReadString(std::string_view& out) { return !failed_ && ReadStringInto(out, scratch_); }

bool JsonReader::BeginObject() { return !failed_ && Expect('{', "expected an object"); }

bool JsonReader::BeginArray() { return !failed_ && Expect('[', "expected an array"); }

// The key may live in scratch_, so it has to be used or copied before the member's value is read,
// since a string value can overwrite it.
JsonStep JsonReader::NextMember(bool& first, std::string_view& key) {
    if (failed_) return JsonStep::Error;
    SkipWhitespace();
    if (position_ < text_.size() && text_[position_] == '}') {
        ++position_;
        return JsonStep::End;
    }
    if (!first && !Expect(',', "expected ',' or '}'")) return JsonStep::Error;
    first = false;
    // After a comma a key is required, so {"a":1,} fails here on the closing brace.
    if (!ReadStringInto(key, scratch_) || !Expect(':', "expected ':'")) return JsonStep::Error;
    return JsonStep::Item;
}

JsonStep JsonReader::NextElement(bool& first) {
    if (failed_) return JsonStep::Error;
    SkipWhitespace();
    if (position_ < text_.size() && text_[position_] == ']') {
        ++position_;
        return JsonStep::End;
    }
    if (!first && !Expect(',', "expected ',' or ']'")) return JsonStep::Error;
    first = false;
    // Item only promises that a value is due. In [1,] the comma is accepted, and the read of the
    // missing element is what fails on the bracket.
    return JsonStep::Item;
}

// Validates as strictly as a real read, because it uses the same methods and drops their results.
bool JsonReader::SkipValue() {
    switch (Peek()) {
        case JsonToken::Null:
            return ReadNull();
        case JsonToken::Bool: {
            bool ignored = false;
            return ReadBool(ignored);
        }
        case JsonToken::String: {
            std::string_view ignored;
            return ReadString(ignored);
        }
        case JsonToken::Object:
        case JsonToken::Array:
            return SkipContainers();
        case JsonToken::Number: {
            std::string_view lexeme;
            bool isInteger = false;
            return ReadNumber(lexeme, isInteger);
        }
        case JsonToken::Invalid:
            break;
    }
    if (failed_) return false;
    return Fail(position_ >= text_.size() ? "unexpected end of text" : "unexpected character");
}

// Walks nested containers with an explicit stack, so hostile nesting depth cannot exhaust the call stack.
bool JsonReader::SkipContainers() {
    // The two stacks move together: open holds the kind of each unclosed container, firstOf its
    // "no item yet" flag for NextMember and NextElement.
    std::vector<char> open;
    std::vector<bool> firstOf;
    auto enter = [&](JsonToken token) {
        bool ok = token == JsonToken::Object ? BeginObject() : BeginArray();
        open.push_back(token == JsonToken::Object ? '{' : '[');
        firstOf.push_back(true);
        return ok;
    };
    if (!enter(Peek())) return false;
    while (!open.empty()) {
        // A local copy is needed because a vector<bool> element cannot bind to a bool reference.
        bool first = firstOf.back();
        JsonStep step = JsonStep::Error;
        if (open.back() == '{') {
            std::string_view key;
            step = NextMember(first, key);
        } else {
            step = NextElement(first);
        }
        // Written back before enter can push a new level, after which back() would belong to the
        // child.
        firstOf.back() = first;
        if (step == JsonStep::Error) return false;
        if (step == JsonStep::End) {
            open.pop_back();
            firstOf.pop_back();
            continue;
        }
        JsonToken next = Peek();
        // Containers are pushed here and never handed to SkipValue, so the two methods do not
        // recurse with depth.
        if (next == JsonToken::Object || next == JsonToken::Array) {
            if (!enter(next)) return false;
        } else if (!SkipValue()) {
            return false;
        }
    }
    return true;
}

// Without this call, text such as "1 2" would pass as the value 1.
bool JsonReader::Finish() {
    if (failed_) return false;
    SkipWhitespace();
    if (position_ != text_.size()) return Fail("unexpected text after the value");
    return true;
}

}  // namespace engine
