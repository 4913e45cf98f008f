// Compact JSON text writer: no whitespace, floats in their shortest round-trip form with ".0" kept,
// strings escaped per JSON with UTF-8 passed through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
  public:
    // Appends to `out`; the caller owns the buffer so that it can be reused between writes.
    explicit JsonWriter(std::string& out) : out_(out) {}

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // Non-finite values have no JSON number form; they are written as the strings "NaN",
    // "Infinity" and "-Infinity", which the typed reader accepts for floating-point fields.
    void Float(float value);
    void Double(double value);
    void String(std::string_view text);

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

  private:
    void BeginValue();

    std::string& out_;
    bool needsComma_ = false;
};

// The shortest text that reads back to the same value, with ".0" when it would otherwise look like
// an integer (30 -> "30.0", 60.5 -> "60.5"). Finite values only.
void AppendJsonNumber(std::string& out, float value);
void AppendJsonNumber(std::string& out, double value);

// JSON string content for `text` without the quotes. Invalid UTF-8 sequences become U+FFFD so that
// the output always parses again.
void AppendJsonEscaped(std::string& out, std::string_view text);

}  // namespace engine
