// Out-of-line helpers of the JSON serializer: number conversion and error reporting.
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"

namespace engine::json_detail {

namespace {

// Whether a number that is out of range is so because it is too small (it then reads as zero) rather
// than too large. Only the decimal order of magnitude decides that: the position of the first non-zero
// digit plus the exponent, which is saturated so that no exponent text can overflow it.
bool IsTinyMagnitude(std::string_view lexeme) {
    if (lexeme.front() == '-') lexeme.remove_prefix(1);
    std::size_t exponentAt = std::min(lexeme.find_first_of("eE"), lexeme.size());
    std::string_view mantissa = lexeme.substr(0, exponentAt);
    std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string_view::npos) return true;
    long long order = firstNonZero < point ? static_cast<long long>(point - firstNonZero) - 1
                                           : -static_cast<long long>(firstNonZero - point);
    long long exponent = 0;
    bool negativeExponent = false;
    for (char c : lexeme.substr(std::min(exponentAt + 1, lexeme.size()))) {
        if (c == '-') negativeExponent = true;
        if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    }
    return order + (negativeExponent ? -exponent : exponent) < 0;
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
