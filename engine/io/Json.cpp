// Out-of-line helpers of the JSON serializer: number conversion and error reporting.
#include "engine/io/Json.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine::json_detail {

namespace {

// A lexeme whose magnitude is below the smallest denormal reads as zero; one above the largest finite
// value is out of range.
bool IsTinyMagnitude(std::string_view lexeme) {
    std::size_t digits = lexeme.front() == '-' ? 1 : 0;
    bool integerPartZero = lexeme.size() > digits && lexeme[digits] == '0';
    std::size_t exponent = lexeme.find_first_of("eE");
    bool negativeExponent =
        exponent != std::string_view::npos && exponent + 1 < lexeme.size() && lexeme[exponent + 1] == '-';
    return integerPartZero || negativeExponent;
}

template <class Number>
bool ParseFloating(std::string_view lexeme, Number& out, ReadError& error) {
    Number value = 0;
    auto [end, status] = std::from_chars(lexeme.data(), lexeme.data() + lexeme.size(), value);
    if (status == std::errc::result_out_of_range) {
        if (!IsTinyMagnitude(lexeme)) return Fail(error, "number out of range");
        out = lexeme.front() == '-' ? -Number(0) : Number(0);
        return true;
    }
    if (status != std::errc() || end != lexeme.data() + lexeme.size())
        return Fail(error, "expected a number");
    out = value;
    return true;
}

}  // namespace

bool ParseInteger(std::string_view lexeme, bool isInteger, std::int64_t min, std::uint64_t max,
                  std::int64_t& signedOut, std::uint64_t& unsignedOut, bool& negative, ReadError& error) {
    negative = lexeme.front() == '-';
    if (!isInteger) {
        double value = 0;
        if (!ParseFloating(lexeme, value, error)) return false;
        if (value != std::trunc(value)) return Fail(error, "expected an integer, found a fraction");
        // The 64-bit limits round up to 2^63 and 2^64 as doubles, so the bounds are checked on the
        // converted integer, after a check that the conversion itself is defined.
        if (value < -0x1p63 || value >= 0x1p64) return Fail(error, "integer out of range");
        negative = value < 0;
        if (negative) {
            signedOut = static_cast<std::int64_t>(value);
        } else {
            unsignedOut = static_cast<std::uint64_t>(value);
        }
        if (negative ? signedOut < min : unsignedOut > max) return Fail(error, "integer out of range");
        return true;
    }
    const char* first = lexeme.data();
    const char* last = lexeme.data() + lexeme.size();
    std::errc status =
        negative ? std::from_chars(first, last, signedOut).ec : std::from_chars(first, last, unsignedOut).ec;
    if (status == std::errc::result_out_of_range) return Fail(error, "integer out of range");
    if (status != std::errc()) return Fail(error, "expected an integer");
    if (negative ? signedOut < min : unsignedOut > max) return Fail(error, "integer out of range");
    return true;
}

bool ParseFloat(std::string_view lexeme, float& out, ReadError& error) {
    return ParseFloating(lexeme, out, error);
}

bool ParseDouble(std::string_view lexeme, double& out, ReadError& error) {
    return ParseFloating(lexeme, out, error);
}

bool NonFiniteFromText(std::string_view text, double& out) {
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

std::string DescribeFailure(std::string_view text, const JsonReader& reader, const ReadError& error) {
    if (reader.Failed()) return "JSON text does not parse: " + reader.ErrorText();
    JsonReader syntax(text);
    if (!syntax.SkipValue() || !syntax.Finish()) return "JSON text does not parse: " + syntax.ErrorText();
    std::string description = "JSON text has the wrong shape: " + error.message;
    description.append(" at ");
    description.append(error.path.empty() ? std::string("the top level") : error.path);
    return description;
}

void Report(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    } else {
        Log::Error(message);
    }
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace engine::json_detail
